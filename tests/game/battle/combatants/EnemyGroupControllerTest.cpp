// Covers the group spawner: the row of enemies with its jitter and staggered entrances, size and health
// numbers by wave type, the stat floors, the test switch of group sizes, and groups whose enemy has no
// template or record.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/combatants/EnemyGroupController.h"
#include "game/battle/combatants/EnemySubwaveController.h"
#include "game/core/Constants.h"

namespace {

// Builds enemy groups by hand and checks what they spawn. SetUp stores the enemy rows and creates
// the subwave runner that the groups share; makeGroup then fills a group record, loads it and
// collects each spawned enemy in one vector through a callback. Health, attack and speed are set
// on the group between loading and StartSpawn. Wave type, game mode, wave index and the test
// switch live outside the group, so a test sets them before it builds one. The vector is not
// emptied between groups, so tests that compare several groups clear it themselves.
class EnemyGroupControllerTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The rows have to be stored before a group is loaded: a kind without a row gets no
        // record, and its group then spawns nothing.
        saveShippedEnemyRows();
        runner = engine::GameObject::create("EnemySubwave")->addComponent<EnemySubwaveController>();
        runner->battleController = controller;
    }

    // A loaded spawner of `count` enemies of `kind` at `at`, reporting each spawn into `spawned`.
    EnemyGroupController* makeGroup(EnemyNameCode kind, int32_t count, engine::Vec3 at, float delay = 1,
                                    float deltaTime = 0.5f, float deltaPos = 0.3f) {
        auto* group = engine::GameObject::create("EnemyGroup")->addComponent<EnemyGroupController>();
        auto record = std::make_shared<EnemyGroupModel>();
        record->m_EnemyNamecode = kind;
        record->m_NumberEnemy = count;
        record->m_DelayTime = delay;
        record->m_DeltaTime = deltaTime;
        record->m_DeltaPos = deltaPos;
        group->m_EnemyGroupData = record;
        group->m_EnemySubwaveController = runner;
        group->m_EnemySpawnPos = at;
        // The callback keeps a pointer to the fixture, so the group must not spawn after the test
        // object is gone.
        group->m_OnSpawnEnemy = [this](EnemyController* enemy) { spawned.push_back(enemy); };
        // Loading comes last because it corrects the record in place and looks up the template and
        // enemy record for its kind. It spawns nothing itself; that waits for StartSpawn.
        group->LoadEnemy();
        return group;
    }

    EnemySubwaveController* runner = nullptr;
    std::vector<EnemyController*> spawned;
};

TEST_F(EnemyGroupControllerTest, ANormalGroupStandsInAJitteredRowAndEntersOneAfterAnother) {
    EnemyGroupController* group = makeGroup(EnemyNameCode::orc1, 4, {10, 2, 0});
    // The three stats are set after loading and before StartSpawn, and the loop below finds them
    // on each enemy.
    group->SetHPSpawn(70);
    group->SetATKSpawn(9);
    group->SetMoveSpeedSpawn(1.5f);
    group->StartSpawn();
    // StartSpawn creates the whole group at once, with no engine step in between. Only the
    // entrances are spread over time.
    ASSERT_EQ(spawned.size(), 4u);

    bool anyJitter = false;
    for (size_t k = 0; k < spawned.size(); ++k) {
        const engine::Vec3 at = spawned[k]->transform().position();
        // The place in the row before jitter: with a spacing of 0.3, the fourth enemy (k = 3)
        // belongs at 10.9, and its x may lie between 10.8 and 11.0.
        const float row = 10.0f + 0.3f * static_cast<float>(k);
        EXPECT_GE(at.x, row - 0.1f - 1e-5f) << k;
        EXPECT_LE(at.x, row + 0.1f + 1e-5f) << k;
        EXPECT_GE(at.y, 1.8f - 1e-5f) << k;
        EXPECT_LE(at.y, 2.2f + 1e-5f) << k;
        // The bounds above would also pass with no jitter at all, so at least one enemy must be
        // visibly off its place. A single enemy may land close to it by chance, hence one flag for
        // all four.
        anyJitter = anyJitter || std::abs(at.x - row) > 1e-4f || std::abs(at.y - 2) > 1e-4f;
        EXPECT_EQ(spawned[k]->transform().localScale(), (engine::Vec3{1, 1, 1}));
        EXPECT_DOUBLE_EQ(spawned[k]->m_HP, 70);
        EXPECT_DOUBLE_EQ(spawned[k]->m_ATK, 9);
        EXPECT_FLOAT_EQ(spawned[k]->m_MoveSpeed, 1.5f);
        // One record for the whole group.
        EXPECT_EQ(spawned[k]->m_EnemyData, group->m_EnemyData);
        ASSERT_TRUE(spawned[k]->m_BloodBar);
        EXPECT_FALSE(spawned[k]->m_BloodBar->m_ShowHp);
        // The enemy already exists and has its stats, but does not count as alive until its
        // entrance.
        EXPECT_FALSE(spawned[k]->IS_ALIVE);
    }
    EXPECT_TRUE(anyJitter);

    // Entrances at 1, 1.5, 2 and 2.5 s: each seen within one fixed step.
    const double start = engine::Time::time();
    // A value of -1 marks an enemy that has not entered, so only the first frame that sees it
    // alive is recorded.
    std::vector<double> entered(4, -1);
    // The frames must reach past the last entrance at 2.5 s, so a frame has to last longer than
    // 2.5 / 200 = 0.0125 s.
    for (int frame = 0; frame < 200; ++frame) {
        engine.step(kFrame);
        for (size_t k = 0; k < 4; ++k)
            if (entered[k] < 0 && spawned[k]->IS_ALIVE) entered[k] = engine::Time::time() - start;
    }
    // Each time is the group delay plus k times the step between enemies, for example 1 + 3 * 0.5
    // = 2.5.
    const double expected[] = {1.0, 1.5, 2.0, 2.5};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(entered[k], expected[k], kFrame + 1e-6) << k;
}

