// The piggy bank's level, fill and move to the next level.
#include "game/liveops/DBHelperPiggyBank.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ShopTables.h"
#include "game/player/GamePlayerPrefs.h"

namespace {
constexpr const char* kCategory = "PiggyBank";
constexpr const char* kDefaultGoals = "1|2|3|3|5|5";

int32_t levelCount() {
    return static_cast<int32_t>(DBHelper::GetListShopItemsByCategory(kCategory).size());
}
}  // namespace

namespace PiggyBankConfig {

std::vector<int32_t> GetPiggyPointGoal() {
    const std::string text =
        DBHelper::GetGameConfigString("piggybank_point_goal", kDefaultGoals).second.value_or(kDefaultGoals);
    std::vector<int32_t> goals;
    std::string_view rest(text);
    while (true) {
        const size_t bar = rest.find('|');
        goals.push_back(DBHelper::ParseConfigInt(rest.substr(0, bar)).value_or(0));
        if (bar == std::string_view::npos) break;
        rest = rest.substr(bar + 1);
    }
    return goals;
}

}  // namespace PiggyBankConfig

namespace DBHelper {

bool CanGetPiggyBank() {
    CheckPiggyBankPurchase();
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return false;
    const int32_t level = gameData->data->piggy_bank_level;
    const std::vector<int32_t> goals = PiggyBankConfig::GetPiggyPointGoal();
    if (level < 0 || level >= levelCount() || level >= static_cast<int32_t>(goals.size())) return false;
    return gameData->data->piggy_bank_point == goals[static_cast<size_t>(level)];
}

void CheckPiggyBankPurchase() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    const auto items = GetListShopItemsByCategory(kCategory);
    const int32_t level = gameData->data->piggy_bank_level;
    if (level < 0 || level >= static_cast<int32_t>(items.size()) || !items[static_cast<size_t>(level)])
        return;
    const std::string code = items[static_cast<size_t>(level)]->name_code.value_or("");
    if (mapValue(gameData->data->shop_buy, code, 0) > 0) UpgradePiggyBank();
}

void UpgradePiggyBank() {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    if (gameData->data->piggy_bank_level >= levelCount() - 1) return;
    gameData->data->piggy_bank_level += 1;
    gameData->data->piggy_bank_point = 0;
    GamePlayerPrefs::SetInt("piggybank_point", 0);
    GamePlayerPrefs::SetInt(PiggyBankConfig::PIGGY_DELAY, 0);
    SaveGameData(gameData, false);
}

int32_t GetPiggyBankReward(int32_t piggyLevel) {
    if (piggyLevel <= 0) return 0;
    const auto rows = GetListGachaBox("PiggyBank" + std::to_string(piggyLevel));
    if (rows.empty() || !rows.front()) return 0;
    return rows.front()->min;
}

}  // namespace DBHelper
