// The skin accessors: the catalogue selections over DBSkin (the name-code lookup and the summon pool are
// in DBHelperConfigTables), the skin-button balance, the skin shards and unlocks kept as user properties,
// the prices and shard requirements by rarity, and the worn-skin map of the progress record. Name codes
// match exactly, letter case included. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "game/database/TableMapper.h"
#include "game/database/records/HeroTables.h"

namespace DBHelper {

// ---- catalogue ----

// Every skin row, in table order.
RecordList<DBSkin> GetAllSkin();
// The skins not unlocked whose price is at most the skin-button balance (read once). An unconfigured price
// reads -1 and so lists the skin; the purchase rule refuses it.
RecordList<DBSkin> GetListSkinCanBuy();
// Whether GetListSkinCanBuy lists any skin / the skin with that name code.
bool ShouldShowSkinNoti();
bool ShouldShowSkinNoti(const std::string& nameCode);
// The hero skins (type 0) / weapon skins (type 1) whose item code is exactly the given name code.
RecordList<DBSkin> GetListSkinForHeros(const std::string& heroNameCode);
RecordList<DBSkin> GetListSkinForWeapon(const std::string& weaponNameCode);
// The type of the skin row with that name code; -1 when no row has it.
int32_t GetSkinType(const std::string& SkinCode);

// ---- the player's skin state ----

// The worn skin's name code for a hero or weapon name code; "" when the progress record, the map or the
// entry is missing, or the entry is empty.
std::string GetUserSkin(const std::string& key);
// Sets the map entry, creating the map when missing. Only the cached progress record changes: it is saved
// with the next game-data save.
void SetUserSkin(const std::string& key, const std::string& value);
// The skin is worn by its hero or weapon.
void UpdateUserSkin(const DBSkin& skin);
// The hero or weapon with that name code returns to the default look.
void ClearSkin(const std::string& name_code);

// The skin-button balance: the user property "skin_button", 0 when unset.
int32_t GetSkinButton();
// Stores the skin-button balance in "skin_button".
void SetSkinButton(int32_t count);

// The shards held of a skin, the user property "skin_" + code + "_shard" (0 when unset) / set it.
int32_t GetSkinShard(const std::string& nameCode);
void SetSkinShard(const std::string& nameCode, int32_t count);
// The shards that unlock a skin of that rarity: configuration "skin_shard_" + rarity, default -1.
int32_t SkinShardRequire(int32_t rarity);
// The skin-button price of a skin of that rarity: configuration "skin_cost_" + rarity, default -1.
int32_t GetSkinPrice(int32_t rarity);
// Whether the user property "skin_" + code + "_ul" read as an integer is above 0 / set it to "1".
bool IsSkinUnlocked(const std::string& nameCode);
void SetSkinUnlocked(const std::string& nameCode);

}  // namespace DBHelper
