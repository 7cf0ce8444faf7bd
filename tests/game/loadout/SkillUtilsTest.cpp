// Covers skill records for a fight (level steps of the main value, cooldown and duration from the row, the
// stored record standing in for a missing row) and relic skill values (formulas split on "|", the cap,
// recomputation at a new level, a formula that does not compile).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/RelicSkillModel.h"
#include "game/loadout/RelicUtils.h"
#include "game/loadout/SkillModel.h"
#include "game/loadout/SkillUtils.h"
#include "game/resources/ConfigAssets.h"
#include "game/resources/FallbackConfigs.h"

namespace {

// Builds a DBSkill row in memory without saving it. The numbers go into the second part of
// SkillData and the first part stays empty; an empty vector gives a row without values.
std::shared_ptr<DBSkill> skillRow(int32_t id, const char* code, float cooldown, float duration,
                                  std::vector<double> values) {
    auto row = std::make_shared<DBSkill>();
    row->id = id;
    row->namecode = code;
    row->cooldown = cooldown;
    row->duration = duration;
    row->data = SkillData{{}, std::move(values)};
    return row;
}

// A cap of 0 stands for no cap: the cases below expect 10 to pass through it unchanged.
RelicSkillModel relicSkill(const char* formulas, double cap) {
    RelicSkillModel model;
    model.namecode = "test_mask";
    RelicSkillData data;
    data.fn_value = formulas;
    data.max_value = cap;
    model.relicSkillData = data;
    return model;
}

// The compiled relic formulas and the registered config assets are static, so they outlive a
// single test. Both are cleared before and after each one, or a stored record or formula from one
// case could answer in the next.
class SkillUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        RelicUtils::ResetFormulas();
        ConfigAssets::Clear();
        // The guest is the player whose record DBHelper reads, so a level set through gameData
        // shows up in the models it returns. It is made after the base set-up.
        gameData = makeGuest();
    }
    void TearDown() override {
        ConfigAssets::Clear();
        RelicUtils::ResetFormulas();
        GameRulesTest::TearDown();
    }
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(SkillUtilsTest, TheMainValueRisesByTheSkillsStepPerLevel) {
    struct Case {
        const char* code;
        int32_t level;
        double expected;
    } cases[] = {
        {"magic_coin", 3, 10 + 2 * 0.05},   {"meteorite", 2, 10.5},
        {"magic_ball", 11, 10 + 10 * 0.11}, {"lightning_strike", 6, 11},
        {"eagle_hugs_bomb", 2, 10.3},       {"explosion_trap", 3, 21},
        {"winter_verflow", 2, 25},          {"axe", 1, 10},
        {"fury", 4, 10 + 3 * 0.07},         {"heart_of_hope", 2, 10.07},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SkillUtils::GetSkillStatValue(skillRow(1, c.code, 1, 1, {10, 3}), c.level),
                         c.expected)
            << c.code << " at " << c.level;
    // A null row and a row without values both give 0, whatever the level.
    EXPECT_EQ(SkillUtils::GetSkillStatValue(nullptr, 5), 0);
    EXPECT_EQ(SkillUtils::GetSkillStatValue(skillRow(1, "axe", 1, 1, {}), 5), 0);
}

TEST_F(SkillUtilsTest, ThePlayersRecordCarriesTheRowsTimersAndTheValuesAtItsLevel) {
    RecordList<DBSkill> rows{skillRow(1, "lightning_strike", 10, 2.5f, {220, 4}),
                             skillRow(2, "fury", 15, 5, {})};
    DBHelper::SaveConfigs(rows);
    gameData->data->list_owned_skill->set("lightning_strike", 6);
    gameData->data->SetSkillLevel("lightning_strike", 6);

    const auto model = DBHelper::GetSkillModelByNamecode("lightning_strike");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_NameCode, SkillNameCode::lightning_strike);
    EXPECT_EQ(model->m_Level, 6);
    EXPECT_EQ(model->m_Cooldown, 10.0f);
    EXPECT_EQ(model->m_Duration, 2.5f);
    ASSERT_EQ(model->list_value.size(), 2u);
    // 220 plus five steps of 0.2 is 221. The second value stays at 4, because the level moves the
    // first value alone.
    EXPECT_DOUBLE_EQ(model->list_value[0], 221);
    EXPECT_DOUBLE_EQ(model->list_value[1], 4);

    const auto empty = DBHelper::GetSkillModelByNamecode("fury");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->list_value.empty()) << "a row without values keeps none";
}

