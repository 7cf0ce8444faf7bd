// Forwards the core utilities' test-mode diagnostics to the engine log.
#include "game/core/CoreLog.h"

#include "engine/log/Log.h"

namespace CoreLog {

void TestLog(std::string_view line) {
    engine::log::debug("{}", line);
}

void ShowLog(std::string_view line) {
    engine::log::debug("{}", line);
}

}  // namespace CoreLog
