// The revive shield carried under the hero's hit box (the hero makes one at its start step), and the two
// small effect components of hero templates.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/combatants/CharacterBase.h"

class HeroReviveFX : public engine::Component {
public:
    engine::Handle<engine::ui::Image> m_ImgAutoRevive;
    engine::Handle<engine::SkeletonAnimation> m_AnimImmortalShield;
    // When unset, the text of the first child of the object's first child.
    engine::Handle<engine::ui::Text> m_TxtRevive;

    void ShowReviveFX(bool autoRevive, bool showLabel);
    void HideReviveFX();
    void AnimShield_Start();
    void AnimShield_Warning();
    void AnimShield_End();

protected:
    void awake() override;

private:
    void Play(const char* animation, bool loop);
};

// Event lists a hero template binds; nothing in the fight raises them.
class HeroEffectHandler : public engine::Component {
public:
    engine::Handle<CharacterBase> eventSource;
    std::vector<std::function<void()>> OnJump, OnLand, OnHardLand;

protected:
    void awake() override;
};

class FXHeroTrail : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> m_SkeletonAnim;

    void PlayJumpFX();
    void PlayLandingFX();

private:
    void PlayOnce(const char* animation);
};
