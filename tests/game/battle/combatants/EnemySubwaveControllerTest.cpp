// Covers the sub-wave runner on the battle path: groups side by side from the spawn point, the stats per
// game mode with the boss raid's factor and the story boss nerf, groups whose enemy has no record, and the
// scene-built runners' collection of their placed spawners.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/battle/combatants/EnemyFixture.h"
#include "game/battle/combatants/EnemySubwaveController.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"

namespace {

// Shorthand for one group of a sub-wave. A negative count stands for a null entry in the group
// list, while 0 is a real group whose record holds no enemies.
struct GroupSpec {
    EnemyNameCode kind;
    int32_t count;
    float deltaPos = 0.3f;
};

// Builds sub-wave runners from short group lists and gathers what they spawn. SetUp stores the
// enemy records that the stats come from, makeRunner wires a runner whose callback fills
// `spawned`, and clear empties the field so that one test can run several cases in turn.
class EnemySubwaveControllerTest : public enemytest::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        RecordList<DBEnemy> rows;
        // slime2 has no health or attack so that the lower bound on stats can be seen. Kinds left
        // out here, such as witch2, have no record at all, which the skipped-group test relies on.
        for (const char* json : {
                 R"({"id":1,"name_code":"orc1","atk_type":"Melee","hp":60,"atk":8,"move_speed":1.4})",
                 R"({"id":2,"name_code":"slime1","atk_type":"Melee","hp":30,"atk":5,"move_speed":1.1})",
                 R"({"id":3,"name_code":"slime2","atk_type":"Melee","hp":0,"atk":0,"move_speed":1})",
             }) {
            auto row = std::make_shared<DBEnemy>();
            JsonForm::ReadTextInto(json, *row);
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }

    // A configured runner of one sub-wave of these groups (null entries where `kind` is None with count
    // -1), started from (2.5, 1, 0).
    EnemySubwaveController* makeRunner(const std::vector<GroupSpec>& groups, WaveType type = WaveType::Normal,
                                       double hpScale = 1, double atkScale = 1) {
        // This gap is added once after each group when the row is laid out, and it is also the
        // most a unit may stand away from its group's point in the checks below.
        subwave = std::make_shared<EnemySubwaveModel>();
        subwave->m_DeltaPos = 0.1f;
        for (const GroupSpec& spec : groups) {
            if (spec.count < 0) {
                subwave->m_ListGroupData->push_back(nullptr);
                continue;
            }
            auto group = std::make_shared<EnemyGroupModel>();
            group->m_EnemyNamecode = spec.kind;
            group->m_NumberEnemy = spec.count;
            group->m_DeltaPos = spec.deltaPos;
            // With no time between units, a whole group appears within the GenarateListEnemies
            // call, so tests can read `spawned` without stepping the engine.
            group->m_DeltaTime = 0;
            subwave->m_ListGroupData->push_back(group);
        }
        auto* runner = engine::GameObject::create("EnemySubwave")->addComponent<EnemySubwaveController>();
        runner->battleController = controller;
        runner->m_EnemySpawnPos = {2.5f, 1.0f, 0.0f};
        // The runner gets a clone, but the group records behind it are the ones `subwave` holds:
        // the spawn point written during generation is read back through `subwave`.
        runner->m_EnemySubwaveData = subwave->Clone();
        runner->m_WaveType = type;
        runner->Initialize();
        // The scales are set after Initialize, so whatever that call does to them cannot replace
        // the values a case asks for.
        runner->m_HPScale = hpScale;
        runner->m_ATKScale = atkScale;
        runner->m_OnSpawnEnemy = [this](EnemyController* enemy) { spawned.push_back(enemy); };
        return runner;
    }

    // Removes the enemies of the previous case. The raw pointers are dropped before the frame
    // runs, so none is left over once the engine has processed the removal, and the next case
    // counts only its own spawns.
    void clear() {
        for (EnemyController* enemy : spawned)
            enemy->DoDisappear();
        spawned.clear();
        engine.step(kFrame);
    }

    // The test's own handle on the sub-wave data, kept to see which changes reach the original
    // records.
    std::shared_ptr<EnemySubwaveModel> subwave;
    // Filled in spawn order by the runner's callback, so an index tells which group an enemy came
    // from.
    std::vector<EnemyController*> spawned;
};

