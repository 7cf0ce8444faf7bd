// Covers the challenge dungeon's lookups, the lobby's bonus ladder, the prize rarity and the gloves built
// from bonuses or from a gloves view model.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperPlayerGloves.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/SideModeTables.h"
#include "game/gear/GlovesModel.h"
#include "game/modes/dungeons/ChallengeBalrogUtils.h"
#include "game/modes/dungeons/DungeonHelper.h"

namespace {

// The bonus text goes in unchecked, so the ladder cases can also feed texts the counting must
// ignore, such as "increaselevel" or an empty string.
std::shared_ptr<DBChallengeBalrogBonus> balrogBonusRow(int32_t id, int32_t level, const char* bonus) {
    auto row = std::make_shared<DBChallengeBalrogBonus>();
    row->id = id;
    row->level = level;
    row->bonus = bonus;
    return row;
}

std::shared_ptr<DBGloves> balrogGlovesKind(int32_t id, const char* code, int32_t rarity) {
    auto kind = std::make_shared<DBGloves>();
    kind->id = id;
    kind->namecode = code;
    kind->rarity = rarity;
    return kind;
}

// Each test starts with the guest "balrog-player", two challenge rows and one boost row. The bonus
// and gloves tables are left to the tests that need them, and the prize rarity test relies on
// starting with no gloves kinds.
class ChallengeBalrogUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest("balrog-player");
        auto level = std::make_shared<DBChallengeBalrog>();
        level->id = 1;
        level->level = 7;
        level->atk_scale = "2A";
        level->hp_scale = "500";
        // Copying the first row keeps level 7, so the two rows differ only in id and attack scale.
        // A lookup that took the last match would return id 2 and an attack of 9 instead of 2000.
        auto second = std::make_shared<DBChallengeBalrog>(*level);
        second->id = 2;
        second->atk_scale = "9";
        DBHelper::SaveConfigs(RecordList<DBChallengeBalrog>{level, second});
        auto boost = std::make_shared<DBChallengeBalrogBoost>();
        boost->id = 1;
        boost->namecode = "grade_increase_1";
        boost->stat = "GradeIncrease";
        boost->fn_value = "1";
        DBHelper::SaveConfigs(RecordList<DBChallengeBalrogBoost>{boost});
    }
};

TEST_F(ChallengeBalrogUtilsTest, LookupsTakeTheFirstExactMatch) {
    EXPECT_EQ(DBHelper::GetListDBChallengeBalrog().size(), 2u);
    const auto row = DBHelper::GetDBChallengeBalrogByLevel(7);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id, 1);
    EXPECT_FALSE(DBHelper::GetDBChallengeBalrogByLevel(8));
    const auto model = DBHelper::GetChallengeBalrogModel(7);
    ASSERT_TRUE(model);
    // The letter A multiplies by a thousand, so "2A" reads as 2 x 1000 = 2000, while the plain
    // "500" stays 500.
    EXPECT_DOUBLE_EQ(model->atk, 2000);
    EXPECT_DOUBLE_EQ(model->hp, 500);

    ASSERT_TRUE(DBHelper::GetDBChallengeBalrogBoostByNamecode("grade_increase_1"));
    // The match is case-sensitive, and an empty namecode finds nothing rather than the first row.
    EXPECT_FALSE(DBHelper::GetDBChallengeBalrogBoostByNamecode("Grade_Increase_1"));
    EXPECT_FALSE(DBHelper::GetDBChallengeBalrogBoostByNamecode(""));
    EXPECT_EQ(DBHelper::GetListDBChallengeBalrogBoost().size(), 1u);
}

// Each expected step holds its row's text and level, then the running counts of level rows and
// grade rows up to and including that row. In the first case the third row is the second
// "IncreaseLevel" after one "IncreaseGrade", which gives 2 and 1. A row with another text still
// yields a step but leaves both counts as they were.
TEST_F(ChallengeBalrogUtilsTest, TheLadderCountsLevelAndGradeRowsUpToEachStep) {
    using M = ChallengeBalrogBonusModel;
    struct Case {
        const char* name;
        RecordList<DBChallengeBalrogBonus> rows;
        std::vector<M> ladder;
    } cases[] = {
        {"three steps",
         {balrogBonusRow(1, 1, "IncreaseLevel"), balrogBonusRow(2, 3, "IncreaseGrade"),
          balrogBonusRow(3, 5, "IncreaseLevel")},
         {M{"IncreaseLevel", 1, 1, 0}, M{"IncreaseGrade", 3, 1, 1}, M{"IncreaseLevel", 5, 2, 1}}},
        {"two grades at one count",
         {balrogBonusRow(1, 2, "IncreaseGrade"), balrogBonusRow(2, 2, "IncreaseGrade")},
         {M{"IncreaseGrade", 2, 0, 1}, M{"IncreaseGrade", 2, 0, 2}}},
        {"other texts keep the counts",
         {balrogBonusRow(1, 1, "increaselevel"), balrogBonusRow(2, 2, "IncreaseLevel"),
          balrogBonusRow(3, 4, "")},
         {M{"increaselevel", 1, 0, 0}, M{"IncreaseLevel", 2, 1, 0}, M{"", 4, 1, 0}}},
        {"no rows", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChallengeBalrogUtils::GetListBonusModel(c.rows), c.ladder) << c.name;
        // Each save has to replace the rows of the case before it. The last case depends on this
        // most, since saving an empty list must leave an empty ladder.
        DBHelper::SaveConfigs(c.rows);
        EXPECT_EQ(ChallengeBalrogUtils::GetListBonusModel(), c.ladder) << c.name << " (from the table)";
    }
}

