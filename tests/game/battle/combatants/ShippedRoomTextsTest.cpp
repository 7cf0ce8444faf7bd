// The shipped room texts under assets/Data/RoomModel, read through the game's loader against the shipped
// database: every text parses, writes back unchanged and names enemies with a row and a template; the story
// has a room for every chapter row and the dungeon templates meet their apply steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "game/battle/combatants/EnemyTemplates.h"
#include "game/battle/session/StoryChapters.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/ShippedDatabase.h"
#include "game/database/records/RecordsTestSupport.h"
#include "game/modes/RoomModel.h"
#include "support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRooms = fs::path(VEXBOLT_SOURCE_DIR) / "assets" / "Data" / "RoomModel";

class ShippedRoomTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        built = new TempDatabase();
        built->service->Close();
        fs::remove(built->file);
        BuildShippedDatabase(fs::path(VEXBOLT_SOURCE_DIR) / "assets", built->file);
    }
    static void TearDownTestSuite() {
        delete built;
        built = nullptr;
    }
    void SetUp() override {
        built->reopen();
        saved = engine::folders();
        engine::setFolders({fs::path(VEXBOLT_SOURCE_DIR) / "assets", built->folder / "data"});
    }
    void TearDown() override { engine::setFolders(saved); }

    // Every wave and sub-wave is present and spawns someone of the enemy table; the boss wave comes last.
    static void checkRoom(const RoomModel& room, const std::string& where) {
        ASSERT_FALSE(room.m_ListWaveData->empty()) << where;
        for (size_t w = 0; w < room.m_ListWaveData->size(); ++w) {
            const auto& wave = room.m_ListWaveData->at(w);
            ASSERT_TRUE(wave) << where << " wave " << w;
            ASSERT_FALSE(wave->m_ListSubwaveData->empty()) << where << " wave " << w;
            for (const auto& sub : *wave->m_ListSubwaveData) {
                ASSERT_TRUE(sub) << where << " wave " << w;
                EXPECT_GT(RoomModel::GetEnemyCountInSubWave(sub), 0) << where << " wave " << w;
                for (const auto& group : *sub->m_ListGroupData) {
                    ASSERT_TRUE(group) << where << " wave " << w;
                    EXPECT_GE(group->m_NumberEnemy, 1) << where;
                    const std::string code = EnemyNameCodeToString(group->m_EnemyNamecode);
                    EXPECT_TRUE(DBHelper::GetDBEnemyByNameCode(code)) << where << " names " << code;
                    // Its own figure, not the orc that stands in for a kind without one.
                    EXPECT_TRUE(EnemyTemplates::Load(group->m_EnemyNamecode))
                        << where << " names " << code << " without a template";
                }
            }
        }
        EXPECT_EQ(room.m_ListWaveData->back()->m_WaveType, WaveType::Boss) << where;
    }

    static TempDatabase* built;
    engine::Folders saved;
};

TempDatabase* ShippedRoomTextsTest::built = nullptr;

TEST_F(ShippedRoomTextsTest, EveryTextParsesWritesBackUnchangedAndNamesKnownEnemies) {
    size_t texts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kRooms)) {
        if (!entry.is_regular_file()) continue;
        ++texts;
        const std::string mode = entry.path().parent_path().filename().string();
        const std::string id = entry.path().stem().string();
        const auto gameMode = EnumFromName<GameMode>(mode);
        ASSERT_TRUE(gameMode) << entry.path();
        EXPECT_EQ(entry.path().extension(), ".json") << entry.path();

        const std::string text = DBHelper::LoadRoomModelData(id, *gameMode);
        const auto room = RoomModel::ParseData(text);
        ASSERT_TRUE(room) << entry.path();
        EXPECT_EQ(room->ConvertToJSON(), text) << entry.path();
        EXPECT_EQ(room->m_GameMode, *gameMode) << entry.path();
        EXPECT_EQ(room->m_RoomId, id) << entry.path();
        checkRoom(*room, entry.path().string());
    }
    EXPECT_EQ(texts, 105u);
}

TEST_F(ShippedRoomTextsTest, EveryStoryChapterHasItsRoomAndItsScales) {
    const auto chapters = DBHelper::GetList<DBChapter>();
    ASSERT_EQ(chapters.size(), 100u);
    std::set<std::string> seen;
    for (const auto& chapter : chapters) {
        const std::string id = chapter->name_code.value_or("");
        seen.insert(id);
        RoomModel room;
        ASSERT_TRUE(room.ApplyData(DBHelper::LoadRoomModelData(id, GameMode::StoryMode))) << id;
        EXPECT_TRUE(room.ApplyDataFromDB()) << id;
        EXPECT_EQ(room.m_EnemyHPScale, DBChapter::PositiveScale(chapter->hp_scale).value_or(1)) << id;
        EXPECT_GE(room.m_ListWaveData->size(), 3u) << id;
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST_F(ShippedRoomTextsTest, DungeonTemplatesHaveAFirstSubWaveWhereverEnemiesAreReplaced) {
    struct Template {
        GameMode mode;
        const char* id;
        bool lastWaveKept;
    } templates[] = {
        {GameMode::GoldRush, "goldrush", true},
        {GameMode::BossRaid, "bossraid1", false},
        {GameMode::FallenWarrior, "fallen_warrior", true},
        {GameMode::TyrantDragon, "tyrant_dragon", true},
        {GameMode::DungeonChallengeBalrog, "challenge_balrog", true},
    };
    for (const auto& t : templates) {
        const auto room = RoomModel::ParseData(DBHelper::LoadRoomModelData(t.id, t.mode));
        ASSERT_TRUE(room) << t.id;
        const size_t replaced = room->m_ListWaveData->size() - (t.lastWaveKept ? 1 : 0);
        for (size_t w = 0; w < replaced; ++w) {
            const auto& subs = *room->m_ListWaveData->at(w)->m_ListSubwaveData;
            ASSERT_FALSE(subs.empty()) << t.id << " wave " << w;
            EXPECT_FALSE(subs.front()->m_ListGroupData->empty()) << t.id << " wave " << w;
        }
    }
}

}  // namespace