TEST_F(SkillUtilsTest, AMissingRowFallsBackToTheStoredRecordOrNone) {
    // With neither a row nor a registered record the result is null, so callers have to check it.
    EXPECT_EQ(DBHelper::GetSkillModelByNamecode("burn"), nullptr);
    auto stored = std::make_shared<SkillModel>();
    stored->m_NameCode = SkillNameCode::burn;
    stored->m_Cooldown = 9;
    stored->list_value = {3};
    // The record is registered under the path built from the namecode, which is where the lookup
    // goes once the table has no row.
    ConfigAssets::Register<SkillConfig>(ConfigAssets::Path("Skill", "burn"),
                                        std::make_shared<const SkillConfig>(SkillConfig{stored}));
    const auto model = DBHelper::GetSkillModelByNamecode("burn");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_Cooldown, 9.0f);
    EXPECT_EQ(model->list_value, std::vector<double>{3});
}

TEST_F(SkillUtilsTest, RelicFormulasSplitOnABarAndAreCappedByTheMaximum) {
    struct Case {
        double cap;
        std::vector<double> expected;
    } cases[] = {{0, {4, 10}}, {8, {4, 8}}, {20, {4, 10}}};
    for (const Case& c : cases) {
        // At level 4 the first part gives 2 + 4 * 0.5 = 4 and the second is a constant 10. The cap
        // applies to each value separately: 8 lowers the 10 and leaves the 4.
        RelicSkillModel model = relicSkill("2 + level * 0.5|10", c.cap);
        model.InitCalcValue(4);
        EXPECT_EQ(model.main_value, c.expected) << "cap " << c.cap;
        EXPECT_EQ(model.fn_main_value.size(), 2u);
    }
    RelicSkillModel single = relicSkill("level * 3", 0);
    single.InitCalcValue(2);
    EXPECT_EQ(single.main_value, std::vector<double>{6});
    // The new result replaces the old one in the list, so the size stays 1: 5 * 3 = 15.
    single.UpdateStatValue(5);
    EXPECT_EQ(single.main_value, std::vector<double>{15}) << "the compiled formula, at the new level";
}

TEST_F(SkillUtilsTest, ARelicSkillWithoutFormulasOrWithABrokenOneHasNoValues) {
    // This model has no skill data at all, so both calls must cope with the missing record and
    // with an empty formula list.
    RelicSkillModel none;
    none.InitCalcValue(3);
    none.UpdateStatValue(3);
    EXPECT_TRUE(none.main_value.empty());
    RelicSkillModel blank = relicSkill("", 0);
    blank.InitCalcValue(3);
    EXPECT_TRUE(blank.main_value.empty());

    // The capture has to exist before InitCalcValue runs, or the message that names the relic
    // would be missed.
    engine::log::Capture capture;
    // "level" would compile by itself, but the broken first part discards both, so a caller does
    // not get a list with one value missing.
    RelicSkillModel broken = relicSkill("2 +|level", 0);
    broken.InitCalcValue(3);
    EXPECT_TRUE(broken.main_value.empty());
    EXPECT_TRUE(broken.fn_main_value.empty());
    EXPECT_TRUE(capture.contains("test_mask"));
}

TEST_F(SkillUtilsTest, ARelicModelComputesItsSkillAndRecomputesItWithItsStats) {
    auto row = std::make_shared<DBRelic>();
    row->id = 1;
    row->namecode = "priest_mask";
    RelicSkillData skill;
    skill.namecode = "priest_mask";
    skill.fn_value = "0.1 + 0.01 * level";
    skill.max_value = 0.4;
    row->skill_data = skill;
    // GetRelicModel looks the relic up by namecode, so the row must be saved first. Level 10 then
    // gives 0.1 + 0.01 * 10 = 0.2.
    DBHelper::SaveConfigs(RecordList<DBRelic>{row});

    RelicModel model = RelicUtils::GetRelicModel("priest_mask", 10);
    ASSERT_EQ(model.skill_model.main_value.size(), 1u);
    EXPECT_DOUBLE_EQ(model.skill_model.main_value[0], 0.2);
    model.level = 50;
    // CalcStat carries the changed level into the skill: 0.1 + 0.01 * 50 = 0.6, which the maximum
    // cuts to 0.4.
    model.CalcStat();
    EXPECT_DOUBLE_EQ(model.skill_model.main_value[0], 0.4) << "capped";
    // An unknown namecode still returns a model, with no skill values in it.
    EXPECT_TRUE(RelicUtils::GetRelicModel("unknown_mask", 3).skill_model.main_value.empty());
}

}  // namespace
