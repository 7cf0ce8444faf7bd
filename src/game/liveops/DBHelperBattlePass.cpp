// Battle-pass tokens: counted only while a season runs, each change reported to analytics.
#include "game/liveops/DBHelperBattlePass.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/time/Clock.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/LiveEventTables.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/services/TkGameLog.h"

namespace DBHelper {

void IncreaseBPToken(const std::shared_ptr<DBGameData>& gameData, int32_t amount,
                     const std::string& /*location*/, OrderedMap<std::string, std::string>* customData) {
    if (amount == 0 || !gameData || !gameData->data) return;
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::BattlePass)) return;
    const auto season =
        DBBattlePassSeason::GetRunningSeason(GetList<DBBattlePassSeason>(), engine::Clock::UtcNow());
    if (!season) return;
    DBUserProperty& data = *gameData->data;

    RecordList<DBBattlePassReward> levels;
    for (const auto& row : GetList<DBBattlePassReward>())
        if (row && row->season == season->season) levels.push_back(row);
    const auto levelRow = DBBattlePassReward::GetLevelRow(levels, data.bp_token);
    const int32_t level = levelRow ? levelRow->rewardId : 1;

    const int64_t sum = int64_t{data.bp_token} + amount;
    data.bp_token = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));

    OrderedMap<std::string, std::string> own;
    OrderedMap<std::string, std::string>& report = customData != nullptr ? *customData : own;
    report.set("level", std::to_string(level));
    report.set("season_id", std::to_string(season->season));
    report.set("score", std::to_string(amount));
    report.set("current_score", std::to_string(data.bp_token));
    report.set("name_code", season->name_code.value_or(""));
    std::string line = "battle_pass_add_score";
    for (const auto& [key, value] : report)
        line += " " + key + "=" + value;
    SimpleLog::Log(line);
    TkGameLog::FirebaseLogEvent("battle_pass_add_score", report);
}

}  // namespace DBHelper
