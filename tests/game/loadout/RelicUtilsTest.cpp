// Covers relic models: the built-in and configured relic formulas by level and class, the player's level
// standing in for level 0, a relic without a row, the progress record's sum of owned relic effects, the
// enhance check, the search price by position, the descriptions, the relic rows by class, and the relic red
// dot (a search or an enhance the material covers).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/AbbrevationUtils.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/RelicUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LocalizationTable.h"
#include "game/server/ErrorCode.h"

namespace {

class RelicUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // Formulas are read once and then kept, so a text configured by one test would still apply
        // in the next. They are dropped here and again in TearDown().
        RelicUtils::ResetFormulas();
        RecordList<DBRelic> list;
        // The rows become owl with id 1 and class 0, and cup with id 2 and class 2. Neither has a
        // search price or skill data; tests that need those save rows of their own.
        for (const auto& [namecode, relicClass] : {std::pair{"owl", 0}, std::pair{"cup", 2}}) {
            auto row = std::make_shared<DBRelic>();
            row->id = static_cast<int32_t>(list.size()) + 1;
            row->namecode = namecode;
            row->relic_class = relicClass;
            list.push_back(row);
        }
        DBHelper::SaveConfigs(list);
    }
    void TearDown() override {
        RelicUtils::ResetFormulas();
        GameRulesTest::TearDown();
    }
};

// Expected attack below level 100: linear in the level, then a factor of 1.5 per step of class.
// Level 10 with class 2 gives (0.44013 + 0.02216428*9) * 2.25, about 1.439. HP has the same slope
// but starts from 0.4013.
double lowAtk(int level, int relicClass) {
    return (0.44013 + 0.02216428 * (level - 1)) * std::pow(1.5, relicClass);
}

TEST_F(RelicUtilsTest, BuiltInFormulasByLevelAndClass) {
    struct Case {
        const char* namecode;
        int32_t level;
        // From level 100 the built-in formulas change shape: 180 at level 100 for class 0, then a
        // factor of 1.022077105 per level above it and 1.07 per class. So cup at 110 has ten level
        // factors and two class factors, and attack equals HP.
        double atk, hp;
    } cases[] = {
        {"owl", 1, 0.44013, 0.4013},
        {"cup", 10, lowAtk(10, 2), (0.4013 + 0.02216428 * 9) * 2.25},
        {"cup", 99, lowAtk(99, 2), (0.4013 + 0.02216428 * 98) * 2.25},
        {"owl", 100, 180, 180},
        {"cup", 110, 180 * std::pow(1.022077105, 10) * 1.07 * 1.07,
         180 * std::pow(1.022077105, 10) * 1.07 * 1.07},
    };
    for (const auto& c : cases) {
        const RelicModel model = RelicUtils::GetRelicModel(c.namecode, c.level);
        EXPECT_EQ(model.namecode, c.namecode);
        EXPECT_EQ(model.level, c.level);
        EXPECT_EQ(model.promotion, 0);
        EXPECT_NEAR(model.ATK, c.atk, 1e-9) << c.namecode << " " << c.level;
        EXPECT_NEAR(model.HP, c.hp, 1e-9) << c.namecode << " " << c.level;
    }
    EXPECT_EQ(RelicUtils::GetRelicModel("owl", 1).GetLimitedLevel(), 100);
}

TEST_F(RelicUtilsTest, LevelZeroIsThePlayersLevelAndAMissingRowIsTheEmptyModel) {
    auto gameData = makeGuest();
    EXPECT_EQ(RelicUtils::GetRelicModel("owl", 0).level, 1);  // not owned
    gameData->data->SetRelicLevel("owl", 7);
    const RelicModel owned = RelicUtils::GetRelicModel("owl", 0);
    EXPECT_EQ(owned.level, 7);
    EXPECT_NEAR(owned.ATK, lowAtk(7, 0), 1e-9);

    // The requested level of 5 does not survive: an unknown name gives a model with no name code,
    // level 0 and no formula, so the empty name code tells it from a real one.
    const RelicModel none = RelicUtils::GetRelicModel("ghost", 5);
    EXPECT_FALSE(none.namecode);
    EXPECT_EQ(none.level, 0);
    EXPECT_EQ(none.ATK, 0);
    EXPECT_EQ(none.HP, 0);
    EXPECT_FALSE(none.fnATK);
}

