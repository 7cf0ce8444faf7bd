/*
 * Runs a boss whose health carries over a table of levels, together with its timed shooting at the
 * hero. An attack passes from SetAnimAttack through a delayed PlayAttackAnim to the end of the
 * start animation, then to SpawnBullet and the IESpawnBullet loop, which calls FireAt at
 * intervals. Damage enters through DoHitted; when the bar empties, CalcLevel picks the new level
 * and rewrites m_HP before death is decided. A reset or a death has to cancel both the pending
 * animation call and the running loop, because either can outlast the moment that started it.
 */
#include "game/battle/combatants/TyrantDragonController.h"

#include <algorithm>
#include <exception>

#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/records/SideModeTables.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/player/GameSetting.h"

namespace {

constexpr const char* kAttackAnimCall = "TyrantDragonAttackAnim";
constexpr int32_t kAttackTrack = 2;

// A row without text counts as 0, so CalcLevel passes straight over a level whose hit points are
// missing.
double numberOf(const std::optional<std::string>& text) {
    return text ? AbbrevationUtils::StringToNumber(*text) : 0.0;
}

}  // namespace

// ---- set-up ----------------------------------------------------------------------------------------------

void TyrantDragonController::awake() {
    EnemyController::awake();
    ReadSetup();
}

// Pooled dragons live across runs: each run's reset takes the rows and the fire time again.
void TyrantDragonController::ReadSetup() {
    dbTyrantDragon.clear();
    // Null rows are dropped here because the sort and CalcLevel dereference each entry without a
    // test.
    for (const auto& row : DBHelper::GetListDBTyrantDragon())
        if (row) dbTyrantDragon.push_back(row);
    // The climb goes by position: ascending levels make it agree with the lookups by level.
    std::stable_sort(dbTyrantDragon.begin(), dbTyrantDragon.end(),
                     [](const auto& a, const auto& b) { return a->level < b->level; });
    TakeBattleBar();
    fire_time = DBHelper::GetConfigFloat(kFireTimeKey, kDefaultFireTime);
}

void TyrantDragonController::TakeBattleBar() {
    // A bar already held is kept. If no battle is found the handle stays empty, and the next reset
    // tries again through ReadSetup.
    if (battleBloodBar) return;
    const BattleController* battle = Battle();
    if (battle == nullptr) battle = engine::findFirst<BattleController>();
    if (battle == nullptr) return;
    if (const UIBattleStatus* status = battle->m_UIBattleStatus.get())
        battleBloodBar = status->tyrantDragonBloodBar;
}

void TyrantDragonController::ResetData() {
    EnemyController::ResetData();
    StopSpawnBullet();
    CancelAttackAnim();
    current_tyrant_dragon_level = 1;
    m_CountBulletHit = 0;
    ReadSetup();
}

// ---- attack ----------------------------------------------------------------------------------------------

void TyrantDragonController::AIUpdateAttack() {
    // Replaced before the base update runs, so that update sees 100 instead of a cooldown of 0 or
    // less.
    if (m_EnemyData->m_CoolDownATK <= 0) m_EnemyData->m_CoolDownATK = kIdleCooldown;
    EnemyController::AIUpdateAttack();
}

void TyrantDragonController::SpawnBullet() {
    ZombieDamBox* box = m_ZombieDamBox.get();
    HeroController* hero = box != nullptr ? box->m_Hero.get() : nullptr;
    if (!IS_ALIVE || hero == nullptr) return;
    m_Hero = hero;
    ZombieTargetAttack* target = hero->m_ZombieTargetAttack.get();
    if (target == nullptr || !target->m_BoxCollider) {
        IS_ATTACKING = false;
        return;
    }
    IS_ATTACKING = true;
    m_CurrentAtkCooldown = m_EnemyData->m_CoolDownATK;
    // The earlier loop is stopped first; otherwise its id would be overwritten and two loops would
    // fire side by side.
    StopSpawnBullet();
    ++m_VolleysStarted;
    ieSpawnBullet_ = startRoutine(IESpawnBullet(engine::Handle<ZombieTargetAttack>(target)));
}

