// Enemy life: creation, spawn reset, appearance, the physics step with walking and the attack cycle, hits,
// knockback, freeze, slow-down, death and expiry.
#include "game/battle/combatants/EnemyController.h"

#include <cmath>
#include <exception>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/loop/Time.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/E_BulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/EnemyObserverCenter.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/skills/BloodBar.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/player/GameSetting.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/GameUtilsLoaders.h"

namespace {

// Drives one pooled enemy from creation to despawn. awake prepares the object, ResetData readies
// it for a new life, and DoAppear leads through Appear to DoIdle, from where it can move and be
// hit. fixedUpdate then runs walking and the attack cooldown, with strikes sent directly or by an
// animation event. DoHitted takes damage and starts knockback and side effects. Death and expiry
// both pass through LeavePlay, which lets a life end only once. IS_ALIVE, m_CurrentState and the
// CAN_ flags are the shared state that gates these paths.
constexpr const char* kAttackEvent = "attack";

bool hasAnimation(const engine::SkeletonAnimation& figure, const char* name) {
    return figure.skeletonData().findAnimation(name) != nullptr;
}

// Callers carry on after a caught error, whether or not SHOW_LOG lets it be written.
void logCaught(const char* where, const std::exception& error) {
    if (Constants::SHOW_LOG) SimpleLog::LogError(where, error.what());
}

}  // namespace

// ---- creation and spawn ------------------------------------------------------------------------------

void EnemyController::awake() {
    gameObject().setTag(GameTag::ENEMY);
    m_PlayTeam = PlayTeam::Team_B;
    m_DamHistory = DamHistory();
    // m_EnemyData has to be set before awake runs; LoadPrefabs below also reads the enemy's name
    // code from it.
    m_EnemyData = m_EnemyData->CalcStats();
    UpdateRenderOrder();
    if (engine::GameObject* hitBox = m_HitBox.get()) {
        hitBox->setActive(true);
        if (!m_HitboxCollider) m_HitboxCollider = hitBox->getComponent<engine::BoxCollider2D>();
    }
    // The box is part of this tree: a link taken while it builds holds in every pooled life.
    if (ZombieDamBox* box = m_ZombieDamBox.get()) box->m_EnemyController = this;
    EndFreezing();
    if (engine::SkeletonAnimation* figure = skeletonAnimation.get()) {
        figure->setTimeScale(1.2f);
        // Its strikes, shots and their ends come from animation events: they land on fixed steps.
        figure->setAdvanceOnFixedStep(true);
        // Decides who calls Strike: with an attack event in the skeleton the listener does,
        // without one DoAttack does so itself.
        eventAttack = figure->skeletonData().hasEvent(kAttackEvent);
        if (eventAttack) {
            engine::Handle<EnemyController> self(this);
            eventListener_ =
                figure->state().onEvent([self](engine::TrackEntry entry, const engine::AnimationEvent& e) {
                    if (EnemyController* enemy = self.get()) enemy->HandleEvent(entry, e);
                });
        }
    }
    LoadPrefabs();
}

void EnemyController::LoadPrefabs() {
    // A bullet already set is kept; only an empty one is loaded by the enemy's name code.
    if (!m_Bullet) m_Bullet = GameUtilsLoaders::LoadEnemyBullet(EnumToString(m_EnemyData->m_EnemyNameCode));
    GamePrefabManager::CreateRecyleBin(m_Bullet, 5);
    GamePrefabManager::CreateRecyleBin(OnHitDamFx_pref, 20);
}

void EnemyController::SetConfig(const EnemyModel& zombieModel) {
    // Works on a clone because SetCalcStat and AIUpdateAttack write into the data, which would
    // otherwise change the caller's model.
    m_EnemyData = zombieModel.Clone();
}

// Writes the data and not the live fields: m_HP and m_ATK take these values only when ResetData
// copies them, so call this first.
void EnemyController::SetCalcStat(double hp, double atk, float moveSpeed) {
    m_EnemyData->m_HP = hp;
    m_EnemyData->m_ATK = atk;
    m_EnemyData->m_MoveSpeed = moveSpeed;
}

void EnemyController::SetSpawnPosition(engine::Vec3 position) {
    transform().setPosition(position);
}

