// The patrol's hourly gold and the chapter gold scale, from the key/value configuration and the chapters.
#include "game/liveops/DBHelperPatrol.h"

#include <cmath>
#include <string_view>

#include "engine/log/Log.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/MyUtilsFormula.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ProgressRecords.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/server/MyTimeManager.h"

namespace PatrolUtils {

namespace {

std::string defaultBaseGold() {
    std::string text;
    for (int32_t level = 1; level <= 24; ++level) {
        if (level > 1) text += '|';
        text += std::to_string(level * 3000);
    }
    return text;
}

}  // namespace

std::vector<int32_t> GetListPatrolGold() {
    const std::string text = DBHelper::GetConfigString("patrol_base_gold", defaultBaseGold()).value_or("");
    std::vector<int32_t> list;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        const std::string_view entry =
            std::string_view(text).substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        list.push_back(DBHelper::ParseConfigInt(entry).value_or(0));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return list;
}

bool IsUnlockPatrol() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Patrol)) return false;
    if (UserData::GetDataInt("patrol_unlock", 0) == 0) {
        if (const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
            gameData != nullptr && gameData->data != nullptr && gameData->data->patrol_data != nullptr) {
            const engine::DateTime anHourAgo =
                MyTimeManager::GetTimeNow().second - engine::TimeSpan::FromHours(1);
            gameData->data->patrol_data->last_receive = anHourAgo;
            gameData->data->patrol_data->last_receive_bonus_patrol = anHourAgo;
        }
        UserData::SetDataInt("patrol_unlock", 1);
    }
    return true;
}

bool ShouldShowNoti() {
    return IsUnlockPatrol() && DBHelper::CanGetPatrol();
}

bool CheckPatrol() {
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    if (gameData == nullptr || gameData->data == nullptr || gameData->data->patrol_data == nullptr)
        return false;
    const engine::DateTime now = MyTimeManager::GetTimeNow().second;
    PatrolData& patrol = *gameData->data->patrol_data;
    if (now.Day() == patrol.last_receive_bonus_patrol.Day()) return false;
    SimpleLog::Log("Patrol: new day");
    patrol.last_receive_bonus_patrol = now;
    DBHelper::SaveGameData(gameData, true);
    return true;
}

}  // namespace PatrolUtils

namespace DBHelper {

int32_t GetGoldPatrolHourly() {
    const std::vector<int32_t> baseGold = PatrolUtils::GetListPatrolGold();
    if (baseGold.size() < 2) {
        engine::log::error("Patrol: \"patrol_base_gold\" lists fewer than two levels; the hourly gold is 0");
        return 0;
    }
    const double world = UserData::GetBestWorld();
    try {
        const MyUtils::Formula gold =
            MyUtils::ParseConfigFunc("fn_patrol_gold", "gold + (gold*(world-1)*0.1)", {"gold", "world"});
        const double first = std::trunc((*gold)({static_cast<double>(baseGold[0]), world}));
        const double second = std::trunc((*gold)({static_cast<double>(baseGold[1]), world}));
        const double hourly = second - first;
        if (!(std::abs(hourly) < 2147483647.0))
            throw MyUtils::FormulaError("the hourly gold is out of range");
        return static_cast<int32_t>(hourly);
    } catch (const MyUtils::FormulaError& e) {
        engine::log::error("Patrol: \"fn_patrol_gold\" cannot be evaluated ({}); the hourly gold is 0",
                           e.what());
        return 0;
    }
}

double GetChapterGoldScale(int32_t world, int32_t level, int32_t chapter) {
    auto row = GetChapterByPosition(world, level, chapter);
    return row ? AbbrevationUtils::StringToNumber(row->gold_scale) : 0;
}

bool CanGetPatrol() {
    const std::shared_ptr<DBGameData> gameData = GetGameData();
    if (gameData == nullptr || gameData->data == nullptr || gameData->data->patrol_data == nullptr)
        return false;
    const engine::TimeSpan since =
        MyTimeManager::GetTimeNow().second - gameData->data->patrol_data->last_receive;
    return since.TotalMinutes() > 14;
}

std::optional<engine::DateTime> GetPatrolTime() {
    const std::shared_ptr<DBGameData> gameData = GetGameData();
    if (!gameData || !gameData->data || !gameData->data->patrol_data) return std::nullopt;
    const engine::DateTime time = gameData->data->patrol_data->last_receive;
    if (time == engine::DateTime{}) return std::nullopt;
    return time;
}

}  // namespace DBHelper