TEST_F(RelicUtilsTest, ConfiguredFormulasAreReadOncePerRun) {
    // The number that ends the key is not the relic class: cup has class 2, but at level 5 it uses
    // the text ending in 0, which gives 5*0.01 + 2 = 2.05.
    setConfig({{"fn_relic_atk_stat_0", "level * 0.01 + relic_class"}, {"fn_relic_atk_stat_2", "broken("}});
    EXPECT_NEAR(RelicUtils::GetRelicModel("cup", 5).ATK, 2.05, 1e-12);
    EXPECT_NEAR(RelicUtils::GetRelicModel("owl", 100).ATK, 180, 1e-9);  // a broken text: the built-in one
    // A new text is configured, yet the result stays 2.05 instead of 1, because the formula read
    // earlier is kept until ResetFormulas().
    setConfig({{"fn_relic_atk_stat_0", "1"}});
    EXPECT_NEAR(RelicUtils::GetRelicModel("cup", 5).ATK, 2.05, 1e-12);
}

TEST_F(RelicUtilsTest, OwnedEffectsAddUpAndRelicsWithoutARowAddNothing) {
    auto gameData = makeGuest();
    DBUserProperty& data = *gameData->data;
    EXPECT_EQ(data.GetSumRelicOwnedEffect(), 0);
    data.SetRelicLevel("owl", 3);
    data.SetRelicLevel("cup", 120);
    data.SetRelicLevel("ghost", 50);
    // owl lies in the low range and cup is 20 levels above 100 with class 2. The 50 levels of
    // ghost leave no trace in the sum.
    const double expected = lowAtk(3, 0) + 180 * std::pow(1.022077105, 20) * 1.07 * 1.07;
    EXPECT_NEAR(data.GetSumRelicOwnedEffect(), expected, 1e-9);
}

// The rows here carry no search price, so a summon cannot raise the dot and the result hinges on
// the enhance alone. Level 3 costs 5*1.11^2 = 6.16, rounded to 6. At level 100 even 1e9 of
// material does not help.
TEST_F(RelicUtilsTest, TheRelicDotShowsForASummonOrAnEnhanceTheMaterialCovers) {
    // The default enhance cost is 5 x 1.11^(level - 1) rounded: 5 at level 1, 6 at level 3.
    struct Case {
        const char* name;
        bool unlocked;
        std::function<void(DBUserProperty&)> arrange;
        double material;
        bool dot;
    } cases[] = {
        {"feature locked", false, [](DBUserProperty& d) { d.SetRelicLevel("owl", 1); }, 1000, false},
        {"nothing owned and no summon price", true, [](DBUserProperty&) {}, 1000, false},
        {"an enhance at level 1 for 5", true, [](DBUserProperty& d) { d.SetRelicLevel("owl", 1); }, 5, true},
        {"an enhance at level 1 short by 1", true, [](DBUserProperty& d) { d.SetRelicLevel("owl", 1); }, 4,
         false},
        {"an enhance at level 3 for 6", true, [](DBUserProperty& d) { d.SetRelicLevel("owl", 3); }, 6, true},
        {"at the level cap", true, [](DBUserProperty& d) { d.SetRelicLevel("owl", 100); }, 1e9, false},
        {"a relic without a row", true, [](DBUserProperty& d) { d.SetRelicLevel("ghost", 1); }, 1000, false},
        {"the class's configured cost", true,
         [](DBUserProperty& d) {
             // In this key the number is the class, 2 for cup. At level 3 the price is 300, so 299
             // is short by one.
             setConfig({{"fn_relic_enhance_cost_2", "level * 100"}});
             d.SetRelicLevel("cup", 3);
         },
         299, false},
        {"the class's configured cost covered", true,
         [](DBUserProperty& d) {
             setConfig({{"fn_relic_enhance_cost_2", "level * 100"}});
             d.SetRelicLevel("cup", 3);
         },
         300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The config and the guest are renewed before arrange runs, since a case may configure its
        // own cost or give the guest a relic.
        setConfig({});
        auto gameData = makeGuest();
        if (c.unlocked) GameFeaturesUtils::SetUnlockFeature(GameFeature::Relic);
        c.arrange(*gameData->data);
        gameData->data->relic_material = c.material;
        EXPECT_EQ(RelicUtils::ShouldShowNotiRelic(), c.dot);
    }
}

TEST_F(RelicUtilsTest, TheRelicDotShowsWhenTheNextSummonIsCovered) {
    RecordList<DBRelic> rows;
    // The rows are copied before they are changed, so the objects handed out by the accessor keep
    // their values and the new prices arrive through SaveConfigs().
    for (const auto& row : DBHelper::GetListDBRelic())
        rows.push_back(std::make_shared<DBRelic>(*row));
    rows[0]->unlock_cost = RelicUnlockCostData{};
    rows[0]->unlock_cost->cost = "50";  // the first summon
    DBHelper::SaveConfigs(rows);
    auto gameData = makeGuest();
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Relic);
    // No relic is owned, so an enhance cannot raise the dot and only the first price of 50 counts.
    // Exactly 50 is enough.
    gameData->data->relic_material = 49;
    EXPECT_FALSE(RelicUtils::ShouldShowNotiRelic());
    gameData->data->relic_material = 50;
    EXPECT_TRUE(RelicUtils::ShouldShowNotiRelic());
}