TEST_F(EnemySubwaveControllerTest, GroupsStandSideBySideFromTheSpawnPoint) {
    EnemySubwaveController* runner = makeRunner({{EnemyNameCode::orc1, 3, 0.3f},
                                                 {EnemyNameCode::None, -1},
                                                 {EnemyNameCode::slime1, 2, 0.5f},
                                                 {EnemyNameCode::orc1, 0, 0.4f},
                                                 {EnemyNameCode::orc1, 1, 0.2f}});
    // 3 + 2 + 1 + 1: the null entry adds nothing, and the empty group counts as one.
    EXPECT_EQ(runner->GenarateListEnemies(), 7);
    // Five entries give four controllers, because the null one is left out. This must hold before
    // the loop indexes the list.
    ASSERT_EQ(runner->m_ListGroupZombie.size(), 4u);
    // Each group starts at the previous start plus count * deltaPos + 0.1: 2.5 + 3 * 0.3 + 0.1 =
    // 3.5, then 3.5 + 2 * 0.5 + 0.1 = 4.6. The empty group takes up only the gap, 4.6 + 0.1 = 4.7,
    // so the width uses the record's count of 0 and not the one enemy that is really sent.
    const float expected[] = {2.5f, 3.5f, 4.6f, 4.7f};
    for (size_t i = 0; i < 4; ++i) {
        const EnemyGroupController* group = runner->m_ListGroupZombie[i].get();
        ASSERT_NE(group, nullptr);
        EXPECT_NEAR(group->m_EnemySpawnPos.x, expected[i], 1e-5) << i;
        EXPECT_FLOAT_EQ(group->m_EnemySpawnPos.y, 1.0f);
    }
    // The group with no enemies still sends one, from a normalised copy; the room's record keeps 0.
    EXPECT_EQ(runner->m_ListGroupZombie[2]->m_EnemyGroupData->m_NumberEnemy, 1);
    EXPECT_EQ(subwave->m_ListGroupData->at(3)->m_NumberEnemy, 0);
    // The room's own records take the spawn point.
    EXPECT_EQ(subwave->m_ListGroupData->at(0)->m_PositionSpawn, (engine::Vec3{2.5f, 1.0f, 0.0f}));
    ASSERT_EQ(spawned.size(), 7u);
    // Indices 0 to 2 are the first group's orcs, so 3 is the first slime.
    EXPECT_NEAR(spawned[3]->transform().position().x, 3.5f, 0.1f + 1e-5f);
    EXPECT_EQ(spawned[3]->gameObject().name(), "slime1");
}

TEST_F(EnemySubwaveControllerTest, StatsFollowTheGameModeAndTheWaveType) {
    // Widening 0.1f gives slightly more than 0.1. The expected values need the same rounding,
    // since EXPECT_DOUBLE_EQ allows only a few units in the last place and a plain 0.1 would fail.
    const double bossRaidFactor = static_cast<double>(0.1f);
    // The subtraction is also done in single precision before widening, for the same reason. It
    // yields roughly 0.8, so the nerfed boss ends near 96 health and 19.2 attack.
    const double kept = static_cast<double>(1.0f - 0.2f);
    // One game mode and wave type with the stats they must give. Story multiplies the record by
    // the scales: 60 * 2 = 120 and 8 * 3 = 24. Boss raid ignores the record and takes a tenth of
    // the scales. Gold rush uses the health scale itself as health, still multiplies attack (5 * 3
    // = 15) and sets the speed to 0. Results below 0.1 are raised to 0.1.
    struct Case {
        const char* name;
        GameMode mode;
        WaveType type;
        EnemyNameCode kind;
        double hpScale, atkScale;
        double hp, atk;
        float speed;
        // What the controller's nerf scale must hold afterwards; it stays 0 unless a story boss
        // made the runner read the setting.
        float nerfRead;
    } cases[] = {
        {"story normal ignores the nerf", GameMode::StoryMode, WaveType::Normal, EnemyNameCode::orc1, 2, 3,
         120, 24, 1.4f, 0},
        {"story boss nerf", GameMode::StoryMode, WaveType::Boss, EnemyNameCode::orc1, 2, 3, 120 * kept,
         24 * kept, 1.4f, 0.2f},
        {"boss raid", GameMode::BossRaid, WaveType::Boss, EnemyNameCode::orc1, 500, 20, 500 * bossRaidFactor,
         20 * bossRaidFactor, 1.4f, 0},
        {"gold rush", GameMode::GoldRush, WaveType::Boss, EnemyNameCode::slime1, 7, 3, 7, 15, 0, 0},
        {"gold rush below the floor", GameMode::GoldRush, WaveType::Normal, EnemyNameCode::slime1, 0.05, 1,
         0.1, 5, 0, 0},
        {"record of no health", GameMode::StoryMode, WaveType::Normal, EnemyNameCode::slime2, 2, 2, 0.1, 0.1,
         1, 0},
        {"tyrant dragon like story", GameMode::TyrantDragon, WaveType::Boss, EnemyNameCode::orc1, 2, 3, 120,
         24, 1.4f, 0},
    };
    // The setting is in place for all cases, so an expected 0 shows that the mode or wave type
    // left it alone, not that there was nothing to read.
    DBHelper::GetGameData()->data->story_mode_boss_nerf_scale = 0.2f;
    for (const Case& c : cases) {
        controller->m_GameMode = c.mode;
        // Without this reset, the 0.2 stored by the story boss case would still be there in the
        // cases after it.
        controller->story_mode_nerf_scale = 0;
        makeRunner({{c.kind, 2}}, c.type, c.hpScale, c.atkScale)->GenarateListEnemies();
        ASSERT_EQ(spawned.size(), 2u) << c.name;
        for (EnemyController* enemy : spawned) {
            EXPECT_DOUBLE_EQ(enemy->m_HP, c.hp) << c.name;
            EXPECT_DOUBLE_EQ(enemy->m_ATK, c.atk) << c.name;
            EXPECT_FLOAT_EQ(enemy->m_MoveSpeed, c.speed) << c.name;
        }
        EXPECT_FLOAT_EQ(controller->story_mode_nerf_scale, c.nerfRead) << c.name;
        clear();
    }
    // Slightly above 50 and 2: the single-precision factor.
    EXPECT_GT(500 * bossRaidFactor, 50.0);
    EXPECT_GT(20 * bossRaidFactor, 2.0);
}

