// Event-stage rules.
#include "game/rules/EventUtils.h"

#include <algorithm>
#include <optional>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/database/DBHelperAchievements.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/player/UserData.h"
#include "game/quests/AchievementUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/shop/GachaManager.h"

// Keeps each event's counters in the player's user data, under a prefix joined to the event's name
// code, and combines them with the clock and the database tables to answer questions about
// windows, drops and stage achievements. CheckResetEvent drives the daily rollover: it compares
// the stored day with today, runs ResetEvent on the listed events and then stores the new day.
// ResetEvent goes through the same setters as play does, and calls ClearAchivement for an event
// that is not running. The class holds no state of its own, so changing a key prefix would leave
// stored counters unread.
std::string EventUtils::GetDifficultString(EventDifficult difficulty) {
    // The switch has no default case, so a value outside the enum keeps this text.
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

// The prefixes keep the counters of one event apart: for the code "abc" the difficulty is under
// "event_diff_abc" and the attempts under "event_attempt_abc".
std::string diffKey(const std::string& nameCode) {
    return "event_diff_" + nameCode;
}

std::string attemptKey(const std::string& nameCode) {
    return "event_attempt_" + nameCode;
}

std::string rechargeKey(const std::string& nameCode) {
    return "event_recharge_" + nameCode;
}

std::string shardRunKey(const std::string& nameCode) {
    return "event_sr_" + nameCode;
}

void setCounter(const std::string& key, int32_t value) {
    // Removing the key reads back the same as storing 0, because the getters fall back to 0, and
    // it leaves no entry behind for an event that is not being played.
    if (value == 0) {
        UserData::ClearKey(key);
    } else {
        UserData::SetDataInt(key, value);
    }
}

// A worldId of 3 gives "World3", which serves both as the achievement type and as the start of the
// mark searched for in achieveId.
std::string worldPrefix(const DBEvent& dbEvent) {
    return "World" + std::to_string(dbEvent.worldId);
}

}  // namespace

// ---- counters ----

void EventUtils::SetEventDiff(const std::string& nameCode, int32_t eventDifficult) {
    UserData::SetDataInt(diffKey(nameCode), eventDifficult);
}

int32_t EventUtils::GetEventDiff(const std::string& nameCode) {
    return UserData::GetDataInt(diffKey(nameCode), 0);
}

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

int32_t EventUtils::GetShardRun(const std::string& nameCode) {
    return UserData::GetDataInt(shardRunKey(nameCode), 0);
}

void EventUtils::SetShardRun(const std::string& nameCode, int32_t value) {
    UserData::SetDataInt(shardRunKey(nameCode), value);
}

// ---- the window ----

EventWindow EventUtils::GetEventAvailable(const DBEvent& dbEvent) {
    return dbEvent.GetWindow(engine::Clock::Now());
}

bool EventUtils::CompareEvent(const DBEvent& eventA, const DBEvent& eventB) {
    const EventWindow a = GetEventAvailable(eventA);
    const EventWindow b = GetEventAvailable(eventB);
    // The start times decide only when both events run or neither does. Equal starts give false in
    // both directions, as a sort comparison requires.
    if (a.running != b.running) return a.running;
    return a.start < b.start;
}

bool EventUtils::IsExpiredEvent(const DBEvent& dbEvent) {
    // An event still waiting for its window counts as expired too, since only a running window
    // passes.
    return !DBHelper::GetEventByNameCode(dbEvent.name_code) || !GetEventAvailable(dbEvent).running;
}

// ---- rewards and stage achievements ----

std::shared_ptr<OfferData> EventUtils::GetEventPossibleReward(const DBEvent& dbEvent,
                                                              int32_t eventDifficult) {
    auto offer = std::make_shared<OfferData>();
    if (!dbEvent.data) return offer;
    // Names of random items are rolled for the display only.
    const GachaManager::PreviewDraws preview;
    // The difficulties add up: 2 collects the entries of 0, 1 and 2, so a name listed under
    // several of them is offered once for each.
    for (int32_t i = 0; i <= eventDifficult; ++i) {
        const std::string entry = dbEvent.data->PossibleRewards(i);
        size_t begin = 0;
        while (!entry.empty() && begin <= entry.size()) {
            // When no comma is left, find returns npos and min turns it into the text's length, so
            // the last name ends there. For "a,b" the first pass takes "a" and moves begin to 2,
            // the second takes "b" and moves it to 4, past the size of 3, which ends the loop.
            const size_t comma = std::min(entry.find(',', begin), entry.size());
            const std::string name = entry.substr(begin, comma - begin);
            offer->AddOffer(GachaManager::GetByBoxItemByName(name, std::string(), 1, 0, false, false));
            begin = comma + 1;
        }
    }
    return offer;
}