void EnemyController::ResetData() {
    RemoveListDamFX();
    if (ZombieDamBox* box = m_ZombieDamBox.get()) {
        box->m_EnemyController = this;
        box->EndDamage();
        box->ResetData();
    }
    m_HP = m_EnemyData->m_HP;
    m_ATK = m_EnemyData->m_ATK;
    m_MoveSpeed = m_EnemyData->m_MoveSpeed;
    IS_MOVING = false;
    IS_PAUSE = false;
    IS_KNOCKING_BACK = false;
    // Stays false until ForceAppearFinish; in between fixedUpdate does nothing and DoHitted
    // refuses hits.
    IS_ALIVE = false;
    CAN_GET_DAM = false;
    CAN_MOVE = false;
    m_CurrentState = EnemyState::None;
    if (engine::Collider2D* body = m_Collider.get()) body->setEnabled(false);
    m_DamHistory.ResetData();
    m_CurrentAtkCooldown = 0;
    if (BloodBar* bar = m_BloodBar.get()) bar->Hide();
    EndFreezing();
    if (engine::GameObject* hitBox = m_HitBox.get()) hitBox->setActive(true);
    if (engine::Rigidbody2D* rigid = m_RigidBody.get(); rigid != nullptr && rigid->isSleeping())
        rigid->wakeUp();
    UpdateRenderOrder();
    // A ForceDie left pending by ForceDisappear would otherwise kill the enemy in its new life.
    CancelCall("ForceDie");
    // Found once per reset and kept, since CheckCanMove asks for it on the physics steps.
    battle_ = engine::findFirst<BattleController>();
}

BattleController* EnemyController::Battle() const {
    // The static cast holds because ResetData stores nothing but a BattleController in battle_.
    return static_cast<BattleController*>(battle_.get());
}

void EnemyController::DoActive() {
    CAN_GET_DAM = true;
    CAN_FOCUS = true;
}

void EnemyController::ClearCallback() {
    m_OnDie = nullptr;
    m_OnHitted = nullptr;
}

void EnemyController::ShowShadow() {
    engine::GameObject* shadow = m_Shadow.get();
    if (shadow == nullptr) return;
    CancelCall("ShowShadow");
    shadow->setActive(true);
}

void EnemyController::HideShadow() {
    engine::GameObject* shadow = m_Shadow.get();
    if (shadow == nullptr) return;
    CancelCall("HideShadow");
    shadow->setActive(false);
}

void EnemyController::UpdateRenderOrder() {
    // Within one sorting layer, order 20 draws the shadow beneath the figure's 100. A dead enemy
    // still gets its shadow order, while its figure keeps the order it had.
    if (engine::GameObject* shadow = m_Shadow.get())
        if (auto* sprite = shadow->getComponent<engine::SpriteRenderer>()) sprite->setSortingOrder(20);
    if (m_CurrentState == EnemyState::Die) return;
    if (engine::SkeletonAnimation* figure = skeletonAnimation.get()) {
        figure->setSortingLayer(kSortingLayerEntity);
        figure->setSortingOrder(100);
    }
}

void EnemyController::SendBossAppear() {
    if (NEED_WARNING) engine::notifications().PostNotification("OnBossAppear", this, {{"enemy", this}});
}

void EnemyController::SendBossAppearFinish() {
    if (NEED_WARNING) engine::notifications().PostNotification("OnBossAppearFinish", this, {{"enemy", this}});
}

// ---- appearing -------------------------------------------------------------------------------------------

void EnemyController::DoAppear(float delay) {
    CAN_MOVE = false;
    m_CurrentState = EnemyState::Appear;
    IS_ALIVE = false;
    if (engine::Collider2D* body = m_Collider.get()) body->setEnabled(false);
    if (delay <= 0) {
        Appear();
        return;
    }
    // The figure stays hidden during the wait; Appear turns the holder on again.
    if (engine::GameObject* holder = m_AnimationHolder.get()) holder->setActive(false);
    // A second DoAppear replaces the first wait, so Appear runs once, after the latest delay.
    StopRoutine(appearRoutine);
    appearRoutine = startRoutine(IAppear(delay));
}

engine::Task<void> EnemyController::IAppear(float delay) {
    const double wait = delay;
    co_await engine::fixedDelay(wait);
    // The routine is about to finish, so its id is dropped before LeavePlay or another DoAppear
    // could try to stop it.
    appearRoutine = {};
    Appear();
}

