// The hero's life: creation and start, the battle reset, control, the physics step with the automatic run
// and regeneration, states and animation tracks, health and its bar, stat events, kills, pause and resume.
#include "game/battle/combatants/HeroController.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/combatants/WeaponDamBox.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/skills/HeroSkillController.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/database/OrderedMap.h"
#include "game/hero/HeroModel.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/ResourceStore.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/MyUtilsObjects.h"

namespace {

// PlayTrack skips a name the loaded skeleton does not have, so a figure lacking one of these
// animations keeps what it was playing.
constexpr const char* kIdle = "idle";
constexpr const char* kRun = "run";
constexpr const char* kDie = "die";
constexpr const char* kAppear = "appear";
constexpr const char* kLevelUp = "Level_Up";
constexpr const char* kBoneAim = "aim_taget";

// The two corrections of a record's health before the bar shows it.
void correctHealth(HeroModel& record) {
    // The maximum is repaired first because the next line limits health by it: a maximum of -1
    // with 250 health becomes 100 and 100. A maximum of 0 is kept and brings positive health down
    // to 0. Health below zero passes through unchanged.
    if (record.m_MaxHP < 0) record.m_MaxHP = 100;
    if (record.m_HP > record.m_MaxHP) record.m_HP = record.m_MaxHP;
}

}  // namespace

// ---- creation and start --------------------------------------------------------------------------------

void HeroController::awake() {
    // The observers capture a handle rather than this, and each one tests it, so a notification
    // that arrives when the hero is gone does nothing.
    const engine::Handle<HeroController> self(this);
    IngameNotificationCenter& bus = IngameNotificationCenter::DefaultCenter();
    // Both notification centres are remembered together with what was registered, because
    // onDestroy has to remove exactly these observers from exactly these centres.
    bus_ = &bus;
    statObserver_ = bus.AddObserver(GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED,
                                    [self](const IngameNotificationCenter::Values* data) {
                                        if (HeroController* hero = self.get())
                                            hero->OnHeroMainStatChanged(data);
                                    });
    upgradeObserver_ = bus.AddObserver(GameConstants::GameEvent::EVENT_UPGRADE_MAINSTAT,
                                       [self](const IngameNotificationCenter::Values*) {
                                           if (HeroController* hero = self.get()) hero->OnUpgradeMainStat();
                                       });
    enemyDieAction_ = MakeEnemyAction([self](EnemyController* enemy) {
        if (HeroController* hero = self.get()) hero->OnEnemyDie(enemy);
    });
    EnemyObserverCenter* enemies = EnemyObserverCenter::DefaultCenter();
    enemies->AddObserver("OnEnemyDie", enemyDieAction_);
    enemyCenter_ = enemies;
    m_PlayTeam = PlayTeam::Team_A;

    // References that are already set are kept; the searches only fill the gaps.
    if (!m_RigidBody) m_RigidBody = gameObject().getComponent<engine::Rigidbody2D>();
    if (!m_ZombieTargetAttack)
        m_ZombieTargetAttack = gameObject().getComponentInChildren<ZombieTargetAttack>(true);
    if (!m_Cam) m_Cam = engine::findFirst<GameCameraController>();
    GamePrefabManager::CreateRecyleBin(m_Bullet_Pref, kBulletPoolSize);
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::current())
        m_EnemiesLayer = physics->layers().mask(GameTag::ENEMY);
    enemyContactFilter = engine::QueryFilter{m_EnemiesLayer, true};

    m_UpgradeController = FightCalls::UpgradePanel.callOr(nullptr);
    m_Scale = 1;
    m_MoveDirection = {1.0f, 0.0f, 0.0f};

    HeroSkillController* skills = gameObject().getComponent<HeroSkillController>();
    // The skill controller must exist and know its hero before ResetData below, which resets the
    // skills as well.
    if (skills == nullptr) skills = gameObject().addComponent<HeroSkillController>();
    skills->m_Hero = this;
    m_SkillsController = skills;
    if (BloodBar* bar = m_BloodBar.get()) bar->SetColor(m_PlayTeam);
    InitHeroAnim();
    if (HeroHitboxController* hitBox = gameObject().getComponentInChildren<HeroHitboxController>(true)) {
        m_HitBox = hitBox;
        hitBox->m_Hero = this;
        m_HitboxCollider = hitBox->gameObject().getComponent<engine::BoxCollider2D>();
    }

    // This comes after InitHeroAnim because the reset starts the idle animation, and putting the
    // skeleton into its setup pose afterwards would disturb it. No record is needed yet: the parts
    // that copy one are skipped while m_HeroData is empty.
    ResetData();
    EndFreezing();
    UpdateRenderOrder();
    if (engine::GameObject* weapon = m_HeroDamBox.get())
        if (auto* box = weapon->getComponent<WeaponDamBox>()) box->m_HeroController = this;
    // The distance from the hero to the text anchor is taken once, for use when the anchor is no
    // longer there. With the hero at (2, 0) and the anchor at (2, 3) the offset is (0, 3), so a
    // hero now at (10, 0) shows its text at (10, 3).
    const engine::Vec3 at = transform().position();
    if (engine::GameObject* anchor = m_TextDamSpawner.get())
        _SpawnTextOffset = anchor->transform().position() - at;
}

void HeroController::start() {
    LoadPrefabs();
}

void HeroController::LoadPrefabs() {
    // A revive effect that is already present ends the call, so calling this again does not stack
    // a second one on the hero.
    if (m_HeroReviveFX) return;
    const auto revive = ResourceStore::LoadTemplate(kReviveFXPath);
    if (!revive) return;
    // The effect hangs on the hitbox when awake found one, otherwise on the hero itself; the zero
    // local position then centres it on that parent.
    engine::Transform* parent = m_HitBox ? &m_HitBox->transform() : &transform();
    engine::GameObject* shield = revive->instantiate(parent);
    if (shield == nullptr) return;
    shield->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    m_HeroReviveFX = shield->getComponent<HeroReviveFX>();
    if (!m_HeroReviveFX) m_HeroReviveFX = shield->addComponent<HeroReviveFX>();
}

