// Engine logging implementation: one mutex guards the outputs so any thread may log.
#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ResetRegistry.h"

namespace engine::log {
namespace {

// Filters log lines by level and sends those that pass to stderr, the log file and the sinks, in
// that order. This state is shared by all threads, and its mutex must be held for any access to
// its fields. The level is kept apart as an atomic, so lines that are too low are dropped without
// locking. Capture is built on top as a sink that stores lines under a second mutex of its own.
struct State {
    std::mutex mutex;
    std::ofstream file;
    std::vector<std::pair<int, Sink>> sinks;
    int nextSinkId = 1;
    bool stderrEnabled = true;
};

// Built on first use, so code that runs during static initialization can already log.
State& state() {
    static State instance;
    return instance;
}

std::atomic<int> currentLevel{static_cast<int>(Level::Info)};

// Sinks and captures are their owners' to remove; the level and the stderr switch go back to their start.
const ResetEntry settingsReset("log settings", ResetStage::Settings, [] {
    currentLevel.store(static_cast<int>(Level::Info));
    std::lock_guard lock(state().mutex);
    state().stderrEnabled = true;
});

}  // namespace

void setLevel(Level level) {
    currentLevel.store(static_cast<int>(level));
}

Level level() {
    return static_cast<Level>(currentLevel.load());
}

// Off is a threshold, not a level for lines, so it is refused here. At Warn (3), Info (2) is
// dropped and Error (4) passes; at Off (5) even Error is dropped.
bool enabled(Level level) {
    return level != Level::Off && static_cast<int>(level) >= currentLevel.load();
}

std::string_view levelName(Level level) {
    switch (level) {
        case Level::Trace:
            return "trace";
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warn:
            return "warn";
        case Level::Error:
            return "error";
        case Level::Off:
            return "off";
    }
    return "?";
}

// Compares against levelName, so both directions share one set of spellings. The match is exact:
// "Info" is not accepted.
bool parseLevel(std::string_view text, Level& out) {
    for (Level candidate : {Level::Trace, Level::Debug, Level::Info, Level::Warn, Level::Error, Level::Off}) {
        if (levelName(candidate) == text) {
            out = candidate;
            return true;
        }
    }
    return false;
}

bool openFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error code is not read: if the folder could not be made, the open below fails and the
    // function returns false.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::lock_guard lock(state().mutex);
    state().file.close();
    // close() sets the fail bit when no file was open; clear() removes it before the stream is
    // used again.
    state().file.clear();
    state().file.open(path, std::ios::app);
    return state().file.is_open();
}

void closeFile() {
    std::lock_guard lock(state().mutex);
    state().file.close();
}

void setStderrEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().stderrEnabled = enabled;
}

int addSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    int id = state().nextSinkId++;
    state().sinks.emplace_back(id, std::move(sink));
    return id;
}

// Waits for a write in progress, so after it returns the sink is no longer called. An unknown id
// does nothing.
void removeSink(int id) {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().sinks, [id](const auto& entry) { return entry.first == id; });
}

void write(Level level, std::string_view message) {
    if (!enabled(level)) return;
    std::lock_guard lock(state().mutex);
    auto& s = state();
    if (s.stderrEnabled) {
        fmt::print(stderr, "[{}] {}\n", levelName(level), message);
    }
    if (s.file.is_open()) {
        s.file << '[' << levelName(level) << "] " << message << '\n';
        // Flushed per line, so what was logged before a crash has already left the stream's
        // buffer.
        s.file.flush();
    }
    for (auto& [id, sink] : s.sinks)
        sink(level, message);
}

namespace {
// A count, not a flag, so that holders may overlap: the mode stays on until the last one is
// destroyed.
std::atomic<int> testModeLogHolders{0};
}  // namespace

TestModeLog::TestModeLog() {
    testModeLogHolders.fetch_add(1);
}

TestModeLog::~TestModeLog() {
    testModeLogHolders.fetch_sub(1);
}

bool testModeLogOn() {
    return testModeLogHolders.load(std::memory_order_relaxed) > 0;
}

struct Capture::Lines {
    // Does not lock; the caller must hold `mutex`. waitFor depends on this, as its predicate runs
    // with the lock already held.
    std::size_t count(std::string_view text) const {
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(),
                          [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    mutable std::mutex mutex;
    std::condition_variable added;
    std::vector<std::string> all;
};

Capture::Capture() : lines_(std::make_unique<Lines>()) {
    // The sink keeps a raw pointer to the heap-allocated Lines, whose address stays fixed until
    // the destructor has removed the sink.
    sinkId_ = addSink([lines = lines_.get()](Level, std::string_view line) {
        {
            std::lock_guard lock(lines->mutex);
            lines->all.emplace_back(line);
        }
        // Notified after the inner lock is released, so a woken waiter need not block on it again.
        lines->added.notify_all();
    });
}

// Sinks run under the log lock, so once the sink is removed no line is being added.
Capture::~Capture() {
    removeSink(sinkId_);
}

std::vector<std::string> Capture::lines() const {
    std::lock_guard lock(lines_->mutex);
    return lines_->all;
}

bool Capture::contains(std::string_view text) const {
    return count(text) > 0;
}

std::size_t Capture::count(std::string_view text) const {
    std::lock_guard lock(lines_->mutex);
    return lines_->count(text);
}

// The condition is tested before waiting, so lines captured earlier count and may return true at
// once. At the timeout it is tested one last time.
bool Capture::waitFor(std::string_view text, std::chrono::milliseconds timeout, std::size_t atLeast) const {
    std::unique_lock lock(lines_->mutex);
    return lines_->added.wait_for(lock, timeout, [&] { return lines_->count(text) >= atLeast; });
}

}  // namespace engine::log