void EnemyController::Appear() {
    if (engine::GameObject* holder = m_AnimationHolder.get()) holder->setActive(true);
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) {
        rigid->setSimulated(true);
        rigid->setConstraints(engine::BodyConstraints::None);
        // Replaces the None set just before: the body can move along both axes but not turn.
        rigid->setConstraints(engine::BodyConstraints::FreezeRotation);
    }
    ForceAppearFinish();
}

void EnemyController::ForceAppearFinish() {
    CancelCall("ForceAppearFinish");
    m_CurrentState = EnemyState::None;
    // From here on fixedUpdate works on the enemy. DoHitted still refuses damage until
    // ActionAppearFinish sets CAN_GET_DAM.
    IS_ALIVE = true;
    CAN_MOVE = true;
    CAN_FOCUS = true;
    if (engine::Collider2D* body = m_Collider.get()) body->setEnabled(true);
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) {
        rigid->setSimulated(true);
        // Walking sets a purely horizontal velocity, so gravity would otherwise pull the enemy off
        // its row.
        rigid->setGravityScale(0);
    }
    ShowShadow();
    OnAppearFinish();
}

void EnemyController::OnAppearFinish() {
    if (engine::Collider2D* body = m_Collider.get()) body->setEnabled(true);
    ActionAppearFinish();
}

void EnemyController::ActionAppearFinish() {
    if (m_CurrentState == EnemyState::Die) return;
    CAN_GET_DAM = true;
    if (engine::Collider2D* body = m_Collider.get()) body->setEnabled(true);
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) rigid->setSimulated(true);
    DoIdle(true);
}

void EnemyController::DoIdle(bool isForce) {
    if (m_CurrentState == EnemyState::Die) return;
    engine::Rigidbody2D* rigid = m_RigidBody.get();
    if (rigid != nullptr && !rigid->simulated()) rigid->setSimulated(true);
    // An unforced call leaves an enemy alone that is already idle or not alive. Force skips both
    // tests, but not the one for Die above.
    if (!isForce && (!IS_ALIVE || m_CurrentState == EnemyState::Idle)) return;
    m_CurrentState = EnemyState::Idle;
    IS_MOVING = false;
    if (!BodyStatic()) SetVelocity({0.0f, 0.0f});
}

// ---- the physics step ------------------------------------------------------------------------------------

void EnemyController::fixedUpdate() {
    if (IS_PAUSE || !IS_ALIVE) return;
    // Time left until the next hit effect may show. SpawnOnHitDamFX sets it to OnHitDamFXDeltaTime
    // and spawns nothing while it is above 0, so rapid hits share one effect.
    if (OnHitDamFx_pref) currentDamFXtime -= engine::Time::fixedDeltaTime();
    UpdateAI();
}

void EnemyController::UpdateAI() {
    AIUpdateMove();
    AIUpdateAttack();
}

// More than a query: during a knockback it also ends it once the range is covered, and still
// answers false for that call. Walking therefore resumes on the next step, while AIUpdateAttack,
// which asks again within the same step, already sees the knockback as over.
bool EnemyController::CheckCanMove() {
    // In these two modes the end of the game stops the enemies; in other modes END_GAME has no
    // effect here.
    if (const BattleController* battle = Battle();
        battle != nullptr && battle->END_GAME &&
        (battle->m_GameMode == GameMode::BossRaid || battle->m_GameMode == GameMode::GoldRush))
        return false;
    if (!IS_KNOCKING_BACK) return CAN_MOVE;
    const engine::Vec2 at = transform().position().xy();
    const engine::Vec2 moved = at - m_KnockbackStart;
    // Both sides are squares, so no root is needed: with the default limit of 1, a move of (0.6,
    // 0.9) gives 0.36 + 0.81 = 1.17 and ends the knockback.
    if (moved.x * moved.x + moved.y * moved.y >= m_SqrMaxKnockbackRange) DoEndKnockback();
    return false;
}

