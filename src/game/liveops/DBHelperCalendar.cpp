// Calendar rows by type and day, and the weekly gift state made on first use.
#include "game/liveops/DBHelperCalendar.h"

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/ProgressRecords.h"
#include "game/player/UserData.h"
#include "game/server/MyTimeManager.h"

namespace DBHelper {

namespace {

constexpr const char* kDailyStartKey = "daily_reward_start_time";
constexpr const char* kDailyLastKey = "daily_reward_last_time";
constexpr const char* kLogin7LastKey = "login_7_days_reward_last_time";

// The type has to match exactly, letter case included; the first matching row in table order wins,
// and null means there is none.
std::shared_ptr<DBDailyGift> rowOf(const char* type, int32_t day) {
    for (const auto& row : GetList<DBDailyGift>())
        if (row && row->type == type && row->day == day) return row;
    return nullptr;
}

// The date stored under the key; absent when empty, or (logged) when the text does not read back.
std::optional<engine::DateTime> storedDate(const char* key) {
    const std::string text = UserData::GetDataString(key, std::string());
    if (text.empty()) return std::nullopt;
    const std::optional<engine::DateTime> date = engine::DateTime::Parse(text);
    if (!date) {
        engine::log::warn("Calendar date under {} does not read: \"{}\"; counted as missing", key, text);
        return std::nullopt;
    }
    // The time of day is dropped so that callers compare whole days.
    return date->Date();
}

// The returned pointer owns nothing: the local shared_ptr is gone on return, so use it at once and
// don't keep it across a change of the stored game data.
const DBUserProperty* calendarProgress() {
    const auto gameData = GetGameData();
    return gameData ? gameData->data.get() : nullptr;
}

}  // namespace

RecordList<DBDailyGift> GetDailyGiftConfig(const std::string& type) {
    RecordList<DBDailyGift> rows;
    for (const auto& row : GetList<DBDailyGift>())
        if (row && row->type == type) rows.push_back(row);
    return rows;
}

// The type is ignored, as the player has a single gift state. A state made here starts today with
// a fresh `check` and is changed in memory only; saving is left to the caller.
std::shared_ptr<DailyGiftData> GetPlayerDailyGift(const std::optional<std::string>& /*type*/) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return nullptr;
    std::shared_ptr<DailyGiftData>& gift = gameData->data->daily_gift;
    if (!gift) {
        gift = std::make_shared<DailyGiftData>();
        gift->check.emplace();
        gift->first_day = gift->last_day = engine::Clock::Now().Date();
    }
    return gift;
}

// `record` may be the stored state itself or a separate one. It is renewed in either case, even
// without game data; nothing is saved here.
void ResetWeeklyGift(DailyGiftData& record) {
    record.first_day = record.last_day = engine::Clock::Now().Date();
    record.check.emplace();
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    std::shared_ptr<DailyGiftData>& stored = gameData->data->daily_gift;
    // A separate record is copied into a new stored object, so pointers obtained earlier from
    // GetPlayerDailyGift no longer refer to the stored state. When `record` is the stored object,
    // it stays in place.
    if (stored.get() != &record) stored = std::make_shared<DailyGiftData>(record);
}

// Counts from 0: a first day of 1 March gives 3 on 4 March. The result has no upper bound and
// turns negative when the clock is set before the first day.
int32_t GetWeeklyGiftDayIndex(const DailyGiftData& record) {
    const engine::TimeSpan span = engine::Clock::Now().Date() - record.first_day.Date();
    return static_cast<int32_t>(span.Ticks() / engine::TimeSpan::TicksPerDay);
}

int32_t GetDailyRewardDayInWeek(int32_t day) {
    return DBDailyGift::DailyDayForLogin(day);
}

std::shared_ptr<DBDailyGift> GetDBDailyRewardByDay(int32_t day) {
    return rowOf("daily", GetDailyRewardDayInWeek(day));
}

std::shared_ptr<DBDailyGift> GetDBDailyRewardChestByDay(int32_t day) {
    const std::optional<int32_t> position = DBDailyGift::ChestDayForLogin(day);
    return position ? rowOf("chest", *position) : nullptr;
}

std::shared_ptr<DBDailyGift> GetDBLogin7DaysRewardByDay(int32_t day) {
    return rowOf("login_7_days", day);
}

int32_t GetCurrentDailyRewardDay() {
    const auto gameData = GetGameData();
    return gameData && gameData->data ? gameData->data->daily_reward_total_day : 0;
}

int32_t GetCurrentDailyRewardDayInWeek() {
    return GetDailyRewardDayInWeek(GetCurrentDailyRewardDay());
}

// The first total day of the seven-day week holding `day`: 7 gives 1, while 8 to 14 give 8.
int32_t GetDailyRewardWeekStart(int32_t day) {
    return day < 1 ? 1 : (day - 1) / 7 * 7 + 1;
}

// The total day just before the ten-day block holding `day`: 10 still gives 0, and 11 gives 10.
// Added to GetDailyRewardBlockProgress it yields the day again, as 10 + 1 = 11.
int32_t GetDailyRewardChestBase(int32_t day) {
    return day < 1 ? 0 : (day - 1) / 10 * 10;
}

