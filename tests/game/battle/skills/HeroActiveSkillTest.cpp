// The perk skill contract through a probe skill: the clamped level entry, level-ups, activation and
// pausing, the cooldown tick and the hero's death, the timed calls and the random direction.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/session/RunStateFixture.h"
#include "game/battle/skills/HeroActiveSkill.h"

namespace {

// Counts its uses and stops; a use restarts the cooldown from the level's stats unless told otherwise.
template <class Base>
class Probe : public Base {
public:
    int uses = 0;
    int stops = 0;
    bool restartsCooldown = true;

    void UseSkill() override {
        ++uses;
        if (restartsCooldown) this->currentCooldown = this->m_CurrentSkillStat.cooldown;
    }
    void StopSkill() override { ++stops; }
};

using ProbeSkill = Probe<HeroActiveSkill>;
using ProbeEquipmentSkill = Probe<HeroEquipmentPerkSkill>;

// A level whose nine stats all differ from those of any other level.
ActivePerkStat level(int number) {
    const auto n = static_cast<float>(number);
    ActivePerkStat stat;
    stat.dmgRatio = n;
    stat.knockback = n + 0.1f;
    stat.duration = n + 0.2f;
    stat.size = n + 0.3f;
    stat.speed = n + 0.4f;
    stat.cooldown = 0.5f * n;
    stat.projectileCount = number + 10;
    stat.pierceCount = number + 20;
    stat.hpRatio = n + 0.6f;
    return stat;
}

std::shared_ptr<PerkModel> perkWithLevels(int count) {
    auto perk = std::make_shared<PerkModel>();
    perk->m_NameCode = "Torch";
    perk->m_PerkName = PerkType::Torch;
    perk->m_Category = PerkCategory::ActiveSkill;
    for (int i = 1; i <= count; ++i)
        perk->m_ActivePerkStats->push_back(level(i));
    return perk;
}

void expectStats(const ActivePerkStat& actual, const ActivePerkStat& expected) {
    EXPECT_FLOAT_EQ(actual.dmgRatio, expected.dmgRatio);
    EXPECT_FLOAT_EQ(actual.knockback, expected.knockback);
    EXPECT_FLOAT_EQ(actual.duration, expected.duration);
    EXPECT_FLOAT_EQ(actual.size, expected.size);
    EXPECT_FLOAT_EQ(actual.speed, expected.speed);
    EXPECT_FLOAT_EQ(actual.cooldown, expected.cooldown);
    EXPECT_EQ(actual.projectileCount, expected.projectileCount);
    EXPECT_EQ(actual.pierceCount, expected.pierceCount);
    EXPECT_FLOAT_EQ(actual.hpRatio, expected.hpRatio);
}

class PerkSkillTest : public runstate::RunStateTest {
protected:
    // A frame that binary floats hold exactly, so cooldowns count down without rounding.
    static constexpr double kFrame = 0.125;

    void SetUp() override {
        RunStateTest::SetUp();
        hero = makeHero();
        hero->IS_ALIVE = true;
        hero->IS_PAUSE = true;  // the hero itself stays idle; the skills only read whether it lives
    }

    // A skill object as a spawner makes it: hidden and inactive, owned by the hero.
    template <class Skill = ProbeSkill>
    Skill* makeSkill() {
        engine::GameObject* object = engine::GameObject::create("PerkSkill");
        object->setActive(false);
        auto* skill = object->addComponent<Skill>();
        skill->m_Hero = hero;
        return skill;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.step(kFrame);
    }

