// Covers the mission accessors: rows by act, by mission id and by act and number over the shipped rows and
// hand-made ones, and the story room models made from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/battle/session/DBHelperMissions.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BattleTables.h"
#include "game/modes/RoomModel.h"
#include "support/TestFolders.h"

namespace {

// Each test fills the DBMissionConfig table, either from the JSON asset or with rows built by
// row(), and then reaches the same missions through several DBHelper accessors. Lists are checked
// index by index, so table order is part of the contract. A lookup without a match must give a
// null pointer, and an act without missions an empty list.
class DBHelperMissionsTest : public gamerules::GameRulesTest {
protected:
    static void saveShippedRows() {
        // Built from the VEXBOLT_SOURCE_DIR macro rather than from the folder the test is started
        // in.
        const auto file =
            std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / "db" / "DBMissionConfig.json";
        std::ifstream in(file);
        // The extra parentheses keep this from being parsed as a function declaration. A file that
        // cannot be opened gives an empty text here, not an error.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        RecordList<DBMissionConfig> rows;
        JsonForm::ReadTextInto(text, rows);
        DBHelper::SaveConfigs(rows);
    }
    static std::shared_ptr<DBMissionConfig> row(int32_t id, int32_t act, int32_t missionId, int32_t number) {
        auto made = std::make_shared<DBMissionConfig>();
        made->id = id;
        made->act_ref_id = act;
        made->missionId = missionId;
        made->number = number;
        return made;
    }
};

TEST_F(DBHelperMissionsTest, TheShippedActOneMissionsBecomeStoryRoomsInTableOrder) {
    saveShippedRows();
    const auto rows = DBHelper::GetListMissionConfigForAct(1);
    ASSERT_EQ(rows.size(), 10u);
    const auto models = DBHelper::GetListMissionModelForActId(1);
    ASSERT_EQ(models.size(), 10u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Ids run from 101 to 110 in table order, so index 6 holds mission 107, the one looked up
        // below.
        EXPECT_EQ(rows[i]->missionId, 101 + static_cast<int32_t>(i));
        EXPECT_EQ(models[i]->m_WorldID, 1);
        EXPECT_EQ(models[i]->m_Level, rows[i]->number);
        EXPECT_EQ(models[i]->m_GameMode, GameMode::StoryMode);
    }

    const auto seventh = DBHelper::GetMissionConfigById(107);
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->number, 7);
    const auto model = DBHelper::GetMissionModelById(107);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->m_WorldID, 1);
    EXPECT_EQ(model->m_Level, 7);
    const auto byNumber = DBHelper::GetMissionConfigByActAndNum(1, 10);
    ASSERT_TRUE(byNumber);
    EXPECT_EQ(byNumber->missionId, 110);

    // Each of these keys misses narrowly: 111 and number 11 lie one past the last mission of act
    // 1.
    EXPECT_EQ(DBHelper::GetMissionConfigById(111), nullptr);
    EXPECT_EQ(DBHelper::GetMissionModelById(111), nullptr);
    EXPECT_EQ(DBHelper::GetMissionConfigByActAndNum(2, 1), nullptr);
    EXPECT_EQ(DBHelper::GetMissionConfigByActAndNum(1, 11), nullptr);
    EXPECT_EQ(DBHelper::GetMissionModelFromMissionConfig(nullptr), nullptr);
}

TEST_F(DBHelperMissionsTest, EmptyActsWorldZeroAndDuplicateMissionIds) {
    // Mission 201 appears in rows 1 and 3, and rows 3 and 4 share act 2 and number 2, so both
    // kinds of lookup meet a duplicate. Row 2 has act 0 for the world limit.
    DBHelper::SaveConfigs(RecordList<DBMissionConfig>{row(1, 2, 201, 1), row(2, 0, 5, 3), row(3, 2, 201, 2),
                                                      row(4, 2, 203, 2), row(5, 1, 101, 1)});
    EXPECT_TRUE(DBHelper::GetListMissionConfigForAct(3).empty());
    EXPECT_TRUE(DBHelper::GetListMissionModelForActId(3).empty());

    const auto worldZero = DBHelper::GetMissionModelById(5);
    ASSERT_TRUE(worldZero);
    EXPECT_EQ(worldZero->m_WorldID, 1) << "a world below 1 becomes 1";
    EXPECT_EQ(worldZero->m_Level, 3);

    const auto first = DBHelper::GetMissionConfigById(201);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 1) << "the first row in table order";
    const auto byNumber = DBHelper::GetMissionConfigByActAndNum(2, 2);
    ASSERT_TRUE(byNumber);
    // Rows 3 and 4 both match; the earlier one wins here too.
    EXPECT_EQ(byNumber->id, 3);

    const auto act = DBHelper::GetListMissionConfigForAct(2);
    ASSERT_EQ(act.size(), 3u);
    EXPECT_EQ(act[0]->id, 1);
    EXPECT_EQ(act[1]->id, 3);
    EXPECT_EQ(act[2]->id, 4);
    const auto models = DBHelper::GetListMissionModelForActId(2);
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[1]->m_Level, 2);
    // models keeps the first set alive, so an address cannot be reused and unequal pointers prove
    // a new object.
    EXPECT_NE(models[1], DBHelper::GetListMissionModelForActId(2)[1]) << "every call builds new models";
}

}  // namespace
