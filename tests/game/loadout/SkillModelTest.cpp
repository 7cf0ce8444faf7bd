// Covers the skill model and accessors on a real database file: a skill not owned, levels held to the
// configured maximum, the main value by level, descriptions, readiness, the light model, whether an
// enhance-all has anything to do, the local one-level enhance, and broken configuration.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/PetSkillProgress.h"
#include "game/loadout/SkillHelper.h"
#include "game/loadout/SkillModel.h"
#include "game/loadout/SkillUtils.h"
#include "game/resources/ConfigAssets.h"
#include "game/resources/FallbackConfigs.h"
#include "game/resources/LocalizationTable.h"

namespace {

// Builds the database rows that the model tests read back. Callers choose only what the
// expectations depend on: id, code, rarity, values and sometimes duration. The values go into the
// second part of SkillData and the first part stays empty. The first value is the one that grows
// with level.
std::shared_ptr<DBSkill> modelSkillRow(int32_t id, const std::string& namecode, int32_t rarity,
                                       std::vector<double> values, float duration = 2) {
    auto row = std::make_shared<DBSkill>();
    row->id = id;
    row->version = "1";
    row->namecode = namecode;
    row->rarity = rarity;
    row->cooldown = 8;
    row->duration = duration;
    row->data = SkillData{{}, std::move(values)};
    return row;
}

// Gives each test a guest player, five skill rows and a formula simple enough to check by hand.
// Tests change levels and shards through data(), then read a fresh model, because a model already
// returned does not follow later changes.
class SkillModelTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // Parsed formulas are cached outside the fixture. Clearing them before and after each test
        // keeps one test's formulas, and what was already logged about them, out of the next.
        MyUtils::ResetFormulaCaches();
        gameData = makeGuest();
        setConfig({{"skill_max_level", "100"}, {"skill_owned_effect", "0.01 * level + 0.1 * rarity"}});
        // The order matters: magic_ball has the highest id and is the last row, which the
        // enhance-all test relies on. Codes without a row here, such as burn and heart_of_hope,
        // are used as missing ones.
        DBHelper::SaveConfigs(RecordList<DBSkill>{
            modelSkillRow(1, "axe", 0, {1.2, 3}), modelSkillRow(2, "winter_verflow", 2, {30}),
            modelSkillRow(3, "explosion_trap", 1, {10, 4}), modelSkillRow(4, "fury", 3, {1.5}, 3),
            modelSkillRow(5, "magic_ball", 2, {0.35})});
    }
    void TearDown() override {
        // Assets registered by a test live in a static registry, so they are cleared here or a
        // later test would find them.
        ConfigAssets::Clear();
        MyUtils::ResetFormulaCaches();
        GameRulesTest::TearDown();
    }

    // Fetches the player's record through DBHelper on each call, the same way in as the code under
    // test.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(SkillModelTest, ASkillNotOwnedReadsLevelOneWithItsOwnedEffectAtLevelOne) {
    // Shards alone do not make a skill owned; only a stored level does. The model therefore shows
    // the 3 shards but stays locked.
    data().SetSkillShard("winter_verflow", 3);
    const auto model = DBHelper::GetSkillModelByNamecode("winter_verflow");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_NameCode, SkillNameCode::winter_verflow);
    EXPECT_EQ(model->m_Rarity, ItemRarity::Rare);
    EXPECT_EQ(model->m_Level, 1);
    EXPECT_FALSE(model->m_Unlocked);
    EXPECT_FALSE(model->m_Equiped);
    EXPECT_EQ(model->m_Shard, 3);
    EXPECT_EQ(model->m_RequireShard, 5);
    // Level 1 and rarity 2 put into the formula: 0.01 * 1 + 0.1 * 2 = 0.21.
    EXPECT_DOUBLE_EQ(model->m_OwnedAtk, 0.01 + 0.2);
    EXPECT_FALSE(model->namecode.has_value()) << "only an authored asset names itself";
    EXPECT_FALSE(DBHelper::IsSkillUnlock("winter_verflow"));

    // Storing a level is what turns the skill into an owned one. The model is then read again,
    // since the first one still holds the old state.
    data().SetSkillLevel("winter_verflow", 4);
    data().SetSkillEquiped(2, "winter_verflow");
    const auto owned = DBHelper::GetSkillModelByNamecode("winter_verflow");
    EXPECT_TRUE(owned->m_Unlocked);
    EXPECT_TRUE(owned->m_Equiped);
    EXPECT_TRUE(DBHelper::IsSkillEquiped("winter_verflow"));
    EXPECT_FALSE(DBHelper::IsSkillEquiped("axe"));
    // The slot map holds optional codes, so the slot itself is checked for null before its content
    // is compared.
    const auto slots = DBHelper::GetListEquipedSkill();
    ASSERT_NE(slots.get(2), nullptr);
    EXPECT_EQ(*slots.get(2), std::optional<std::string>("winter_verflow"));
}

