// The devil of the devil diablo: on each activation it charges for 1.8 s while its overlay darkens, then
// strikes within 10 units of itself, fades and heals its hero by a configured share of the hero's maximum.
#pragma once

#include <cstdint>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/HeroController.h"
#include "game/loadout/SkillModel.h"

class DevilDiabloController : public engine::Component {
public:
    static constexpr const char* kHealKey = "skill_devil_diablo_hp_regen_percent";
    static constexpr const char* APPEAR_ANIMATION = "appear";
    static constexpr float kChargeSeconds = 1.8f;
    static constexpr float kRestSeconds = 1.2f;
    static constexpr float kStrikeRadius = 10;
    static constexpr int32_t kAreaCapacity = 30;

    engine::Handle<HeroController> m_Hero;
    SkillModel m_SkillModel;
    engine::Handle<engine::SkeletonAnimation> anim;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    float hpHealingPercent = 0.5f;

    // Body shown, overlay fully transparent.
    void ResetDiablo();
    engine::Task<void> IESetDamage();
    // The charge overlay, drawn each frame until the strike.
    engine::Task<void> IEShowCharge();
    engine::Task<void> FadeOut();
    void SetDamage(engine::Vec2 pos);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void SetOverlayAlpha(float alpha);
    void ShowBody(bool shown);

    bool charged_ = false;  // the current charge has struck
};
