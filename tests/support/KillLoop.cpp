/*
 * Runs forked children in one folder per slot and kills each with SIGKILL a random delay after it
 * reports ready. A single parent thread polls the slots in turn: start, ready, kill time drawn,
 * kill, restart. A kill's number stays with its slot until the next child there is ready, and is
 * then passed to the check hook. The shared mapping and the steady clock give parent and child
 * common memory and comparable times.
 */
#include "support/KillLoop.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

namespace killtest {

void* mapSharedBytes(size_t bytes) {
    // MAP_SHARED keeps parent and child on the same pages after a fork; with a private mapping the
    // child's writes would stay its own.
    void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::runtime_error("no shared memory for a kill test");
    return block;
}

void unmapSharedBytes(void* block, size_t bytes) {
    ::munmap(block, bytes);
}

pid_t forkChild(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // The child must not return or throw into the test code it was forked from, and `_exit` skips
    // the exit handlers and buffered output it inherited.
    try {
        body();
    } catch (...) {
        ::_exit(6);
    }
    ::_exit(5);
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

KillLoop::KillLoop(const std::filesystem::path& root, KillLoopSettings settings) : settings_(settings) {
    slots_.resize(static_cast<size_t>(settings_.parallel));
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].dir = root / ("slot" + std::to_string(i));
        std::filesystem::create_directories(slots_[i].dir);
    }
}

KillLoop::~KillLoop() {
    for (auto& slot : slots_) {
        // A reaped slot holds -1, and kill(-1) would signal every process this user may signal.
        if (slot.pid <= 0) continue;
        ::kill(slot.pid, SIGKILL);
        ::waitpid(slot.pid, nullptr, 0);
    }
}

void KillLoop::run(const Hooks& hooks) {
    std::mt19937 draw(settings_.seed);
    std::uniform_real_distribution<double> killDelay(0.0, settings_.maxKillDelay);
    int started = 0, kills = 0;
    const auto startIn = [&](size_t i) {
        slots_[i].killAt = -1;
        slots_[i].pid = hooks.start(i);
        ++started;
    };
    for (size_t i = 0; i < slots_.size(); ++i) {
        startIn(i);
        ASSERT_GT(slots_[i].pid, 0) << "fork failed";
    }
    const double giveUp = steadySeconds() + settings_.giveUpSeconds;
    while (kills < settings_.kills) {
        ASSERT_LT(steadySeconds(), giveUp) << "children stopped making progress";
        for (size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            if (slot.pid <= 0) continue;
            int status = 0;
            // WNOHANG returns 0 while the child still runs, so one slot never holds up the others.
            if (::waitpid(slot.pid, &status, WNOHANG) == slot.pid) {
                slot.pid = -1;
                FAIL() << "a child ended by itself with status " << WEXITSTATUS(status) << " in "
                       << slot.dir.filename().string();
            }
            if (slot.killAt < 0) {
                const std::optional<double> ready = hooks.readyAt(i);
                if (!ready) continue;
                // The delay counts from the child's own report, not from this poll: ready at 10.00
                // with a delay of 0.03 means a kill on the first pass from 10.03 on.
                slot.killAt = *ready + killDelay(draw);
                if (slot.pendingKill > 0) {
                    hooks.nextReady(i, slot.pendingKill);
                    slot.pendingKill = 0;
                }
            }
            if (steadySeconds() < slot.killAt) continue;
            ::kill(slot.pid, SIGKILL);
            ::waitpid(slot.pid, &status, 0);
            // Cleared before the assertions, which may leave `run`, so the destructor does not
            // signal a reaped pid.
            slot.pid = -1;
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
            slot.pendingKill = ++kills;
            ASSERT_NO_FATAL_FAILURE(hooks.killed(i, kills));
            // With 200 kills and 8 slots, kill 192 starts child 200 and the last 8 kills start
            // none. Their numbers stay readable through `uncheckedKill`.
            if (started < settings_.kills) {
                startIn(i);
                ASSERT_GT(slot.pid, 0) << "fork failed";
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace killtest
