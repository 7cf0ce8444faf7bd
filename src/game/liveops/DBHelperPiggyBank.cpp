// The piggy bank's level, fill and move to the next level.
#include "game/liveops/DBHelperPiggyBank.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ShopTables.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLog.h"

namespace {
// Runs the piggy bank from three fields of the progress record: its level, its points and the time
// it became full. AddPiggybankPoint raises the points up to the level's goal, and CanGetPiggyBank
// reports a full bank after letting CheckPiggyBankPurchase move a bought level on. Levels count
// from 0 and index both the configured goals and the category's shop items, so those two lists
// must keep the same order. Level n fills from the ruby amount of box "PiggyBank" n to that of n +
// 1.
constexpr const char* kCategory = "PiggyBank";

int32_t levelCount() {
    return static_cast<int32_t>(DBHelper::GetListShopItemsByCategory(kCategory).size());
}

// The goal of the level, or nothing beyond the configured levels.
std::optional<int32_t> goalOf(int32_t level) {
    const std::vector<int32_t> goals = PiggyBankConfig::GetPiggyPointGoal();
    // Callers take the empty result as "no bank at this level", so a level past the list is
    // neither filled nor offered.
    if (level < 0 || level >= static_cast<int32_t>(goals.size())) return std::nullopt;
    return goals[static_cast<size_t>(level)];
}

// Rubies from `start` to `goal` by the share of the goal's points; a goal of 0 or less is a full bank.
int32_t rubiesAt(int32_t start, int32_t goal, int32_t points, int32_t goalPoints) {
    // Returning early also keeps the division below from dividing by 0.
    if (goalPoints <= 0) return goal;
    const double share = static_cast<double>(points) / static_cast<double>(goalPoints);
    // From 100 to 300 rubies with 5 of 20 points: 100 + 0.25 × 200 = 150. A fraction of a ruby is
    // dropped.
    return static_cast<int32_t>(static_cast<double>(start) + share * static_cast<double>(goal - start));
}
}  // namespace

void PiggyBankConfig::LoadConfig() {
    // Filled once: the parsed list has at least one goal, so later calls stop here and do not pick
    // up a changed configuration. goalOf parses the text anew on each call instead.
    if (!list_config.empty()) return;
    for (const int32_t goal : GetPiggyPointGoal())
        list_config.push_back(PiggyData{goal});
}

std::vector<int32_t> PiggyBankConfig::GetPiggyPointGoal() {
    const std::string text = DBHelper::GetGameConfigString("piggybank_point_goal", default_piggy_point_goal)
                                 .second.value_or(default_piggy_point_goal);
    std::vector<int32_t> goals;
    std::string_view rest(text);
    while (true) {
        const size_t bar = rest.find('|');
        // When no bar is left, the substring runs to the end, so the last goal is added before the
        // loop stops. An unreadable goal reads 0, which the rest of the code treats as a full
        // bank.
        goals.push_back(DBHelper::ParseConfigInt(rest.substr(0, bar)).value_or(0));
        if (bar == std::string_view::npos) break;
        rest = rest.substr(bar + 1);
    }
    return goals;
}

int32_t PiggyBankConfig::GetPiggyDelayTime() {
    return DBHelper::GetConfigInt(PIGGY_DELAY, default_piggy_delay);
}

namespace DBHelper {

void AddPiggybankPoint() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::PiggyBank)) return;
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    const int32_t level = gameData->data->piggy_bank_level;
    const std::optional<int32_t> goal = goalOf(level);
    // Points stop exactly at the goal, the value CanGetPiggyBank compares with. A goal of 0 takes
    // no points at all.
    if (!goal || gameData->data->piggy_bank_point >= *goal) return;
    const int32_t points = ++gameData->data->piggy_bank_point;
    SaveGameData(gameData, false);
    const int32_t start = GetPiggyBankReward(level);
    const int32_t end = GetPiggyBankReward(level + 1);
    const AnalyticsParams params{{"level", std::to_string(level)},
                                 {"progress", std::to_string(rubiesAt(start, end, points, *goal))},
                                 {"min", std::to_string(start)},
                                 {"max", std::to_string(end)},
                                 {"score", "1"}};
    TkGameLog::FirebaseLogEvent("piggy_add_score", params);
    SimpleLog::Log(fmt::format("piggy_add_score: level {0}, progress {1}, min {2}, max {3}, score 1", level,
                               rubiesAt(start, end, points, *goal), start, end));
    SimpleLog::Log(fmt::format("<color=green>{0}: add point {1}/{2}</color>", "PiggyBank", points, *goal));
    // Only the point that completes the goal sets the time. Later calls return at the check above,
    // so the moment of filling is not overwritten.
    if (points == *goal) SetPiggyBankFullTime(engine::Clock::Now());
}

