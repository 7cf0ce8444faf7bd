// Engine logging: levelled lines to stderr, to an optional log file and to any registered sinks.
#pragma once

#include <fmt/format.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Trace = 0, Debug, Info, Warn, Error, Off };

// Lines below this level are dropped. Default: Info.
void setLevel(Level level);
Level level();
bool enabled(Level level);

// Parses "trace", "debug", "info", "warn", "error" or "off"; false leaves `out` unchanged.
bool parseLevel(std::string_view text, Level& out);
std::string_view levelName(Level level);

// Appends every line to this file as well (created with its folder when missing). Returns false on failure.
bool openFile(const std::filesystem::path& path);
void closeFile();

// Stderr output can be silenced (tests that check sinks only).
void setStderrEnabled(bool enabled);

using Sink = std::function<void(Level, std::string_view)>;
// Sinks see every line that passes the level; they are called under the log lock, so they must not log.
int addSink(Sink sink);
void removeSink(int id);

void write(Level level, std::string_view message);

template <typename... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(Level::Trace)) write(Level::Trace, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(Level::Debug)) write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(Level::Info)) write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(Level::Warn)) write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled(Level::Error)) write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// The lines a build writes only in its test mode (the game's test-mode log, switched off in release
// builds) are written in every build type while a TestModeLog lives; tests whose behaviour is such a
// line hold one for their own scope. Any thread may read the switch.
class TestModeLog {
public:
    TestModeLog();
    ~TestModeLog();
    TestModeLog(const TestModeLog&) = delete;
    TestModeLog& operator=(const TestModeLog&) = delete;
};
bool testModeLogOn();

// Collects the lines written while it lives, from any thread; for tests. Readers take a snapshot under
// the capture's own lock, so they may run while other threads log.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(std::string_view text) const;
    // The number of lines holding `text`.
    std::size_t count(std::string_view text) const;
    // Waits until `count(text)` reaches `atLeast` (a line logged by another thread); false after `timeout`.
    bool waitFor(std::string_view text, std::chrono::milliseconds timeout, std::size_t atLeast = 1) const;

private:
    struct Lines;
    std::unique_ptr<Lines> lines_;
    int sinkId_;
};

}  // namespace engine::log