TEST_F(RelicUtilsTest, TheEnhanceCheckPricesTheStoredLevelAndStopsAtTheCap) {
    auto gameData = makeGuest();
    // Thirteen is the exact edge: level 10 costs 5*1.11^9 = 12.79, rounded to 13, and passes,
    // while level 11 costs 14.20, rounded to 14, and fails.
    gameData->data->relic_material = 13;
    struct Case {
        int32_t storedLevel;
        RelicStatus status;
        double cost;
        // At level 100 the price is far above 13 too, yet the level limit is reported, so the cap
        // takes precedence over missing material. The price is still filled in.
        int32_t error;
        bool can;
    } cases[] = {
        {1, RelicStatus::LevelUp, 5, 0, true},
        {2, RelicStatus::LevelUp, 6, 0, true},
        {10, RelicStatus::LevelUp, 13, 0, true},
        {11, RelicStatus::LevelUp, 14, ErrorCode::RELIC_NOT_ENOUGH_MATERIAL, false},
        {100, RelicStatus::Promotion, std::nearbyint(5 * std::pow(1.11, 99)), ErrorCode::RELIC_LEVEL_LIMIT,
         false},
    };
    const auto row = DBHelper::GetDBRelicByNamecode(std::string("owl"));
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedLevel);
        gameData->data->SetRelicLevel("owl", c.storedLevel);
        // The model's own level does not count; the stored one does.
        const RelicUpgradeStatus status =
            RelicUtils::CheckUpgradeRelic(gameData, RelicUtils::GetRelicModel("owl", 1), row);
        EXPECT_EQ(status.relic_status, c.status);
        EXPECT_DOUBLE_EQ(status.material_require, c.cost);
        EXPECT_EQ(status.error_code, c.error);
        EXPECT_EQ(status.can_upgrade, c.can);
        EXPECT_EQ(status.ShouldShowNoti(), c.can);
        EXPECT_EQ(status.promotion_material_require, 10);
    }
}

