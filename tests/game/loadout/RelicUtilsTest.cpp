// Covers relic models: the built-in and configured relic formulas by level and class, the player's level
// standing in for level 0, a relic without a row, and the progress record's sum of owned relic effects.
#include <gtest/gtest.h>

#include <cmath>

#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/RelicUtils.h"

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

}  // namespace