void EnemyController::AIUpdateMove() {
    if (CheckCanMove() && !IS_ATTACKING) {
        float speed = m_EnemyData->m_MoveSpeed;
        try {
            // The relic may be absent or its lookup may throw; the speed then stays as it was. A
            // value of 0.3 turns a speed of 2 into 1.4.
            if (const RelicSkillController* relics = FightCalls::Relics.callOr(nullptr))
                if (const auto slow = relics->MainValue("priest_mask", 0))
                    speed = static_cast<float>(speed * (1.0 - *slow));
        } catch (const std::exception& error) {
            logCaught("Enemy relic speed:", error);
        }
        // Enemies walk towards negative x.
        SetVelocity({-speed, 0.0f});
        // The animation is set only on the change from standing to walking, because SetAnimMove
        // clears the track and would restart the loop on every step.
        if (!IS_MOVING) {
            IS_MOVING = true;
            SetAnimMove(true);
        }
        return;
    }
    if (IS_MOVING) {
        IS_MOVING = false;
        SetAnimMove(false);
    }
    SetVelocity({0.0f, 0.0f});
}

void EnemyController::SetAnimMove(bool is_move) {
    engine::SkeletonAnimation* figure = skeletonAnimation.get();
    if (figure == nullptr) return;
    engine::AnimationState& state = figure->state();
    const EnemyNameCode kind = m_EnemyData->m_EnemyNameCode;
    // These two kinds idle whether they move or not, and track 2, which carries the attack, is
    // cleared as well.
    if (kind == EnemyNameCode::golden_dragon || kind == EnemyNameCode::tyrant_dragon) {
        state.clearTrack(2);
        state.clearTrack(0);
        state.setAnimation(0, "idle", true);
        return;
    }
    state.clearTrack(0);
    if (is_move) {
        state.setAnimation(0, "run", true);
    } else if (m_EnemyData->move_type == "Fly" && hasAnimation(*figure, "run")) {
        // A flying enemy keeps its run loop when it stops. Others change to idle, and without such
        // an animation track 0 stays cleared.
        state.setAnimation(0, "run", true);
    } else if (hasAnimation(*figure, "idle")) {
        state.setAnimation(0, "idle", true);
    }
}

void EnemyController::AIUpdateAttack() {
    if (m_CurrentState == EnemyState::Die || !CheckCanMove() || !IS_ALIVE) return;
    // A cooldown of 0 or less would make DoAttack run on every step, so the data gets 1 instead.
    if (m_EnemyData->m_CoolDownATK <= 0) m_EnemyData->m_CoolDownATK = 1;
    // Outside attack mode the cooldown stands still.
    if (!IS_ATTACKING) return;
    m_CurrentAtkCooldown -= engine::Time::fixedDeltaTime();
    if (m_CurrentAtkCooldown <= 0) DoAttack();
}

void EnemyController::StartAttack() {
    IS_ATTACKING = true;
    // The first attack waits for m_AtkCooldown; DoAttack loads the later waits from m_CoolDownATK
    // in the enemy data.
    m_CurrentAtkCooldown = m_AtkCooldown;
}

void EnemyController::EndAttack() {
    IS_ATTACKING = false;
}

void EnemyController::DoAttack() {
    if (m_CurrentState == EnemyState::Die) return;
    // Restarted before the target test, so an attempt without a target also waits a full cooldown
    // before the next one.
    m_CurrentAtkCooldown = m_EnemyData->m_CoolDownATK;
    if (!IS_ALIVE || !m_TargetAttack) return;
    m_CurrentState = EnemyState::Attack;
    // A failing animation is only logged, so an enemy without an attack event still strikes.
    try {
        SetAnimAttack();
    } catch (const std::exception& error) {
        logCaught("Enemy attack animation:", error);
    }
    if (eventAttack) return;
    Strike();
}

void EnemyController::SetAnimAttack() {
    engine::SkeletonAnimation* figure = skeletonAnimation.get();
    if (figure == nullptr) return;
    engine::AnimationState& state = figure->state();
    // Movement plays on track 0, the hit reaction on 1 and the attack on 2, so an attack does not
    // replace the walk loop. The empty animation queued behind it takes over when the attack ends.
    state.clearTrack(2);
    state.setAnimation(2, "attack", false);
    state.addEmptyAnimation(2, 0, 0);
}

void EnemyController::HandleEvent(engine::TrackEntry, const engine::AnimationEvent& event) {
    if (event.name == kAttackEvent) Strike();
}

void EnemyController::Strike() {
    switch (m_EnemyData->m_EnemyAtkType) {
        case EnemyAttackType::Melee:
            if (ZombieDamBox* box = m_ZombieDamBox.get()) box->ResetData();
            break;
        case EnemyAttackType::Gunner:
            SpawnBullet();
            break;
        case EnemyAttackType::None:
            break;
    }
}

