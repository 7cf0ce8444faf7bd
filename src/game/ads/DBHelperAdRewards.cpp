// The ad-reward track's daily reset and its notice.
#include "game/ads/DBHelperAdRewards.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/DataAdRewards.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/UserData.h"

namespace DBHelper {

// Keeps the ad-reward track on a daily cycle and looks up the reward and boost rows. The cycle
// hangs on one stored date: IsNewDailyAdRewards compares it with today, and on a difference stores
// today and resets the track. CanShowAdRewardsNoti only reads the track, so the reset has to run
// first for the notice to reflect a new day.
RecordList<DBAdRewards> GetDBAdRewards() {
    return GetList<DBAdRewards>();
}

double GetAdRewardsTimeRemainInSeconds() {
    const engine::DateTime now = engine::Clock::Now();
    // At 22:30 this gives 5,400 seconds.
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

engine::DateTime GetAdRewardsLastDay() {
    const std::optional<engine::DateTime> stored =
        engine::DateTime::Parse(UserData::GetDataString(ad_rewards_last_day, std::string()));
    if (stored) return stored->Date();
    // Never equals today, so a player without a readable date gets a reset on the first check.
    return engine::Clock::Now().Date().AddDays(-2);
}

void SetAdRewardsLastTime() {
    UserData::SetDataString(ad_rewards_last_day, engine::Clock::Now().Date().ToSqlText());
}

bool IsNewDailyAdRewards() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    // Tests for a different date, not a later one, so a clock set back to an earlier day also
    // resets the track.
    if (GetAdRewardsLastDay() == engine::Clock::Now().Date()) return false;
    SetAdRewardsLastTime();
    gameData->data->ResetAdReward();
    SaveGameData(gameData, false);
    return true;
}

bool CanShowAdRewardsNoti() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    const std::shared_ptr<DataAdRewards> track = gameData->data->GetAdRewards();
    const int32_t step = track ? track->current_level : 1;
    // With 5 rows, step 5 still shows the notice and step 6 does not; without a track, one row is
    // enough.
    return static_cast<int32_t>(GetDBAdRewards().size()) >= step;
}

std::shared_ptr<DBWatchAdReward> GetWatchAdReward(const std::optional<std::string>& location) {
    return DBService::getInstance().GetWatchAdReward(location);
}

std::shared_ptr<DBAdBoost> GetAdBoost(const std::string& nameCode) {
    for (const auto& row : GetListAdBoost())
        if (row && row->name_code == nameCode) return row;
    return nullptr;
}

}  // namespace DBHelper
