// The perk skill contract: levels, stats, activation and the cooldown tick.
#include "game/battle/skills/HeroActiveSkill.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/FixedStepDelay.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

int32_t HeroActiveSkill::LevelCount() const {
    return m_SkillData && m_SkillData->m_ActivePerkStats
               ? static_cast<int32_t>(m_SkillData->m_ActivePerkStats->size())
               : 0;
}

// Out-of-range numbers are pulled to the nearest entry: with 5 entries, 0 reads the first and 7
// the fifth. Needs at least one entry, since the clamp's bounds would otherwise cross; SetSkill
// checks this first.
const ActivePerkStat& HeroActiveSkill::LevelEntry(int32_t number) const {
    const int32_t entry = std::clamp(number, 1, LevelCount());
    return (*m_SkillData->m_ActivePerkStats)[static_cast<size_t>(entry - 1)];
}

void HeroActiveSkill::SetSkill(std::shared_ptr<PerkModel> perk) {
    SetSkill(std::move(perk), 1);
}

void HeroActiveSkill::SetSkill(std::shared_ptr<PerkModel> perk, int32_t level) {
    m_SkillData = std::move(perk);
    m_Level = level;
    // Resets the stats so that a perk without level entries doesn't inherit those of the perk
    // before it. m_Level keeps the number as given, even where LevelEntry clamps it.
    m_CurrentSkillStat = ActivePerkStat();
    if (LevelCount() > 0) SetIncreaseStat(LevelEntry(level));
    ActivateSkill();
}

void HeroActiveSkill::ActivateSkill() {
    m_Active = true;
    gameObject().setActive(true);
}

void HeroActiveSkill::DeactivateSkill() {
    // Level and perk are dropped before StopSkill runs, so an override of StopSkill can't read
    // m_SkillData; m_CurrentSkillStat still holds its last values.
    m_Level = 0;
    m_Active = false;
    m_SkillData.reset();
    StopSkill();
    gameObject().setActive(false);
}

void HeroActiveSkill::DeactiveSkill() {
    m_Active = false;
    gameObject().setActive(false);
}

void HeroActiveSkill::LevelUp() {
    // Without a perk the count is 0, so a deactivated skill stops here as well.
    if (m_Level >= LevelCount()) return;
    ++m_Level;
    SetIncreaseStat(LevelEntry(m_Level));
}

// A stat added to ActivePerkStat needs its line here, or it keeps its default at each level.
void HeroActiveSkill::SetIncreaseStat(const ActivePerkStat& stat) {
    m_CurrentSkillStat.cooldown = stat.cooldown;
    m_CurrentSkillStat.dmgRatio = stat.dmgRatio;
    m_CurrentSkillStat.duration = stat.duration;
    m_CurrentSkillStat.knockback = stat.knockback;
    m_CurrentSkillStat.pierceCount = stat.pierceCount;
    m_CurrentSkillStat.projectileCount = stat.projectileCount;
    m_CurrentSkillStat.size = stat.size;
    m_CurrentSkillStat.speed = stat.speed;
    m_CurrentSkillStat.hpRatio = stat.hpRatio;
}

engine::Task<void> HeroActiveSkill::WaitToCallFunc(float time, bool isRealTime,
                                                   std::function<void()> action) {
    const double wait = time;
    if (isRealTime)
        co_await engine::delay(wait, engine::TimeKind::Real);
    else
        co_await engine::fixedDelay(wait);
    // Calling an empty std::function would throw, so the wait may end with nothing to run.
    if (action) action();
}

engine::Vec2 HeroActiveSkill::GetRandomDirection() const {
    return GetRandomDirection(engine::random().gameplay());
}

engine::Vec2 HeroActiveSkill::GetRandomDirection(engine::Random& random) const {
    const float angle = random.Range(0.0f, 360.0f) * kDegreesToRadians;
    const engine::Vec2 direction{std::cos(angle), std::sin(angle)};
    // Cosine and sine give a length of about 1 already; the division only removes rounding error.
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    return length > 0 ? direction * (1.0f / length) : direction;
}

void HeroActiveSkill::fixedUpdate() {
    HeroController* hero = m_Hero.get();
    if (hero == nullptr) return;
    // Checked before m_Active, so a dead hero's routines stop even when the skill is inactive. The
    // cooldown stands still meanwhile.
    if (!hero->IS_ALIVE) {
        stopAllRoutines();
        return;
    }
    if (!m_Active) return;
    currentCooldown -= engine::Time::fixedDeltaTime();
    // With 0.01 s left and a step of 0.02 the cooldown reaches -0.01 and the skill is used. If
    // UseSkill leaves it there, the next step uses the skill again.
    if (currentCooldown <= 0) UseSkill();
}