void EnemyController::SpawnBullet() {
    ZombieDamBox* box = m_ZombieDamBox.get();
    HeroController* hero = box ? box->m_Hero.get() : nullptr;
    // Strike can come from an animation event, outside the checks in DoAttack, so life is tested
    // again here.
    if (!IS_ALIVE || hero == nullptr) return;
    // DoHitted reads this link to see whether the hero still stands.
    m_Hero = hero;
    ZombieTargetAttack* target = hero->m_ZombieTargetAttack.get();
    engine::BoxCollider2D* targetBox =
        target ? target->gameObject().getComponent<engine::BoxCollider2D>() : nullptr;
    if (targetBox == nullptr) {
        // With nothing to aim at the enemy leaves attack mode, which lets AIUpdateMove walk it on.
        IS_ATTACKING = false;
        return;
    }
    IS_ATTACKING = true;
    // Counts from the shot itself, which comes later than the restart in DoAttack when an
    // animation event fires it.
    m_CurrentAtkCooldown = m_EnemyData->m_CoolDownATK;
    // The target box belongs to the hero: the shot aims at the hero's hit box.
    engine::Vec2 aim = targetBox->transform().position().xy();
    if (const HeroHitboxController* heroBox = hero->m_HitBox.get())
        aim = heroBox->transform().position().xy();
    FireBulletAt(aim);
}

void EnemyController::FireBulletAt(engine::Vec2 aim) {
    // The later choices override the earlier ones: spawn point first, then hit box, then the
    // enemy's own position.
    engine::Vec2 origin = transform().position().xy();
    if (engine::GameObject* hitBox = m_HitBox.get()) origin = hitBox->transform().position().xy();
    if (engine::GameObject* spawnPoint = m_BulletSpawnPoint.get())
        origin = spawnPoint->transform().position().xy();
    const engine::Vec2 delta = aim - origin;
    const float length = std::hypot(delta.x, delta.y);
    // A delta of (-6, 8) has length 10 and gives (-0.6, 0.8); an aim exactly on the origin gives a
    // zero direction instead of a division by zero.
    const engine::Vec2 direction =
        length > 0 ? engine::Vec2{delta.x / length, delta.y / length} : engine::Vec2{};
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !m_Bullet) return;
    engine::GameObject* object = pools->spawn(*m_Bullet, {origin.x, origin.y, 0.0f});
    auto* bullet = object != nullptr ? object->getComponent<E_BulletController>() : nullptr;
    if (bullet == nullptr) return;
    ++m_BulletsFired;
    // The bullet ignores contacts while this is false, so a recycled one cannot hit with values of
    // its last flight. Shooter and ratio are set before StartMove for the same reason.
    bullet->IS_ACTIVE = false;
    object->transform().setLocalScale(transform().localScale());
    bullet->SetShooter(this);
    bullet->m_DmgRatio = 1;
    bullet->StartMove(aim, direction, BulletFlyType::Forward);
}

// ---- hits ------------------------------------------------------------------------------------------------

bool EnemyController::CanHitted() {
    // Replaces the base class test, so IS_INVULNERABLE and the CAN_HITTED flags play no part for
    // an enemy.
    return CAN_FOCUS && m_CurrentState != EnemyState::Die && IS_ALIVE && CAN_GET_DAM;
}

void EnemyController::DoPause() {
    if (!IS_PAUSE) IS_PAUSE = true;
}

void EnemyController::DoResume() {
    if (IS_PAUSE) IS_PAUSE = false;
}

engine::Vec2 EnemyController::GetTextFXPosition() {
    if (engine::GameObject* anchor = m_TextDamSpawner.get()) return anchor->transform().position().xy();
    return transform().position().xy();
}

double EnemyController::GetHPRatio() const {
    // Also covers 0 health out of 0, where the division would give NaN. Otherwise 30 of 120 gives
    // 0.25.
    if (m_HP == 0) return 0;
    return m_HP / m_EnemyData->m_HP;
}

