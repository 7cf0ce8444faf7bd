// Covers the ultimate rainbow: the area hit on the target point when a dive ends short of it, the target
// taken at the dive, the rainbow kinds, and a stop that sends the hanging rainbows back to their pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "game/battle/combatants/HeroBulletController.h"
#include "game/battle/skills/Skill_ultimate_rainbow.h"
#include "game/battle/skills/StrikeSkillFixture.h"

namespace {

class UltimateRainbowTest : public skilltest::StrikeSkillTest {
protected:
    static std::string kindName(int i) { return "bullet_rainbow_" + std::to_string(i); }

    // Every rainbow in the scene, hanging or diving.
    static std::vector<engine::GameObject*> rainbows() {
        std::vector<engine::GameObject*> all;
        for (int i = 0; i < 7; ++i)
            for (engine::GameObject* object : activeNamed(kindName(i)))
                all.push_back(object);
        return all;
    }
};

TEST_F(UltimateRainbowTest, TheAreaHitFallsOnTheTargetPointTakenAtTheDiveEvenWhenTheFlightEndsShort) {
    EnemyController* first = enemyAt(heroAt() + engine::Vec2{12.0f, 0.0f});
    EnemyController* second = enemyAt(heroAt() + engine::Vec2{-12.0f, 0.0f});
    fighter->SetCurrentTarget(first);
    Skill_ultimate_rainbow* skill = spawnSkill<Skill_ultimate_rainbow>("ultimate_rainbow", 3);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->listRainbowPref.size(), 7u);
    EXPECT_EQ(skill->explosionRadius, 2.0f);
    skill->rainbowCount = 1;
    const double firstHp = first->m_HP, secondHp = second->m_HP;
    skill->StartSkill();
    run(0.5);
    fighter->SetCurrentTarget(second);  // the dive at 1 s aims at the target of that moment
    const std::vector<double> hits = hitTimes(second, 2.0);
    ASSERT_EQ(hits.size(), 1u);
    // 1 s hanging, then sqrt(20) at speed 8, twelve units away: it never reaches the enemy.
    EXPECT_NEAR(0.5 + hits[0], 1.0 + std::sqrt(20.0) / 8.0, 3 * kFrame);
    EXPECT_DOUBLE_EQ(secondHp - second->m_HP, 200.0);
    EXPECT_EQ(first->m_HP, firstHp);
}

TEST_F(UltimateRainbowTest, TheFirstRainbowsUseTheTemplatesInOrderAndTheRestRandomOnes) {
    engine::random().reseed(5);
    Skill_ultimate_rainbow* skill = spawnSkill<Skill_ultimate_rainbow>("ultimate_rainbow", 3);
    ASSERT_NE(skill, nullptr);
    skill->listRainbowPref.erase(skill->listRainbowPref.begin() + 3, skill->listRainbowPref.end());
    skill->StartSkill();
    std::vector<std::string> kinds;
    std::set<engine::GameObject*> seen;
    auto look = [&] {
        for (engine::GameObject* object : rainbows())
            if (seen.insert(object).second) kinds.push_back(object->name());
    };
    look();
    for (double t = kFrame; t < 2.0; t += kFrame) {
        engine.step(kFrame);
        // A rainbow back in its pool may come out again as a later one.
        for (auto it = seen.begin(); it != seen.end();)
            it = (*it)->activeInHierarchy() ? std::next(it) : seen.erase(it);
        look();
    }
    ASSERT_EQ(kinds.size(), 7u);
    EXPECT_EQ(kinds[0], kindName(0));
    EXPECT_EQ(kinds[1], kindName(1));
    EXPECT_EQ(kinds[2], kindName(2));
    for (size_t i = 3; i < kinds.size(); ++i)
        EXPECT_TRUE(kinds[i] == kindName(0) || kinds[i] == kindName(1) || kinds[i] == kindName(2))
            << kinds[i];
}

TEST_F(UltimateRainbowTest, AfterAStopNoRainbowIsLeftOutsideItsPool) {
    Skill_ultimate_rainbow* skill = cast<Skill_ultimate_rainbow>("ultimate_rainbow", 3);
    ASSERT_NE(skill, nullptr);
    run(1.5);
    int hanging = 0;
    for (engine::GameObject* object : rainbows())
        if (!object->getComponent<HeroBulletController>()->IS_ACTIVE) ++hanging;
    ASSERT_GE(hanging, 3);
    skill->StopSkill();
    for (engine::GameObject* object : rainbows())
        EXPECT_TRUE(object->getComponent<HeroBulletController>()->IS_ACTIVE) << "only the diving ones remain";
    run(1.0);
    EXPECT_TRUE(rainbows().empty());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(engine::ObjectPools::current()->spawnedCount(kindName(i)), 0) << i;
}

}  // namespace
