// One enemy of a fight: its record and parts, how it is spawned and appears, its walk towards negative x
// and its attack cycle, the hits it takes with knockback, freeze and slow-down, and its death or expiry
// back into its pool.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "engine/tasks/FixedStepDelay.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/DamHistory.h"
#include "game/battle/combatants/EnemyModel.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/ZombieDamBox.h"
#include "game/battle/combatants/ZombieTargetAttack.h"
#include "game/battle/skills/BloodBar.h"

class BattleController;

enum class EnemyState : int32_t { None = 0, Appear = 1, Idle = 2, Run = 3, Attack = 4, Hitted = 5, Die = 6 };

template <>
struct EnumNames<EnemyState> {
    static constexpr EnumName<EnemyState> entries[] = {
        {EnemyState::None, "None"}, {EnemyState::Appear, "Appear"}, {EnemyState::Idle, "Idle"},
        {EnemyState::Run, "Run"},   {EnemyState::Attack, "Attack"}, {EnemyState::Hitted, "Hitted"},
        {EnemyState::Die, "Die"}};
};

// The longest knockback of an enemy or of the hero, in seconds of game time.
struct WeaponConstants {
    static constexpr float TIME_KNOCK_BACK = 0.25f;
    static constexpr float DELTA_TIME_DPS = 0.1f;
    static constexpr float DELTA_TIME_RELOAD = 0.05f;
};

class EnemyController : public CharacterBase {
public:
    // The member name is the skeletal animation played.
    enum class EnemyAnim : int32_t { None = 0, run = 1, idle = 2, attack = 3, hitted = 4 };

    // The sorting layer of the figures of a fight, over the map's layer 0.
    static constexpr int32_t kSortingLayerEntity = 1;

    engine::Handle<engine::Rigidbody2D> m_RigidBody;
    // Enabled only while the enemy is in play.
    engine::Handle<engine::Collider2D> m_Collider;
    // The hit box's collider; hero attacks aim at it.
    engine::Handle<engine::BoxCollider2D> m_HitboxCollider;
    engine::Handle<engine::GameObject> m_Shadow;
    // Lingering damage effects attached to this enemy; each is returned to its pool at the end.
    std::vector<engine::Handle<engine::GameObject>> m_ListAppliedDamFX;
    // The bullet template of a gunner.
    std::optional<engine::Template> m_Bullet;
    engine::Handle<BloodBar> m_BloodBar;
    std::shared_ptr<EnemyModel> m_EnemyData = std::make_shared<EnemyModel>();
    DamHistory m_DamHistory;
    bool NEED_WARNING = true;
    // The point the enemy attacks; without one it never attacks.
    engine::Handle<ZombieTargetAttack> m_TargetAttack;
    // The hero this enemy last fired at.
    engine::Handle<HeroController> m_Hero;
    // Attacks aim at its position; switched off at death.
    engine::Handle<engine::GameObject> m_HitBox;
    engine::Handle<engine::GameObject> m_BulletSpawnPoint;
    engine::Handle<ZombieDamBox> m_ZombieDamBox;
    // From the hero entering the attack box to the first attack.
    float m_AtkCooldown = 1;
    float m_CurrentAtkCooldown = 0;
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
    // Parent of the visuals; hidden while waiting to appear.
    engine::Handle<engine::GameObject> m_AnimationHolder;
    EnemyState m_CurrentState = EnemyState::None;
    bool CAN_GET_DAM = true;
    bool CAN_MOVE = false;
    std::function<void(EnemyController*)> m_OnDie;
    std::function<void(EnemyController*)> m_OnHitted;
    float m_TimeWaitDisappear = 2;
    // The skeleton raises the event "attack": the strike waits for it.
    bool eventAttack = false;
    std::optional<engine::Template> OnHitDamFx_pref;
    float OnHitDamFXDeltaTime = 0.2f;
    float currentDamFXtime = 0;
    bool OnFreezing = false;
    engine::RoutineId slowDownRoutine{}, knockbackRoutine{}, expireRoutine{}, appearRoutine{};
    // Bullets a gunner has spawned in this object's lives.
    int32_t m_BulletsFired = 0;

    EnemyController() { m_PlayTeam = PlayTeam::Team_B; }

