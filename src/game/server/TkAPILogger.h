// The game-server client's request-timing logger: test-mode lines only, nothing reaches analytics.
#pragma once

#include <string>

#include "game/server/APIService.h"

class TkAPILogger : public APILogger {
public:
    void LogTime(const std::string& path, float seconds) override;
};
