// Timed-event helpers the battle uses: the difficulty steps and their short texts.
#pragma once

#include <cstdint>
#include <string>

enum class EventDifficult : int32_t { Easy = 0, Normal = 1, Hard = 2, NightMare = 3 };

class EventUtils {
public:
    // The localised short text whose name code is the difficulty's member name in lower case.
    static std::string GetDifficultString(EventDifficult difficulty);
};
