// Covers the graveyard floor record: generation over many seeds (the items of a floor, the scripted floor 1,
// the double-grave roll from floor 2), the worth of a cell with the research's soul bonus, the cell edits,
// Clone, and a floor kept through the database file.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/random/Random.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/CastleRecords.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroTestSupport.h"
#include "game/server/GameConfigManager.h"

namespace {

using FloorItem = CastleGraveyardItemType;

// Tallies the cells by type. A type that is absent has no entry, but reading it with the index
// operator adds one with 0, so callers keep the result in a map they can change.
std::map<FloorItem, int> countFloorItems(const CastleGraveyardData& floor) {
    std::map<FloorItem, int> counts;
    for (const auto& cell : *floor.board_data)
        ++counts[cell->type()];
    return counts;
}

// Gives each test a guest's game data and puts the double-grave chance back afterwards.
class GraveyardFloorTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        gameData = makeGuest();
        // The chance is a static value shared by the whole test program, and one test overwrites
        // it. It is kept here so that TearDown can restore it for the tests that follow.
        savedChance = GameConfigManager::CF_GRAVEYARD_DOUBLE_GRAVE_CHANCE;
    }
    void TearDown() override {
        GameConfigManager::CF_GRAVEYARD_DOUBLE_GRAVE_CHANCE = savedChance;
        HeroTest::TearDown();
    }

    // The running hero's research gives this soul bonus.
    void researchSoulBonus(float bonus) {
        // The table is emptied first, so a second call replaces the bonus instead of adding to it.
        DBHelper::SaveConfigs(RecordList<DBResearch>{});
        auto row = std::make_shared<DBResearch>();
        row->id = 1;
        row->type = "SoulBox";
        row->boost = "SoulObtain";
        row->level = 1;
        // The bonus is a fraction: 0.25 makes a soul pile worth 1.25 times its base count.
        row->value = bonus;
        DBHelper::SaveConfigs(RecordList<DBResearch>{row});
        // The stat model is rebuilt after the row is stored, because it has to pick up the new
        // value. The research level set below then matches the row's level 1.
        stats().InitMainStatModel();
        stats().LoadStatConfig();
        gameData->data->SetResearchLevel("SoulBox", 1);
    }

    std::shared_ptr<DBGameData> gameData;
    float savedChance = 0;
};

TEST_F(GraveyardFloorTest, EveryFloorHoldsTheSpecialsOnceShovelsAndGraves) {
    // Both sets collect over all the seeds, since a single floor cannot show the whole range of
    // outcomes.
    std::set<int> shovelCounts;
    std::set<FloorItem> doubled;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // Seeding once per round makes a failure repeatable from the seed in the trace. The three
        // floors of a round draw from the same stream one after another.
        engine::random().reseed(seed);
        // Floor 1 follows its script, floor 2 is the first with double graves, and 7 stands for
        // the deeper ones.
        for (int32_t level : {1, 2, 7}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " floor " << level);
            const auto floor = CastleGraveyardUtils::GetNewGraveyardData(level);
            ASSERT_EQ(floor->level, level);
            ASSERT_EQ(floor->width, 6);
            ASSERT_EQ(floor->height, 6);
            ASSERT_EQ(floor->board_data->size(), 36u);
            auto counts = countFloorItems(*floor);
            // These ten types appear exactly once, which leaves 36 - 10 = 26 cells for shovels and
            // plain graves.
            for (FloorItem once : {FloorItem::Sword, FloorItem::TNT, FloorItem::Soul1, FloorItem::Soul2,
                                   FloorItem::Soul3, FloorItem::Ruby1, FloorItem::Ruby2,
                                   FloorItem::HeroMaterial, FloorItem::Gate, FloorItem::Enemy})
                EXPECT_EQ(counts[once], 1) << EnumToString(once);
            EXPECT_GE(counts[FloorItem::Shovel], 1);
            EXPECT_LE(counts[FloorItem::Shovel], 3);
            // Graves fill whatever the shovels leave: with 3 shovels there are 23 graves, with 1
            // there are 25.
            EXPECT_EQ(counts[FloorItem::Grave], 26 - counts[FloorItem::Shovel]);
            EXPECT_EQ(counts[FloorItem::None], 0);
            shovelCounts.insert(counts[FloorItem::Shovel]);

            for (const auto& cell : *floor->board_data) {
                EXPECT_FALSE(cell->is_dig);
                // Durability is the number of hits a covered cell takes, so a double grave starts
                // at 2. The two fields must agree from the start.
                EXPECT_EQ(cell->durable, cell->is_double_grave ? 2 : 1);
                if (cell->is_double_grave) doubled.insert(cell->type());
            }
            // The checks below hold for the scripted first floor alone.
            if (level != 1) continue;
            const auto& board = *floor->board_data;
            EXPECT_EQ(board[0]->type(), FloorItem::Soul1);
            EXPECT_EQ(board[3]->type(), FloorItem::Sword);
            EXPECT_EQ(board[4]->type(), FloorItem::Enemy);
            // Cells 1 and 2 are still random, but three types are kept out of them. The enemy and
            // the sword have their fixed places at 4 and 3.
            for (int early : {1, 2})
                for (FloorItem refused : {FloorItem::Enemy, FloorItem::HeroMaterial, FloorItem::Sword})
                    EXPECT_NE(board[early]->type(), refused);
            for (const auto& cell : board)
                EXPECT_FALSE(cell->is_double_grave) << "floor 1 has no double grave";
        }
    }
    // Over 600 floors each of the three shovel counts has to turn up, so a generator stuck on one
    // count would fail even though it stays within the limits.
    EXPECT_EQ(shovelCounts, (std::set<int>{1, 2, 3}));
    // From floor 2 at the default chance any item can be a double grave, the gate and the monster too.
    for (FloorItem item : {FloorItem::Gate, FloorItem::Enemy, FloorItem::Grave, FloorItem::Soul3})
        EXPECT_TRUE(doubled.count(item)) << EnumToString(item);
}