RecordList<DBAchievement> EventUtils::GetEventAchievements(const DBEvent& dbEvent, int32_t eventDifficult) {
    // World 3 at difficulty 1 looks for "World3.1" inside achieveId.
    const std::string mark = worldPrefix(dbEvent) + "." + std::to_string(eventDifficult);
    RecordList<DBAchievement> found;
    for (const auto& row : DBHelper::GetListAchievementByType(worldPrefix(dbEvent)))
        if (row->achieveId && row->achieveId->find(mark) != std::string::npos) found.push_back(row);
    return found;
}

RecordList<DBAchievement> EventUtils::CheckEventAchievementSuccess(const DBEvent& dbEvent) {
    RecordList<DBAchievement> reached;
    for (int32_t d = 0; d < kDifficulties; ++d) {
        // The counter is read once per difficulty and compared with every row that counts the same
        // key; rows already marked complete are left out, so a reached achievement is not reported
        // again.
        const int32_t counter = UserData::GetEventRoomComplete(dbEvent.worldId, d);
        for (const auto& row :
             DBHelper::GetListAchievementByVariable(UserData::EventRoomKey(dbEvent.worldId, d)))
            if (AchievementUtils::CheckAchievementSuccess(*row, counter) &&
                !AchievementUtils::GetAchievementComplete(row->achieveId.value_or("")))
                reached.push_back(row);
    }
    return reached;
}

// ---- the daily reset ----

std::string EventUtils::TodayText() {
    return engine::Clock::Now().Date().ToSqlText();
}

void EventUtils::CheckResetEvent() {
    const engine::DateTime today = engine::Clock::Now().Date();
    const std::string stored = UserData::GetDataString(kDailyTimeKey, "");
    const std::optional<engine::DateTime> last = engine::DateTime::Parse(stored);
    // An empty text is a first run and resets without a warning; a text that cannot be parsed
    // resets as well, but is logged.
    if (!stored.empty() && !last) engine::log::warn("Event reset date '{}' does not read: resetting", stored);
    // Only a later day resets; a clock set back keeps the stored day.
    if (!last || last->Date() < today) {
        for (const auto& dbEvent : DBHelper::GetListEvents())
            if (dbEvent) ResetEvent(*dbEvent);
        // The day is stored after the events are reset, so an interruption in the loop leaves the
        // old day in place and the next call resets again.
        UserData::SetDataString(kDailyTimeKey, today.ToSqlText());
    }
    // This runs on every call, even when the day has not changed.
    DBHelper::PersitGameData();
}

void EventUtils::ResetEvent(const DBEvent& dbEvent) {
    const std::string nameCode = dbEvent.name_code.value_or("");
    SetAttemp(nameCode, 0);
    SetRecharge(nameCode, 0);
    SetShardRun(nameCode, 0);
    // A running event keeps its stage progress across days; only its daily counters and shard runs
    // go back to 0.
    if (!GetEventAvailable(dbEvent).running) ClearAchivement(dbEvent);
}

void EventUtils::ClearAchivement(const DBEvent& dbEvent) {
    // The completed marks and the room counters have to go together: with a mark cleared but its
    // counter kept, CheckEventAchievementSuccess would report the achievement as reached again.
    for (int32_t d = 0; d < kDifficulties; ++d)
        for (const auto& row :
             DBHelper::GetListAchievementByVariable(UserData::EventRoomKey(dbEvent.worldId, d)))
            AchievementUtils::ResetAchievementComplete(row->achieveId.value_or(""));
    UserData::ClearEventRoomComplete(dbEvent);
}
