// Timed-event helpers.
#include "game/quests/EventUtils.h"

#include "game/ui/LanguageUtils.h"

std::string EventUtils::GetDifficultString(EventDifficult difficulty) {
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