TEST_F(EnemyGroupControllerTest, ABossGroupStandsExactlyInItsRowLargerWithItsHealthNumbersShown) {
    // Groups built from here on share this runner, so they count as boss groups until the type is
    // set back.
    runner->m_WaveType = WaveType::Boss;
    struct Case {
        EnemyNameCode kind;
        engine::Vec3 damBox;
    } cases[] = {
        {EnemyNameCode::orc3, {0.75f, 1, 1}},  // a gunner
        {EnemyNameCode::orc1, {1, 1, 1}},      // a melee enemy keeps its box
    };
    for (const Case& c : cases) {
        spawned.clear();
        makeGroup(c.kind, 4, {10, 2, 0})->StartSpawn();
        ASSERT_EQ(spawned.size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
            EnemyController* enemy = spawned[k];
            // No tolerance for jitter here: a boss group keeps the plain row, so x is 10, 10.3,
            // 10.6 and 10.9, and y stays 2.
            EXPECT_FLOAT_EQ(enemy->transform().position().x, 10.0f + 0.3f * static_cast<float>(k));
            EXPECT_FLOAT_EQ(enemy->transform().position().y, 2.0f);
            EXPECT_EQ(enemy->transform().localScale(), (engine::Vec3{1.85f, 1.85f, 1.85f}));
            ASSERT_TRUE(enemy->m_ZombieDamBox);
            // Only the gunner's box is narrowed, to 0.75 in x. This is the box's local scale, so
            // the enlarged body does not show in it.
            EXPECT_EQ(enemy->m_ZombieDamBox->transform().localScale(), c.damBox) << EnumToString(c.kind);
            ASSERT_TRUE(enemy->m_BloodBar);
            EXPECT_TRUE(enemy->m_BloodBar->m_ShowHp);
            ASSERT_TRUE(enemy->m_BloodBar->m_ImgMainProgress);
            EXPECT_EQ(enemy->m_BloodBar->m_ImgMainProgress->color(), enemy->m_BloodBar->COLOR_TEAM_B);
        }
        // The enemies are given back and a frame is run before the next group, so that later
        // spawns can reuse figures that were scaled for a boss wave.
        for (EnemyController* enemy : spawned)
            enemy->DoDisappear();
        engine.step(kFrame);
    }

    // The same pooled figures in a normal wave are back at their own size.
    runner->m_WaveType = WaveType::Normal;
    spawned.clear();
    makeGroup(EnemyNameCode::orc3, 4, {10, 2, 0})->StartSpawn();
    for (EnemyController* enemy : spawned) {
        // A reused figure that kept the 1.85 body or the 0.75 box would fail here, so spawning
        // must set both scales in normal waves too.
        EXPECT_EQ(enemy->transform().localScale(), (engine::Vec3{1, 1, 1}));
        EXPECT_EQ(enemy->m_ZombieDamBox->transform().localScale(), (engine::Vec3{1, 1, 1}));
    }
}

