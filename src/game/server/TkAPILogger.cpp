// Request timings into the test-mode log.
#include "game/server/TkAPILogger.h"

#include "game/core/SimpleLog.h"
#include "game/services/TkGameLog.h"

void TkAPILogger::LogTime(const std::string& path, float seconds) {
    SimpleLog::Log("API Log: ", path, seconds);
    TkGameLog::LogTime(path, seconds);
}