TEST_F(RelicUtilsTest, TheSearchPriceDependsOnHowManyOrdinaryRelicsAreOwned) {
    RecordList<DBRelic> rows;
    for (const auto& [namecode, cost] : {std::pair{"x", "10"}, std::pair{"y", "20"}, std::pair{"z", "30"}}) {
        auto row = std::make_shared<DBRelic>();
        row->id = static_cast<int32_t>(rows.size()) + 1;
        row->namecode = namecode;
        row->unlock_cost = RelicUnlockCostData{};
        row->unlock_cost->cost = cost;
        rows.push_back(row);
    }
    auto special = std::make_shared<DBRelic>();
    special->id = 4;
    special->namecode = "w";
    special->special = 1;
    rows.push_back(special);
    DBHelper::SaveConfigs(rows);
    auto gameData = makeGuest();
    // This covers any of the prices below, so CanSummonRelic() turns only on whether there is a
    // price at all.
    gameData->data->relic_material = 1000;
    struct Case {
        const char* name;
        std::vector<const char*> owned;
        // The price goes by position, not by name: the count of ordinary relics owned is the index
        // of the row that sets it. Owning z alone gives 20, the price in y's row. With all three
        // owned the index runs past the priced rows and the price is 0.
        double cost;
    } cases[] = {
        {"none owned", {}, 10},
        {"only z", {"z"}, 20},
        {"a special relic does not count", {"w"}, 10},
        {"all three", {"x", "y", "z"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameData->data->list_owned_relic->clear();
        for (const char* code : c.owned)
            gameData->data->SetRelicLevel(code, 1);
        EXPECT_DOUBLE_EQ(RelicUtils::GetRelicSummonCost(), c.cost);
        // A price of 0 never shows the search as affordable.
        EXPECT_EQ(RelicUtils::CanSummonRelic(), c.cost != 0);
    }
}

TEST_F(RelicUtilsTest, DescriptionsFormatTheSkillValuesByTheirType) {
    // The table is a singleton, so it is reset at the end of the test. The checks in between are
    // EXPECT ones, which continue after a failure, so the reset is still reached.
    LocalizationTable::getInstance().LoadFromText(R"({
      "Relic/owl_desc": {"en": "Boost {0} now"},
      "Relic/cup_desc": {"en": "First {0}, second {1}"}
    })");
    struct Case {
        const char* namecode;
        const char* type;
        std::vector<double> values;
        // Percent multiplies by 100 first, 0.125 becoming 12.5; flat rounds to a whole number;
        // decimal keeps two places. With no values at all a placeholder becomes a single space,
        // hence the three spaces after "Boost", while a placeholder beyond a non-empty list
        // becomes empty text.
        std::string expected;
    } cases[] = {
        {"owl",
         "percent",
         {0.125},
         fmt::format("Boost {} now", AbbrevationUtils::AbbreviateNumber(12.5, 2, 3, 3))},
        {"owl", "flat", {7.6}, "Boost 8 now"},
        {"owl", "decimal", {7.6}, "Boost 7.60 now"},
        {"owl", "flat", {}, "Boost   now"},
        // More placeholders than values: the rest read as empty text.
        {"cup", "flat", {3}, "First 3, second "},
        {"cup", "flat", {3, 4}, "First 3, second 4"},
        // No text: a single space.
        {"ghost", "flat", {3}, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(RelicUtils::GetRelicDesc(std::string(c.namecode), std::string(c.type), c.values),
                  c.expected);
    }
    // The percent case tells the scaled value from the raw one.
    EXPECT_NE(AbbrevationUtils::AbbreviateNumber(12.5, 2, 3, 3),
              AbbrevationUtils::AbbreviateNumber(0.125, 2, 3, 3));

    // The model form reads the row's skill values at the model's level.
    RecordList<DBRelic> rows;
    for (const auto& row : DBHelper::GetListDBRelic())
        rows.push_back(std::make_shared<DBRelic>(*row));
    rows[0]->skill_data = RelicSkillData{};
    rows[0]->skill_data->value_type = "flat";
    // At the model's level of 4 this yields 8, which the flat type prints without decimals.
    rows[0]->skill_data->fn_value = "2 * level";
    DBHelper::SaveConfigs(rows);
    makeGuest();
    EXPECT_EQ(RelicUtils::GetRelicDesc(RelicUtils::GetRelicModel("owl", 4)), "Boost 8 now");
    LocalizationTable::getInstance().Reset();
}

TEST_F(RelicUtilsTest, PositionalFormattingLeavesOtherBracesAlone) {
    EXPECT_EQ(RelicUtils::FormatPositional("{0}{0}-{1}", {"a", "b"}), "aa-b");
    // A name, an empty pair and an unclosed brace are not positions, so they stay as written.
    EXPECT_EQ(RelicUtils::FormatPositional("{x} {} {0", {"a"}), "{x} {} {0");
    // The number does not fit a 32-bit integer and is left as text, so reading it must neither
    // wrap around nor throw.
    EXPECT_EQ(RelicUtils::FormatPositional("{12345678901}", {"a"}), "{12345678901}");
    // A negative number is not a position and stays, whereas {2} is a position beyond the single
    // argument and turns into empty text.
    EXPECT_EQ(RelicUtils::FormatPositional("{-1}{2}", {"a"}), "{-1}");
}

TEST_F(RelicUtilsTest, RelicRowsByClassKeepTableOrder) {
    RecordList<DBRelic> rows;
    for (const auto& [namecode, relicClass] :
         {std::pair{"a", 0}, std::pair{"b", 3}, std::pair{"c", 0}, std::pair{"d", 0}}) {
        auto row = std::make_shared<DBRelic>();
        row->id = static_cast<int32_t>(rows.size()) + 1;
        row->namecode = namecode;
        row->relic_class = relicClass;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    auto codes = [](const RecordList<DBRelic>& list) {
        std::vector<std::string> out;
        for (const auto& row : list)
            out.push_back(row->namecode.value_or(""));
        return out;
    };
    EXPECT_EQ(codes(DBHelper::getListDBRelicByClass(0)), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(codes(DBHelper::getListDBRelicByClass(3)), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(DBHelper::getListDBRelicByClass(6).empty());
    // This form filters just the rows passed in: of d and b only d has class 0, and a and c are
    // not added from the table.
    EXPECT_EQ(codes(DBHelper::getListDBRelicByClass(0, RecordList<DBRelic>{rows[3], rows[1]})),
              (std::vector<std::string>{"d"}));
    ASSERT_NE(DBHelper::GetDBRelicByNamecode(std::string("c")), nullptr);
    EXPECT_EQ(DBHelper::GetDBRelicByNamecode(std::string("c"))->id, 3);
    EXPECT_EQ(DBHelper::GetDBRelicByNamecode(std::string("zz")), nullptr);
}

TEST_F(RelicUtilsTest, TheRelicDotFallsBackToAnEnhanceWhenTheSearchIsTooDear) {
    RecordList<DBRelic> rows;
    for (const auto& row : DBHelper::GetListDBRelic())
        rows.push_back(std::make_shared<DBRelic>(*row));
    rows[0]->unlock_cost = RelicUnlockCostData{};
    rows[0]->unlock_cost->cost = "50";
    rows[1]->unlock_cost = RelicUnlockCostData{};
    rows[1]->unlock_cost->cost = "80";
    DBHelper::SaveConfigs(rows);
    auto gameData = makeGuest();
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Relic);
    gameData->data->SetRelicLevel("owl", 1);  // next search: 80, one level: 5
    struct Case {
        double material;
        // 80 covers both, 10 pays only for the enhance at 5, and 4 pays for neither. The first
        // row's price of 50 plays no part, because one relic is already owned.
        bool search, enhance, dot;
    } cases[] = {
        {80, true, true, true},
        {10, false, true, true},
        {4, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        gameData->data->relic_material = c.material;
        EXPECT_EQ(RelicUtils::CanSummonRelic(), c.search);
        EXPECT_EQ(RelicUtils::CanEnhanceAnyRelic(), c.enhance);
        EXPECT_EQ(RelicUtils::ShouldShowNotiRelic(), c.dot);
    }
}

using RelicUtilsNoPlayerTest = gamerules::GameRulesTest;

TEST_F(RelicUtilsNoPlayerTest, WithoutGameDataTheRelicDotIsFalse) {
    // The plain fixture makes no guest, so there is no player record. ASSERT stops the test here
    // if one exists, since the next check would then say nothing about its absence.
    ASSERT_EQ(DBHelper::GetGameData(), nullptr);
    EXPECT_FALSE(RelicUtils::ShouldShowNotiRelic());
}

}  // namespace