void HeroController::onDestroy() {
    // Either centre may already be gone when the hero is destroyed, so each is tested before use.
    if (IngameNotificationCenter* bus = bus_.get()) {
        bus->RemoveObserver(GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED, statObserver_);
        bus->RemoveObserver(GameConstants::GameEvent::EVENT_UPGRADE_MAINSTAT, upgradeObserver_);
    }
    if (EnemyObserverCenter* enemies = enemyCenter_.get())
        enemies->RemoveObserver("OnEnemyDie", enemyDieAction_);
    if (engine::GameObject* marker = m_HeroPos.get()) engine::destroy(marker);
}

void HeroController::InitHeroAnim() {
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get()) {
        figure->initialize(false);
        figure->skeleton().setToSetupPose();
        // The bone can be looked up only after initialize, which makes sure the skeleton exists. A
        // bone that was assigned beforehand is kept.
        if (!m_BoneAim) m_BoneAim = figure->findBone(kBoneAim);
    }
    if (engine::SkeletonAnimation* burst = m_LevelUpAnimation.get()) {
        burst->initialize(false);
        burst->skeleton().setToSetupPose();
        burst->state().clearTracks();
    }
}

void HeroController::UpdateRenderOrder() {
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get()) figure->setSortingOrder(kRenderOrder);
}

// ---- records and control -------------------------------------------------------------------------------

void HeroController::SetHeroData(const HeroModel& hero) {
    // The hero takes its own copy, so later edits to the caller's record do not reach it.
    // m_HeroData is the base that resets copy from; m_HeroDataCurrent is the working copy used in
    // the fight.
    m_HeroData = std::make_shared<HeroModel>(hero);
    LoadHeroData();
}

void HeroController::LoadHeroData() {
    if (!m_HeroData) return;
    // The working copy is replaced, so anything written only to the old one is lost. The callback
    // comes last and therefore sees both records and the move speed in place.
    m_HeroDataCurrent = std::make_shared<HeroModel>(*m_HeroData);
    m_MoveSpeed = m_HeroDataCurrent->m_MoveSpeed;
    if (const HeroControlEventHandler* relay = m_HeroControlEventHandler.get())
        if (BloodScreen* screen = relay->m_BloodScreen.get()) screen->SetupHP(m_HeroData->m_HP);
    if (m_OnLoadHeroDataFinish) m_OnLoadHeroDataFinish();
}

void HeroController::ResetHero() {
    // The order matters: ResetData turns control off and clears a Die or Win state, and
    // StartControl then turns control on. The other way round the hero would end up without
    // control.
    ResetData();
    StartControl();
}

void HeroController::ResetData() {
    IS_PAUSE = false;
    IS_KNOCKING_BACK = false;
    IS_ALIVE = true;
    CAN_FOCUS = true;
    IS_ATTACKING = false;
    m_CanMove = true;
    m_AutoMove = true;
    m_CanControl = false;
    m_CanHittedMelee = true;
    m_CanHittedGun = true;
    m_CanFlipTowardDirect = true;
    // The state is cleared so that the change to Idle further down is not dropped as a repeat when
    // the hero was already idle.
    m_CurrentState = HeroState::None;
    m_MoveDirect = MoveDirect::None;
    m_TowardDirect = MoveDirect::Right;
    m_DamHistory = DamHistory();
    if (engine::ParticleSystem* blood = m_BloodOnHitted.get()) blood->stop();
    // This undoes the dance routines, which take the body out of the simulation.
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) rigid->setSimulated(true);
    if (BloodBar* bar = m_BloodBar.get()) bar->Show();
    ShowShadow();
    m_CurrentTarget = {};
    if (HeroSkillController* skills = m_SkillsController.get()) skills->ResetData();
    if (m_HeroData) {
        // The working record starts again from the base. Values written to both records, as
        // SetHPChange and the stat events do, are therefore kept; values written only to the
        // working copy are dropped.
        m_HeroDataCurrent = std::make_shared<HeroModel>(*m_HeroData);
        SetAttackSpeed(m_HeroData->m_ASPD);
    }
    SetTargetCanAttack(false);
    HandleStateChanged(HeroState::Idle);
    if (engine::ParticleSystem* fx = m_FXSpeedUp.get()) fx->stop();
    if (engine::ParticleSystem* fx = m_FXHPUp.get()) fx->stop();
    DoIdle(false);
    if (engine::ParticleSystem* fx = m_FXUpgrade.get()) fx->gameObject().setActive(false);
    if (engine::GameObject* holder = m_SpineHolder.get()) holder->setActive(true);
    if (HeroControlEventHandler* relay = m_HeroControlEventHandler.get()) relay->StartControl();
    ShowUIInfo(true);
}

void HeroController::StartControl() {
    m_CanHittedMelee = true;
    m_CanHittedGun = true;
    m_AutoMove = true;
    m_CanControl = true;
    m_CanMove = true;
    IS_ALIVE = true;
    CAN_FOCUS = true;
    IS_KNOCKING_BACK = false;
    if (BloodBar* bar = m_BloodBar.get())
        bar->SetColor(m_PlayTeam);
    else
        SetTargetCanAttack(true);
    // The unforced call does not lead out of Win or Die. A hero in one of those states needs
    // ResetData before it can stand idle again.
    DoIdle(false);
    if (engine::GameObject* holder = m_SpineHolder.get()) holder->setActive(true);
    if (HeroControlEventHandler* relay = m_HeroControlEventHandler.get()) relay->StartControl();
    ShowUIInfo(true);
}

