// A pet of the fight beside its hero: it shoots at the hero's target on a cooldown of 1 / its attack speed,
// the shot leaving when the attack animation raises "atk" (at once when the figure has no such event), and
// it runs or idles with the hero and stops attacking when the hero dies.
#pragma once

#include <memory>
#include <optional>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/HeroController.h"
#include "game/loadout/PetModel.h"

class PetController : public CharacterBase {
public:
    static constexpr const char* atkEventName = "atk";
    // The figures' draw order within the sorting layer "Entity".
    static constexpr int32_t kSortingOrder = 100;
    static constexpr int32_t kBulletPoolSize = 5;
    static constexpr int32_t kMeleeFXPoolSize = 5;
    static constexpr float kBulletSpeed = 8;

    engine::Handle<HeroController> m_Hero;
    std::shared_ptr<PetModel> m_PetModel;
    engine::Handle<engine::SkeletonAnimation> m_SkeletonAnim;
    engine::Handle<engine::GameObject> m_SpineHolder;
    std::optional<engine::Template> m_Bullet_Pref;
    // Pooled at creation; nothing shows it.
    std::optional<engine::Template> m_MeleeAtkFX;
    engine::Handle<engine::GameObject> m_FirePoint;
    bool IS_ACTIVE = false;
    // Not read.
    bool CAN_ATTACK = true;
    // Seconds between attacks: 1 / the record's attack speed; 0 for a pet that has no attack.
    float m_AtkCooldown = 0;
    float m_CurrentAtkCooldown = 0;

    PetController() { m_PlayTeam = PlayTeam::Team_A; }

    virtual void LoadPrefab();
    // The pet takes part in the fight again: active, alive, shown.
    virtual void Activate();
    virtual void Deactivate();
    virtual void OnHeroDie();
    void OnHeroStartMove() { SetAnimMove(true); }
    void OnHeroStopMove() { SetAnimMove(false); }

    // Stores the record. An attack speed of 0 or below (or not finite) leaves the pet without shots.
    void SetModel(std::shared_ptr<PetModel> model);
    // Whether the record gives the pet any shots.
    bool HasAttack() const { return hasAttack_; }

    void UpdateAttack();
    void DoAttack();
    void SetAnimAttack();
    void SetAnimMove(bool is_move);
    void SpawnBullet();
    void HandleEvent(engine::TrackEntry entry, const engine::AnimationEvent& event);

protected:
    void awake() override;
    void fixedUpdate() override;

private:
    bool hasAttack_ = false;
    bool hasAtkEvent_ = false;
    engine::Subscription onHeroDie_, onHeroStartMove_, onHeroStopMove_;
};