TEST_F(GraveyardFloorTest, TheDoubleGraveChanceDecidesFromFloorTwo) {
    engine::random().reseed(11);
    // Sets the chance and counts the double graves of a fresh floor 3. The chance stays changed
    // after the call, until the next assignment or TearDown.
    const auto deeperFloor = [](float chance) {
        GameConfigManager::CF_GRAVEYARD_DOUBLE_GRAVE_CHANCE = chance;
        int doubles = 0;
        const auto floor = CastleGraveyardUtils::GetNewGraveyardData(3);
        for (const auto& cell : *floor->board_data)
            doubles += cell->is_double_grave ? 1 : 0;
        return doubles;
    };
    // At a chance of 1 the whole board must be double, including a cell that rolls exactly 1.
    EXPECT_EQ(deeperFloor(1.0f), 36) << "a roll of 1 is still a double grave";
    // A negative chance is used for the floor without doubles, because a roll that equals the
    // chance still counts and 0 could be rolled.
    EXPECT_EQ(deeperFloor(-0.1f), 0);
    GameConfigManager::CF_GRAVEYARD_DOUBLE_GRAVE_CHANCE = 1.0f;
    // Even a certain roll is ignored on floor 1.
    const auto firstFloor = CastleGraveyardUtils::GetNewGraveyardData(1);
    for (const auto& cell : *firstFloor->board_data)
        EXPECT_FALSE(cell->is_double_grave);

    // The same seed gives the same floor.
    engine::random().reseed(5);
    // Both floors are made straight after seeding with 5. Anything else drawn from the shared
    // generator in between would shift the second one.
    const auto first = CastleGraveyardUtils::GetNewGraveyardData(2);
    engine::random().reseed(5);
    const auto again = CastleGraveyardUtils::GetNewGraveyardData(2);
    for (size_t i = 0; i < 36; ++i)
        EXPECT_EQ((*first->board_data)[i]->type(), (*again->board_data)[i]->type());
}

TEST_F(GraveyardFloorTest, ACellsWorthIsFixedWhenItIsMade) {
    // A cell type and the count it is worth when no research or configuration changes it.
    struct Case {
        FloorItem type;
        int32_t count;
    } defaults[] = {
        {FloorItem::Soul1, 30}, {FloorItem::Soul2, 100}, {FloorItem::Soul3, 300},
        {FloorItem::Ruby1, 50}, {FloorItem::Ruby2, 200}, {FloorItem::Sword, 1},
        {FloorItem::Shovel, 1}, {FloorItem::TNT, 1},     {FloorItem::HeroMaterial, 1},
        {FloorItem::Gate, 1},   {FloorItem::Grave, 1},   {FloorItem::Enemy, 1},
        {FloorItem::None, 1},
    };
    for (const Case& c : defaults) {
        SCOPED_TRACE(EnumToString(c.type));
        // The static function and the constructor must agree, because the constructor is what
        // stores the count in a cell.
        EXPECT_EQ(CastleGraveyardItemData::GetRewardCount(c.type), c.count);
        const CastleGraveyardItemData cell(c.type, true, false);
        EXPECT_EQ(cell.reward_count, c.count);
        // The two flags go in as dug, then double grave. A cell made already dug still has its
        // durability of 1.
        EXPECT_TRUE(cell.is_dig);
        EXPECT_EQ(cell.durable, 1);
    }
    const CastleGraveyardItemData doubleGrave(FloorItem::Grave, false, true);
    EXPECT_EQ(doubleGrave.durable, 2);
    EXPECT_TRUE(doubleGrave.is_double_grave);

    // From here on a soul pile is worth a quarter more.
    researchSoulBonus(0.25f);
    const CastleGraveyardItemData small(FloorItem::Soul1, false, false);
    // 30 x 1.25 is 37.5, and the fraction is dropped, not rounded up. The piles of 100 and 300
    // come out even at 125 and 375.
    EXPECT_EQ(small.reward_count, 37);
    EXPECT_EQ(CastleGraveyardItemData(FloorItem::Soul2, false, false).reward_count, 125);
    EXPECT_EQ(CastleGraveyardItemData(FloorItem::Soul3, false, false).reward_count, 375);
    EXPECT_EQ(CastleGraveyardItemData(FloorItem::Ruby1, false, false).reward_count, 50)
        << "no bonus on rubies";

    // A configured count counts; a later change of the bonus leaves a made cell as it is.
    setConfig({{"graveyard_reward_soul1", "40"}, {"graveyard_reward_ruby2", "many"}});
    // The bonus applies to the configured base: 40 x 1.25 = 50.
    EXPECT_EQ(CastleGraveyardItemData(FloorItem::Soul1, false, false).reward_count, 50);
    // The configured text is not a number, so the default of 200 stands.
    EXPECT_EQ(CastleGraveyardItemData(FloorItem::Ruby2, false, false).reward_count, 200);
    // The bonus becomes 1.0 in place of 0.25, so the configured 40 doubles to 80. Had the two
    // added up, the result would be 90.
    researchSoulBonus(1.0f);
    // The count was stored when the cell was made, so a floor in progress keeps its worth when
    // research moves on.
    EXPECT_EQ(small.reward_count, 37);
    EXPECT_EQ(CastleGraveyardItemData(FloorItem::Soul1, false, false).reward_count, 80);
}

