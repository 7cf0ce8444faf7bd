// The hero's hits, dodge, stun freeze, knockback, immortality, death with its report, and the respawn.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/random/Random.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/HeroSkillPointless.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/hero/HeroModel.h"
#include "game/player/GameSetting.h"
#include "game/server/GameConfigManager.h"
#include "game/services/TkGameLog.h"

namespace {

// Both hit operations first ask RefusesHit, which may settle the answer early. A hit that passes
// reaches TakeHit, which lowers the current record's health, shows the result, may freeze the
// hero, and calls DoDie at zero. Knockback, immortality and respawn each run as a flag plus a
// routine waiting in physics time, with the routine's id kept so it can be stopped early. DoDie
// clears all of these before it enters the Die state and reports the death, so a later DoRespawn
// has to be forced.
constexpr const char* kStunned = "Stunned!";
// The named delayed calls of the hero, cancelled together at its death.
constexpr const char* kNamedCalls[] = {"EndFreezing", "HideFxHpUp", "ShowShadow", "HideShadow"};

bool vibrationOn() {
    // Without a settings object, vibration counts as off.
    const GameSetting* setting = GameSetting::getInstance();
    return setting != nullptr && setting->VIBRATION;
}

}  // namespace

// ---- the hit operations --------------------------------------------------------------------------------

bool HeroController::RefusesHit(const DamModel& damData, bool checkHistory, bool& answer) {
    // A won fight stays won: a strike or bullet that lands after the end does nothing.
    if (FightIsOver()) {
        answer = false;
        return true;
    }
    // A hit during a knockback or immortality is swallowed: it counts as taken and changes nothing.
    if (IS_KNOCKING_BACK || IS_IMMORTAL) {
        answer = true;
        return true;
    }
    // From here on a refusal reports false, so the caller can tell it from a swallowed hit, which
    // reports true.
    answer = false;
    if (m_CurrentState == HeroState::Die || m_CurrentState == HeroState::Win) return true;
    // DoHitted asks for this check and DoHittedByEnemies does not. It runs before the damage type
    // checks, so a hit that ReceiveDam lets through can still be refused below.
    if (checkHistory && !m_DamHistory.ReceiveDam(damData.m_InstanceID)) return true;
    if (!CanHitted()) return true;
    const bool melee = damData.m_DamType == DamType::Melee;
    if ((melee && !m_CanHittedMelee) || (!melee && !m_CanHittedGun)) return true;
    // Counted before the dodge roll and before any shield, so this total includes damage that is
    // then dodged or blocked, while m_InRoomHPLoss grows just for hits that reach TakeHit.
    m_OriginDamReceive += damData.m_Dam;
    // A dodge is a refusal too: this returns true while the answer stays false.
    return DoDodge();
}

// Takes the damage unrounded and keeps no hit history, unlike DoHitted. The blood and the weak
// vibration follow TakeHit, so a fatal blow gets them as well. The enemy argument is unused.
bool HeroController::DoHittedByEnemies(DamModel damData, EnemyController*) {
    bool answer = false;
    if (RefusesHit(damData, false, answer)) return answer;
    // The unique-skill shield: a ready Pointless drops the hit.
    if (const HeroSkillController* skills = m_SkillsController.get()) {
        auto* pointless =
            dynamic_cast<HeroSkillPointless*>(skills->GetUniqueSkill(HeroUniqueSkillNameCode::Pointless));
        // Asked after the dodge, so a dodged hit does not use up the skill. If ActiveSkill returns
        // false, the hit goes on as normal.
        if (pointless != nullptr && pointless->CanActive() && pointless->ActiveSkill()) return false;
    }
    const double amount = damData.m_Dam;
    TakeHit(damData, amount, -amount);
    if (engine::ParticleSystem* blood = m_BloodOnHitted.get()) blood->play();
    if (vibrationOn()) InGameManager::VibrateDevice_Weak();
    return true;
}

bool HeroController::DoHitted(DamModel damData, EnemyController*) {
    bool answer = false;
    if (RefusesHit(damData, true, answer)) return answer;
    const double amount = std::max(damData.m_Dam, 0.1 * damData.m_Dam);
    damData.m_Dam = amount;
    // Health and the shown number drop the fraction while the hit record keeps it: damage 12.7
    // takes 12 health and shows -12, but adds 12.7 to m_InRoomHPLoss.
    TakeHit(damData, std::trunc(amount), std::trunc(-amount));
    return true;
}

