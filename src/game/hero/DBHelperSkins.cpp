// Skin choice lookup of the progress record, and the skin shard and unlock properties.
#include "game/hero/DBHelperSkins.h"

#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"

namespace DBHelper {

std::string GetUserSkin(const std::string& heroNameCode) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data || !gameData->data->skins) return {};
    const auto* chosen = gameData->data->skins->get(heroNameCode);
    return chosen != nullptr && *chosen ? **chosen : std::string();
}

int32_t GetSkinButton() {
    return GetUserPropertyInt("skin_button", 0);
}

void SetSkinButton(int32_t count) {
    SetUserProperty("skin_button", std::to_string(count));
}

int32_t GetSkinShard(const std::string& nameCode) {
    return GetUserPropertyInt("skin_" + nameCode + "_shard", 0);
}

void SetSkinShard(const std::string& nameCode, int32_t count) {
    SetUserProperty("skin_" + nameCode + "_shard", std::to_string(count));
}

int32_t SkinShardRequire(int32_t rarity) {
    return GetConfigInt("skin_shard_" + std::to_string(rarity), -1);
}

int32_t GetSkinPrice(int32_t rarity) {
    return GetConfigInt("skin_cost_" + std::to_string(rarity), -1);
}

bool IsSkinUnlocked(const std::string& nameCode) {
    return GetUserPropertyInt("skin_" + nameCode + "_ul", 0) > 0;
}

void SetSkinUnlocked(const std::string& nameCode) {
    SetUserProperty("skin_" + nameCode + "_ul", "1");
}

}  // namespace DBHelper