bool EnemyController::DoHitted(const DamModel& dm) {
    if (m_CurrentState == EnemyState::Die || !IS_ALIVE) return false;
    // The id is recorded before the CAN_GET_DAM test, so a hit refused there has used up its id.
    if (!m_DamHistory.ReceiveDam(dm.m_InstanceID)) return false;
    if (!CAN_GET_DAM) return false;
    // A gunner whose hero has fallen takes the hit without losing anything.
    if (m_Hero && !m_Hero->IS_ALIVE) return true;
    // Health is not clamped: 10 minus a hit of 25 leaves -15, which is why the death test below is
    // <= 0.
    m_HP -= dm.m_Dam;
    UpdateGetDamEffect(dm.m_Dam, dm.m_IsCrit);
    SetAnimHitted();
    if (dm.m_Knockback > 0 && !BodyStatic()) DoKnockBack(dm.m_Knockback, dm.m_ImpactDirect);
    SpawnOnHitDamFX();
    if (dm.m_ListDamEffect) ApplyHarmfulEffects(*dm.m_ListDamEffect);
    // Comes last so that the killing hit still shows its number, animation and effect. DoDie may
    // despawn or destroy this object, so no work on the enemy belongs after it.
    if (m_HP <= 0) DoDie(dm.m_Dam, dm.m_DamType, false);
    return true;
}

void EnemyController::UpdateGetDamEffect(double dam, bool isCrit) {
    if (BloodBar* bar = m_BloodBar.get()) {
        if (m_HP < m_EnemyData->m_HP) bar->Show();
        if (bar->m_ShowHp) bar->SetHpValue(m_HP);
        bar->SetValue(GetHPRatio(), true);
    }
    engine::Random& cosmetic = engine::random().cosmetic();
    const float dx = cosmetic.Range(-0.2f, 0.2f);
    const float dy = cosmetic.Range(-0.2f, 0.2f);
    // The offsets are drawn whether or not damage texts show; without them there is nothing to place.
    if (const GameSetting* setting = GameSetting::getInstance();
        setting != nullptr && !setting->SHOW_TEXT_DAM)
        return;
    engine::Vec3 at = transform().position();
    if (engine::GameObject* anchor = m_TextDamSpawner.get()) at = anchor->transform().position();
    // The loss is passed as a negative number: a hit of 25 becomes -25.
    TextDMGEffect::Spawn({at.x + dx, at.y + dy, at.z}, -dam, isCrit, false, false);
}

void EnemyController::SetAnimHitted() {
    engine::SkeletonAnimation* figure = skeletonAnimation.get();
    if (figure == nullptr || !hasAnimation(*figure, "hitted")) return;
    engine::AnimationState& state = figure->state();
    state.clearTrack(1);
    state.setAnimation(1, "hitted", false);
    state.addEmptyAnimation(1, 0, 0);
}

void EnemyController::SetAnimDie() {
    engine::SkeletonAnimation* figure = skeletonAnimation.get();
    if (figure == nullptr) return;
    figure->state().clearTracks();
    figure->state().addEmptyAnimation(1, 0, 0);
}

void EnemyController::SpawnOnHitDamFX() {
    if (!OnHitDamFx_pref || currentDamFXtime > 0) return;
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr) return;
    engine::Vec3 at = transform().position();
    if (const engine::BoxCollider2D* box = m_HitboxCollider.get()) {
        // The effect appears at the middle of the hit box, at the enemy's own depth.
        const engine::Vec2 centre = box->bounds().center;
        at = {centre.x, centre.y, at.z};
    }
    pools->spawn(*OnHitDamFx_pref, at);
    currentDamFXtime = OnHitDamFXDeltaTime;
}

void EnemyController::ApplyHarmfulEffects(const std::vector<DamEffectModel>& effects) {
    for (const DamEffectModel& effect : effects)
        ApplyHarmfulEffect(effect);
}

// ---- knockback, freeze, slow-down ------------------------------------------------------------------------

bool EnemyController::BodyStatic() const {
    // An enemy without a body counts as not static, so callers still have to test m_RigidBody
    // before using it.
    const engine::Rigidbody2D* rigid = m_RigidBody.get();
    return rigid != nullptr && rigid->bodyType() == engine::BodyType::Static;
}

void EnemyController::SetVelocity(engine::Vec2 velocity) {
    // A frozen enemy's body is static, so velocities set by AIUpdateMove have no effect until
    // EndFreezing.
    if (engine::Rigidbody2D* rigid = m_RigidBody.get(); rigid != nullptr && !BodyStatic())
        rigid->setVelocity(velocity);
}

