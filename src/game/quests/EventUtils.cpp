// Timed-event helpers.
#include "game/quests/EventUtils.h"

#include "game/player/UserData.h"
#include "game/resources/LanguageUtils.h"

// Turns a difficulty into a localised short text, and keeps two integer counters for each event in
// the player's user data. The setters share one storage rule, and the getters depend on it by
// reading a missing key as 0.
std::string EventUtils::GetDifficultString(EventDifficult difficulty) {
    // This start value also answers for a number cast to the enum that matches no case.
    const char* code = "easy";
    switch (difficulty) {
        case EventDifficult::Easy:
            code = "easy";
            break;
        case EventDifficult::Normal:
            code = "normal";
            break;
        case EventDifficult::Hard:
            code = "hard";
            break;
        case EventDifficult::NightMare:
            code = "nightmare";
            break;
    }
    return LanguageUtils::GetLocalizeShort(code, LanguageCategory::Default);
}

namespace {

std::string attemptKey(const std::string& nameCode) {
    return "event_attempt_" + nameCode;
}

std::string rechargeKey(const std::string& nameCode) {
    return "event_recharge_" + nameCode;
}

void setCounter(const std::string& key, int32_t value) {
    // A zero needs no entry because both getters default to 0, so finished counts leave no keys
    // behind.
    if (value == 0) {
        UserData::ClearKey(key);
    } else {
        UserData::SetDataInt(key, value);
    }
}

}  // namespace

int32_t EventUtils::GetAttemp(const std::string& nameCode) {
    return UserData::GetDataInt(attemptKey(nameCode), 0);
}

void EventUtils::SetAttemp(const std::string& nameCode, int32_t value) {
    setCounter(attemptKey(nameCode), value);
}

int32_t EventUtils::GetRecharge(const std::string& nameCode) {
    return UserData::GetDataInt(rechargeKey(nameCode), 0);
}

void EventUtils::SetRecharge(const std::string& nameCode, int32_t value) {
    setCounter(rechargeKey(nameCode), value);
}