void HeroController::StopControl() {
    // A forced DoIdle would pull the hero out of its death pose, so a dead hero is left alone
    // here.
    if (m_CurrentState == HeroState::Die) return;
    // This runs while control is still on, because the state change inside it applies a pending
    // turn and UpdateDirectToward ignores turns once control is off.
    DoIdle(true);
    m_CanControl = false;
    if (engine::ParticleSystem* fx = m_FXSpeedUp.get()) fx->stop();
    if (engine::ParticleSystem* fx = m_FXHPUp.get()) fx->stop();
    SetTargetCanAttack(false);
    if (HeroControlEventHandler* relay = m_HeroControlEventHandler.get()) relay->StopControl();
    ShowUIInfo(false);
}

void HeroController::ShowUIInfo(bool show) {
    if (engine::GameObject* ui = m_UIObject.get()) ui->setActive(show);
    // The bar is refreshed when hiding as well, and both records get their health corrected along
    // the way.
    UpdateHP(true);
}

void HeroController::ShowTextBubbleTutorial(TutorialItem tutItem, float timeLife) {
    if (CharacterTutorialChat* chat = m_TutorialChat.get()) chat->ShowChatBubble(tutItem, timeLife);
}

void HeroController::SetTargetCanAttack(bool canAttack) {
    if (ZombieTargetAttack* target = m_ZombieTargetAttack.get()) target->CAN_ATTACK = canAttack;
}

void HeroController::SetAttackSpeed(float aspd) {
    // Attacks per second become seconds between shots: 2 gives 0.5 and 4 gives 0.25. Zero or a
    // negative speed turns shooting off, as does one so small that the division overflows to
    // infinity; the previous cooldown then stays stored. The countdown already running is not
    // touched, so a new speed shows from the next shot on.
    const float cooldown = aspd > 0 ? 1.0f / aspd : 0.0f;
    m_CanShoot = aspd > 0 && std::isfinite(cooldown);
    if (m_CanShoot) m_AtkCooldown = cooldown;
}

// ---- the physics step ----------------------------------------------------------------------------------

void HeroController::fixedUpdate() {
    // Cooldowns, healing and the immortality timer are counted inside this step, so a pause, a
    // freeze or death holds them too instead of letting them run out unseen.
    if (IS_PAUSE || m_CurrentState == HeroState::Die || m_OnFreezing) return;
    UpdateCountTime();
    // Movement is settled before UpdateAttack looks for a target, so an enemy found in this step
    // stops the hero in the next one.
    UpdateMoving();
    UpdateDirectToward();
    UpdateAttack();
    UpdateHealing();
    UpdateImmortalTimer();
}

const BattleController* HeroController::Battle() {
    if (InGameBase* root = InGameBase::instance.get())
        if (const BattleController* battle = root->GetBattleController()) return battle;
    // The scene search is the fallback for a missing root. Its result is kept, and the search is
    // repeated only while the kept handle is empty.
    if (!battle_) battle_ = engine::findFirst<BattleController>();
    return static_cast<const BattleController*>(battle_.get());
}

bool HeroController::BattleHoldsHero() {
    const BattleController* battle = Battle();
    // In these two modes the hero stands still once the game has ended; in other modes the end of
    // the game alone does not stop the run.
    return battle != nullptr && battle->END_GAME &&
           (battle->m_GameMode == GameMode::BossRaid || battle->m_GameMode == GameMode::GoldRush);
}

bool HeroController::FightIsOver() {
    const BattleController* battle = Battle();
    // END_GAME counts only for a battle with a positive fightId. Having no battle at all reads as
    // not over.
    return battle != nullptr && battle->fightId() > 0 && battle->END_GAME;
}

void HeroController::UpdateMoving() {
    if (!m_RigidBody || m_CurrentState == HeroState::Die) return;
    // The stop is handled before m_CanMove is looked at, so a hero that may not move is still
    // brought to rest at a target.
    if (GetCurrentTarget() != nullptr || BattleHoldsHero()) {
        ApplyMoveVelocity({0.0f, 0.0f});
        // IS_MOVING turns the per-step test into single events: the animation change and the
        // notification happen on the step that stops or starts the run, not on each step spent
        // standing or running.
        if (IS_MOVING) {
            DoAnimRun(false);
            PostHeroEvent("OnHeroStopMove");
            IS_MOVING = false;
        }
        return;
    }
    if (!m_CanMove) return;
    // The speed is read again from the working record on each moving step, so a stat change takes
    // effect without anyone passing it on. Without a record the last known speed stays.
    m_MoveSpeed = m_HeroDataCurrent ? m_HeroDataCurrent->m_MoveSpeed : m_MoveSpeed;
    const engine::Vec2 velocity{m_MoveSpeed, 0.0f};
    ApplyMoveVelocity(velocity);
    m_CountTimeMoving += engine::Time::fixedDeltaTime();
    // The sign of the speed gives the direction: 3 yields (1, 0, 0), -3 yields (-1, 0, 0), and 0
    // yields a zero vector.
    m_MoveDirection = m_MoveSpeed != 0 ? engine::Vec3{m_MoveSpeed > 0 ? 1.0f : -1.0f, 0.0f, 0.0f}
                                       : engine::Vec3{0.0f, 0.0f, 0.0f};
    if (!IS_MOVING) {
        DoAnimRun(true);
        PostHeroEvent("OnHeroStartMove");
        IS_MOVING = true;
    }
}