void EnemyController::DoKnockBack(float knockBackForce, engine::Vec2 direct) {
    engine::Rigidbody2D* rigid = m_RigidBody.get();
    // A hit during a knockback neither restarts nor extends it.
    if (BodyStatic() || IS_KNOCKING_BACK) return;
    IS_KNOCKING_BACK = true;
    m_KnockbackStart = transform().position().xy();
    SetVelocity({0.0f, 0.0f});
    const float length = std::hypot(direct.x, direct.y);
    // Only the horizontal part pushes: direction (3, 4) gives 0.6, and force 10 then adds 0.6 * 10
    // * 0.9 = 5.4 along x. A vertical direction pushes with 0.
    const float x = length > 0 ? direct.x / length : 0.0f;
    if (rigid != nullptr) rigid->addForce({x * knockBackForce * 0.9f, 0.0f});
    // With a range limit of 0 or less this ends the knockback at once, and no timer is started.
    CheckCanMove();
    if (IS_KNOCKING_BACK) {
        StopRoutine(knockbackRoutine);
        knockbackRoutine = startRoutine(IKnockback());
    }
}

engine::Task<void> EnemyController::IKnockback() {
    // A time limit for a knockback that never covers its range, for example because the body is
    // blocked.
    const double wait = WeaponConstants::TIME_KNOCK_BACK;
    co_await engine::fixedDelay(wait);
    // Cleared before DoEndKnockback, which would otherwise stop the very routine that is calling
    // it.
    knockbackRoutine = {};
    DoEndKnockback();
}

void EnemyController::DoEndKnockback() {
    if (!BodyStatic()) SetVelocity({0.0f, 0.0f});
    IS_KNOCKING_BACK = false;
    StopRoutine(knockbackRoutine);
}

void EnemyController::StartFreezing(float freezeTime) {
    OnFreezing = true;
    // Has to come before the change to a static body, because SetVelocity does nothing on one.
    SetVelocity({0.0f, 0.0f});
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) rigid->setBodyType(engine::BodyType::Static);
    // A new freeze replaces the pending end, so its time counts from now, even if that is shorter
    // than what was left.
    CancelCall("EndFreezing");
    engine::callAfterFixedDelay(
        freezeTime, [this] { EndFreezing(); },
        engine::DelayedCallOptions().ownedBy(aliveCheck()).named("EndFreezing").inScope(this));
}

// Also called for an enemy that was never frozen, from awake, ResetData and LeavePlay, so that the
// body is dynamic afterwards in each case.
void EnemyController::EndFreezing() {
    CancelCall("EndFreezing");
    OnFreezing = false;
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) rigid->setBodyType(engine::BodyType::Dynamic);
}

void EnemyController::SlowDown(float timeSlow) {
    // Full speed is restored before halving again, so slow-downs do not stack: 4 goes to 2 and not
    // to 1.
    if (slowDownRoutine != engine::RoutineId{}) {
        StopRoutine(slowDownRoutine);
        m_MoveSpeed = m_EnemyData->m_MoveSpeed;
    }
    slowDownRoutine = startRoutine(ISlowDown(timeSlow));
}

engine::Task<void> EnemyController::ISlowDown(float timeSlow) {
    m_MoveSpeed *= 0.5f;
    const double wait = timeSlow;
    co_await engine::fixedDelay(wait);
    m_MoveSpeed = m_EnemyData->m_MoveSpeed;
    slowDownRoutine = {};
}

// Clears the caller's id through the reference, so calling it again does nothing.
void EnemyController::StopRoutine(engine::RoutineId& id) {
    if (id != engine::RoutineId{}) stopRoutine(id);
    id = {};
}

void EnemyController::RemoveListDamFX() {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    // Effects whose object is already gone are skipped, and the list is emptied either way.
    for (const auto& fx : m_ListAppliedDamFX)
        if (engine::GameObject* live = fx.get(); live != nullptr && pools != nullptr) pools->despawn(live);
    m_ListAppliedDamFX.clear();
}

// ---- death, disappearance and expiry ---------------------------------------------------------------------

