// Calendar rows by type and day, and the weekly gift state made on first use.
#include "game/liveops/DBHelperCalendar.h"

#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/ProgressRecords.h"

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

}  // namespace DBHelper