TEST_F(ChallengeBalrogUtilsTest, PrizeRarityFallsToTheHighestRarityWithAKind) {
    // These two checks must run before any gloves kind is saved. With no kinds there is nothing to
    // fall to, so grade 3 stays 3 and grade 9 is cut to the top of the range, 6.
    EXPECT_EQ(ChallengeBalrogUtils::PrizeRarity(3), 3) << "no kinds at all: the grade held to the range";
    EXPECT_EQ(ChallengeBalrogUtils::PrizeRarity(9), 6);
    // Kinds at rarities 0, 2 and 5 leave gaps at 1, 3, 4 and 6, which the cases below probe.
    DBHelper::SaveConfigs(RecordList<DBGloves>{balrogGlovesKind(1, "gloves_a", 0),
                                               balrogGlovesKind(2, "gloves_b", 2),
                                               balrogGlovesKind(3, "gloves_c", 5)});
    // Grade 4 has no kind at 4 or 3 and so gives 2, grade 9 gives 5, and a negative grade ends at
    // 0.
    struct Case {
        int32_t grade, rarity;
    } cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 2}, {4, 2}, {5, 5}, {6, 5}, {9, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(ChallengeBalrogUtils::PrizeRarity(c.grade), c.rarity) << "grade " << c.grade;
}

TEST_F(ChallengeBalrogUtilsTest, NewGlovesAreUnsavedWithTheirOwnUids) {
    DBHelper::SaveConfigs(
        RecordList<DBGloves>{balrogGlovesKind(1, "gloves_a", 2), balrogGlovesKind(2, "gloves_b", 2)});
    GloveBonusModel atk;
    atk.stat = "ATK";
    atk.value = 12;
    GloveBonusModel hp;
    hp.stat = "HP";
    hp.value = 4.5;
    // A fixed seed makes draws from the engine's generator repeat on every run, so the later check
    // on the kinds does not hang on luck.
    engine::random().reseed(5);
    std::set<std::string> uids, kinds;
    // Many rounds are needed because one pair of gloves shows neither a repeated uid nor whether
    // both kinds of rarity 2 can be picked.
    for (int32_t i = 0; i < 200; ++i) {
        const auto made = ChallengeBalrogUtils::CreatePlayerGloves(14, 2, {atk, hp});
        ASSERT_TRUE(made);
        EXPECT_EQ(made->level, 14);
        EXPECT_EQ(made->rarity, 2);
        EXPECT_EQ(made->enhance_level, 0);
        EXPECT_EQ(made->playerUid, "balrog-player");
        ASSERT_TRUE(made->bonus_stat);
        EXPECT_EQ(*made->bonus_stat, (std::vector<DBPlayerGloves::BonusStat>{{"ATK", 12.0}, {"HP", 4.5}}));
        // A missing uid becomes an empty string here, so the size check fails with a message
        // instead of the test throwing.
        EXPECT_EQ(made->uid.value_or("").size(), 36u);
        uids.insert(made->uid.value_or(""));
        kinds.insert(made->name_code.value_or(""));
    }
    // The set drops duplicates, so 200 entries after 200 rounds means no uid came up twice.
    EXPECT_EQ(uids.size(), 200u);
    EXPECT_EQ(kinds, (std::set<std::string>{"gloves_a", "gloves_b"}));
    // Unlike PrizeRarity, creation does not fall to a lower rarity: only rarity 2 has kinds, so
    // asking for 4 gives null. A caller that wants the fallback has to apply PrizeRarity first.
    EXPECT_FALSE(ChallengeBalrogUtils::CreatePlayerGloves(3, 4, {atk})) << "no kind of that rarity";
    // Creation only builds the record, so keeping the gloves takes a separate save.
    EXPECT_FALSE(DBHelper::GetDBPlayerGlovesByUid(*uids.begin())) << "nothing is stored";

    GlovesModel view;
    view.m_Namecode = "gloves_b";
    view.m_Level = 9;
    view.m_Rarity = ItemRarity::Epic;
    view.m_ListBonus = {{HeroMainStat::CritDmg, 3.0}, {HeroMainStat::ATK, 1.5}};
    // The view carries a uid of its own so the test can prove that the copy gets a fresh one,
    // while kind, level, rarity and bonuses carry over.
    view.uid = "old-uid";
    const auto copy = ChallengeBalrogUtils::CreatePlayerGlovesFromModel(view);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->uid, "old-uid");
    EXPECT_EQ(copy->uid.value_or("").size(), 36u);
    EXPECT_EQ(copy->playerUid, "balrog-player");
    EXPECT_EQ(copy->name_code, "gloves_b");
    EXPECT_EQ(copy->level, 9);
    EXPECT_EQ(copy->rarity, 3);
    // Stats turn from enum values into their names, and the bonuses keep the view's order, with
    // CritDmg still ahead of ATK.
    EXPECT_EQ(*copy->bonus_stat, (std::vector<DBPlayerGloves::BonusStat>{{"CritDmg", 3.0}, {"ATK", 1.5}}));
}

}  // namespace