bool EnemyController::LeavePlay() {
    // The one gate out of a life: a second caller gets false and stops, so an enemy that expired
    // cannot also report a death. An enemy still appearing is not alive yet and is refused too.
    if (!IS_ALIVE || m_CurrentState == EnemyState::Die) return false;
    StopRoutine(expireRoutine);
    StopRoutine(appearRoutine);
    if (engine::GameObject* hitBox = m_HitBox.get()) hitBox->setActive(false);
    EndFreezing();
    CancelCall("ForceDie");
    // Calls left pending would act on a dead enemy, or on the next life of the same pooled object.
    for (const char* name :
         {"ForceDisappear", "DoDisappear", "ShowShadow", "HideShadow", "ForceAppearFinish"})
        CancelCall(name);
    if (ZombieDamBox* box = m_ZombieDamBox.get()) box->EndDamage();
    IS_ALIVE = false;
    CAN_GET_DAM = false;
    CAN_MOVE = false;
    CAN_FOCUS = false;
    if (engine::Collider2D* body = m_Collider.get()) body->setEnabled(false);
    // An enemy that dies during a knockback keeps its motion. EndFreezing above has already made
    // the body dynamic, so a frozen one takes the zero as well.
    if (!IS_KNOCKING_BACK && !BodyStatic()) SetVelocity({0.0f, 0.0f});
    m_CurrentState = EnemyState::Die;
    UpdateRenderOrder();
    AOEExplosion();
    return true;
}

void EnemyController::DoDie(double, DamType, bool) {
    if (!LeavePlay()) return;
    ShowFXDie();
    // The callback sees an enemy already marked as dead, and must run before ClearCallback empties
    // it.
    if (m_OnDie) m_OnDie(this);
    EnemyObserverCenter::DefaultCenter()->PostNotification("OnEnemyDie", this);
    HideShadow();
    // Callbacks belong to one life; kept ones would report the pooled object's next death to the
    // old listener.
    ClearCallback();
    DoDisappear();
}

void EnemyController::ShowFXDie() {
    const auto effect = GamePrefabManager::getInstance()->GetFXEnemyDie();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (!effect || pools == nullptr) return;
    engine::Vec3 at = transform().position();
    if (const engine::SkeletonAnimation* figure = skeletonAnimation.get())
        at = figure->transform().position();
    if (engine::GameObject* spawned = pools->spawn(*effect, at)) pools->despawn(spawned, 2.0);
}

void EnemyController::DoDisappear() {
    CancelCall("DoDisappear");
    HideShadow();
    RemoveListDamFX();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    // An enemy that the pools do not take back, or that has no pools to go to, is destroyed
    // instead.
    if (pools == nullptr || !pools->despawn(&gameObject())) engine::destroy(&gameObject());
}

void EnemyController::ForceDie() {
    CancelCall("ForceDie");
    CancelCall("ForceDisappear");
    // Takes the normal death path with 0 damage, so the death effect, callback and OnEnemyDie
    // notice follow as for a kill.
    DoDie(0, DamType::Bullet, false);
}

void EnemyController::ForceDisappear(float time) {
    CancelCall("ForceDie");
    // What runs after the delay is ForceDie, so the enemy leaves by death and not by expiry. A new
    // call replaces the pending one.
    engine::callAfterFixedDelay(
        time, [this] { ForceDie(); },
        engine::DelayedCallOptions().ownedBy(aliveCheck()).named("ForceDie").inScope(this));
}

void EnemyController::StartExpire(float time) {
    StopRoutine(expireRoutine);
    expireRoutine = startRoutine(IExpire(time));
}

engine::Task<void> EnemyController::IExpire(float time) {
    const double wait = time;
    co_await engine::fixedDelay(wait);
    // Cleared first because Expire reaches LeavePlay, which would otherwise stop this routine
    // while it runs.
    expireRoutine = {};
    Expire(true);
}

// Differs from DoDie: no death effect, the OnEnemyExpired notice instead of OnEnemyDie, and the
// object stays for m_TimeWaitDisappear before it goes.
void EnemyController::Expire(bool animDie) {
    if (!LeavePlay()) return;
    if (BloodBar* bar = m_BloodBar.get()) bar->Hide();
    if (m_OnDie) m_OnDie(this);
    EnemyObserverCenter::DefaultCenter()->PostNotification("OnEnemyExpired", this);
    // Must be scheduled after LeavePlay, which cancels pending calls of this name.
    engine::callAfterFixedDelay(
        m_TimeWaitDisappear, [this] { DoDisappear(); },
        engine::DelayedCallOptions().ownedBy(aliveCheck()).named("DoDisappear").inScope(this));
    if (!animDie)
        if (engine::GameObject* holder = m_AnimationHolder.get()) holder->setActive(false);
    // Hidden now, since DoDisappear, which also hides it, runs only after the wait.
    HideShadow();
    ClearCallback();
}