void HeroController::ApplyMoveVelocity(engine::Vec2 velocity) {
    // During a knockback the body keeps the velocity of the push; a movement velocity written here
    // would cancel it on the next step. Code that must stop the body regardless sets the velocity
    // on it directly, as OnControlMoveEnd and StartFreezing do.
    if (IS_KNOCKING_BACK) return;
    engine::Rigidbody2D* rigid = m_RigidBody.get();
    if (rigid == nullptr || rigid->bodyType() == engine::BodyType::Static) return;
    rigid->setVelocity(velocity);
}

void HeroController::PostHeroEvent(const char* name) {
    engine::notifications().PostNotification(name, this, {{"hero", this}});
}

void HeroController::UpdateDirectToward() {
    // No direction means keep facing the last way, so a hero that stops does not turn.
    if (!m_CanControl || m_MoveDirect == MoveDirect::None) return;
    const MoveDirect before = m_TowardDirect;
    m_TowardDirect = m_MoveDirect;
    if (m_TowardDirect == before) return;
    FlipAnimByTowardDirect();
    // The listener hears of the change even when flipping is switched off and the figure itself
    // did not turn.
    if (m_OnTowardDirectChange) m_OnTowardDirectChange();
}

void HeroController::FlipAnimByTowardDirect() {
    if (!m_CanFlipTowardDirect) return;
    // The numeric value of MoveDirect serves as the horizontal scale here and as a factor of the
    // velocity in the moves, so renumbering the enum would change both the figure and its speed.
    if (engine::GameObject* holder = m_SpineHolder.get())
        holder->transform().setLocalScale({static_cast<float>(m_TowardDirect), 1.0f, 1.0f});
}

// ---- steered moves -------------------------------------------------------------------------------------

void HeroController::DoStartMove() {
    // Without a bound input relay the axis reads 0, so the move goes left as the relay's would.
    const HeroControlEventHandler* relay = m_HeroControlEventHandler.get();
    DoStartMove(relay != nullptr && relay->m_AxisX > 0 ? MoveDirect::Right : MoveDirect::Left);
}

void HeroController::DoStartControlMove() {
    const HeroControlEventHandler* relay = m_HeroControlEventHandler.get();
    // The stick's axes are needed for the velocity below, so a missing relay ends the call before
    // any state changes, unlike DoStartMove, which falls back to a direction.
    if (relay == nullptr) {
        engine::log::error("HeroController: a steered move without a bound input relay");
        return;
    }
    DoStartMove();
    ApplyMoveVelocity({m_MoveSpeed * relay->m_AxisVector.x, m_MoveSpeed * relay->m_AxisVector.y});
    UpdateMoving();
}

void HeroController::SetHeroControl(HeroControlEventHandler* relay) {
    m_HeroControlEventHandler = relay;
    InitHeroControl();
}

void HeroController::InitHeroControl() {
    HeroControlEventHandler* relay = m_HeroControlEventHandler.get();
    if (relay == nullptr) return;
    // The resets come before the assignments so that they cannot undo the actions installed below.
    // Binding a relay again simply repeats the whole sequence.
    relay->ResetControl();
    relay->ResetCallback();
    relay->SetHero(this);
    const engine::Handle<HeroController> self(this);
    relay->ActionMove = [self] {
        if (HeroController* hero = self.get()) hero->DoStartControlMove();
    };
    relay->ActionMoveEnd = [self] {
        if (HeroController* hero = self.get()) hero->OnControlMoveEnd();
    };
}

void HeroController::OnControlMoveEnd() {
    if (!m_CanControl || !m_CanMove) return;
    // The listener runs before the direction is cleared, so it can still read which way the hero
    // was going.
    if (m_OnMoveEnd) m_OnMoveEnd();
    m_MoveDirect = MoveDirect::None;
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) rigid->setVelocity({0.0f, 0.0f});
    m_CountTimeMoving = 0;
    DoIdle(false);
}

void HeroController::DoStartMove(MoveDirect direct) {
    if (!m_CanControl || !m_CanMove) return;
    // None keeps the direction of the previous move. The direction is stored before the state
    // change because HandleStateChanged applies the turn at once; if the hero is already in Run,
    // that call returns early and the turn waits for the next physics step.
    if (direct != MoveDirect::None) m_MoveDirect = direct;
    m_IsRunning = true;
    HandleStateChanged(HeroState::Run);
    m_OnStartMove.invoke();
}

void HeroController::DoStartControlMove(MoveDirect direct) {
    DoStartMove(direct);
    const engine::Rigidbody2D* rigid = m_RigidBody.get();
    const float vertical = rigid != nullptr ? rigid->velocity().y : 0.0f;
    ApplyMoveVelocity({m_MoveSpeed * static_cast<float>(m_MoveDirect), vertical});
    UpdateMoving();
}

void HeroController::UpdateMovingAuto() {
    if (m_AutoMove) ApplyMoveVelocity({m_MoveSpeed * static_cast<float>(m_MoveDirect), 0.0f});
}

// ---- states and animation ------------------------------------------------------------------------------

bool HeroController::HasAnimation(const char* animation) const {
    return MyUtils::CheckExistAnim(m_SkeletonAnim.get(), animation);
}

void HeroController::PlayTrack(int32_t track, const char* animation, bool loop, float timeScale) {
    engine::SkeletonAnimation* figure = m_SkeletonAnim.get();
    // A missing animation leaves the track as it is rather than emptying it.
    if (figure == nullptr || !HasAnimation(animation)) return;
    engine::TrackEntry entry = figure->state().setAnimation(track, animation, loop);
    // The time scale belongs to this entry alone, so a fast run does not speed up an attack or a
    // hit playing on another track.
    entry.setTimeScale(timeScale);
}

