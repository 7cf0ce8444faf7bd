// Covers the story chapters over a small room fixture: room texts, next and previous chapter, the tried and
// best positions, chapter indexes, event-world rooms, the chapter tracking text and the boss weakening.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/StoryChapters.h"
#include "game/core/Constants.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/RoomModel.h"

namespace {

// Writes small room files into the package folder and database rows from JSON text, then checks
// what the chapter functions make of them. Which chapters exist is decided by the room files
// alone, so the set written in the set-up determines each expected next and previous chapter.
// Progress and boss weakening are read back through a save and a reopened database. The remaining
// tests cover cached configuration rates, increases applied to cached room rows, and the limits on
// where a room text may be read or written.
template <class T>
std::shared_ptr<T> chapterRow(const char* json) {
    auto record = std::make_shared<T>();
    JsonForm::ReadTextInto(json, *record);
    return record;
}

struct Pos {
    int32_t world, level, chapter;
    bool operator==(const Pos&) const = default;
};

// The record must not be null, since it is read without a check.
Pos pos(const std::shared_ptr<StoryModeChapterData>& data) {
    return {data->world_id, data->level, data->chapter};
}

// It stands in the namespace of Pos so that GoogleTest finds it and prints a failed position as,
// for example, 1_2_3 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Pos& p) {
    return out << p.world << "_" << p.level << "_" << p.chapter;
}

class StoryChaptersTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        makeGuest();
        // World 1: level 1 has chapters 1-3, level 2 all ten, level 10 only chapter 10; world 2: level 1 has
        // chapters 1-2 (the second as a .txt), level 2 chapter 1; world 3: chapter 1 and an empty 3_1_2.
        for (int c = 1; c <= 3; ++c)
            room("1_1_" + std::to_string(c));
        for (int c = 1; c <= 10; ++c)
            room("1_2_" + std::to_string(c));
        room("1_10_10");
        room("2_1_1");
        room("2_1_2", ".txt");
        room("2_2_1");
        room("3_1_1");
        room("3_1_2", ".json", "");
    }

    // An empty `text` still creates the file, which is how a room that exists but has no content
    // is made. The temporary stream closes at the end of its statement, so the file is complete
    // when the call returns.
    void room(const std::string& id, const char* extension = ".json", const std::string& text = "{}") {
        const auto file = engine::folders().packageDir / "Data/RoomModel/StoryMode" / (id + extension);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Saving and then reopening the database before the read means that a value which was changed
    // in memory but never saved would be noticed.
    std::shared_ptr<DBUserProperty> stored() {
        DBHelper::ForceSaveGameData();
        openDatabase();
        return DBHelper::GetGameData()->data;
    }
};

TEST_F(StoryChaptersTest, RoomTexts) {
    room("goldrush", ".json", R"({"m_RoomId":"goldrush"})");
    // The helper writes to the StoryMode folder only, so the file is created there and then moved
    // to the folder of the other mode.
    const auto goldRush = engine::folders().packageDir / "Data/RoomModel/GoldRush/goldrush.json";
    std::filesystem::create_directories(goldRush.parent_path());
    std::filesystem::rename(engine::folders().packageDir / "Data/RoomModel/StoryMode/goldrush.json",
                            goldRush);

    EXPECT_EQ(DBHelper::LoadRoomModelData("1_1_1", GameMode::StoryMode), "{}");
    EXPECT_EQ(DBHelper::LoadRoomModelData("goldrush", GameMode::GoldRush), R"({"m_RoomId":"goldrush"})");
    // Seen from the GoldRush folder, "../StoryMode/1_1_1" leads to a room that does exist. The
    // empty answer therefore shows that such a name is refused, not that its file was missing.
    for (const char* missing : {"9_9_9", "", "../StoryMode/1_1_1", "..", "StoryMode/1_1_1"})
        EXPECT_EQ(DBHelper::LoadRoomModelData(missing, GameMode::GoldRush), "") << missing;
    // The id exists for story mode, but there is no falling back from one mode's folder to
    // another.
    EXPECT_EQ(DBHelper::LoadRoomModelData("1_1_1", GameMode::BossRaid), "");
}