TEST_F(SkillModelTest, AStoredLevelAboveTheMaximumReadsAsTheMaximumAndIsWrittenBack) {
    // 120 is above the configured 100. Reading the model has a side effect here: it lowers the
    // stored level, so a plain read changes the player's data.
    data().SetSkillLevel("axe", 120);
    const auto model = DBHelper::GetSkillModelByNamecode("axe");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_Level, 100);
    // At the maximum there is no next level to pay for, so the requirement is 0.
    EXPECT_EQ(model->m_RequireShard, 0);
    EXPECT_EQ(data().GetSkillLevel("axe"), 100) << "the map holds the maximum afterwards";

    // The light model reads the given game data with the same clamp.
    data().SetSkillLevel("fury", 130);
    data().SetSkillShard("fury", 6);
    // The light model gets its game data and row list as arguments instead of fetching them. It
    // fills level, shards and requirement but no values or formula, so it does not suit callers
    // that need damage or ownership.
    const auto light =
        DBHelper::GetSkillModelByNamecodeQuick(DBHelper::GetGameData(), "fury", DBHelper::GetListDBSkill());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->m_Level, 100);
    EXPECT_EQ(light->m_Shard, 6);
    EXPECT_EQ(light->m_RequireShard, 0);
    EXPECT_FALSE(light->m_Unlocked) << "the light model leaves ownership alone";
    EXPECT_TRUE(light->list_value.empty());
    EXPECT_FALSE(light->owned_effect_formula.has_value());
    EXPECT_EQ(data().GetSkillLevel("fury"), 100);
}

TEST_F(SkillModelTest, TheMainValueGrowsByTheSkillsStepAndFillsTheDescription) {
    struct Case {
        const char* namecode;
        int32_t level;
        double value;
    } cases[] = {{"winter_verflow", 3, 60}, {"explosion_trap", 2, 15.5}, {"axe", 11, 1.9}};
    // Level 1 gives the row's own value and each further level adds a step that differs by skill.
    // For winter_verflow 30 grows to 60 over two levels, 15 each; explosion_trap gains 5.5 in one
    // level; axe gains 0.7 over ten, 0.07 each.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.namecode);
        data().SetSkillLevel(c.namecode, c.level);
        const auto model = DBHelper::GetSkillModelByNamecode(c.namecode);
        ASSERT_NE(model, nullptr);
        ASSERT_FALSE(model->list_value.empty());
        EXPECT_NEAR(model->list_value[0], c.value, 1e-9);
    }
    // Only the first value grows.
    EXPECT_DOUBLE_EQ(DBHelper::GetSkillModelByNamecode("explosion_trap")->list_value[1], 4);

    LocalizationTable::getInstance().LoadFromText(R"({
      "Skill/fury_desc": {"en": "ATK x{0} for {1}s"},
      "Skill/magic_ball_desc": {"en": "{0} balls of {1}%"},
      "Skill/axe_desc": {"en": "Axe {0}%"}
    })");
    // Fury has no stored level, so it reads as level 1 with its plain value 1.5. The 3.00 is the
    // duration its row was given in SetUp.
    EXPECT_EQ(SkillUtils::GetSkillDesc(*DBHelper::GetSkillModelByNamecode("fury")), "ATK x1.50 for 3.00s");
    // The percentage is the row's only value, 0.35 times 100. The count of 5 does not come from
    // the row's values.
    EXPECT_EQ(SkillUtils::GetSkillDesc(*DBHelper::GetSkillModelByNamecode("magic_ball")), "5 balls of 35%");
    // The axe is still at level 11 from the loop above: 1.9 is shown as 190 percent.
    EXPECT_EQ(SkillUtils::GetSkillDesc(*DBHelper::GetSkillModelByNamecode("axe")), "Axe 190%");
    EXPECT_EQ(SkillUtils::GetSkillDesc(SkillModel()), "") << "None has no description";
}

