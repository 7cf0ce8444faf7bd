// Calendar rows by type and day, and the weekly gift state made on first use.
#include "game/liveops/DBHelperCalendar.h"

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

std::shared_ptr<DBDailyGift> rowOf(const char* type, int32_t day) {
    for (const auto& row : GetList<DBDailyGift>())
        if (row && row->type == type && row->day == day) return row;
    return nullptr;
}

}  // namespace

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

bool IsNewDailyReward() {
    static constexpr const char* kStartKey = "daily_reward_start_time";
    static constexpr const char* kLastDayKey = "daily_reward_last_time";
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    const engine::DateTime today = engine::Clock::Now().Date();
    if (UserData::GetDataString(kStartKey, std::string()).empty())
        UserData::SetDataString(kStartKey, today.ToSqlText());
    const std::optional<engine::DateTime> stored =
        engine::DateTime::Parse(UserData::GetDataString(kLastDayKey, std::string()));
    const engine::DateTime last = stored ? stored->Date() : today.AddDays(-2);
    if (last == today) return false;
    UserData::SetDataString(kLastDayKey, today.ToSqlText());
    DBUserProperty& data = *gameData->data;
    data.daily_reward_total_day += 1;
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
    const int32_t blockBase = (day - 1) / 10 * 10;
    for (int32_t chest = blockBase + 2; chest <= blockBase + 10 && chest <= day; chest += 2)
        if (!mapValue(data.listRewardedChest, chest, false)) return true;
    for (int32_t total = (day - 1) / 7 * 7 + 1; total <= day; ++total)
        if (!mapValue(data.listRewardedDailyReward, GetDailyRewardDayInWeek(total), false)) return true;
    return false;
}

bool IsNewLogin7DaysDay() {
    static constexpr const char* kLastDayKey = "login_7_days_reward_last_time";
    const auto [synced, now] = MyTimeManager::GetTimeNow();
    if (!synced) return false;
    const engine::DateTime today = now.Date();
    const std::optional<engine::DateTime> stored =
        engine::DateTime::Parse(UserData::GetDataString(kLastDayKey, std::string()));
    const engine::DateTime last = stored ? stored->Date() : today.AddDays(-1);
    if (last == today) return false;
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    UserData::SetDataString(kLastDayKey, today.ToSqlText());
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
    if (!gameData || !gameData->data || !gameData->data->listRewardedLogin7Day) return false;
    return mapValue(gameData->data->listRewardedLogin7Day, day, false);
}

}  // namespace DBHelper