void HeroController::HandleStateChanged(HeroState state, bool force) {
    // Asking for the current state again is ignored, which keeps a looping animation from jumping
    // back to its first frame. Callers that want the restart pass force, or set the state to None
    // beforehand.
    if (m_CurrentState == state && !force) return;
    UpdateDirectToward();
    m_CurrentState = state;
    switch (state) {
        case HeroState::Die:
            if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get()) {
                // Death empties the other tracks too, since an attack, hit or move animation left
                // there would go on playing over the death animation. The slots go back to their
                // setup so that attachments those animations swapped do not remain.
                figure->state().clearTracks();
                figure->skeleton().setSlotsToSetupPose();
            }
            PlayTrack(kTrackBody, kDie, false, 1.0f);
            break;
        case HeroState::Run:
            PlayTrack(kTrackBody, kRun, true,
                      m_HeroDataCurrent ? m_HeroDataCurrent->m_MoveSpeed : m_MoveSpeed);
            break;
        // States without a case of their own, such as None, show the idle loop.
        default:
            PlayTrack(kTrackBody, kIdle, true, 1.0f);
            break;
    }
}

void HeroController::DoAnimRun(bool run) {
    PlayTrack(kTrackMove, run ? kRun : kIdle, true, 1.0f);
}

void HeroController::DoAnimAttack(float timeScale) {
    engine::SkeletonAnimation* figure = m_SkeletonAnim.get();
    if (figure == nullptr) return;
    // Emptying the track first lets a shot fired during the previous attack animation start from
    // its first frame without blending out of the old one.
    figure->state().clearTrack(kTrackAttack);
    PlayTrack(kTrackAttack, "attack", false, timeScale);
}

void HeroController::AnimHitted() {
    engine::SkeletonAnimation* figure = m_SkeletonAnim.get();
    if (figure == nullptr) return;
    figure->state().clearTrack(kTrackHitted);
    PlayTrack(kTrackHitted, "hitted", false, 1.0f);
}

void HeroController::UpdateCountTime() {
    if (m_CanResetPose) m_CountTimeIdle += engine::Time::fixedDeltaTime();
}

bool HeroController::ResetAnim() {
    if (!m_CanResetPose) return false;
    // With the state at None the next HandleStateChanged goes through even for the state the hero
    // was just in. While m_CanResetPose is off nothing is changed and the caller gets false.
    m_CurrentState = HeroState::None;
    m_CanFlipTowardDirect = true;
    m_IsRunning = false;
    return true;
}

void HeroController::DoIdle(bool forceIdle) {
    if (m_CurrentState == HeroState::Win) return;
    // A forced call restarts the idle pose and also leads out of Die, so callers must test for
    // death themselves. An unforced call leaves Idle and Die alone, and neither kind leaves Win.
    if (forceIdle)
        ResetAnim();
    else if (m_CurrentState == HeroState::Idle || m_CurrentState == HeroState::Die)
        return;
    m_IsRunning = false;
    HandleStateChanged(HeroState::Idle);
    ApplyMoveVelocity({0.0f, 0.0f});
}

void HeroController::DoAutoMove(MoveDirect direct) {
    m_AutoMove = true;
    // With control off, UpdateDirectToward does nothing, so the figure keeps its facing although
    // the move direction is set below.
    m_CanControl = false;
    IS_INGAME = true;
    m_CurrentState = HeroState::None;
    m_IsRunning = true;
    HandleStateChanged(HeroState::Run, true);
    m_MoveDirect = direct;
}

void HeroController::DoWin() {
    if (m_CurrentState == HeroState::Die || m_CurrentState == HeroState::Win) return;
    // The state is set at once although the pose follows a frame later. Meanwhile it blocks a
    // second win, new attacks and a change to idle.
    m_CurrentState = HeroState::Win;
    StopRoutine(winRoutine_);
    winRoutine_ = startRoutine(IAnimWin());
}

engine::Task<void> HeroController::IAnimWin() {
    co_await engine::nextFrame();
    // The wait is over, so the id is cleared here; a later DoWin then has no finished routine to
    // stop.
    winRoutine_ = {};
    // StopControl and DoIdle do nothing in Win: the pose is taken from None.
    m_CurrentState = HeroState::None;
    StopControl();
    DoIdle(true);
    // Win is put back before the callback, so the listener finds the hero in its final state.
    m_CurrentState = HeroState::Win;
    if (m_OnWin) m_OnWin();
}

void HeroController::DoDance() {
    // The body stays out of the simulation until ResetData switches it on again.
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) rigid->setSimulated(false);
    m_CurrentState = HeroState::Dance;
    m_CanControl = false;
    ShowShadow();
    engine::SkeletonAnimation* figure = m_SkeletonAnim.get();
    if (figure == nullptr) return;
    figure->state().clearTracks();
    figure->skeleton().setToSetupPose();
    if (HasAnimation(kIdle)) figure->state().addAnimation(kTrackBody, kIdle, true, 0);
}

void HeroController::DoAppearAndDance() {
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) rigid->setSimulated(false);
    m_CurrentState = HeroState::Dance;
    m_CanControl = false;
    ShowShadow();
    engine::SkeletonAnimation* figure = m_SkeletonAnim.get();
    if (figure == nullptr) return;
    figure->state().clearTracks();
    figure->skeleton().setToSetupPose();
    if (figure->skeletonData().findAnimation(kAppear) != nullptr)
        figure->state().setAnimation(kTrackBody, kAppear, false);
    // Idle is queued behind the appear animation and takes over when that ends. If the skeleton
    // has no appear animation the track is empty and idle starts straight away.
    if (HasAnimation(kIdle)) figure->state().addAnimation(kTrackBody, kIdle, true, 0);
}

