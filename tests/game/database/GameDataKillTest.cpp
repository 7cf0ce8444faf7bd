// Covers saving under sudden death: forked children change the game data and save it through the coalesced
// write in a frame loop while the parent kills them with SIGKILL at random moments, 200 times. After each
// kill the file must pass SQLite's integrity check and open, the progress record must read, and every change
// made at least one write delay before the child's last completed frame must be in the file. The next child
// in the same folder does the opening and reading, as the next start of the game would; the parent checks
// what it found against what the killed child had done, and opens the last files itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/KillLoopFixture.h"

namespace {

constexpr int kKills = 200;
constexpr double kWriteDelay = 0.02;     // the coalesced-write setting, short so the test stays short
constexpr size_t kMaxChanges = 1 << 14;  // change times kept per child

// What the game data in a file held, as a child or the parent read it.
struct FoundRow {
    int32_t integrityOk = 0;
    int32_t rows = 0;
    int64_t counter = -1;
    double gold = -1;
};

// What a child tells its parent, in memory shared across the fork. Read only after the child is dead, or
// `found` and `readyAt` once `ready` is set.
struct ChildReport {
    std::atomic<int32_t> ready{0};
    std::atomic<double> readyAt{0};     // real time the child became ready
    FoundRow found;                     // what the child found in the file at its start
    std::atomic<int64_t> changes{0};    // changes made: counter values found+1 .. found+changes
    std::atomic<double> lastFrame{-1};  // real time of the last frame the child completed
    double changeTime[kMaxChanges];     // real time of each change, by its offset from the start
};

FoundRow inspect(const std::filesystem::path& file) {
    FoundRow found;
    SqlConnection raw(file);
    auto check = raw.prepare("pragma integrity_check");
    found.integrityOk = check.step() && check.columnText(0) == "ok";
    auto rows = TableMapper::Select<DBGameData>(raw, Where(), false, RowErrors::Throw);
    found.rows = static_cast<int32_t>(rows.size());
    if (rows.size() == 1 && rows[0]->data) {
        found.counter = rows[0]->data->session_count;
        found.gold = rows[0]->gold;
    }
    return found;
}

// Runs until killed: a return or an exception ends the child with a status the parent reports.
void runChild(const std::filesystem::path& dir, ChildReport& report) {
    // The coalesced write schedules on the running scheduler, from the first save on.
    engine::Scheduler scheduler(1);
    engine::Scheduler::Scope scope(scheduler);
    engine::setFolders({dir, dir});
    engine::preferences().open(dir / "prefs.json");
    DBHelper::memoryCache = MemoryCache();
    DBHelper::ForgetCachedPlayerRows();
    const bool firstStart = !std::filesystem::exists(dir / "kill.db");
    if (!firstStart) report.found = inspect(dir / "kill.db");
    DBService::OpenAt(dir / "kill.db");
    DBHelper::SetGameDataWriteDelay(kWriteDelay);
    auto read = DBHelper::ReadGameData();
    if (read.status == DBHelper::GameDataRead::Status::Unreadable) ::_exit(3);
    auto row = read.row;
    if (!row) {
        if (!firstStart) ::_exit(4);  // the game data vanished
        row = OfflineMgr::InitData("kill-test-player");
        row->gold = row->data->session_count;  // the checks read the two as one change
        if (!DBHelper::PersitGameData()) ::_exit(4);
        report.found = inspect(dir / "kill.db");
    }
    if (!row->data || row->data->session_count != report.found.counter) ::_exit(4);

    const int64_t start = row->data->session_count;
    report.readyAt = engine::Clock::SteadySeconds();
    report.ready = 1;
    uint64_t frame = 0;
    const double deadline = engine::Clock::SteadySeconds() + 20;
    while (engine::Clock::SteadySeconds() < deadline) {
        const int64_t offset = report.changes + 1;
        if (static_cast<size_t>(offset) >= kMaxChanges) break;
        row->data->session_count = static_cast<int32_t>(start + offset);
        row->gold = static_cast<double>(start + offset);
        report.changeTime[offset] = engine::Clock::SteadySeconds();
        report.changes = offset;
        DBHelper::SaveGameData(row, false);
        const double now = engine::Clock::SteadySeconds();
        ++frame;
        scheduler.beginFrame(now, now, frame);
        scheduler.runFrame(now, now, frame);
        scheduler.runEndOfFrame();
        report.lastFrame = now;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

class GameDataKillTest : public killtest::KillLoopFixture {
protected:
    GameDataKillTest() : KillLoopFixture("kill") {}

    // What a start found after a kill, against what the killed child had done.
    void check(const FoundRow& found, const ChildReport& killed, int kill, const std::string& where) {
        SCOPED_TRACE("kill " + std::to_string(kill) + " in " + where);
        EXPECT_TRUE(found.integrityOk);
        ASSERT_EQ(found.rows, 1);
        const int64_t stored = found.counter;
        EXPECT_EQ(found.gold, static_cast<double>(stored));  // the row is one write, never half of two
        const int64_t start = killed.found.counter;
        const int64_t made = killed.changes;
        EXPECT_GE(stored, start);
        EXPECT_LE(stored, start + made);
        // Every change made a write delay or more before the last completed frame was written by that frame.
        int64_t mustHave = start;
        for (int64_t offset = 1; offset <= made; ++offset)
            if (killed.changeTime[offset] + kWriteDelay <= killed.lastFrame) mustHave = start + offset;
        EXPECT_GE(stored, mustHave) << "changes made " << made;
        if (stored > start) ++progressed;
        ++checked;
    }

    int progressed = 0;
    int checked = 0;
};

TEST_F(GameDataKillTest, KilledProcessesLoseAtMostTheLastWriteDelay) {
    killtest::KillLoopSettings settings;
    settings.kills = kKills;
    settings.maxKillDelay = 0.12;
    settings.seed = 20240305;
    loop = std::make_unique<killtest::KillLoop>(root, settings);
    // Two reports per folder: the running child's and the killed one's before it, which its successor's
    // findings are checked against.
    std::vector<std::array<std::unique_ptr<killtest::SharedBlock<ChildReport>>, 2>> reports(loop->size());
    std::vector<int> current(loop->size(), 0);
    for (auto& pair : reports)
        for (auto& report : pair)
            report = std::make_unique<killtest::SharedBlock<ChildReport>>();
    const auto running = [&](size_t slot) -> ChildReport& { return **reports[slot][current[slot]]; };
    const auto previous = [&](size_t slot) -> ChildReport& { return **reports[slot][1 - current[slot]]; };

    killtest::KillLoop::Hooks hooks;
    hooks.start = [&](size_t slot) {
        current[slot] = 1 - current[slot];
        reports[slot][current[slot]]->reset();
        const std::filesystem::path dir = loop->folder(slot);
        ChildReport& report = running(slot);
        return killtest::forkChild([&] { runChild(dir, report); });
    };
    hooks.readyAt = [&](size_t slot) -> std::optional<double> {
        if (!running(slot).ready) return std::nullopt;
        return running(slot).readyAt.load();
    };
    hooks.nextReady = [&](size_t slot, int kill) {
        check(running(slot).found, previous(slot), kill, loop->folder(slot).filename().string());
    };
    hooks.killed = [](size_t, int) {};
    ASSERT_NO_FATAL_FAILURE(loop->run(hooks));

    // The files of the last kills have no next child: the parent opens them as a start would.
    for (size_t slot = 0; slot < loop->size(); ++slot) {
        if (loop->uncheckedKill(slot) == 0) continue;
        FoundRow found;
        ASSERT_NO_THROW(found = inspect(loop->folder(slot) / "kill.db"));
        check(found, running(slot), loop->uncheckedKill(slot), loop->folder(slot).filename().string());
    }
    EXPECT_EQ(checked, kKills);
    // Most children lived long enough to write: the checks had changes to look for.
    EXPECT_GT(progressed, kKills / 2);
}

}  // namespace
