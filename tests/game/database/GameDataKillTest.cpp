// Covers saving under sudden death: forked children change the game data and save it through the coalesced
// write in a frame loop while the parent kills them with SIGKILL at random moments, 200 times. After each
// kill the file must pass SQLite's integrity check, the progress record must read, and every change made at
// least one write delay before the child's last completed frame must be in the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/OfflineMgr.h"
#include "game/database/SavedStateFixture.h"

namespace {

constexpr int kKills = 200;
constexpr int kParallel = 6;
constexpr double kWriteDelay = 0.02;     // the coalesced-write setting, short so the test stays short
constexpr double kMaxKillDelay = 0.15;   // a kill lands this long at most after the child is ready
constexpr size_t kMaxChanges = 1 << 14;  // change times kept per child

// What a child tells its parent, in memory shared across the fork. Read only after the child is dead.
struct ChildReport {
    std::atomic<int32_t> ready{0};
    std::atomic<double> readyAt{0};     // real time the child became ready
    std::atomic<int64_t> start{-1};     // the counter the child read from the file
    std::atomic<int64_t> changes{0};    // changes made: counter values start+1 .. start+changes
    std::atomic<double> lastFrame{-1};  // real time of the last frame the child completed
    double changeTime[kMaxChanges];     // real time of each change, by its offset from start
};

[[noreturn]] void runChild(const std::filesystem::path& dir, ChildReport& report) {
    try {
        engine::setFolders({dir, dir});
        engine::preferences().open(dir / "prefs.json");
        DBHelper::memoryCache = MemoryCache();
        DBHelper::ForgetCachedPlayerRows();
        DBService::OpenAt(dir / "kill.db");
        DBHelper::SetGameDataWriteDelay(kWriteDelay);
        auto read = DBHelper::ReadGameData();
        if (read.status == DBHelper::GameDataRead::Status::Unreadable) ::_exit(3);
        auto row = read.row;
        if (!row) {
            row = OfflineMgr::InitData("kill-test-player");
            row->gold = row->data->session_count;  // the check reads the two as one change
            if (!DBHelper::PersitGameData()) ::_exit(4);
        }
        if (!row->data) ::_exit(4);

        engine::Scheduler scheduler(1);
        engine::Scheduler::Scope scope(scheduler);
        const int64_t start = row->data->session_count;
        report.start = start;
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
        ::_exit(5);  // never killed: the parent reports it
    } catch (...) {
        ::_exit(6);
    }
}

struct Slot {
    std::filesystem::path dir;
    ChildReport* report = nullptr;
    pid_t pid = -1;
    double killAt = -1;
    int64_t stored = 0;  // what the file held after the last kill
};

class GameDataKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = savedstate::makeTempFolder("kill");
        engine::setFolders({root, root});
        engine::preferences().open(root / "parent-prefs.json");
        DBService::Shutdown();  // the children open the files; the parent never holds them open while one
                                // runs
    }
    void TearDown() override {
        for (auto& slot : slots) {
            if (slot.pid > 0) {
                ::kill(slot.pid, SIGKILL);
                ::waitpid(slot.pid, nullptr, 0);
            }
            if (slot.report != nullptr) ::munmap(slot.report, sizeof(ChildReport));
        }
        DBService::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void start(Slot& slot) {
        new (slot.report) ChildReport();
        slot.killAt = -1;
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) runChild(slot.dir, *slot.report);
        slot.pid = pid;
    }

    // Opens the file the child left, as the next start would, and checks what it holds.
    void verify(Slot& slot, int kill) {
        const ChildReport& report = *slot.report;
        SCOPED_TRACE("kill " + std::to_string(kill) + " in " + slot.dir.filename().string());
        SqlConnection raw(slot.dir / "kill.db");
        auto check = raw.prepare("pragma integrity_check");
        ASSERT_TRUE(check.step());
        EXPECT_EQ(check.columnText(0), "ok");
        RecordList<DBGameData> rows;
        ASSERT_NO_THROW(rows = TableMapper::Select<DBGameData>(raw, Where(), false, RowErrors::Throw));
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_TRUE(rows[0]->data);
        const int64_t stored = rows[0]->data->session_count;
        EXPECT_EQ(rows[0]->gold, static_cast<double>(stored));  // the row is one write, never half of two

        // The child read what the previous kill left.
        EXPECT_EQ(report.start.load(), slot.stored);
        const int64_t start = report.start;
        const int64_t made = report.changes;
        EXPECT_GE(stored, start);
        EXPECT_LE(stored, start + made);
        // Every change made a write delay or more before the last completed frame was written by that frame.
        int64_t mustHave = start;
        for (int64_t offset = 1; offset <= made; ++offset)
            if (report.changeTime[offset] + kWriteDelay <= report.lastFrame) mustHave = start + offset;
        EXPECT_GE(stored, mustHave) << "changes made " << made << ", last frame " << report.lastFrame;
        if (stored > start) ++progressed;
        slot.stored = stored;
    }

    std::filesystem::path root;
    std::vector<Slot> slots;
    int progressed = 0;
};

TEST_F(GameDataKillTest, KilledProcessesLoseAtMostTheLastWriteDelay) {
    std::mt19937 draw(20240305);
    std::uniform_real_distribution<double> killDelay(0.0, kMaxKillDelay);
    slots.resize(kParallel);
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].dir = root / ("slot" + std::to_string(i));
        std::filesystem::create_directories(slots[i].dir);
        void* shared =
            ::mmap(nullptr, sizeof(ChildReport), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        slots[i].report = static_cast<ChildReport*>(shared);
    }

    int started = 0, kills = 0;
    for (auto& slot : slots) {
        start(slot);
        ++started;
    }
    const double giveUp = engine::Clock::SteadySeconds() + 120;
    while (kills < kKills) {
        ASSERT_LT(engine::Clock::SteadySeconds(), giveUp) << "children stopped making progress";
        for (auto& slot : slots) {
            if (slot.pid <= 0) continue;
            int status = 0;
            if (::waitpid(slot.pid, &status, WNOHANG) == slot.pid) {
                slot.pid = -1;
                FAIL() << "a child ended by itself with status " << status;
            }
            const double now = engine::Clock::SteadySeconds();
            if (slot.killAt < 0 && slot.report->ready) slot.killAt = slot.report->readyAt + killDelay(draw);
            if (slot.killAt < 0 || now < slot.killAt) continue;
            ::kill(slot.pid, SIGKILL);
            ::waitpid(slot.pid, &status, 0);
            slot.pid = -1;
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
            verify(slot, ++kills);
            if (HasFatalFailure()) return;
            if (started < kKills) {
                start(slot);
                ++started;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Most children lived long enough to write: the checks above had changes to look for.
    EXPECT_GT(progressed, kKills / 2);
}

}  // namespace
