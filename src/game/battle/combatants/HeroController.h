// The hero of a fight: its base and current records, its state machine and animation tracks, the automatic
// run to the right that stops while it has a target, health with regeneration, the stat events, control,
// pause and resume, and the parts enemies and decoys work with (hit box, target point).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiEvent.h"
#include "game/battle/combatants/BulletController.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/DamHistory.h"
#include "game/battle/combatants/HeroControlEventHandler.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/combatants/HeroReviveFX.h"
#include "game/battle/combatants/MoveDirect.h"
#include "game/battle/combatants/ZombieTargetAttack.h"
#include "game/battle/session/EnemyObserverCenter.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/skills/BloodBar.h"
#include "game/battle/skills/CharacterTutorialChat.h"
#include "game/battle/skills/HeroSkillController.h"
#include "game/core/EnumNames.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/records/HeroMainStat.h"
#include "game/ui/CooldownBar.h"

class BattleController;
class EnemyController;
class HeroModel;
class PerkModel;

enum class HeroState : int32_t {
    None = 0,
    Idle = 1,
    Run = 2,
    RunShoot = 3,
    IdleShoot = 4,
    Hitted = 5,
    Die = 6,
    Win = 7,
    Dance = 8,
    Walk = 9
};

template <>
struct EnumNames<HeroState> {
    static constexpr EnumName<HeroState> entries[] = {{HeroState::None, "None"},
                                                      {HeroState::Idle, "Idle"},
                                                      {HeroState::Run, "Run"},
                                                      {HeroState::RunShoot, "RunShoot"},
                                                      {HeroState::IdleShoot, "IdleShoot"},
                                                      {HeroState::Hitted, "Hitted"},
                                                      {HeroState::Die, "Die"},
                                                      {HeroState::Win, "Win"},
                                                      {HeroState::Dance, "Dance"},
                                                      {HeroState::Walk, "Walk"}};
};

class HeroController : public CharacterBase {
public:
    // Track of the automatic run's "run"/"idle" overlay, of the hit flash and of the shot.
    static constexpr int32_t kTrackBody = 0;
    static constexpr int32_t kTrackMove = 9;
    static constexpr int32_t kTrackHitted = 10;
    static constexpr int32_t kTrackAttack = 15;
    // The skeleton's drawing order.
    static constexpr int32_t kRenderOrder = 100;
    static constexpr int32_t kBulletPoolSize = 20;
    // The auto-attack's reach and the most enemy colliders one target query considers.
    static constexpr float kAttackRadius = 4;
    static constexpr int32_t kTargetQueryCapacity = 50;
    static constexpr const char* kReviveFXPath = "Prefabs/GamePlay/Characters/Heroes/Common/HeroReviveFX";
    // A stun's freeze, the longest immortality in physics time, and how long a knockback keeps the hero
    // from environment hits.
    static constexpr float kFreezeSeconds = 1;
    static constexpr float kImmortalCap = 3;
    static constexpr float kEnvironmentHitPause = 0.5f;