TEST_F(SkillModelTest, ReadinessUsesTheFixedBoundsAndTheRequirementOfTheConfiguredMaximum) {
    // A bare model is enough, since both checks read only level, shards and requirement. Upgrading
    // needs a level of at most 99 and shards that cover the requirement; fusing needs level 100 or
    // more and five shards. At level 100 with 50 shards the requirement of 0 is met, yet only the
    // fuse is ready.
    SkillModel model;
    struct Case {
        int32_t level, shard, require;
        bool upgrade, fuse;
    } cases[] = {{99, 5, 5, true, false},
                 {99, 4, 5, false, false},
                 {100, 50, 0, false, true},
                 {100, 4, 0, false, false},
                 {101, 5, 0, false, true}};
    for (const Case& c : cases) {
        model.m_Level = c.level;
        model.m_Shard = c.shard;
        model.m_RequireShard = c.require;
        EXPECT_EQ(model.CanUpgrade(), c.upgrade) << c.level << "/" << c.shard;
        EXPECT_EQ(model.CanFuse(), c.fuse) << c.level << "/" << c.shard;
    }
    // A configured maximum of 50: at 50 nothing more is required, so CanUpgrade holds with any shards, and
    // the local enhance does nothing.
    setConfig({{"skill_max_level", "50"}, {"skill_owned_effect", ""}});
    data().SetSkillLevel("axe", 50);
    data().SetSkillShard("axe", 0);
    const auto capped = DBHelper::GetSkillModelByNamecode("axe");
    EXPECT_EQ(capped->m_RequireShard, 0);
    EXPECT_TRUE(capped->CanUpgrade());
    // The sweep over owned skills gives the same answer as the model: level 50 is below the fixed
    // bound, and 0 shards cover a requirement of 0.
    EXPECT_TRUE(SkillUtils::CanUpgradeSKill());
    // The enhance follows the configured maximum, not the fixed bound of 99, so level 50 stays as
    // it is.
    SkillUtils::EnhanceSkill("axe");
    EXPECT_EQ(data().GetSkillLevel("axe"), 50);
}

TEST_F(SkillModelTest, TheLocalEnhanceRaisesOneLevelWhenTheShardsCoverIt) {
    struct Case {
        const char* namecode;
        int32_t level;  // 0: not owned
        // One level costs 5 shards here: 7 shards at level 10 become level 11 with 2 left, while 3
        // shards change nothing. A skill not owned counts as level 1, so fury with 5 shards ends
        // at level 2 with none left. With too few, magic_ball is still stored at level 1 and keeps
        // its 2 shards.
        int32_t shard, levelAfter, shardAfter;
    } cases[] = {
        {"axe", 10, 7, 11, 2}, {"axe", 10, 3, 10, 3}, {"fury", 0, 5, 2, 0}, {"magic_ball", 0, 2, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.namecode);
        // Level 0 is not written, because a stored entry would already count as owned.
        if (c.level > 0) data().SetSkillLevel(c.namecode, c.level);
        data().SetSkillShard(c.namecode, c.shard);
        SkillUtils::EnhanceSkill(c.namecode);
        EXPECT_EQ(data().GetSkillLevel(c.namecode), c.levelAfter);
        EXPECT_EQ(data().GetSkillShard(c.namecode), c.shardAfter);
        EXPECT_TRUE(DBHelper::IsSkillUnlock(c.namecode)) << "the enhance makes the skill owned";
    }
}