TEST_F(GraveyardFloorTest, CellEditsCloneAndTheSavedFloor) {
    CastleGraveyardData fresh;
    EXPECT_EQ(fresh.width, 6);
    EXPECT_EQ(fresh.height, 6);
    EXPECT_EQ(fresh.level, 1);
    ASSERT_TRUE(fresh.board_data);
    EXPECT_TRUE(fresh.board_data->empty());
    // The board is still empty, so index 0 already lies outside it and the call must return
    // without touching anything.
    fresh.UpdateBoardData(0, CastleGraveyardItemData(FloorItem::Grave, true, false));  // no cell: nothing

    engine::random().reseed(3);
    auto floor = CastleGraveyardUtils::GetNewGraveyardData(4);
    auto& cell = *(*floor->board_data)[5];
    // Copied before the edit, so there is an untouched value to compare with.
    const int32_t type = cell.reward_type;
    CastleGraveyardItemData dug(FloorItem::Soul3, true, true);
    // The edit differs from a covered cell in durability as well as in the dug flag, which lets
    // the checks below show that just the flag is taken over.
    dug.durable = 0;
    floor->UpdateBoardData(5, dug);
    // The reference was taken before the update, so this also shows that the cell is changed in
    // place and not swapped for a new object.
    EXPECT_TRUE(cell.is_dig);
    EXPECT_EQ(cell.reward_type, type) << "only is_dig is copied";
    EXPECT_EQ(cell.durable, cell.is_double_grave ? 2 : 1);
    // A full board ends at index 35. The first index past it, one far beyond and a negative one
    // must all be ignored, and Cell answers null for them.
    for (int32_t off : {36, 100, -1})
        floor->UpdateBoardData(off, dug);
    EXPECT_EQ(floor->Cell(36), nullptr);
    EXPECT_EQ(floor->Cell(-1), nullptr);

    const auto clone = CastleGraveyardData::Clone(*floor);
    // The source is floor 4, but the clone reports level 1: the level is not carried over.
    EXPECT_EQ(clone->level, 1);
    EXPECT_EQ(clone->width, 6);
    EXPECT_EQ(clone->height, 6);
    ASSERT_EQ(clone->board_data->size(), 36u);
    EXPECT_EQ((*clone->board_data)[7], (*floor->board_data)[7]) << "the same cell, not a copy";
    (*clone->board_data)[7]->is_dig = true;
    // The board list is new but its cells are shared, so digging through the clone digs the
    // original too. Code that needs an independent floor has to copy the cells itself.
    EXPECT_TRUE((*floor->board_data)[7]->is_dig);

    // The floor reaches the file with the game data and reads back cell by cell.
    gameData->data->graveyard_data = floor;
    // The save is forced out and the database opened again, so the floor below is read from the
    // file and not from the objects still in memory.
    DBHelper::SaveGameData(gameData, false);
    DBHelper::ForceSaveGameData();
    openDatabase();
    const auto reread = DBHelper::GetGameData()->data->graveyard_data;
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->level, 4);
    ASSERT_EQ(reread->board_data->size(), 36u);
    // Cells 5 and 7 were dug above, so the comparison covers dug and covered cells alike, along
    // with each cell's stored count and durability.
    for (size_t i = 0; i < 36; ++i) {
        const auto& a = *(*floor->board_data)[i];
        const auto& b = *(*reread->board_data)[i];
        EXPECT_EQ(a.reward_type, b.reward_type);
        EXPECT_EQ(a.reward_count, b.reward_count);
        EXPECT_EQ(a.durable, b.durable);
        EXPECT_EQ(a.is_double_grave, b.is_double_grave);
        EXPECT_EQ(a.is_dig, b.is_dig);
    }
}

}  // namespace