void TyrantDragonController::StopSpawnBullet() {
    if (ieSpawnBullet_ != engine::RoutineId{}) stopRoutine(ieSpawnBullet_);
    ieSpawnBullet_ = {};
}

engine::Task<void> TyrantDragonController::IESpawnBullet(engine::Handle<ZombieTargetAttack> target) {
    while (IS_ATTACKING) {
        // The target is resolved again before each bullet, since it can vanish or be deactivated
        // during the wait. The first bullet leaves without delay, and the interval is read anew on
        // each pass, so a changed value counts from the next wait.
        ZombieTargetAttack* live = target.get();
        if (live == nullptr || !live->gameObject().activeInHierarchy()) {
            IS_ATTACKING = false;
            break;
        }
        FireAt(*live);
        const double wait = spawn_bullet_delta_time;
        co_await engine::fixedDelay(wait);
    }
    ieSpawnBullet_ = {};
}

void TyrantDragonController::FireAt(ZombieTargetAttack& target) {
    // The target's own position is the fallback; for the hero the hit box's position replaces it
    // when both hero and hit box exist.
    engine::Vec2 aim = target.transform().position().xy();
    if (target.IS_HERO)
        if (const HeroController* hero = m_Hero.get())
            if (const HeroHitboxController* heroBox = hero->m_HitBox.get())
                aim = heroBox->transform().position().xy();
    FireBulletAt(aim);
}

void TyrantDragonController::SetAnimAttack() {
    if (!skeletonAnimation) return;
    // The default fire time of 8 gives 8 - 2 = 6 seconds; a fire time of 1 would give -1 and is
    // raised to 0.
    const double delay = std::max(0.0f, fire_time - kAnimLead);
    const engine::Handle<TyrantDragonController> self(this);
    engine::callAfterFixedDelay(
        delay,
        [self] {
            if (TyrantDragonController* live = self.get()) live->PlayAttackAnim();
        },
        engine::DelayedCallOptions().ownedBy(aliveCheck()).named(kAttackAnimCall).inScope(this));
}

void TyrantDragonController::CancelAttackAnim() {
    cancelDelayed(kAttackAnimCall);
    // Name and scope must match those given in SetAnimAttack. The scope limits the cancelling to
    // this dragon's own call.
    engine::cancelFixedCallsByName(kAttackAnimCall, this);
}

void TyrantDragonController::PlayAttackAnim() {
    engine::SkeletonAnimation* figure = skeletonAnimation.get();
    if (figure == nullptr) return;
    try {
        engine::AnimationState& state = figure->state();
        engine::TrackEntry start = state.setAnimation(kAttackTrack, "attack_start", false);
        const engine::Handle<TyrantDragonController> self(this);
        // The volley hangs on the end of the start animation. If setAnimation throws, this
        // callback is never attached and no volley follows from this call.
        start.onComplete([self](engine::TrackEntry) {
            if (TyrantDragonController* live = self.get()) live->SpawnBullet();
        });
        state.addAnimation(kAttackTrack, "attack_loop", true, 0);
    } catch (const std::exception& error) {
        if (Constants::SHOW_LOG) SimpleLog::LogError("Tyrant dragon attack animation:", error.what());
    }
}

// ---- hits and levels -------------------------------------------------------------------------------------

