// Timed-event helpers: the difficulty steps and their short texts, and the daily attempt and refill
// counters of an event.
#pragma once

#include <cstdint>
#include <string>

enum class EventDifficult : int32_t { Easy = 0, Normal = 1, Hard = 2, NightMare = 3 };

class EventUtils {
public:
    // The localised short text whose name code is the difficulty's member name in lower case.
    static std::string GetDifficultString(EventDifficult difficulty);

    // Attempts and refills used today of the event `nameCode`, kept in the player's user data under
    // "event_attempt_" / "event_recharge_" + nameCode; 0 when unset. Storing 0 removes the key.
    static int32_t GetAttemp(const std::string& nameCode);
    static void SetAttemp(const std::string& nameCode, int32_t value);
    static int32_t GetRecharge(const std::string& nameCode);
    static void SetRecharge(const std::string& nameCode, int32_t value);
};