void HeroController::DoLevelUpFX() {
    engine::SkeletonAnimation* burst = m_LevelUpAnimation.get();
    if (burst == nullptr) return;
    burst->gameObject().setActive(true);
    // The track is cleared so that a second level gained during the burst plays it again from the
    // start.
    burst->state().clearTrack(0);
    if (MyUtils::CheckExistAnim(burst, kLevelUp)) burst->state().setAnimation(0, kLevelUp, false);
}

void HeroController::ShowShadow() {
    // A hide still waiting from earlier would otherwise switch the shadow off again after this
    // call. HideShadow cancels a waiting show for the same reason.
    cancelDelayed("HideShadow");
    if (engine::GameObject* shadow = m_Shadow.get()) shadow->setActive(true);
}

void HeroController::HideShadow() {
    cancelDelayed("ShowShadow");
    if (engine::GameObject* shadow = m_Shadow.get()) shadow->setActive(false);
}

void HeroController::StopRoutine(engine::RoutineId& id) {
    // A default id means nothing is running. The caller's id is reset through the reference, so
    // stopping twice is harmless.
    if (id != engine::RoutineId{}) stopRoutine(id);
    id = {};
}

// ---- health --------------------------------------------------------------------------------------------

void HeroController::UpdateHP(bool updateSub) {
    // The records are corrected before the bar is looked for, so a hero without a bar gets valid
    // health as well.
    if (m_HeroData) correctHealth(*m_HeroData);
    if (m_HeroDataCurrent) correctHealth(*m_HeroDataCurrent);
    BloodBar* bar = m_BloodBar.get();
    if (bar == nullptr || !m_HeroData || !m_HeroDataCurrent) return;
    // A base health of 0 or below has nothing to divide by: the bar shows empty.
    const double full = m_HeroData->m_HP;
    // The bar shows the working health as a share of the base record's health, not of m_MaxHP: 30
    // against a base of 120 gives 0.25.
    bar->SetValue(full > 0 ? m_HeroDataCurrent->m_HP / full : 0.0, updateSub);
}

void HeroController::SetHPChange(double value, bool showTextHP, bool) {
    if (!m_HeroData || !m_HeroDataCurrent) return;
    // A negative value is damage. Both records change and UpdateHP then caps each at its maximum:
    // 95 plus 10 with a maximum of 100 ends at 100. There is no lower limit and no death check
    // here, so health can go below zero.
    m_HeroDataCurrent->m_HP += value;
    m_HeroData->m_HP += value;
    UpdateHP(true);
    if (!showTextHP) return;
    engine::Vec3 at = transform().position() + _SpawnTextOffset;
    if (engine::GameObject* anchor = m_TextDamSpawner.get()) at = anchor->transform().position();
    // The text shows the requested amount without its fraction, even where the cap swallowed part
    // of it: 12.9 appears as 12 and -3.7 as -3.
    TextDMGEffect::Spawn(at, std::trunc(value), false, true, false);
}

void HeroController::UpdateHealing() {
    m_CurrentHealCooldown -= engine::Time::fixedDeltaTime();
    if (m_CurrentHealCooldown > 0) return;
    if (m_HeroDataCurrent) {
        const HeroModel& current = *m_HeroDataCurrent;
        // A flat amount and a share of the maximum are added together: a regeneration of 2 with a
        // ratio of 0.01 and a maximum of 500 heals 7. No text is shown, since this repeats
        // throughout the fight.
        SetHPChange(current.m_HealthRegen + current.m_MaxHP * current.m_HealthRegenRatio, false, false);
    }
    // The countdown is set anew rather than added to, so the fraction of a step by which it
    // overran is dropped.
    m_CurrentHealCooldown = m_HealCooldown;
}

engine::Task<void> HeroController::IApplyItemHP() {
    const double full = m_HeroData ? m_HeroData->m_HP : 0.0;
    // The total is fixed before the first portion, so health gained meanwhile does not enlarge it.
    // A base of 1000 gives 500, because 300 is below the minimum, paid as eight portions of 62.5;
    // a base of 3000 gives about 900, or 112.5 each. The eight waits of 0.25 make it last about
    // two seconds.
    const double total = std::max(500.0, static_cast<double>(0.3f) * full);
    if (engine::ParticleSystem* fx = m_FXHPUp.get()) fx->play();
    for (int step = 0; step < 8; ++step) {
        SetHPChange(total * 0.125, true, true);
        const double wait = 0.25;
        co_await engine::fixedDelay(wait);
    }
    if (engine::ParticleSystem* fx = m_FXHPUp.get()) fx->stop();
}

void HeroController::ShowFXHPUp(double, float time) {
    if (engine::ParticleSystem* fx = m_FXHPUp.get()) fx->play();
    // The hide waiting from an earlier call is cancelled, so a new call extends the effect: shown
    // at 0 for 3 seconds and again at 2 for 3 seconds, it stops at 5.
    cancelDelayed("HideFxHpUp");
    callDelayed(
        time, engine::TimeKind::Game, [this] { HideFxHpUp(); }, "HideFxHpUp");
}

void HeroController::HideFxHpUp() {
    if (engine::ParticleSystem* fx = m_FXHPUp.get()) fx->stop();
}

engine::Task<void> HeroController::IShowFXHPUp(double, float time) {
    if (engine::ParticleSystem* fx = m_FXHPUp.get()) fx->play();
    const double wait = time;
    co_await engine::delay(wait, engine::TimeKind::Game);
    HideFxHpUp();
}

engine::Task<void> HeroController::IShowFXSpeedUp(float time) {
    if (engine::ParticleSystem* fx = m_FXSpeedUp.get()) fx->play();
    const double wait = time;
    co_await engine::delay(wait, engine::TimeKind::Game);
    if (engine::ParticleSystem* fx = m_FXSpeedUp.get()) fx->stop();
}

