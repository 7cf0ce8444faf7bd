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

// The kind a quest row's variable names, by exact member name; a text that names none, or no text, is Login.
SeasonEventQuestType SeasonEventQuestKind(const std::optional<std::string>& variable);
// The goal after `claimed` points for a row of step `value`: the next multiple of the step above the claimed
// points. 0 for a step of 0 or less, which has no goal.
int32_t SeasonEventQuestNextGoal(int32_t value, int32_t claimed);

namespace DBHelper {

// The model of the first season-event row, built afresh on every call; null when the table is empty or the
// row's start or end does not read (logged): such a row is no event.
std::shared_ptr<SeasonEventConfigModel> GetSeasonEventInfo();
std::shared_ptr<SeasonEventConfigModel> GetSeasonEventInfo(const DBSeasonEventConfig& row);
// Whole days from the date of the event's start to the device's local date: 0 on the start day, negative
// before it; 0 when no event is configured.
int32_t GetCurrentSeasonEventDay();
// The first quest row whose variable is the type's member name; null when none.
std::shared_ptr<DBSeasonEventQuest> GetDBSeasonEventQuestByType(SeasonEventQuestType type);
// The goal claimed for the type (0 when none) has reached `point`.
bool IsClaimSeasonEventQuest(SeasonEventQuestType questType, int32_t point);

}  // namespace DBHelper
