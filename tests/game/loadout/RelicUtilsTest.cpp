// Covers relic models: the built-in and configured relic formulas by level and class, the player's level
// standing in for level 0, a relic without a row, the progress record's sum of owned relic effects, and the
// relic red dot (a summon or an enhance the material covers).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/RelicUtils.h"
#include "game/player/GameFeaturesUtils.h"

namespace {

class RelicUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        RelicUtils::ResetFormulas();
        RecordList<DBRelic> list;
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

double lowAtk(int level, int relicClass) {
    return (0.44013 + 0.02216428 * (level - 1)) * std::pow(1.5, relicClass);
}

TEST_F(RelicUtilsTest, BuiltInFormulasByLevelAndClass) {
    struct Case {
        const char* namecode;
        int32_t level;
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

    const RelicModel none = RelicUtils::GetRelicModel("ghost", 5);
    EXPECT_FALSE(none.namecode);
    EXPECT_EQ(none.level, 0);
    EXPECT_EQ(none.ATK, 0);
    EXPECT_EQ(none.HP, 0);
    EXPECT_FALSE(none.fnATK);
}

TEST_F(RelicUtilsTest, ConfiguredFormulasAreReadOncePerRun) {
    setConfig({{"fn_relic_atk_stat_0", "level * 0.01 + relic_class"}, {"fn_relic_atk_stat_2", "broken("}});
    EXPECT_NEAR(RelicUtils::GetRelicModel("cup", 5).ATK, 2.05, 1e-12);
    EXPECT_NEAR(RelicUtils::GetRelicModel("owl", 100).ATK, 180, 1e-9);  // a broken text: the built-in one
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
    const double expected = lowAtk(3, 0) + 180 * std::pow(1.022077105, 20) * 1.07 * 1.07;
    EXPECT_NEAR(data.GetSumRelicOwnedEffect(), expected, 1e-9);
}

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
    for (const auto& row : DBHelper::GetListDBRelic())
        rows.push_back(std::make_shared<DBRelic>(*row));
    rows[0]->unlock_cost = RelicUnlockCostData{};
    rows[0]->unlock_cost->cost = "50";  // the first summon
    DBHelper::SaveConfigs(rows);
    auto gameData = makeGuest();
    GameFeaturesUtils::SetUnlockFeature(GameFeature::Relic);
    gameData->data->relic_material = 49;
    EXPECT_FALSE(RelicUtils::ShouldShowNotiRelic());
    gameData->data->relic_material = 50;
    EXPECT_TRUE(RelicUtils::ShouldShowNotiRelic());
}

using RelicUtilsNoPlayerTest = gamerules::GameRulesTest;

TEST_F(RelicUtilsNoPlayerTest, WithoutGameDataTheRelicDotIsFalse) {
    ASSERT_EQ(DBHelper::GetGameData(), nullptr);
    EXPECT_FALSE(RelicUtils::ShouldShowNotiRelic());
}

}  // namespace