TEST_F(EnemySubwaveControllerTest, AGroupWhoseEnemyHasNoRecordIsSkippedAndTheRestSpawn) {
    // witch2 has no row in SetUp. Its group spawns nothing but still has an entry and its width:
    // the slime starts at 2.5 + (2 * 0.3 + 0.1) + (3 * 0.3 + 0.1) = 4.2.
    EnemySubwaveController* runner =
        makeRunner({{EnemyNameCode::orc1, 2}, {EnemyNameCode::witch2, 3}, {EnemyNameCode::slime1, 1}});
    engine::log::Capture capture;
    // The returned total counts 2 + 1 real spawns and leaves out the three that were skipped.
    EXPECT_EQ(runner->GenarateListEnemies(), 3);
    EXPECT_TRUE(capture.contains("enemy witch2 has no record; its group of 3 is skipped"));
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(spawned[2]->gameObject().name(), "slime1");
    // The skipped group keeps its place in the row.
    EXPECT_NEAR(runner->m_ListGroupZombie[2]->m_EnemySpawnPos.x, 2.5f + 0.7f + 1.0f, 1e-5);
}

TEST_F(EnemySubwaveControllerTest, SceneBuiltRunnersCollectTheirPlacedSpawners) {
    // The hierarchy is wave, sub-wave, then two groups. No data is handed to the runner, so
    // everything it knows must be collected from these children.
    engine::GameObject* waveObject = engine::GameObject::create("Wave");
    auto* wave = waveObject->addComponent<EnemyWaveController>();
    engine::GameObject* subObject = engine::GameObject::create("Subwave");
    subObject->transform().setParent(&waveObject->transform(), false);
    auto* runner = subObject->addComponent<EnemySubwaveController>();
    // The first group is left blank, with no kind and no count, to show what collection puts in
    // its place; the second is filled in and must come through unchanged.
    for (auto [kind, count] : {std::pair{EnemyNameCode::None, 0}, std::pair{EnemyNameCode::slime1, 4}}) {
        engine::GameObject* groupObject = engine::GameObject::create("Group");
        groupObject->transform().setParent(&subObject->transform(), false);
        auto* group = groupObject->addComponent<EnemyGroupController>();
        group->m_EnemyGroupData->m_EnemyNamecode = kind;
        group->m_EnemyGroupData->m_NumberEnemy = count;
    }
    // Walks the children and rebuilds the wave's data from them. The blank group becomes one orc1,
    // which makes the expected total 1 + 4 = 5.
    wave->UpdateData();
    ASSERT_EQ(wave->m_EnemyWaveData->m_ListSubwaveData->size(), 1u);
    const auto& groups = *wave->m_EnemyWaveData->m_ListSubwaveData->front()->m_ListGroupData;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->m_EnemyNamecode, EnemyNameCode::orc1);
    EXPECT_EQ(groups[0]->m_NumberEnemy, 1);
    EXPECT_EQ(groups[1]->m_NumberEnemy, 4);
    EXPECT_EQ(runner->m_ListGroupZombie.size(), 2u);

    // One pass spawns the placed groups with their records' own stats; the runner goes a second later.
    runner->m_OnSpawnEnemy = [this](EnemyController* enemy) { spawned.push_back(enemy); };
    runner->Spawn();
    EXPECT_EQ(runner->m_TotalEnemiesSpawn, 5);
    ASSERT_EQ(spawned.size(), 5u);
    // Index 0 is the single orc, so 1 is the first slime, with the 30 health of its record
    // unscaled.
    EXPECT_DOUBLE_EQ(spawned[1]->m_HP, 30);
    EXPECT_FALSE(runner->CheckFinish());
    // Deaths are entered by hand, since no enemy is killed here. The runner counts as finished
    // once they reach the number spawned.
    runner->m_CountZombieDie = 5;
    EXPECT_TRUE(runner->CheckFinish());
    // A handle turns false when its object is destroyed, which a raw pointer could not show. The
    // 1.1 s run covers the one-second delay before the runner removes itself.
    const engine::Handle<EnemySubwaveController> held(runner);
    run(1.1);
    EXPECT_FALSE(held);
}

}  // namespace
