// Where test-mode log lines go: the engine log, at their level.
#include "game/core/SimpleLog.h"

#include <array>

#include "engine/log/Log.h"

// Asked again for each log call, so a test can switch logging on while the program runs.
bool SimpleLog::Enabled() {
    return Constants::TEST_MODE || engine::log::testModeLogOn();
}

void SimpleLog::writeInfo(const std::string& line) {
    // The line is an argument, not the format, so braces in JSON text print as they are.
    engine::log::info("{}", line);
}

void SimpleLog::writeWarning(const std::string& line) {
    engine::log::warn("{}", line);
}

void SimpleLog::writeError(const std::string& line) {
    engine::log::error("{}", line);
}

std::string_view StringLoggingExtensions::ColorName(Colors color) {
    // Indexed by the enum's value, so the order must match Colors exactly.
    static constexpr std::array<std::string_view, 21> names = {
        "aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
        "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
        "olive", "purple", "red",       "silver", "teal",    "white",    "yellow"};
    auto index = static_cast<size_t>(color);
    // A negative value turns into a huge index and also falls back to white.
    return index < names.size() ? names[index] : std::string_view("white");
}

std::string StringLoggingExtensions::Colored(std::string_view message, Colors color) {
    return fmt::format("<color={}>{}</color>", ColorName(color), message);
}