TEST_F(EnemyGroupControllerTest, HealthAndAttackHaveAFloorAndSpeedDoesNot) {
    struct Case {
        double value;
        double floored;
    } cases[] = {{0, 0.1}, {-5, 0.1}, {0.05, 0.1}, {0.1, 0.1}, {0.25, 0.25}, {1e12, 1e12}};
    EnemyGroupController* group = makeGroup(EnemyNameCode::orc1, 1, {});
    // One group serves all cases, since each setter call replaces the earlier value. Inputs below
    // 0.1, negative ones included, become 0.1; 0.25 passes unchanged.
    for (const Case& c : cases) {
        group->SetHPSpawn(c.value);
        group->SetATKSpawn(c.value);
        EXPECT_DOUBLE_EQ(group->HP, c.floored) << c.value;
        EXPECT_DOUBLE_EQ(group->ATK, c.floored) << c.value;
    }
    // A speed of zero is kept, which allows an enemy that stands still.
    group->SetMoveSpeedSpawn(0);
    EXPECT_EQ(group->MoveSpeed, 0);
}

TEST_F(EnemyGroupControllerTest, TheTestSwitchReplacesGroupSizesOnlyBeforeTheLastStoryOrWarriorWave) {
    // These constants are static and outlive the test, so they are put back at the end. The checks
    // in between use EXPECT, which does not return early and skip that.
    const bool wasOn = Constants::TEST_ENEMY_AMOUNT;
    const int32_t wasAmount = Constants::EDIT_ENEMY_AMOUNT;
    *controller->roomModel = *battletest::makeRoom({{WaveType::Normal, {{{EnemyNameCode::orc1, 5}}}},
                                                    {WaveType::Normal, {{{EnemyNameCode::orc1, 5}}}},
                                                    {WaveType::Boss, {{{EnemyNameCode::orc1, 5}}}}});
    // The amount replaces the group's 5 only if the switch is on, the amount is above zero, the
    // mode is story or fallen warrior, and the wave is not the last. The room has three waves, so
    // index 2 keeps 5 while 0 and 1 take the amount.
    struct Case {
        const char* name;
        bool on;
        int32_t amount;
        GameMode mode;
        int32_t wave;
        int32_t count;
    } cases[] = {
        {"story normal wave", true, 2, GameMode::StoryMode, 0, 2},
        {"fallen warrior", true, 2, GameMode::FallenWarrior, 1, 2},
        {"the last wave", true, 2, GameMode::StoryMode, 2, 5},
        {"gold rush", true, 2, GameMode::GoldRush, 0, 5},
        {"boss raid", true, 3, GameMode::BossRaid, 0, 5},
        {"story, amount 3", true, 3, GameMode::StoryMode, 1, 3},
        {"switch off", false, 2, GameMode::StoryMode, 0, 5},
        {"no amount", true, 0, GameMode::StoryMode, 0, 5},
    };
    for (const Case& c : cases) {
        Constants::TEST_ENEMY_AMOUNT = c.on;
        Constants::EDIT_ENEMY_AMOUNT = c.amount;
        controller->m_GameMode = c.mode;
        controller->current_wave_index = c.wave;
        spawned.clear();
        makeGroup(EnemyNameCode::orc1, 5, {}, 0, 0)->StartSpawn();
        EXPECT_EQ(spawned.size(), static_cast<size_t>(c.count)) << c.name;
        for (EnemyController* enemy : spawned)
            enemy->DoDisappear();
    }
    Constants::TEST_ENEMY_AMOUNT = wasOn;
    Constants::EDIT_ENEMY_AMOUNT = wasAmount;
}

TEST_F(EnemyGroupControllerTest, AKindWithoutARecordSpawnsNothing) {
    // bat1 has a row and a template of its own; witch2 has neither.
    EnemyGroupController* known = makeGroup(EnemyNameCode::bat1, 1, {});
    EXPECT_TRUE(known->m_PrefabEnemy);
    ASSERT_TRUE(known->m_EnemyData);
    EXPECT_EQ(known->m_EnemyData->m_EnemyNameCode, EnemyNameCode::bat1);

    EnemyGroupController* unknown = makeGroup(EnemyNameCode::witch2, 3, {});
    // A template is still found for this kind, so it is the absent record that stops StartSpawn
    // from spawning.
    EXPECT_TRUE(unknown->m_PrefabEnemy);
    EXPECT_FALSE(unknown->m_EnemyData);
    unknown->StartSpawn();
    EXPECT_TRUE(spawned.empty());

    // Loading normalises the record: no count below one and no empty enemy.
    EnemyGroupController* empty = makeGroup(EnemyNameCode::None, 0, {});
    EXPECT_EQ(empty->m_EnemyGroupData->m_NumberEnemy, 1);
    EXPECT_EQ(empty->m_EnemyGroupData->m_EnemyNamecode, EnemyNameCode::orc1);
}

}  // namespace
