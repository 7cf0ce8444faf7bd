// Engine logging implementation: one mutex guards the outputs so any thread may log.
#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ResetRegistry.h"

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    std::ofstream file;
    std::vector<std::pair<int, Sink>> sinks;
    int nextSinkId = 1;
    bool stderrEnabled = true;
};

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
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::lock_guard lock(state().mutex);
    state().file.close();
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
        s.file.flush();
    }
    for (auto& [id, sink] : s.sinks)
        sink(level, message);
}

Capture::Capture() {
    sinkId_ = addSink([this](Level, std::string_view line) { lines_.emplace_back(line); });
}

Capture::~Capture() {
    removeSink(sinkId_);
}

bool Capture::contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine::log