void HeroController::TakeHit(const DamModel& hit, double healthLoss, double shown) {
    m_LastEnemyHit = hit;
    if (m_HeroDataCurrent) {
        m_HeroDataCurrent->m_HP -= healthLoss;
        m_InRoomHPLoss += hit.m_Dam;
        // Less than one point of health counts as none: 10.4 health minus 10 leaves 0.4, which
        // becomes 0 and leads to death below.
        if (m_HeroDataCurrent->m_HP < 1) m_HeroDataCurrent->m_HP = 0;
    }
    UpdateHP(true);
    const engine::Vec3 at{GetTextFXPosition().x, GetTextFXPosition().y, 0.0f};
    if (SHOW_BLOOD) TextDMGEffect::Spawn(at, shown, hit.m_IsCrit, true, hit.m_DamBySkill);
    if (hit.m_IsStunned) {
        TextDMGEffect::Spawn(at, std::optional<std::string>(kStunned), hit.m_IsCrit, true, hit.m_DamBySkill);
        StartFreezing();
    }
    if (m_OnHitted) m_OnHitted(hit);
    AnimHitted();
    // Health is read again after the callback, so a change made by m_OnHitted decides whether the
    // hero dies. Death comes last because DoDie ends the freeze and resets the animation started
    // above.
    if (m_HeroDataCurrent && m_HeroDataCurrent->m_HP <= 0) DoDie();
}

bool HeroController::DoDodge() {
    const float chance = GetDodgeChance() * 100;
    // A chance of 0.25 becomes 25 and beats the rolls 0 to 24, so 25 in 100. A chance of 0 beats
    // no roll, yet a number is still drawn from the gameplay stream; skipping it would shift the
    // later draws.
    return chance > static_cast<float>(engine::random().gameplay().Range(0, 100));
}

// ---- knockback -----------------------------------------------------------------------------------------

void HeroController::DoKnockBack(float knockBackForce, engine::Vec2 direct, bool HorizontalOnly) {
    // A second knockback during the first is ignored, so the start point and the wait are not
    // renewed.
    if (IS_KNOCKING_BACK) return;
    m_CanControl = false;
    m_CanMove = false;
    IS_KNOCKING_BACK = true;
    DoIdle(false);
    const float length = std::hypot(direct.x, direct.y);
    // The direction is scaled to length 1, so its size does not affect the force: (3, 4) becomes
    // (0.6, 0.8). A zero direction stays zero instead of dividing by zero.
    const engine::Vec2 n = length > 0 ? engine::Vec2{direct.x / length, direct.y / length} : engine::Vec2{};
    const float force = GameConfigManager::getInstance()->CF_KNOCKBACK_FORCE * knockBackForce;
    const float x = n.x * force;
    const float y = HorizontalOnly ? n.y * force : std::fabs(x * 0.5f);
    m_KnockbackStart = transform().position().xy();
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) rigid->addForce({x, y});
    StopRoutine(knockbackRoutine_);
    knockbackRoutine_ = startRoutine(IKnockback());
    CAN_HITTED_BY_ENVIRONMENT = false;
    // The delayed call holds a handle, not a bare pointer, because the hero may be gone when it
    // fires.
    const engine::Handle<HeroController> self(this);
    engine::callAfterFixedDelay(kEnvironmentHitPause, [self] {
        if (HeroController* hero = self.get()) hero->CAN_HITTED_BY_ENVIRONMENT = true;
    });
}

engine::Task<void> HeroController::IKnockback() {
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) {
        const engine::Vec2 v = rigid->velocity();
        // Upward speed is removed; sideways and falling speed stay.
        if (v.y > 0) rigid->setVelocity({v.x, 0.0f});
    }
    const double wait = WeaponConstants::TIME_KNOCK_BACK;
    co_await engine::fixedDelay(wait);
    // The id is cleared first because DoEndKnockback stops the routine it names, which would be
    // this one while still running.
    knockbackRoutine_ = {};
    DoEndKnockback();
}

// Reached when the wait runs out or, through CheckCanMove, when the hero has been pushed far
// enough; in the second case the waiting routine is stopped here. Vertical speed is kept, so a
// falling hero goes on falling.
void HeroController::DoEndKnockback() {
    m_CanControl = true;
    m_CanMove = true;
    IS_KNOCKING_BACK = false;
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) rigid->setVelocity({0.0f, rigid->velocity().y});
    StopRoutine(knockbackRoutine_);
}

