// The running season event as the rules read it: its configuration, its current day and its quest rows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "game/database/records/SeasonEventQuestType.h"

struct DBSeasonEventConfig;
struct DBSeasonEventQuest;

// The configuration of one season-event row: the texts copied, the dates parsed (none when a text is
// absent or does not read). Nothing fills the currency fields and the rate.
struct SeasonEventConfigModel {
    std::optional<std::string> _EventCode;
    std::optional<std::string> _EventActivity;
    std::optional<std::string> _EventName;
    std::optional<engine::DateTime> _StartDate;
    std::optional<engine::DateTime> _EndDate;
    std::optional<engine::DateTime> _ShowDate;
    std::optional<engine::DateTime> _HideDate;
    std::optional<std::string> _Currency1;
    std::optional<std::string> _CurrencyName;
    float _Rate = 0;
};

namespace DBHelper {

// The model of the first season-event row, built afresh on every call; null when the table is empty.
std::shared_ptr<SeasonEventConfigModel> GetSeasonEventInfo();
std::shared_ptr<SeasonEventConfigModel> GetSeasonEventInfo(const DBSeasonEventConfig& row);
// Whole days from the date of the event's start to the device's local date: 0 on the start day, negative
// before it; 0 when no event is configured or its start does not read.
int32_t GetCurrentSeasonEventDay();
// The first quest row whose variable is the type's member name; null when none.
std::shared_ptr<DBSeasonEventQuest> GetDBSeasonEventQuestByType(SeasonEventQuestType type);
// The goal claimed for the type (0 when none) has reached `point`.
bool IsClaimSeasonEventQuest(SeasonEventQuestType questType, int32_t point);

}  // namespace DBHelper