    bool CanHitted() override;
    void DoPause() override;
    void DoResume() override;
    engine::Vec2 GetTextFXPosition() override;

    virtual void LoadPrefabs();
    virtual void DoActive();
    virtual void UpdateRenderOrder();
    virtual void HandleEvent(engine::TrackEntry entry, const engine::AnimationEvent& event);
    virtual void SetConfig(const EnemyModel& zombieModel);
    virtual void LoadConfig() {}
    virtual void ClearCallback();
    virtual void ResetData();
    virtual void ShowShadow();
    virtual void HideShadow();
    virtual void UpdateAI();
    virtual void UpdateAIMoving() {}
    virtual void AIUpdateMove();
    virtual void AIUpdateAttack();
    virtual void DoAttack();
    virtual void SpawnBullet();
    virtual bool CheckCanMove();
    virtual void DoKnockBack(float knockBackForce, engine::Vec2 direct);
    virtual engine::Task<void> IKnockback();
    virtual void DoEndKnockback();
    virtual void ApplyDmgEffect() {}
    virtual void RemoveListDamFX();
    virtual void ForceDisappear(float time);
    virtual void StartFreezing(float freezeTime);
    virtual void EndFreezing();
    virtual bool DoHitted(const DamModel& dm);
    virtual void UpdateGetDamEffect(double dam, bool isCrit);
    virtual void DoDisappear();
    virtual void SetAnimAttack();
    virtual void DoDie(double dam = 0, DamType damType = DamType::Bullet, bool animDie = false);
    virtual void ShowFXDie();
    virtual void Expire(bool animDie);
    virtual void PlaySoundDie() {}
    virtual void DoAppear(float delay);
    virtual engine::Task<void> IAppear(float delay);
    virtual void Appear();
    virtual void OnBossIntroFinish() {}
    virtual void OnAppearFinish();
    virtual void ActionAppearFinish();
    virtual void DoIdle(bool isForce);
    virtual void SetSpawnPosition(engine::Vec3 position);
    virtual void AOEExplosion() {}

    // Writes the group's scaled values into the record (the spawner has set the group's record).
    void SetCalcStat(double hp, double atk, float moveSpeed);
    void StartAttack();
    void EndAttack();
    void SetAttackImmediately() { m_CurrentAtkCooldown = 0; }
    void ForceAppearFinish();
    // 0 at exactly 0 health, else health over the record's (negative below zero).
    double GetHPRatio() const;
    void ApplyHarmfulEffects(const std::vector<DamEffectModel>& effects);
    void ApplyHarmfulEffect(const DamEffectModel&) { ApplyDmgEffect(); }
    void SlowDown(float timeSlow);
    void ForceDie();
    void StartExpire(float time);
    void SetAnimMove(bool is_move);
    void SetAnimHitted();
    void SetAnimDie();
    void SpawnOnHitDamFX();
    void SendBossAppear();
    void SendBossAppearFinish();
    // What the enemy reads of the battle (whether it has ended, and its mode); null outside a fight.
    BattleController* Battle() const;

protected:
    void awake() override;
    void fixedUpdate() override;

    void Strike();
    // Fires the enemy's bullet from its spawn point (else its hit box, else itself) towards `aim`.
    void FireBulletAt(engine::Vec2 aim);
    bool BodyStatic() const;
    void SetVelocity(engine::Vec2 velocity);

private:
    engine::Task<void> ISlowDown(float timeSlow);
    engine::Task<void> IExpire(float time);
    void StopRoutine(engine::RoutineId& id);
    // Cancels the delayed calls of that name, on frames and on the fixed steps.
    void CancelCall(const char* name) {
        cancelDelayed(name);
        engine::cancelFixedCallsByName(name, this);
    }
    // The common start of death and expiry.
    bool LeavePlay();

    // The fight's BattleController, found at each spawn.
    engine::Handle<engine::Component> battle_;
    engine::AnimationListenerId eventListener_ = 0;
};

// Takes hits and dies like an enemy but never attacks.
class ItemChest : public EnemyController {
public:
    void AIUpdateAttack() override {}
    void DoDie(double dam = 0, DamType damType = DamType::Bullet, bool animDie = false) override {
        EnemyController::DoDie(dam, damType, animDie);
    }
};