    bool SHOW_BLOOD = true;
    // The base record (its m_HP is the fight's full health) and the current one (current health, attack,
    // run speed).
    std::shared_ptr<HeroModel> m_HeroData;
    std::shared_ptr<HeroModel> m_HeroDataCurrent;
    HeroState m_CurrentState = HeroState::None;
    DamModel m_LastEnemyHit;
    // The auto-attack bullet; none until its template is registered.
    std::optional<engine::Template> m_Bullet_Pref;
    // The home screen's upgrade panel; stat events reach the combat numbers only while it exists.
    engine::Handle<engine::Component> m_UpgradeController;
    // Seconds between two shots; m_CanShoot is off while the attack speed gives no usable cooldown.
    float m_AtkCooldown = 1;
    float m_CurrentAtkCooldown = 0;
    bool m_CanShoot = true;
    bool m_CanStartShoot = true;
    DamHistory m_DamHistory;
    float m_HealCooldown = 0.5f;
    float m_CurrentHealCooldown = 0;
    // Receives the HP-recovery stat; the regeneration tick reads the current record instead.
    float m_HealValue = 0.1f;
    // Slot limit of held active perks and of held passive perks.
    int32_t m_SkillLimit = 6;
    float m_CountTimeIdle = 0;
    float m_CountTimeMoving = 0;
    engine::Handle<engine::Rigidbody2D> m_RigidBody;
    engine::Handle<HeroHitboxController> m_HitBox;
    // Its bounds centre is the hero's aim point.
    engine::Handle<engine::BoxCollider2D> m_HitboxCollider;
    // The weapon box's object; its owner is this hero.
    engine::Handle<engine::GameObject> m_HeroDamBox;
    engine::Handle<ZombieTargetAttack> m_ZombieTargetAttack;
    // The enemy being fired at (an EnemyController; held through its base because the enemy's header
    // includes this one).
    engine::Handle<CharacterBase> m_CurrentTarget;
    engine::Handle<HeroSkillController> m_SkillsController;
    engine::Handle<engine::GameObject> m_UIObject;
    engine::Handle<BloodBar> m_BloodBar;
    // Shown and hidden by the in-battle tutorial; may be absent.
    engine::Handle<CooldownBar> m_CooldownBar;
    // The on-screen input relay bound to the hero; may be absent (no fight binds one).
    engine::Handle<HeroControlEventHandler> m_HeroControlEventHandler;
    engine::Vec3 _SpawnTextOffset{};
    engine::Handle<engine::ParticleSystem> m_FXHPUp, m_FXSpeedUp, m_FXUpgrade;
    engine::Handle<engine::ParticleSystem> m_BloodOnHitted;
    engine::Handle<engine::SkeletonAnimation> m_LevelUpAnimation;
    bool m_AutoMove = false;
    bool m_CanControl = false;
    bool m_CanMove = false;
    bool m_CanResetPose = true;
    bool m_CanHittedMelee = false;
    bool m_CanHittedGun = false;
    bool m_WaitRespawnFinish = false;
    bool m_WaitRespawn = false;
    engine::Vec3 m_MoveDirection{1.0f, 0.0f, 0.0f};
    bool m_CanFlipTowardDirect = true;
    bool m_IsRunning = false;
    MoveDirect m_MoveDirect = MoveDirect::Right;
    MoveDirect m_TowardDirect = MoveDirect::Right;
    float m_Scale = 1;
    float m_SqrRangeMagnetItem = 0.65f;
    bool m_OnFreezing = false;
    engine::Handle<engine::GameObject> m_HeroPos;
    engine::Handle<GameCameraController> m_Cam;
    engine::Handle<engine::GameObject> m_FirePoint;
    BulletFlyType bullet_FlyType = BulletFlyType::Forward;
    engine::LayerMask m_EnemiesLayer = 0;
    // Made at the first target query and reused by every later one.
    std::vector<engine::Collider2D*> enemyFoundColliders;
    engine::QueryFilter enemyContactFilter{0, true};
    // Bullets launched since the hero was made.
    int32_t m_BulletsFired = 0;
    bool IS_IMMORTAL = false;
    bool CAN_NOT_DIE = false;
    float m_TimeImmortal = 0;
    float m_ImmortalTimeCount = 0;
    engine::Handle<HeroReviveFX> m_HeroReviveFX;
    engine::Vec3 m_RespawnPos{};
    engine::Handle<engine::SkeletonAnimation> m_SkeletonAnim;
    engine::Handle<engine::GameObject> m_SpineHolder;
    engine::Handle<engine::GameObject> m_Shadow;
    engine::BoneRef m_BoneAim;
    // Set by an automatic walk; read by nothing in the fight.
    bool IS_INGAME = false;
    // A stationary companion of the challenge dungeon.
    bool IS_COMPANION = false;
    std::function<void()> m_OnDie, m_OnWin, m_OnMoveEnd, m_OnTowardDirectChange, m_OnLoadHeroDataFinish;
    // Raised each time the player's move starts; listeners add and remove themselves by id.
    engine::ui::UiEvent<> m_OnStartMove;
    // The item bubble over the hero; may be absent.
    engine::Handle<CharacterTutorialChat> m_TutorialChat;
    std::function<void(const DamModel&)> m_OnHitted;
    std::function<void(HeroController*)> m_OnHeroDie;
    double m_InRoomHPLoss = 0, m_OriginDamReceive = 0, m_StartRoomHP = 0, m_ClearRoomHP = 0;