TEST_F(StoryChaptersTest, ChapterOrder) {
    struct Case {
        Pos from, next, prev;
    } cases[] = {
        {{1, 1, 1}, {1, 1, 2}, {1, 1, 1}},    // the previous of 1-1-1 is itself
        {{1, 1, 3}, {1, 2, 1}, {1, 1, 2}},    // next level after the level's last chapter
        {{1, 2, 1}, {1, 2, 2}, {1, 2, 1}},    // level 1 has fewer than ten chapters, no 0-10-10: itself
        {{1, 2, 10}, {2, 1, 1}, {1, 2, 9}},   // next world
        {{1, 3, 1}, {2, 1, 1}, {1, 2, 10}},   // chapter 10 of the previous level
        {{2, 1, 1}, {2, 1, 2}, {1, 10, 10}},  // a .txt room counts; the previous world's 10-10
        {{2, 2, 1}, {3, 1, 1}, {1, 10, 10}},  // (w - 1, 10, 10) when level l - 1 has fewer than ten
        {{3, 1, 1}, {3, 1, 1}, {3, 1, 1}},    // the last chapter's next is itself; an empty text is no room
    };
    // The starting chapter need not exist itself, as 1-3-1 shows. Going forward tries the next
    // chapter, then chapter 1 of the next level, then 1-1 of the next world. From 1-2-10 there is
    // neither 1-2-11 nor 1-3-1, so the answer is 2-1-1, and the lone room 1-10-10 is passed over.
    for (const Case& c : cases) {
        const auto next = DBHelper::GetNextStoryChapter(c.from.world, c.from.level, c.from.chapter);
        const auto prev = DBHelper::GetPrevStoryChapter(c.from.world, c.from.level, c.from.chapter);
        EXPECT_EQ(pos(next), c.next) << c.from;
        EXPECT_EQ(pos(prev), c.prev) << c.from;
        EXPECT_FALSE(next->is_wave_boss || next->loop_normal_wave);
        EXPECT_FALSE(prev->is_wave_boss || prev->loop_normal_wave);
    }
}

// Positions compare by world, then level, then chapter. 1-1-9 comes before 1-2-3 in spite of its
// higher chapter, and 1-9-9 comes before 2-1-1.
TEST_F(StoryChaptersTest, TriedAndBestPositionsNeverMoveBack) {
    DBHelper::SetTryNormal(1, 2, 3);
    DBHelper::SetTryNormal(1, 1, 9);  // before: ignored
    DBHelper::SetBestNormal(2, 1, 1);
    DBHelper::SetBestNormal(1, 9, 9);  // before: ignored
    DBHelper::SetBestNormal(2, 1, 1);  // the same: kept
    const auto data = stored();
    EXPECT_EQ(pos(data->try_story_mode_chapter), (Pos{1, 2, 3}));
    EXPECT_EQ(pos(data->best_story_mode_chapter), (Pos{2, 1, 1}));

    // `data` is the record in use after the reopening, so the tracking text follows a change to it
    // without a save.
    data->current_story_mode_chapter = StoryModeChapterData::Make(2, 3, 4);
    EXPECT_EQ(BattleController::GetChapterTracking(), "2_3_4");
    // With no current chapter the text falls back to the first one.
    data->current_story_mode_chapter = nullptr;
    EXPECT_EQ(BattleController::GetChapterTracking(), "1_1_1");
}

// Parts that are absent count as 1, so "4" gives 4-1-1, while a part that is not a number counts
// as 0, so "x_2_5" gives 0-2-5. A null row gives the first chapter.
TEST_F(StoryChaptersTest, ChapterIndexOfARow) {
    struct Case {
        const char* nameCode;
        std::array<int32_t, 3> expected;
    } cases[] = {{"3_2", {3, 2, 1}}, {"x_2_5", {0, 2, 5}}, {"2_3_5", {2, 3, 5}}, {"4", {4, 1, 1}}};
    for (const Case& c : cases) {
        auto chapter = std::make_shared<DBChapter>();
        chapter->name_code = c.nameCode;
        EXPECT_EQ(DBHelper::GetChapterIndexByDB(chapter), c.expected) << c.nameCode;
    }
    EXPECT_EQ(DBHelper::GetChapterIndexByDB(nullptr), (std::array<int32_t, 3>{1, 1, 1}));
}

