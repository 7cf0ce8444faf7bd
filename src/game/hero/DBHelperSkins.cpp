// The skin catalogue selections, the worn-skin map of the progress record, and the skin shard, unlock and
// balance properties.
#include "game/hero/DBHelperSkins.h"

#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DataUtils.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LoaderCalls.h"
#include "game/ui/FeatureCalls.h"
#include "game/services/TrackingCalls.h"

namespace DBHelper {

namespace {

bool sameCode(const std::optional<std::string>& code, const std::string& wanted) {
    return code && *code == wanted;
}

// The type test keeps a hero and a weapon apart even if they shared a name code, and a row without
// an item code never matches.
RecordList<DBSkin> skinsOf(int32_t type, const std::string& itemCode) {
    return filtered<DBSkin>(
        [&](const DBSkin& row) { return row.type == type && sameCode(row.item_code, itemCode); });
}

// These objects are constructed during static initialisation and hand the skin functions to call
// points declared by the loader, feature and tracking headers.
const UpCallInstall wornSkin(LoaderCalls::WornSkin, GetUserSkin);
const UpCallInstall skinButtons(FeatureCalls::SkinButtons, GetSkinButton);
const UpCallInstall skinPrice(TrackingCalls::SkinPrice, GetSkinPrice);

}  // namespace

RecordList<DBSkin> GetAllSkin() {
    return GetList<DBSkin>();
}

RecordList<DBSkin> GetListSkinCanBuy() {
    const int32_t balance = GetSkinButton();
    return filtered<DBSkin>([&](const DBSkin& row) {
        // The unlock test comes first, so an owned skin is left out whatever it costs. The price
        // limit is inclusive: with a balance of 100, a price of 100 is listed and 101 is not.
        return !IsSkinUnlocked(row.name_code.value_or("")) && GetSkinPrice(row.rarity) <= balance;
    });
}

bool ShouldShowSkinNoti() {
    return !GetListSkinCanBuy().empty();
}

bool ShouldShowSkinNoti(const std::string& nameCode) {
    // The whole purchasable list is built for each call, so a skin that is unlocked or too dear
    // gives false even though the catalogue has it.
    for (const auto& row : GetListSkinCanBuy())
        if (sameCode(row->name_code, nameCode)) return true;
    return false;
}

RecordList<DBSkin> GetListSkinForHeros(const std::string& heroNameCode) {
    return skinsOf(0, heroNameCode);
}

RecordList<DBSkin> GetListSkinForWeapon(const std::string& weaponNameCode) {
    return skinsOf(1, weaponNameCode);
}

int32_t GetSkinType(const std::string& SkinCode) {
    const auto row = firstOf<DBSkin>([&](const DBSkin& skin) { return sameCode(skin.name_code, SkinCode); });
    // Types 0 and 1 are real skin types, so a missing row needs a value outside them.
    return row ? row->type : -1;
}

std::string GetUserSkin(const std::string& key) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data || !gameData->data->skins) return {};
    // The entry may be absent, or present without a value, so both the pointer and the optional
    // are tested before the double dereference.
    const auto* chosen = gameData->data->skins->get(key);
    return chosen != nullptr && *chosen ? **chosen : std::string();
}

void SetUserSkin(const std::string& key, const std::string& value) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    setMapValue(gameData->data->skins, key, std::optional<std::string>(value));
}

void UpdateUserSkin(const DBSkin& skin) {
    // The item code is the map key and the name code its value, so a row lacking either leaves the
    // map unchanged.
    if (!skin.item_code || !skin.name_code) return;
    SetUserSkin(*skin.item_code, *skin.name_code);
}

void ClearSkin(const std::string& name_code) {
    SetUserSkin(name_code, "");
}

int32_t GetSkinButton() {
    return GetUserPropertyInt("skin_button", 0);
}

void SetSkinButton(int32_t count) {
    SetUserProperty("skin_button", std::to_string(count));
}

int32_t GetSkinShard(const std::string& nameCode) {
    // The code sits in the middle of the key: "abc" gives "skin_abc_shard", beside "skin_abc_ul"
    // for the unlock.
    return GetUserPropertyInt("skin_" + nameCode + "_shard", 0);
}

void SetSkinShard(const std::string& nameCode, int32_t count) {
    SetUserProperty("skin_" + nameCode + "_shard", std::to_string(count));
}

int32_t SkinShardRequire(int32_t rarity) {
    // The default of -1 keeps an unconfigured rarity distinct from one configured to need 0
    // shards.
    return GetConfigInt("skin_shard_" + std::to_string(rarity), -1);
}

int32_t GetSkinPrice(int32_t rarity) {
    return GetConfigInt("skin_cost_" + std::to_string(rarity), -1);
}

bool IsSkinUnlocked(const std::string& nameCode) {
    // An unset property reads 0 and so counts as locked.
    return GetUserPropertyInt("skin_" + nameCode + "_ul", 0) > 0;
}

void SetSkinUnlocked(const std::string& nameCode) {
    SetUserProperty("skin_" + nameCode + "_ul", "1");
}

}  // namespace DBHelper