// More than a query: during a knockback it also enforces the range and speed limits. It answers
// false even in the call that ends the knockback, so movement resumes with the next one.
bool HeroController::CheckCanMove() {
    if (!IS_KNOCKING_BACK) return m_CanMove;
    const engine::Vec2 moved = transform().position().xy() - m_KnockbackStart;
    // Both sides are squared distances, which avoids a square root.
    if (moved.x * moved.x + moved.y * moved.y >= m_SqrMaxKnockbackRange) {
        DoEndKnockback();
    } else if (engine::Rigidbody2D* rigid = m_RigidBody.get()) {
        const engine::Vec2 v = rigid->velocity();
        const float speed = std::hypot(v.x, v.y);
        // Scales the velocity down to the limit and keeps its direction: (6, 8) has speed 10, so a
        // limit of 5 gives (3, 4).
        if (speed >= m_MaxKnockbackSpeed && speed > 0) rigid->setVelocity(v * (m_MaxKnockbackSpeed / speed));
    }
    return false;
}

// ---- immortality ---------------------------------------------------------------------------------------

void HeroController::DoImmortal(float time, bool, bool) {
    // Ends any running immortality first. Otherwise IImmortal would find IS_IMMORTAL set and
    // return at once, and the new time would not count.
    DoEndImmortal();
    m_TimeImmortal = static_cast<float>(engine::fixedStepTime());
    m_ImmortalTimeCount = 0;
    immortalRoutine_ = startRoutine(IImmortal(time));
}

engine::Task<void> HeroController::IImmortal(float time) {
    if (IS_IMMORTAL) co_return;
    IS_IMMORTAL = true;
    SetTargetCanAttack(false);
    const double wait = time;
    co_await engine::fixedDelay(wait);
    immortalRoutine_ = {};
    DoEndImmortal();
}

void HeroController::UpdateImmortalTimer() {
    // The cap works beside the routine's own wait: DoImmortal(5) ends on the first step that takes
    // the count above 3. It also covers the flag set directly by a forced DoRespawn, which starts
    // no immortality routine. While CAN_NOT_DIE is set, the count stands still.
    if (!IS_IMMORTAL || CAN_NOT_DIE) return;
    m_ImmortalTimeCount += engine::Time::fixedDeltaTime();
    if (m_ImmortalTimeCount > kImmortalCap) {
        m_ImmortalTimeCount = 0;
        DoEndImmortal();
    }
}

void HeroController::ResetRelayBloodScreen() {
    const HeroControlEventHandler* relay = m_HeroControlEventHandler.get();
    BloodScreen* screen = relay != nullptr ? relay->m_BloodScreen.get() : nullptr;
    if (screen == nullptr) return;
    if (m_HeroDataCurrent) screen->UpdateHP(m_HeroDataCurrent->m_HP);
    screen->ResetOpacity();
}

void HeroController::DoEndImmortal() {
    IS_IMMORTAL = false;
    SetTargetCanAttack(true);
    if (HeroReviveFX* shield = m_HeroReviveFX.get()) shield->HideReviveFX();
    if (GameConfigManager::getInstance()->ENABLE_UI_HITTED_EFFECT) ResetRelayBloodScreen();
    StopRoutine(immortalRoutine_);
}

engine::Task<void> HeroController::IEndSlowMotion(float time) {
    const double wait = time;
    // Real time, because a wait in game time would itself be stretched by the slow motion.
    co_await engine::delay(wait, engine::TimeKind::Real);
    InGameManager::DoSlowMotionEnd();
}

// ---- death ---------------------------------------------------------------------------------------------