TEST_F(StoryChaptersTest, BossWeakeningRisesToItsMaximumAndResets) {
    for (int loss = 0; loss < 5; ++loss)
        DBHelper::NerfBossStoryMode();
    // Both values are read through stored(), so the weakening and its reset each have to survive a
    // save and a reopening.
    EXPECT_FLOAT_EQ(stored()->story_mode_boss_nerf_scale, 0.2f);
    DBHelper::ResetNerfBossStoryMode();
    EXPECT_FLOAT_EQ(stored()->story_mode_boss_nerf_scale, 0.0f);
}

// The two rates are cached separately. The normal rate is 0 at first and is not kept, so the next
// read takes 0.25, which then outlasts the change to 0.5. The maximum is above 0 from the start,
// so 0.3 is kept at once.
TEST_F(StoryChaptersTest, WeakeningRatesAreCachedOnceRead) {
    gamerules::writeConfig({{"story_mode_boss_nerf_rate", "0"}, {"story_mode_boss_nerf_max_rate", "0.3"}});
    EXPECT_FLOAT_EQ(DBHelper::GetConfigNerfRate(), 0.0f);  // 0 or less is read again on every call
    EXPECT_FLOAT_EQ(DBHelper::GetConfigMaxNerfRate(), 0.3f);
    gamerules::writeConfig({{"story_mode_boss_nerf_rate", "0.25"}, {"story_mode_boss_nerf_max_rate", "0.9"}});
    EXPECT_FLOAT_EQ(DBHelper::GetConfigNerfRate(), 0.25f);
    EXPECT_FLOAT_EQ(DBHelper::GetConfigMaxNerfRate(), 0.3f);  // cached
    gamerules::writeConfig({{"story_mode_boss_nerf_rate", "0.5"}});
    EXPECT_FLOAT_EQ(DBHelper::GetConfigNerfRate(), 0.25f);
}

TEST_F(StoryChaptersTest, EventWorldRoomsTakeTheIncreaseOnce) {
    // Row 1 has room number 2 and row 2 has room number 1, so the result must be sorted by room
    // number and not left in table order.
    DBHelper::SaveConfigs(RecordList<DBRoom>{
        chapterRow<DBRoom>(R"({"id":1,"worldId":50,"room_number":2,"ehpi":0.2,"edmgi":0.1})"),
        chapterRow<DBRoom>(R"({"id":2,"worldId":50,"room_number":1,"ehpi":0,"edmgi":0})"),
        chapterRow<DBRoom>(R"({"id":3,"worldId":51,"room_number":1,"ehpi":0.3,"edmgi":0.3})"),
    });
    const auto event = chapterRow<DBEvent>(
        R"({"id":1,"name_code":"ev","worldId":50,"data":{"ehpi":[0.5,1.0],"edmgi":[0.25,0.75]}})");

    // The first call already applies the increase and its result is dropped; the second must not
    // add it again. Difficulty 1 picks the second entry of each list, so room 2 has 0.2 + 1.0 =
    // 1.2 and not 2.2, and its damage value is 0.1 + 0.75 = 0.85.
    DBHelper::GetListRoomForEventWorld(event, 1);
    const auto rooms = DBHelper::GetListRoomForEventWorld(event, 1);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0]->room_number, 1);
    EXPECT_FLOAT_EQ(rooms[0]->ehpi, 1.0f);
    EXPECT_FLOAT_EQ(rooms[1]->ehpi, 1.2f);
    EXPECT_FLOAT_EQ(rooms[1]->edmgi, 0.85f);
    EXPECT_FLOAT_EQ(DBHelper::GetDBRoom(50, 2)->ehpi, 1.2f);  // in the cached rows
    EXPECT_FLOAT_EQ(DBHelper::GetDBRoom(51, 1)->ehpi, 0.3f);  // another world untouched

    // The reset takes the same entries away again: 1.2 - 1.0 = 0.2 and 0.85 - 0.75 = 0.1. It has
    // to be given the difficulty that was applied.
    DBHelper::ResetListRoomForEventWorld(event, 1);
    EXPECT_FLOAT_EQ(DBHelper::GetDBRoom(50, 2)->ehpi, 0.2f);
    EXPECT_FLOAT_EQ(DBHelper::GetDBRoom(50, 2)->edmgi, 0.1f);

    // A difficulty outside the lists changes nothing and is logged.
    for (int32_t bad : {-1, 2, 7}) {
        // A new capture for each value means that every refused difficulty has to log a line of
        // its own.
        engine::log::Capture capture;
        const auto unchanged = DBHelper::GetListRoomForEventWorld(event, bad);
        EXPECT_EQ(unchanged.size(), 2u);
        EXPECT_FALSE(capture.lines().empty()) << bad;
        EXPECT_FLOAT_EQ(DBHelper::GetDBRoom(50, 2)->ehpi, 0.2f) << bad;
    }
    DBHelper::GetListRoomForEventWorld(event, 0);
    DBHelper::ResetListRoomForEventWorld(event, 5);  // refused: the increase stays
    // Difficulty 0 added 0.5 to the 0.2, and the refused reset left the sum at 0.7.
    EXPECT_FLOAT_EQ(DBHelper::GetDBRoom(50, 2)->ehpi, 0.7f);
    EXPECT_TRUE(DBHelper::GetListRoomForEventWorld(nullptr, 0).empty());

    const auto model = DBHelper::CreateFromDBRoom(DBHelper::GetDBRoom(50, 2));
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->m_RoomId);
    EXPECT_EQ(model->m_BossHPScale, 5);
}