TEST_F(SkillModelTest, EnhanceAllHasWorkForAMaxedSkillWithFiveShardsUnlessItIsTheLastRow) {
    // The shard map is optional and may be absent altogether, which must read as nothing to do.
    gameData->data->shard_skill.reset();
    EXPECT_FALSE(DBHelper::CanEnhanceAllSkill()) << "no shard map";
    struct Case {
        const char* name;
        const char* namecode;
        int32_t level, shard;
        // A maxed skill with five shards has work because it can be fused. The last row has none
        // even with 9 shards, as no row follows it. Below the maximum the 5 shards pay for a
        // level, owned or not. A code without a row still counts when it is maxed.
        bool expected;
    } cases[] = {
        {"maxed with 5", "axe", 100, 5, true},
        {"maxed with 4", "axe", 100, 4, false},
        {"last row maxed", "magic_ball", 100, 9, false},
        {"below the maximum with 4", "fury", 20, 4, false},
        {"below the maximum with 5", "fury", 20, 5, true},
        {"not owned with 5", "winter_verflow", 0, 5, true},
        {"no row, maxed with 5", "burn", 100, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both maps start empty for each case; otherwise a skill left ready by one case would make
        // the next one true. The emplace also brings back the shard map that was reset above.
        data().list_owned_skill->clear();
        data().shard_skill.emplace();
        if (c.level > 0) data().SetSkillLevel(c.namecode, c.level);
        data().SetSkillShard(c.namecode, c.shard);
        EXPECT_EQ(DBHelper::CanEnhanceAllSkill(), c.expected);
    }
}

TEST_F(SkillModelTest, TheUpgradeSweepWalksOwnedSkillsOnly) {
    EXPECT_FALSE(SkillUtils::CanUpgradeSKill());
    data().SetSkillShard("axe", 9);
    EXPECT_FALSE(SkillUtils::ShouldShowNotiSkill()) << "shards of a skill not owned do not count";
    // The 9 shards stored earlier start to count once the skill is owned, and 99 is the last level
    // that can still be upgraded.
    data().SetSkillLevel("axe", 99);
    EXPECT_TRUE(SkillUtils::ShouldShowNotiSkill());
    data().SetSkillLevel("axe", 100);
    EXPECT_FALSE(SkillUtils::CanUpgradeSKill());
    // The axe stays at level 100 and cannot make the sweep true, so the result depends on the
    // ghost alone.
    data().SetSkillLevel("ghost", 1);
    data().SetSkillShard("ghost", 50);
    EXPECT_FALSE(SkillUtils::CanUpgradeSKill()) << "an owned code without a row or asset is skipped";
}

TEST_F(SkillModelTest, AnAuthoredAssetStandsInForAMissingRowAndEachCallerGetsACopy) {
    // With neither row nor asset the lookup returns null, so callers must check the result.
    EXPECT_EQ(DBHelper::GetSkillModelByNamecode("heart_of_hope"), nullptr);
    auto stored = std::make_shared<SkillModel>();
    stored->namecode = "heart_of_hope";
    stored->m_Name = "Heart of Hope";
    stored->m_Level = 7;
    stored->m_Shard = 2;
    ConfigAssets::Register<SkillConfig>(ConfigAssets::Path("Skill", "heart_of_hope"),
                                        std::make_shared<const SkillConfig>(SkillConfig{stored}));
    // Stored only to show that it is ignored: the asset's level 7 is returned, not 40.
    data().SetSkillLevel("heart_of_hope", 40);
    const auto first = DBHelper::GetSkillModelByNamecode("heart_of_hope");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Level, 7) << "returned as stored, without the player's data";
    EXPECT_EQ(first->m_Name, "Heart of Hope");
    // Changing the returned model must not reach the registered asset, so the next lookup still
    // reads 7.
    first->m_Level = 99;
    EXPECT_EQ(DBHelper::GetSkillModelByNamecode("heart_of_hope")->m_Level, 7);
    // The empty row list leaves the light lookup nothing but the asset to fall back on.
    const auto quick = DBHelper::GetSkillModelByNamecodeQuick(DBHelper::GetGameData(), "heart_of_hope",
                                                              RecordList<DBSkill>{});
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->m_Shard, 2);
    EXPECT_EQ(DBHelper::GetSkillModelByNamecode(std::shared_ptr<DBSkill>()), nullptr);
}

TEST_F(SkillModelTest, BrokenConfigurationGivesZerosAndLogsOncePerFormula) {
    // The axe is saved without values, so the model has no main value to grow and the description
    // must cope with an empty list.
    DBHelper::SaveConfigs(RecordList<DBSkill>{modelSkillRow(1, "axe", 0, {})});
    // The open parenthesis makes the formula impossible to parse, so the owned effect becomes 0
    // and the model is still returned.
    setConfig({{"skill_max_level", "100"}, {"skill_owned_effect", "level * ("}});
    LocalizationTable::getInstance().LoadFromText(R"({"Skill/axe_desc": {"en": "Axe {0}%"}})");
    // Capturing starts before the first read, since that is when the formula is reported.
    engine::log::Capture capture;
    const auto empty = DBHelper::GetSkillModelByNamecode("axe");
    ASSERT_NE(empty, nullptr);
    EXPECT_DOUBLE_EQ(empty->m_OwnedAtk, 0);
    EXPECT_TRUE(empty->list_value.empty());
    EXPECT_EQ(SkillUtils::GetSkillDesc(*empty), "Axe 0%") << "built from 0";
    // Reads the model a second time only to show that the same broken formula is not logged again.
    DBHelper::GetSkillModelByNamecode("axe");
    EXPECT_EQ(capture.count("level * ("), 1u);
}

}  // namespace