    HeroController* hero = nullptr;
};

TEST_F(PerkSkillTest, ALevelPicksItsEntryClampedIntoTheEntries) {
    struct Case {
        int entries;
        int level;
        int entryUsed;  // 0: no entry, zeroed stats
    } cases[] = {{3, 0, 1},  {3, 1, 1}, {3, 2, 2}, {3, 3, 3}, {3, 9, 3},
                 {3, -2, 1}, {1, 4, 1}, {0, 1, 0}, {0, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries, level " << c.level);
        ProbeSkill* skill = makeSkill();
        // Stats of an earlier perk never leak into the new one.
        skill->SetSkill(perkWithLevels(5), 5);
        const auto perk = perkWithLevels(c.entries);
        skill->SetSkill(perk, c.level);
        EXPECT_EQ(skill->m_SkillData, perk);
        EXPECT_EQ(skill->m_Level, c.level);
        expectStats(skill->m_CurrentSkillStat, c.entryUsed > 0 ? level(c.entryUsed) : ActivePerkStat());
        EXPECT_TRUE(skill->m_Active);
        EXPECT_TRUE(skill->gameObject().activeSelf());
    }
    ProbeSkill* skill = makeSkill();
    skill->SetSkill(perkWithLevels(3));
    EXPECT_EQ(skill->m_Level, 1);
    expectStats(skill->m_CurrentSkillStat, level(1));
}

TEST_F(PerkSkillTest, LevelUpStopsAtTheLastEntryAndNeverMovesAnEquipmentPerk) {
    ProbeSkill* skill = makeSkill();
    skill->SetSkill(perkWithLevels(3), 1);
    skill->LevelUp();
    EXPECT_EQ(skill->m_Level, 2);
    expectStats(skill->m_CurrentSkillStat, level(2));
    skill->LevelUp();
    skill->LevelUp();
    skill->LevelUp();
    EXPECT_EQ(skill->m_Level, 3);
    expectStats(skill->m_CurrentSkillStat, level(3));

    // Level 0 moves to the first entry; a perk without entries never levels up.
    skill->SetSkill(perkWithLevels(3), 0);
    skill->LevelUp();
    EXPECT_EQ(skill->m_Level, 1);
    expectStats(skill->m_CurrentSkillStat, level(1));
    skill->SetSkill(perkWithLevels(0), 1);
    skill->LevelUp();
    EXPECT_EQ(skill->m_Level, 1);
    expectStats(skill->m_CurrentSkillStat, ActivePerkStat());

    auto* gear = makeSkill<ProbeEquipmentSkill>();
    gear->perkEquipmentName = EquipmentPerkSkill::ArrowRain;
    gear->SetSkill(perkWithLevels(5), 2);
    for (int i = 0; i < 4; ++i)
        gear->LevelUp();
    EXPECT_EQ(gear->m_Level, 2);
    expectStats(gear->m_CurrentSkillStat, level(2));
}

TEST_F(PerkSkillTest, PausingKeepsThePerkAndEndingDropsIt) {
    ProbeSkill* skill = makeSkill();
    EXPECT_FALSE(skill->m_Active);
    EXPECT_EQ(skill->m_Level, 0);
    EXPECT_FLOAT_EQ(skill->currentCooldown, 0);
    const auto perk = perkWithLevels(3);
    skill->SetSkill(perk, 2);

    skill->DeactiveSkill();
    EXPECT_FALSE(skill->m_Active);
    EXPECT_FALSE(skill->gameObject().activeSelf());
    EXPECT_EQ(skill->m_Level, 2);
    EXPECT_EQ(skill->m_SkillData, perk);
    EXPECT_EQ(skill->stops, 0);

    skill->ActivateSkill();
    EXPECT_TRUE(skill->m_Active);
    EXPECT_TRUE(skill->gameObject().activeSelf());
    EXPECT_EQ(skill->m_Level, 2);

    skill->DeactivateSkill();
    EXPECT_FALSE(skill->m_Active);
    EXPECT_FALSE(skill->gameObject().activeSelf());
    EXPECT_EQ(skill->m_Level, 0);
    EXPECT_FALSE(skill->m_SkillData);
    EXPECT_EQ(skill->stops, 1);
}

TEST_F(PerkSkillTest, TheCooldownTickUsesTheSkillOnItsFirstFrame) {
    // Cooldown 0.5 s at 0.125 s a frame: used on frames 1, 5 and 9.
    ProbeSkill* skill = makeSkill();
    skill->SetSkill(perkWithLevels(1));
    frames(1);
    EXPECT_EQ(skill->uses, 1);
    frames(3);
    EXPECT_EQ(skill->uses, 1);
    frames(1);
    EXPECT_EQ(skill->uses, 2);
    frames(4);
    EXPECT_EQ(skill->uses, 3);

    // A use that leaves the cooldown alone is called every fixed step, however many a frame holds.
    ProbeSkill* eager = makeSkill();
    eager->restartsCooldown = false;
    eager->SetSkill(perkWithLevels(1));
    int64_t begun = engine::fixedStepsRun();
    frames(6);
    EXPECT_EQ(eager->uses, engine::fixedStepsRun() - begun);
    EXPECT_GT(eager->uses, 6);

    // Paused, it neither counts nor uses; resumed, it goes on.
    const auto used = eager->uses;
    eager->DeactiveSkill();
    frames(3);
    EXPECT_EQ(eager->uses, used);
    eager->ActivateSkill();
    begun = engine::fixedStepsRun();
    frames(2);
    EXPECT_EQ(eager->uses, used + engine::fixedStepsRun() - begun);
}

TEST_F(PerkSkillTest, NothingRunsWithoutALivingHero) {
    ProbeSkill* orphan = makeSkill();
    orphan->m_Hero = nullptr;
    orphan->restartsCooldown = false;
    orphan->SetSkill(perkWithLevels(1));
    frames(3);
    EXPECT_EQ(orphan->uses, 0);
    EXPECT_FLOAT_EQ(orphan->currentCooldown, 0);

    ProbeSkill* skill = makeSkill();
    skill->SetSkill(perkWithLevels(2), 2);  // cooldown 1 s
    frames(1);
    ASSERT_EQ(skill->uses, 1);
    bool fired = false;
    skill->startRoutine(skill->WaitToCallFunc(0.5f, false, [&fired] { fired = true; }));
    ASSERT_EQ(skill->runningRoutines(), 1u);
    const float cooldown = skill->currentCooldown;

    hero->IS_ALIVE = false;
    frames(16);
    EXPECT_FALSE(fired);
    EXPECT_EQ(skill->runningRoutines(), 0u);
    EXPECT_EQ(skill->uses, 1);
    EXPECT_FLOAT_EQ(skill->currentCooldown, cooldown);

    // Revived, the cooldown runs on from where it stood.
    hero->IS_ALIVE = true;
    frames(8);
    EXPECT_EQ(skill->uses, 2);
}

TEST_F(PerkSkillTest, ATimedCallWaitsOnTheClockItIsGiven) {
    ProbeSkill* skill = makeSkill();
    skill->SetSkill(perkWithLevels(0));
    engine::Time::setTimeScale(0.5f);
    std::vector<char> fired;
    skill->startRoutine(skill->WaitToCallFunc(1.0f, false, [&fired] { fired.push_back('g'); }));
    skill->startRoutine(skill->WaitToCallFunc(1.0f, true, [&fired] { fired.push_back('r'); }));
    skill->startRoutine(skill->WaitToCallFunc(0.25f, true, {}));
    frames(7);
    EXPECT_TRUE(fired.empty());
    frames(2);  // 1.125 s of real time, 0.5625 s of game time
    EXPECT_EQ(fired, std::vector<char>{'r'});
    frames(8);  // 2.125 s of real time, over 1 s of game time
    EXPECT_EQ(fired, (std::vector<char>{'r', 'g'}));
    EXPECT_EQ(skill->runningRoutines(), 0u);
    engine::Time::setTimeScale(1.0f);
}

TEST_F(PerkSkillTest, ARandomDirectionIsAUnitVectorFromTheGameplayStream) {
    ProbeSkill* skill = makeSkill();
    engine::Random expected = engine::random().gameplay();
    const engine::Vec2 drawn = skill->GetRandomDirection();
    const engine::Vec2 again = skill->GetRandomDirection(expected);
    EXPECT_FLOAT_EQ(drawn.x, again.x);
    EXPECT_FLOAT_EQ(drawn.y, again.y);

    engine::Random random(5);
    int quadrants[4] = {};
    for (int i = 0; i < 2000; ++i) {
        const engine::Vec2 direction = skill->GetRandomDirection(random);
        EXPECT_NEAR(std::hypot(direction.x, direction.y), 1.0f, 1e-6f);
        ++quadrants[(direction.x < 0 ? 1 : 0) + (direction.y < 0 ? 2 : 0)];
    }
    for (int count : quadrants)
        EXPECT_GT(count, 400);
}

}  // namespace