void HeroController::ApplyPerk(const PerkModel&) {
    // The run state applies the perk's effect; the hero only shows the health it may have changed.
    UpdateHP(true);
}

// ---- events --------------------------------------------------------------------------------------------

void HeroController::OnHeroMainStatChanged(const IngameNotificationCenter::Values* data) {
    using StatMap = OrderedMap<HeroMainStat, double>;
    const StatMap* stats = nullptr;
    if (data != nullptr)
        if (auto it = data->find("list_update_stat"); it != data->end())
            stats = std::any_cast<StatMap>(&it->second);
    if (stats == nullptr) {
        // Posted by another sender or malformed: what earlier events set stays, and the poster goes on.
        engine::log::warn("HeroController: a hero stat event without its stat map is ignored");
        return;
    }
    for (const auto& [stat, value] : *stats) {
        // Both records take the stat. The base needs it so that the next reset, which copies from
        // there, does not lose it.
        if (m_HeroData) m_HeroData->ApplyMainStatHero(stat, value);
        if (m_HeroDataCurrent) m_HeroDataCurrent->ApplyMainStatHero(stat, value);
        // The hero's own fields follow the event only if awake obtained an upgrade controller; the
        // records are updated either way.
        if (m_UpgradeController) UpdateHeroMainStat(stat, value);
    }
}

// The values are new totals, not increments: each one replaces what was stored.
void HeroController::UpdateHeroMainStat(HeroMainStat stat, double value) {
    switch (stat) {
        case HeroMainStat::ATK:
            m_ATK = value;
            if (m_HeroDataCurrent) m_HeroDataCurrent->m_Dmg = value;
            break;
        case HeroMainStat::HP:
            m_HP = value;
            break;
        case HeroMainStat::HPRecovery:
            m_HealValue = static_cast<float>(value);
            break;
        case HeroMainStat::ASPD:
            SetAttackSpeed(static_cast<float>(value));
            break;
        default:
            break;
    }
}

void HeroController::OnUpgradeMainStat() {
    engine::ParticleSystem* fx = m_FXUpgrade.get();
    if (fx == nullptr) return;
    fx->gameObject().setActive(true);
    fx->play();
}

void HeroController::OnEnemyDie(EnemyController* enemy) {
    // The count goes up for each enemy death reported by the centre, whether or not it was the
    // hero's target.
    if (GameDataManager* run = GameDataManager::GetRunning()) ++run->m_KilledEnemiesTotal;
    // Letting go of the dead target frees the hero to run on and makes UpdateAttack search again,
    // without waiting for the enemy to return to its pool.
    if (enemy != nullptr && m_CurrentTarget.get() == enemy) m_CurrentTarget = {};
}

EnemyController* HeroController::GetCurrentTarget() const {
    // An empty handle and a target that is not an enemy both read as null, so callers need only
    // one test.
    return dynamic_cast<EnemyController*>(m_CurrentTarget.get());
}

void HeroController::SetCurrentTarget(EnemyController* enemy) {
    m_CurrentTarget = enemy;
}

// ---- targeting and the shot ---------------------------------------------------------------------------

void HeroController::UpdateAttack() {
    // The countdown goes on below zero while there is no target, but SpawnBullet sets it anew
    // instead of adding to it. A long wait therefore allows one immediate shot, not a burst.
    m_CurrentAtkCooldown -= engine::Time::fixedDeltaTime();
    if (m_CurrentState == HeroState::Die || m_CurrentState == HeroState::Win) return;
    // The handle reads absent once the target is back in its pool: the hero then looks again.
    if (GetCurrentTarget() == nullptr) {
        m_CurrentTarget = {};
        // The search runs only when there is no target. Once chosen, an enemy is kept even if
        // another comes closer.
        if (engine::Collider2D* found = GetClosestInRadius(kAttackRadius))
            m_CurrentTarget = found->gameObject().getComponentInParent<EnemyController>();
        else
            IS_ATTACKING = false;
    }
    if (m_CurrentAtkCooldown <= 0 && m_CanShoot && GetCurrentTarget() != nullptr) DoAttack();
}

engine::Collider2D* HeroController::GetClosestInRadius(float radius) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
    if (physics == nullptr) return nullptr;
    // The buffer is sized once and reused. The query cannot return more hits than it holds, and
    // entries past the returned count are left over from earlier searches, so the loop must stop
    // at that count.
    if (enemyFoundColliders.empty()) enemyFoundColliders.resize(kTargetQueryCapacity, nullptr);
    // A hero made before the battle layers were named takes the mask once they are.
    if (enemyContactFilter.layers == 0) {
        m_EnemiesLayer = physics->layers().mask(GameTag::ENEMY);
        enemyContactFilter.layers = m_EnemiesLayer;
        if (m_EnemiesLayer == 0) return nullptr;
    }
    const engine::Vec2 at = transform().position().xy();
    const int32_t found = physics->overlapCircle(at, radius, enemyFoundColliders, enemyContactFilter);
    // Squared distances are compared, which gives the same order without a root. The limit starts
    // at the radius itself: the query also returns colliders that merely reach into the circle,
    // and the strict test drops those whose enemy stands on or beyond it. With radius 5, an enemy
    // offset by (3, 4) scores 25 and is refused, while (3, 3) scores 18 and is taken. On a tie the
    // first hit wins.
    float best = radius * radius;
    engine::Collider2D* chosen = nullptr;
    for (int32_t i = 0; i < found; ++i) {
        engine::Collider2D* collider = enemyFoundColliders[static_cast<size_t>(i)];
        auto* enemy = collider->gameObject().getComponentInParent<EnemyController>();
        if (enemy == nullptr || enemy->m_CurrentState == EnemyState::Die || !enemy->IS_ALIVE ||
            !enemy->CAN_GET_DAM || !enemy->CAN_FOCUS || !enemy->gameObject().activeInHierarchy())
            continue;
        const engine::Vec2 d = enemy->transform().position().xy() - at;
        const float d2 = d.x * d.x + d.y * d.y;
        if (d2 < best) {
            chosen = collider;
            best = d2;
        }
    }
    return chosen;
}

