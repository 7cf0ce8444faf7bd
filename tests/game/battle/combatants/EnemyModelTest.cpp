// Covers the enemy and enemy-weapon records: the row accessors and their letter-case rules, the shared
// data part, the older bullet record's defaults, the weapon log line and the configured record of a kind.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/battle/combatants/EnemyModel.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"

namespace {

// Turns small JSON rows into records and checks what DBHelper builds from them. The row helper
// parses text into a new record; SetUp saves such rows through the database service and then loads
// the memory cache from it, so every test starts with the same three enemies and two weapons.
// Fields left out of a row show the defaults, and misspelt or unknown names show how a lookup or
// an enum falls back. The older bullet record needs no rows and is tested directly.
template <class T>
std::shared_ptr<T> row(const char* json) {
    auto record = std::make_shared<T>();
    JsonForm::ReadTextInto(json, *record);
    return record;
}

class EnemyModelTest : public gamerules::GameRulesTest {
protected:
    // As a member it is in force before SetUp runs and until the fixture is destroyed, so the log
    // checks in each test can see test-mode lines.
    const engine::log::TestModeLog testModeLog;  // the model's warnings are test-mode lines

    void SetUp() override {
        GameRulesTest::SetUp();
        // The rows differ on purpose: orc1 has a data part, orc3 has none and writes its attack
        // type in capitals, and slime1 names an attack type that does not exist.
        DBService::getInstance().SaveEnemyConfigs(
            {row<DBEnemy>(R"({"id":1,"name_code":"orc1","atk_type":"melee","move_type":"Walk","hp":60,"atk":8,
                              "move_speed":1.4,"atk_cd":1.2,"data":{"always_anim_run":true}})"),
             row<DBEnemy>(R"({"id":2,"name_code":"orc3","atk_type":"GUNNER","hp":70,"atk":9})"),
             row<DBEnemy>(R"({"id":3,"name_code":"slime1","atk_type":"Laser","hp":30})")});
        // The cache is filled from what the service returns, so the save has to come first. The
        // weapons below follow the same order.
        DBHelper::memoryCache.ReplaceItems(DBService::getInstance().GetEnemyConfigs());
        DBService::getInstance().SaveConfigs(RecordList<DBEnemyWeapon>{
            row<DBEnemyWeapon>(R"({"id":1,"name_code":"bow","fire_type":"spreadshoot","bullets_per_shot":3,
                                   "bullet_speed":7,"homing":1,"be_lazer":1,"reflect_count":2,
                                   "data":{"aim_at_player":0,"range":4,"bullet_prefab":"arrow"}})"),
            row<DBEnemyWeapon>(R"({"id":2,"name_code":"rock","fire_type":"Lob","bullet_speed":5})")});
        DBHelper::memoryCache.ReplaceItems(DBService::getInstance().GetList<DBEnemyWeapon>());
    }
    void TearDown() override { GameRulesTest::TearDown(); }

    // The run-state manager lives in a world.
    engine::Engine engine;
};

TEST_F(EnemyModelTest, NameCodesMatchExactlyWhileAttackTypesParseIgnoringCase) {
    EXPECT_EQ(DBHelper::GetListDBEnemies().size(), 3u);
    // Neither another letter case nor a mere prefix of a stored name finds a row; both give a null
    // result.
    EXPECT_FALSE(DBHelper::GetZombieModelByNameCode("ORC1"));
    EXPECT_FALSE(DBHelper::GetZombieModelByNameCode("orc"));
    EXPECT_FALSE(DBHelper::GetZombieModelFromDBEnemy(nullptr));

    const auto orc = DBHelper::GetZombieModelByNameCode("orc1");
    ASSERT_TRUE(orc);
    EXPECT_EQ(orc->m_EnemyNameCode, EnemyNameCode::orc1);
    EXPECT_EQ(orc->m_EnemyAtkType, EnemyAttackType::Melee);
    EXPECT_EQ(orc->move_type, "Walk");
    EXPECT_FLOAT_EQ(orc->m_MoveSpeed, 1.4f);
    EXPECT_DOUBLE_EQ(orc->m_HP, 60);
    EXPECT_FLOAT_EQ(orc->m_CoolDownATK, 1.2f);
    // The row sets no attack range, so 1 is the default.
    EXPECT_FLOAT_EQ(orc->m_AtkRange, 1);
    EXPECT_FALSE(orc->m_Name);

    // The row says "GUNNER" in capitals and still parses, unlike the name codes above.
    EXPECT_EQ(DBHelper::GetZombieModelByNameCode("orc3")->m_EnemyAtkType, EnemyAttackType::Gunner);
    // An attack type naming no member gives an enemy that never attacks.
    EXPECT_EQ(DBHelper::GetZombieModelByNameCode("slime1")->m_EnemyAtkType, EnemyAttackType::None);
}