bool CanGetPiggyBank() {
    // Must come before the level is read, because a purchase found here raises the level and
    // clears the points.
    CheckPiggyBankPurchase();
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    const int32_t level = gameData->data->piggy_bank_level;
    const std::optional<int32_t> goal = goalOf(level);
    // The level needs both a goal and a shop item; with 6 goals and 5 items, level 5 is not
    // offered.
    if (!goal || level >= levelCount()) return false;
    return *goal <= 0 || gameData->data->piggy_bank_point == *goal;
}

void CheckPiggyBankPurchase() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    const auto items = GetListShopItemsByCategory(kCategory);
    const int32_t level = gameData->data->piggy_bank_level;
    if (level < 0 || level >= static_cast<int32_t>(items.size()) || !items[static_cast<size_t>(level)])
        return;
    const std::string code = items[static_cast<size_t>(level)]->name_code.value_or("");
    // One call moves up one level at most. After the move, the next call tests the new level's own
    // item, so the old purchase does not count twice.
    if (mapValue(gameData->data->shop_buy, code, 0) > 0) UpgradePiggyBank();
}

void UpgradePiggyBank() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    // The last level has no successor and stays as it is, points included: with 5 shop items that
    // is level 4. With no items the bound is -1, which stops every level from 0 up.
    if (gameData->data->piggy_bank_level >= levelCount() - 1) return;
    gameData->data->piggy_bank_level += 1;
    gameData->data->piggy_bank_point = 0;
    GamePlayerPrefs::SetInt("piggybank_point", 0);
    GamePlayerPrefs::SetInt(PiggyBankConfig::PIGGY_DELAY, 0);
    SaveGameData(gameData, false);
}

int32_t GetPiggyBankReward(int32_t piggyLevel) {
    // Level 0 has no box of its own, so the first bank fills from 0 rubies.
    if (piggyLevel <= 0) return 0;
    const auto rows = GetListGachaBox("PiggyBank" + std::to_string(piggyLevel));
    if (rows.empty() || !rows.front()) return 0;
    return rows.front()->min;
}

int32_t GetCurrentPiggyBankReward() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return 0;
    const int32_t level = gameData->data->piggy_bank_level;
    const std::optional<int32_t> goal = goalOf(level);
    if (!goal) return 0;
    return rubiesAt(GetPiggyBankReward(level), GetPiggyBankReward(level + 1),
                    gameData->data->piggy_bank_point, *goal);
}

bool IsLastPiggyBankLevel() {
    const auto gameData = GetGameData();
    return gameData && gameData->data && gameData->data->piggy_bank_level >= levelCount() - 1;
}

void SetPiggyBankFullTime(engine::DateTime fullTime) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    gameData->data->piggy_bank_full_time = fullTime;
    SaveGameData(gameData, false);
}

engine::DateTime GetPiggyBankFullTime() {
    const auto gameData = GetGameData();
    // Without game data the answer is the present moment, which leaves GetPiggyBankFullDuration at
    // about 0.
    return gameData && gameData->data ? gameData->data->piggy_bank_full_time : engine::Clock::Now();
}

int64_t GetPiggyBankFullDuration() {
    // Whole seconds with the fraction dropped; negative while the clock is behind the stored time.
    return static_cast<int64_t>((engine::Clock::Now() - GetPiggyBankFullTime()).TotalSeconds());
}

int32_t GetPiggyBankMaxTimeKeepFull() {
    return GetGameConfigInt("piggy_bank_time_keep", 18000).second;
}

void ResetPiggyBank() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::PiggyBank)) return;
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    gameData->data->piggy_bank_point = 0;
    gameData->data->piggy_bank_level = 0;
    auto& bought = gameData->data->shop_buy;
    // The purchase map may be absent, and it has to exist before the counts are written.
    if (!bought) bought.emplace();
    // The purchase counts must be cleared along with the level; otherwise CheckPiggyBankPurchase
    // would find the old purchases and raise the level again, one step per call.
    for (const auto& item : GetListShopItemsByCategory(kCategory))
        if (item) bought->set(item->name_code.value_or(""), 0);
    SaveGameData(gameData, true);
    GamePlayerPrefs::SetInt("piggybank_point", 0);
    GamePlayerPrefs::SetInt(PiggyBankConfig::PIGGY_DELAY, 0);
}

}  // namespace DBHelper
