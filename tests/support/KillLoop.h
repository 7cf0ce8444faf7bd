// Sudden-death tests: forked children work in their own folders while the parent kills each with SIGKILL a
// random moment after it says it is ready, and starts the next child in the same folder, which opens what
// the killed one left as the next start of the game would.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <vector>

namespace killtest {

void* mapSharedBytes(size_t bytes);  // throws when the system has none
void unmapSharedBytes(void* block, size_t bytes);

// One object in memory shared across fork(): a child writes it, the parent reads it, also after the child
// is dead. Holds atomics or plain data only.
template <class T>
class SharedBlock {
public:
    SharedBlock() : block_(new (mapSharedBytes(sizeof(T))) T()) {}
    ~SharedBlock() {
        block_->~T();
        unmapSharedBytes(block_, sizeof(T));
    }
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;

    // A fresh object for the next child.
    void reset() {
        block_->~T();
        new (block_) T();
    }
    T& operator*() const { return *block_; }
    T* operator->() const { return block_; }

private:
    T* block_;
};

// Real time in seconds of the steady clock, as `engine::Clock::SteadySeconds` reads it from the system: the
// times a child reports and the loop's kill times are on this clock.
double steadySeconds();

// Forks a child that runs `body`, which ends the child with `_exit`; a body that returns exits with 5 and
// one that throws with 6, so the parent sees either as a child that ended by itself.
pid_t forkChild(const std::function<void()>& body);

struct KillLoopSettings {
    int kills = 200;
    int parallel = 8;
    double maxKillDelay = 0.1;   // a kill lands at most this long after the child is ready (seconds)
    double giveUpSeconds = 120;  // the whole loop fails after this long
    uint32_t seed = 20240305;    // draws the kill delays
};

// Runs `parallel` folders, one child after another in each, until `kills` children were killed. Every
// assertion is a gtest one: call `run` through ASSERT_NO_FATAL_FAILURE.
class KillLoop {
public:
    struct Hooks {
        // Starts the slot's next child with `forkChild` and returns its pid.
        std::function<pid_t(size_t slot)> start;
        // The real time the slot's running child said it was ready, once it has.
        std::function<std::optional<double>(size_t slot)> readyAt;
        // The child that followed kill number `kill` in this slot is ready: what it found can be checked.
        std::function<void(size_t slot, int kill)> nextReady;
        // Kill number `kill` has just ended the slot's child.
        std::function<void(size_t slot, int kill)> killed;
    };

    KillLoop(const std::filesystem::path& root, KillLoopSettings settings);
    ~KillLoop();  // kills and reaps the children still running
    KillLoop(const KillLoop&) = delete;
    KillLoop& operator=(const KillLoop&) = delete;

    void run(const Hooks& hooks);

    size_t size() const { return slots_.size(); }
    const std::filesystem::path& folder(size_t slot) const { return slots_[slot].dir; }
    // The kill whose files the slot's next child has not checked yet; 0 when none.
    int uncheckedKill(size_t slot) const { return slots_[slot].pendingKill; }

private:
    struct Slot {
        std::filesystem::path dir;
        pid_t pid = -1;
        double killAt = -1;
        int pendingKill = 0;
    };

    KillLoopSettings settings_;
    std::vector<Slot> slots_;
};

}  // namespace killtest