    HeroController() { m_PlayTeam = PlayTeam::Team_A; }

    // ---- records and life cycle ----
    // base = a copy of the record, then LoadHeroData.
    void SetHeroData(const HeroModel& hero);
    virtual void LoadHeroData();
    // ResetData, then StartControl.
    virtual void ResetHero();
    // The battle reset: flags, state, a copy of the base as the current record, the shot timer.
    void ResetData();
    virtual void StartControl();
    // Nothing when dead.
    virtual void StopControl();
    void ShowUIInfo(bool show);
    // The item bubble for timeLife seconds of game time (0: until replaced); nothing without a bubble.
    void ShowTextBubbleTutorial(TutorialItem tutItem, float timeLife);
    virtual void LoadPrefabs();
    virtual void UpdateRenderOrder();
    virtual void InitHeroAnim();

    // ---- moving and states ----
    void UpdateMoving();
    // Sets the body's velocity; nothing while knocked back.
    void ApplyMoveVelocity(engine::Vec2 velocity);
    virtual void UpdateDirectToward();
    void FlipAnimByTowardDirect();
    // Right when the bound relay's x axis is above 0, else left.
    void DoStartMove();
    void DoStartMove(MoveDirect direct);
    // The relay's normalised axes times the move speed, then the automatic run; needs a bound relay.
    void DoStartControlMove();
    void DoStartControlMove(MoveDirect direct);
    // Binds the relay: its reset, its actions cleared, the hero set, then the move and move-end actions.
    void SetHeroControl(HeroControlEventHandler* relay);
    void InitHeroControl();
    // The relay's move end: with control and movement allowed, the hero stops and idles.
    void OnControlMoveEnd();
    void UpdateMovingAuto();
    void SetDirectMove(MoveDirect direct) { m_MoveDirect = direct; }
    void HandleStateChanged(HeroState state, bool force = false);
    virtual bool ResetAnim();
    virtual void DoIdle(bool forceIdle);
    void DoAutoMove(MoveDirect direct);
    virtual void DoWin();
    void DoDance();
    void DoAppearAndDance();
    virtual void DoLevelUpFX();
    virtual void DoAnimRun(bool run);
    // The shot's "attack" on its track, once.
    virtual void DoAnimAttack(float timeScale);
    // The hit flash "hitted" on its track, once.
    void AnimHitted();
    // The idle count of the physics step on its own.
    void UpdateCountTime();
    void ShowShadow();
    virtual void HideShadow();
    virtual bool CheckCanMove();
    // The auto-attack's target choice and shot, run by the physics step.
    virtual void UpdateAttack();
    // The nearest enemy collider whose enemy may be fired at and stands strictly inside `radius`.
    engine::Collider2D* GetClosestInRadius(float radius);
    void DoAttack();
    engine::Task<void> SpawnBullet();

    // ---- health ----
    void UpdateHP(bool updateSub);
    void SetHPChange(double value, bool showTextHP, bool showFX);
    void HealHero(double value, bool showText) { SetHPChange(value, showText, false); }
    void UpdateHealing();
    // The item heal: eight parts of max(500, 0.3 x full health), 0.25 s apart. Nothing starts it.
    engine::Task<void> IApplyItemHP();
    void ShowFXHPUp(double value, float time);
    void HideFxHpUp();
    engine::Task<void> IShowFXHPUp(double value, float time);
    engine::Task<void> IShowFXSpeedUp(float time);
    void ApplyPerk(const PerkModel& perk);
    void UpdateHeroStats() { UpdateHP(true); }
    float GetMagnetRange() const { return m_SqrRangeMagnetItem * m_Scale; }

