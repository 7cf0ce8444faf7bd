// Covers a shipped story room fought headless from its first wave to its last kill: every group spawns,
// the rows are drawn as they march in, and the same seed spawns at the same positions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "game/battle/session/BattleFixture.h"
#include "game/core/EnumNames.h"
#include "game/database/records/BattleTables.h"
#include "support/TestFolders.h"

namespace {

struct Spawn {
    std::string kind;
    float x, y;
    bool operator==(const Spawn&) const = default;
};

struct RunResult {
    std::vector<Spawn> spawns;  // in spawn order
    int32_t expected = 0;       // the room's enemies over all sub-waves
    bool won = false;
    // Enemy figures drawn in the frame after the first spawn, and once the first row had entered.
    size_t drawnAfterFirstSpawn = 0;
    size_t firstRowEntered = 0;
    size_t drawnWithFirstRow = 0;
    size_t firstRow = 0;
};

class StoryRoomRunTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        saveShippedEnemyRows();
        // Enemies the hero cannot kill on its own: every kill is the test's.
        auto chapter = std::make_shared<DBChapter>();
        chapter->id = 1;
        chapter->name_code = "1_1_1";
        chapter->hp_scale = "1000";
        chapter->hp_boss_scale = "1000";
        DBHelper::SaveConfigs(RecordList<DBChapter>{chapter});
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
    }

    // The enemy figures of the current frame: sprites of an enemy kind's body.
    size_t drawnEnemies() {
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, list);
        std::set<std::string> kinds;
        for (const auto& entry : EnumNames<EnemyNameCode>::entries)
            kinds.insert(std::string(entry.name));
        size_t count = 0;
        for (const engine::DrawCommand& command : list.commands()) {
            if (command.op != engine::DrawOp::Sprite) continue;
            std::string path(list.string(command));
            const auto slash = path.find('/');
            if (slash != std::string::npos && path.substr(slash) == "/body" &&
                kinds.count(path.substr(0, slash)))
                ++count;
        }
        return count;
    }

    // A picture of the frame, kept in VEXBOLT_KEEP_SCREENSHOTS when that names a folder.
    void keepScreenshot(const std::string& name) {
        const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS");
        if (keep == nullptr) return;
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine, std::filesystem::path(keep) / name, 360, 640, error))
            << error;
    }

    RunResult playRoom(int32_t world, int32_t level, int32_t chapter) {
        RunResult result;
        engine::random().reseed(20261227);
        controller->SpawnBattle(world, level, chapter);
        for (const auto& wave : *controller->roomModel->m_ListWaveData)
            for (const auto& subwave : *wave->m_ListSubwaveData)
                result.expected += RoomModel::GetEnemyCountInSubWave(subwave);

        std::set<std::tuple<uint32_t, uint32_t, uint32_t>> seen;
        bool firstSeen = false;
        for (int frame = 0; frame < 20000 && !controller->END_GAME; ++frame) {
            engine.step(kFrame);
            bool fresh = false;
            for (const auto& handle : controller->listAliveEnemy) {
                EnemyController* enemy = handle.get();
                if (enemy == nullptr ||
                    !seen.insert({handle.id().index, handle.id().generation, handle.life()}).second)
                    continue;
                fresh = true;
                const engine::Vec3 at = enemy->transform().position();
                result.spawns.push_back({enemy->gameObject().name(), at.x, at.y});
            }
            if (fresh && !firstSeen) {
                firstSeen = true;
                result.firstRow = controller->listAliveEnemy.size();
                engine.step(kFrame);
                result.drawnAfterFirstSpawn = drawnEnemies();
                result.firstRowEntered = appeared().size();
                for (int wait = 0; wait < 500 && appeared().size() < result.firstRow; ++wait)
                    engine.step(kFrame);
                result.drawnWithFirstRow = drawnEnemies();
                keepScreenshot("story-first-row.png");
            }
            // Each kill only once the whole sub-wave stands: every group gets its turn.
            if (!alive().empty() && appeared().size() == alive().size()) killAppeared();
        }
        result.won = controller->END_GAME && status->m_VictoryPlays == 1;
        return result;
    }
};

TEST_F(StoryRoomRunTest, TheFirstShippedRoomRunsToItsLastKillAndTheSameSeedSpawnsAlike) {
    const RunResult first = playRoom(1, 1, 1);
    ASSERT_GT(first.expected, 0);
    EXPECT_TRUE(first.won);
    EXPECT_EQ(static_cast<int32_t>(first.spawns.size()), first.expected);
    ASSERT_GT(first.firstRow, 1u);
    // The row marches in: the figures that have entered are drawn, then all of them.
    EXPECT_EQ(first.drawnAfterFirstSpawn, first.firstRowEntered);
    EXPECT_GE(first.firstRowEntered, 1u);
    EXPECT_EQ(first.drawnWithFirstRow, first.firstRow);

    replaceController();
    const RunResult second = playRoom(1, 1, 1);
    EXPECT_TRUE(second.won);
    EXPECT_EQ(second.spawns, first.spawns);
}

}  // namespace
