// Skin choice lookup of the progress record.
#include "game/hero/DBHelperSkins.h"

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

}  // namespace DBHelper