int32_t GetDailyRewardBlockProgress(int32_t day) {
    return day < 1 ? 0 : (day - 1) % 10 + 1;
}

bool IsDailyRewardClaimed(int32_t day) {
    const DBUserProperty* data = calendarProgress();
    // Daily claims are kept by the day's place in the week, so total days sharing a place share
    // one flag. Chest claims are kept by the total day instead.
    return data && mapValue(data->listRewardedDailyReward, GetDailyRewardDayInWeek(day), false);
}

bool IsDailyRewardChestClaimed(int32_t day) {
    const DBUserProperty* data = calendarProgress();
    return data && mapValue(data->listRewardedChest, day, false);
}

// Not a pure read: when the date is missing or unreadable, today is stored as the start and
// returned.
engine::DateTime GetDailyRewardStartTime() {
    if (const std::optional<engine::DateTime> start = storedDate(kDailyStartKey)) return *start;
    SetDailyRewardStartTime();
    return engine::Clock::Now().Date();
}

engine::DateTime GetDailyRewardLastTime() {
    const std::optional<engine::DateTime> last = storedDate(kDailyLastKey);
    // Without a stored date the last day counts as two days ago, so IsNewDailyReward finds today
    // new and counts it. The fallback is not stored.
    return last ? *last : engine::Clock::Now().Date().AddDays(-2);
}

void SetDailyRewardStartTime() {
    UserData::SetDataString(kDailyStartKey, engine::Clock::Now().Date().ToSqlText());
}

void SetDailyRewardLastTime() {
    UserData::SetDataString(kDailyLastKey, engine::Clock::Now().Date().ToSqlText());
}

// True at most once per stored day, and it changes the progress: the total day rises by one and is
// saved. HasDailyRewardUnclaimed includes today's reward only after this has run.
bool IsNewDailyReward() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    const engine::DateTime today = engine::Clock::Now().Date();
    if (UserData::GetDataString(kDailyStartKey, std::string()).empty()) SetDailyRewardStartTime();
    // Only a day later than the last one counted adds a calendar day; a clock set back adds none.
    if (GetDailyRewardLastTime().Date() >= today) return false;
    // Stored only once the game data is known to exist, so a call without it does not use up the
    // day.
    SetDailyRewardLastTime();
    DBUserProperty& data = *gameData->data;
    data.daily_reward_total_day += 1;
    // Total days 1, 8, 15 and so on open a new week, where the daily claims start over.
    if (data.daily_reward_total_day % 7 == 1) data.ResetDailyReward();
    SaveGameData(gameData, false);
    return true;
}

bool HasDailyRewardUnclaimed() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    const DBUserProperty& data = *gameData->data;
    const int32_t day = data.daily_reward_total_day;
    if (day < 1) return false;
    // Chests stand on the even days of each ten-day block. On day 13 the base is 10 and only chest
    // 12 is checked, because 14 is not reached yet.
    const int32_t blockBase = (day - 1) / 10 * 10;
    for (int32_t chest = blockBase + 2; chest <= blockBase + 10 && chest <= day; chest += 2)
        if (!mapValue(data.listRewardedChest, chest, false)) return true;
    // Covers the current week up to today: on day 13 these are days 8 to 13. Unclaimed rewards of
    // earlier weeks don't count.
    for (int32_t total = (day - 1) / 7 * 7 + 1; total <= day; ++total)
        if (!mapValue(data.listRewardedDailyReward, GetDailyRewardDayInWeek(total), false)) return true;
    return false;
}

bool IsNewLogin7DaysDay() {
    const auto [synced, now] = MyTimeManager::GetTimeNow();
    // Days are counted by the synced time alone, so without it nothing is counted and the stored
    // date stays untouched.
    if (!synced) return false;
    const engine::DateTime today = now.Date();
    const std::optional<engine::DateTime> stored = storedDate(kLogin7LastKey);
    // Without a readable date yesterday is assumed, so the first synced call counts a day.
    const engine::DateTime last = stored ? *stored : today.AddDays(-1);
    if (last.Date() >= today) return false;
    // Checked before the date is written; otherwise a call without game data would mark today as
    // counted without raising the total.
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    UserData::SetDataString(kLogin7LastKey, today.ToSqlText());
    gameData->data->login_7_days_total_day += 1;
    SaveGameData(gameData, false);
    return true;
}

int32_t GetCurrentLogin7DaysRewardDay() {
    const auto gameData = GetGameData();
    return gameData && gameData->data ? gameData->data->login_7_days_total_day : 0;
}

bool IsLogin7DaysRewardClaimed(int32_t day) {
    const auto gameData = GetGameData();
    // The claim list itself can be absent, which means that nothing has been claimed.
    if (!gameData || !gameData->data || !gameData->data->listRewardedLogin7Day) return false;
    return mapValue(gameData->data->listRewardedLogin7Day, day, false);
}

}  // namespace DBHelper