TEST_F(EnemyModelTest, TheDataPartIsSharedByCopiesAndAbsentWithoutOne) {
    const auto orc = DBHelper::GetZombieModelByNameCode("orc1");
    ASSERT_TRUE(orc && orc->m_EnemyData);
    EXPECT_TRUE(orc->m_EnemyData->always_anim_run);
    const auto copy = orc->Clone();
    // Compares addresses, not contents: Clone copies the pointer, so a change made to the data
    // part through one record shows in the other.
    EXPECT_EQ(copy->m_EnemyData.get(), orc->m_EnemyData.get());
    EXPECT_EQ(*copy, *orc);
    EXPECT_FALSE(DBHelper::GetZombieModelByNameCode("orc3")->m_EnemyData);
}

TEST_F(EnemyModelTest, TheOlderBulletRecordFillsItsDefaults) {
    struct Case {
        float dam, range, speed;
        float wantDam, wantRange, wantSpeed;
    } cases[] = {{0, -1, 3, 100, 6, 3}, {5, 2, 0, 5, 2, 6}, {-3, 0, -1, 100, 6, 6}};
    // Damage and speed are replaced when zero or negative, by 100 and 6. Range is replaced by 6 in
    // the same way, so {0, -1, 3} becomes {100, 6, 3}, while the positive 3 stays.
    for (const Case& c : cases) {
        ZombieBulletModel model;
        model.m_Dam = c.dam;
        model.m_BulletRange = c.range;
        model.m_BulletSpeed = c.speed;
        const ZombieBulletModel clone = model.Clone();
        EXPECT_EQ(clone.m_Dam, c.wantDam);
        EXPECT_EQ(clone.m_BulletRange, c.wantRange);
        EXPECT_EQ(clone.m_BulletSpeed, c.wantSpeed);
        EXPECT_EQ(model.m_Dam, c.dam);  // the source is left alone
        // Clone fills the defaults in the copy only; Normalize does so in place, and both must end
        // with equal records.
        model.Normalize();
        EXPECT_EQ(model, clone);
    }
}

TEST_F(EnemyModelTest, WeaponRecordsComeFromTheirRowsWithOneLogLineAndNoneForAnEmptyName) {
    {
        // This capture has its own scope, so it ends before the next one starts and its check
        // covers just the two empty names.
        engine::log::Capture capture;
        EXPECT_FALSE(DBHelper::GetEnemyGunModelByNameCode(std::string()));
        EXPECT_FALSE(DBHelper::GetEnemyGunModelByNameCode(std::nullopt));
        EXPECT_TRUE(capture.lines().empty());
    }
    engine::log::Capture capture;
    const auto bow = DBHelper::GetEnemyGunModelByNameCode(std::string("bow"));
    ASSERT_TRUE(bow);
    EXPECT_TRUE(capture.contains("Enemy Weapon bow"));
    EXPECT_EQ(bow->m_FireType, FireType::SpreadShoot);
    EXPECT_EQ(bow->m_BulletsPerShot, 3);
    EXPECT_FLOAT_EQ(bow->m_BulletSpeed, 7);
    // The row stores flags as numbers, and 1 reads as true.
    EXPECT_TRUE(bow->m_Homing);
    EXPECT_TRUE(bow->m_BeLazer);
    EXPECT_FLOAT_EQ(bow->m_ReflectCount, 2);
    // The 0 in the data part overrides a default of true, which the rock row below shows.
    EXPECT_FALSE(bow->m_AimAtPlayer);
    EXPECT_FLOAT_EQ(bow->m_Range, 4);
    EXPECT_EQ(bow->m_BulletPrefab, "arrow");
    EXPECT_FALSE(bow->m_IsFreeze);

    const auto rock = DBHelper::GetEnemyGunModelByNameCode(std::string("rock"));
    ASSERT_TRUE(rock);
    EXPECT_EQ(rock->m_FireType, FireType::None);  // an unknown fire type
    EXPECT_TRUE(rock->m_AimAtPlayer);             // no data part: the defaults
    EXPECT_FLOAT_EQ(rock->m_Range, 10);
    EXPECT_FALSE(rock->m_BulletPrefab);
    // Weapon names are matched by exact letter case, as enemy names are.
    EXPECT_FALSE(DBHelper::GetEnemyGunModelByNameCode(std::string("Bow")));
}

TEST_F(EnemyModelTest, CalcStatsTakesTheConfiguredRecordOrKeepsACopyWithALogLine) {
    EnemyModel placed;
    placed.m_EnemyNameCode = EnemyNameCode::orc1;
    // The lookup uses only the name code here; the 60 health comes from the orc1 row, as the
    // placed record sets none.
    const auto configured = placed.CalcStats();
    ASSERT_TRUE(configured);
    EXPECT_DOUBLE_EQ(configured->m_HP, 60);

    EnemyModel unknown;
    unknown.m_EnemyNameCode = EnemyNameCode::troll1;
    unknown.m_HP = 7;
    engine::log::Capture capture;
    // No row exists for troll1, so the record's own values are kept, here 7 health, and a log line
    // names the kind.
    const auto kept = unknown.CalcStats();
    ASSERT_TRUE(kept);
    EXPECT_DOUBLE_EQ(kept->m_HP, 7);
    // The result is a separate object, so changing its fields leaves the placed record as it was.
    EXPECT_NE(kept.get(), &unknown);
    EXPECT_TRUE(capture.contains("check null troll1"));
}

}  // namespace