void HeroController::DoAttack() {
    startRoutine(SpawnBullet());
}

engine::Task<void> HeroController::SpawnBullet() {
    if (!IS_ALIVE) co_return;
    // The target is fetched afresh inside the routine, and losing it ends the shot before the
    // cooldown is spent.
    EnemyController* target = GetCurrentTarget();
    if (target == nullptr) {
        IS_ATTACKING = false;
        co_return;
    }
    IS_ATTACKING = true;
    m_CurrentAtkCooldown = m_AtkCooldown;
    engine::Vec2 aim = target->transform().position().xy();
    // The centre of the hitbox is preferred to the enemy's own position, which serves only when
    // there is no hitbox.
    if (const engine::BoxCollider2D* box = target->m_HitboxCollider.get()) aim = box->bounds().center;
    engine::Vec2 start = transform().position().xy();
    if (const HeroHitboxController* hitBox = m_HitBox.get()) start = hitBox->transform().position().xy();
    // The constants shift only the direction; the aim point handed to the bullet stays unshifted.
    // An aim 2.5 right of and 3 above the start gives (3, 4), whose length is 5, so the direction
    // becomes (0.6, 0.8).
    engine::Vec2 direction{aim.x - start.x + 0.5f, aim.y - start.y + 1.0f};
    const float length = std::hypot(direction.x, direction.y);
    // A length of zero, which an aim exactly 0.5 left of and 1 below the start would give, yields
    // a zero vector instead of a division by zero.
    direction = length > 0 ? engine::Vec2{direction.x / length, direction.y / length} : engine::Vec2{};
    DoAnimAttack(1);
    if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->PlaySoundCrossbow();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools != nullptr && m_Bullet_Pref) {
        engine::Vec3 at = transform().position();
        // The fire point decides only where the bullet appears; the direction above is measured
        // from the hero's hitbox.
        if (const engine::GameObject* firePoint = m_FirePoint.get()) at = firePoint->transform().position();
        engine::GameObject* object = pools->spawn(*m_Bullet_Pref, at, 0.0f);
        // A template without a hero bullet leaves the object where it was spawned: the shot is lost.
        if (auto* bullet = object != nullptr ? object->getComponent<HeroBulletController>() : nullptr) {
            // Pooled objects are reused, so the scale from an earlier flight is overwritten. The
            // owner and the damage ratio are likewise set before StartMove puts the bullet in
            // motion.
            object->transform().setLocalScale({1.0f, 1.0f, 1.0f});
            bullet->m_Hero = this;
            bullet->m_DmgRatio = 1;
            ++m_BulletsFired;
            bullet->StartMove(aim, direction, bullet_FlyType);
        }
    }
    const double wait = 0.2;
    co_await engine::delay(wait, engine::TimeKind::Game);
}

// ---- pause, resume, freeze -----------------------------------------------------------------------------

void HeroController::DoPause() {
    IS_PAUSE = true;
    if (m_CurrentState != HeroState::Die) StopControl();
}

void HeroController::DoResume() {
    IS_PAUSE = false;
    if (m_CurrentState != HeroState::Die) StartControl();
    if (m_WaitRespawn) DoRespawnEnd(false);
    if (!IS_IMMORTAL) return;
    // The time left is the stored time plus the cap minus the current step time. With a stored
    // time of 10 and a cap of 5, resuming at 12 leaves 3 seconds and starts the routine again for
    // those; resuming at 14.6 leaves 0.4, which is not above 0.5, so immortality ends at once.
    const float remaining = m_TimeImmortal + kImmortalCap - static_cast<float>(engine::fixedStepTime());
    if (remaining > 0.5f) {
        // The old routine is stopped first, so that two of them do not each end the immortality at
        // a different time.
        StopRoutine(immortalRoutine_);
        immortalRoutine_ = startRoutine(IImmortal(remaining));
    } else {
        DoEndImmortal();
    }
}

engine::Vec2 HeroController::GetTextFXPosition() {
    if (engine::GameObject* anchor = m_TextDamSpawner.get()) return anchor->transform().position().xy();
    return (transform().position() + _SpawnTextOffset).xy();
}

void HeroController::StartFreezing(float freezeTime) {
    // The flag makes fixedUpdate return early, so nothing there gives the body a new velocity
    // while the hero is frozen. The zero time scale holds the figure in its current pose.
    m_OnFreezing = true;
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get()) figure->setTimeScale(0);
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) {
        rigid->setVelocity({0.0f, 0.0f});
        rigid->sleep();
    }
    // A second stun adds a second end; the first to run ends the freeze.
    engine::callAfterFixedDelay(
        freezeTime, [this] { EndFreezing(); },
        engine::DelayedCallOptions().ownedBy(aliveCheck()).named("EndFreezing").inScope(this));
}

void HeroController::EndFreezing() {
    if (engine::SkeletonAnimation* figure = m_SkeletonAnim.get()) figure->setTimeScale(1);
    // The former velocity is not restored; with the flag cleared, the next physics step sets it
    // again through UpdateMoving. Calling this on a hero that was not frozen is harmless, and
    // awake does so to begin from a known state.
    m_OnFreezing = false;
    if (engine::Rigidbody2D* rigid = m_RigidBody.get())
        if (rigid->isSleeping()) rigid->wakeUp();
}