    // ---- events ----
    void OnHeroMainStatChanged(const IngameNotificationCenter::Values* data);
    void OnUpgradeMainStat();
    void UpdateHeroMainStat(HeroMainStat stat, double value);
    virtual void OnEnemyDie(EnemyController* enemy);
    EnemyController* GetCurrentTarget() const;
    void SetCurrentTarget(EnemyController* enemy);

    // ---- pause, freeze ----
    void DoPause() override;
    void DoResume() override;
    engine::Vec2 GetTextFXPosition() override;
    // Frozen for `freezeTime` of game time: no physics step, the figure stands still.
    virtual void StartFreezing(float freezeTime = kFreezeSeconds);
    virtual void EndFreezing();

    // ---- hits, death and revive ----
    // The hit operations; true when the hit counts as taken, false when refused or dodged.
    virtual bool DoHittedByEnemies(DamModel damData, EnemyController* zombieAttack);
    virtual bool DoHitted(DamModel damData, EnemyController* zombieAttack);
    // Dodged when the chance x 100 is above a roll of 0..99 from the gameplay stream.
    virtual bool DoDodge();
    virtual float GetDodgeChance() { return 0; }
    virtual void DoKnockBack(float knockBackForce, engine::Vec2 direct, bool HorizontalOnly);
    virtual engine::Task<void> IKnockback();
    virtual void DoEndKnockback();
    virtual void DoDie();
    void SetRespawnPos(engine::Vec3 pos, bool force);
    virtual void DoRespawn(float timeWait, bool force, bool autoRevive);
    void DoRespawnEnd(bool autoRevive);
    virtual void DoImmortal(float time, bool autoRevive, bool ShowLable);
    void DoEndImmortal();
    // Waits `time` of real time, then the game speed returns to normal. Nothing starts it.
    engine::Task<void> IEndSlowMotion(float time);

    // ---- hooks without behaviour of their own ----
    virtual void DoDieFX() {}
    void OnHeroCollectGold() {}
    void ApplyStatBuffs() {}
    void UpdateWeapon() {}
    void SetDebugState(const std::string&) {}

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    // Sets the shot timer from an attack speed: 1 / speed, or no shots for a speed that gives none.
    void SetAttackSpeed(float aspd);
    void PlayTrack(int32_t track, const char* animation, bool loop, float timeScale);
    bool HasAnimation(const char* animation) const;
    void PostHeroEvent(const char* name);
    void SetTargetCanAttack(bool canAttack);
    engine::Task<void> IAnimWin();
    void StopRoutine(engine::RoutineId& id);
    // The hit's record, health, number, stun, callback and animation, and death at 0; shared by both hit
    // operations from the health step on.
    void TakeHit(const DamModel& hit, double healthLoss, double shown);
    // The steps of both hit operations before the amount: true with `answer` set when they decide.
    bool RefusesHit(const DamModel& damData, bool checkHistory, bool& answer);
    void UpdateImmortalTimer();
    // A bound relay's blood screen back to the current health at rest.
    void ResetRelayBloodScreen();
    engine::Task<void> IImmortal(float time);
    engine::Task<void> IRespawn(float timeWait, bool autoRevive);
    // The scene's battle, else the first one found (kept).
    const BattleController* Battle();
    // The battle has ended in a mode where the hero then stands (boss raid, gold rush).
    bool BattleHoldsHero();
    // The fight has been won or lost: nothing hits the hero any more.
    bool FightIsOver();

    IngameNotificationCenter::Observer statObserver_, upgradeObserver_;
    EnemyAction enemyDieAction_;
    engine::Handle<IngameNotificationCenter> bus_;
    engine::Handle<EnemyObserverCenter> enemyCenter_;
    engine::Handle<engine::Component> battle_;
    engine::RoutineId winRoutine_{}, itemHpRoutine_{}, immortalRoutine_{}, knockbackRoutine_{},
        respawnRoutine_{};
};