void HeroController::DoDie() {
    if (m_CurrentState == HeroState::Die || m_CurrentState == HeroState::Win) return;
    IS_ALIVE = false;
    IS_KNOCKING_BACK = false;
    CAN_FOCUS = false;
    m_CurrentState = HeroState::None;
    m_CanResetPose = true;
    engine::Rigidbody2D* rigid = m_RigidBody.get();
    if (rigid != nullptr) rigid->setVelocity({0.0f, 0.0f});

    EndFreezing();
    HideShadow();
    if (HeroSkillController* skills = m_SkillsController.get()) skills->DeactiveSkill();
    ResetAnim();
    StopControl();

    stopAllRoutines();
    // The routines are gone, so their ids are emptied; DoEndImmortal below then has no old id to
    // stop.
    winRoutine_ = itemHpRoutine_ = immortalRoutine_ = knockbackRoutine_ = respawnRoutine_ = {};
    for (const char* name : kNamedCalls) {
        cancelDelayed(name);
        engine::cancelFixedCallsByName(name, this);
    }

    DoEndImmortal();
    SetRespawnPos(transform().position(), false);
    InGameManager::DoSlowMotionEnd();
    if (HeroControlEventHandler* relay = m_HeroControlEventHandler.get())
        relay->gameObject().setActive(false);

    if (rigid != nullptr) {
        rigid->setSimulated(false);
        rigid->setVelocity({0.0f, 0.0f});
    }
    HandleStateChanged(HeroState::Die);
    // Must follow DoEndImmortal, which passes true to the same method.
    SetTargetCanAttack(false);
    m_CurrentTarget = {};

    if (m_OnDie) m_OnDie();
    PostHeroEvent("OnHeroDie");
    if (m_OnHeroDie) m_OnHeroDie(this);

    const GameDataManager* run = GameDataManager::GetRunning();
    const std::shared_ptr<RoomModel> mission = run != nullptr ? run->GetCurMission() : nullptr;
    // Without a running game the death is still logged, with a null mission and an empty perk
    // list.
    TkGameLog::LogHeroDie(mission.get(), {m_StartRoomHP, m_InRoomHPLoss, m_ClearRoomHP, m_OriginDamReceive},
                          run != nullptr ? run->HeldPerkTrackIds() : TkGameLog::PerkTrackIds{});
    if (vibrationOn()) InGameManager::VibrateDevice();
    InGameManager::ShakeCamSmall();
}

// ---- respawn -------------------------------------------------------------------------------------------

void HeroController::SetRespawnPos(engine::Vec3 pos, bool force) {
    // An unforced position is dropped and m_RespawnPos keeps its value, which is where
    // DoRespawnEnd puts the hero.
    if (force) m_RespawnPos = pos;
}

void HeroController::DoRespawn(float timeWait, bool force, bool autoRevive) {
    // A dead hero comes back only by force; an unforced call serves a hero who is not in the Die
    // state.
    if (m_CurrentState == HeroState::Die && !force) return;
    m_CurrentState = HeroState::None;
    m_CanResetPose = true;
    DoIdle(true);
    StopControl();
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) rigid->setSimulated(false);
    m_WaitRespawnFinish = true;
    m_WaitRespawn = true;
    if (engine::GameObject* holder = m_SpineHolder.get()) holder->setActive(false);
    ShowShadow();
    // Overwrites the flag either way: a forced revive starts immortal, an unforced respawn clears
    // it.
    IS_IMMORTAL = force;
    if (force) PostHeroEvent("OnHeroRevive");
    ResetRelayBloodScreen();
    StopRoutine(respawnRoutine_);
    // Until this wait ends the figure is hidden and the body is out of the simulation, so it
    // cannot fall or be pushed.
    respawnRoutine_ = startRoutine(IRespawn(timeWait, autoRevive));
    transform().setLocalRotationZ(0.0f);
    if (GameCameraController* cam = m_Cam.get()) cam->StartFollow(&gameObject());
}

engine::Task<void> HeroController::IRespawn(float timeWait, bool autoRevive) {
    if (engine::GameObject* holder = m_SpineHolder.get()) holder->setActive(false);
    const double wait = timeWait;
    co_await engine::fixedDelay(wait);
    respawnRoutine_ = {};
    DoRespawnEnd(autoRevive);
}

void HeroController::DoRespawnEnd(bool) {
    m_WaitRespawn = false;
    if (engine::GameObject* holder = m_SpineHolder.get()) holder->setActive(true);
    if (engine::Rigidbody2D* rigid = m_RigidBody.get()) {
        rigid->setSimulated(true);
        rigid->setVelocity({0.0f, 0.0f});
    }
    transform().setPosition(m_RespawnPos);
    // Posted after the move, so listeners find the hero at the respawn point, but before control
    // and skills return.
    PostHeroEvent("OnHeroRespawn");
    StartControl();
    if (HeroSkillController* skills = m_SkillsController.get()) skills->ReActivateSkill();
}