bool TyrantDragonController::DoHitted(const DamModel& dm) {
    if (m_CurrentState == EnemyState::Die || !IS_ALIVE) return false;
    // The history is asked before CAN_GET_DAM, so it is told of a hit even while damage is
    // switched off.
    if (!m_DamHistory.ReceiveDam(dm.m_InstanceID)) return false;
    if (!CAN_GET_DAM) return false;
    // With a dead hero the hit counts as received, but it takes no hit points.
    if (m_Hero && !m_Hero->IS_ALIVE) return true;
    if (dm.m_DamType == DamType::Bullet) ++m_CountBulletHit;
    if (BattleController* battle = Battle()) battle->total_dmg_boss += dm.m_Dam;
    m_HP -= dm.m_Dam;
    SetAnimHitted();
    if (dm.m_Knockback > 0 && !BodyStatic()) DoKnockBack(dm.m_Knockback, dm.m_ImpactDirect);
    SpawnOnHitDamFX();
    if (dm.m_ListDamEffect) ApplyHarmfulEffects(*dm.m_ListDamEffect);
    if (m_HP <= 0) {
        // With 30 hit points left, a hit of 50 leaves m_HP at -20, so 20 is carried on. CalcLevel
        // sets m_HP anew, which is why it is tested a second time below.
        CalcLevel(-m_HP);
        if (BattleController* battle = Battle())
            if (UIBattleStatus* status = battle->m_UIBattleStatus.get())
                if (engine::ui::Text* chest = status->txtTyrantDragonChest.get())
                    chest->setText(std::to_string(current_tyrant_dragon_level));
        if (m_HP <= 0) {
            DoDie(dm.m_Dam, dm.m_DamType, false);
            StopSpawnBullet();
        }
    }
    // Called after CalcLevel, so the bars get a ratio taken from the new level's hit points.
    UpdateGetDamEffect(dm.m_Dam, dm.m_IsCrit);
    return true;
}

// With i the current level and the rows by position (row p is level p + 1): while a next row exists, the
// carried damage beats it when it covers its hit points; the dragon stands at the first level it does not
// cover, at full hit points less what is left. At the last row nothing is climbed. Without rows the dragon
// keeps its level and the room's scales.
void TyrantDragonController::CalcLevel(double remain_dam) {
    const auto count = static_cast<int32_t>(dbTyrantDragon.size());
    int32_t level = current_tyrant_dragon_level;
    while (level < count) {
        // The index equals the current level because rows start at 0: at level 1 this reads row 1,
        // which is level 2. With hit points 100, 200 and 300, a carried 250 at level 1 beats level
        // 2, leaves 50 and stops at level 3 with 300 - 50 = 250.
        const double next = numberOf(dbTyrantDragon[static_cast<size_t>(level)]->hp);
        ++level;
        if (remain_dam < next) break;
        remain_dam -= next;
    }
    if (count > 0) {
        level = std::clamp(level, 1, count);
        const DBTyrantDragon& row = *dbTyrantDragon[static_cast<size_t>(level - 1)];
        m_EnemyData->m_HP = numberOf(row.hp);
        m_EnemyData->m_ATK = numberOf(row.atk);
        m_ATK = m_EnemyData->m_ATK;
    }
    current_tyrant_dragon_level = level;
    if (BattleController* battle = Battle()) battle->m_Level = level;
    m_HP = m_EnemyData->m_HP - remain_dam;
}

void TyrantDragonController::UpdateGetDamEffect(double dam, bool isCrit) {
    const double ratio = GetHPRatio();
    if (BloodBar* bar = m_BloodBar.get()) bar->SetValue(ratio, true);
    if (BloodBar* bar = battleBloodBar.get()) bar->SetValue(ratio, true);
    // The offsets are drawn before the setting is tested, so the cosmetic generator advances
    // equally whether damage text is on or off.
    engine::Random& cosmetic = engine::random().cosmetic();
    const float dx = cosmetic.Range(-0.2f, 0.2f);
    const float dy = cosmetic.Range(-0.2f, 0.2f);
    if (const GameSetting* setting = GameSetting::getInstance();
        setting != nullptr && !setting->SHOW_TEXT_DAM)
        return;
    engine::Vec3 at = transform().position();
    if (engine::GameObject* anchor = m_TextDamSpawner.get()) at = anchor->transform().position();
    TextDMGEffect::Spawn({at.x + dx, at.y + dy, at.z}, -dam, isCrit, false, false);
}

void TyrantDragonController::DoDie(double dam, DamType damType, bool animDie) {
    // Both are stopped before the base handles the death, so no bullet loop or pending animation
    // is left running behind it.
    StopSpawnBullet();
    CancelAttackAnim();
    EnemyController::DoDie(dam, damType, animDie);
}