TEST_F(StoryChaptersTest, SavingARoomTextStaysInTheDataFolder) {
    Constants::TEST_MODE = true;
    if (Constants::IS_RELEASE_BUILD) {
        // Release builds refuse test mode, and with it the saving of room texts.
        EXPECT_FALSE(DBHelper::SaveRoomModelDataToLocal("4_1_1", "{\"a\":1}", GameMode::StoryMode));
        EXPECT_FALSE(std::filesystem::exists(engine::folders().dataDir / "RoomModel/StoryMode/4_1_1.txt"));
        return;
    }
    EXPECT_TRUE(DBHelper::SaveRoomModelDataToLocal("4_1_1", "{\"a\":1}", GameMode::StoryMode));
    EXPECT_EQ(engine::readWholeFile(engine::folders().dataDir / "RoomModel/StoryMode/4_1_1.txt"),
              "{\"a\":1}");
    // Each of these is empty, is a parent folder name, or contains a path separator of either
    // kind.
    for (const char* bad : {"../x", "..", "a/b", "a\\b", ""}) {
        EXPECT_FALSE(DBHelper::SaveRoomModelDataToLocal(bad, "x", GameMode::StoryMode)) << bad;
    }
    // "../x" taken literally from the StoryMode folder would end up here, and with its folder part
    // stripped it would end up at the path checked next. Neither file may appear, so the name is
    // refused outright and not repaired.
    EXPECT_FALSE(std::filesystem::exists(engine::folders().dataDir / "RoomModel/x.txt"));
    EXPECT_FALSE(std::filesystem::exists(engine::folders().dataDir / "RoomModel/StoryMode/x.txt"));
    // The package is never written.
    EXPECT_FALSE(
        std::filesystem::exists(engine::folders().packageDir / "Data/RoomModel/StoryMode/4_1_1.txt"));
    Constants::TEST_MODE = false;
    // The name is valid this time, so the refusal comes from test mode being off.
    EXPECT_FALSE(DBHelper::SaveRoomModelDataToLocal("4_1_2", "{}", GameMode::StoryMode));
    EXPECT_FALSE(std::filesystem::exists(engine::folders().dataDir / "RoomModel/StoryMode/4_1_2.txt"));
}

}  // namespace
