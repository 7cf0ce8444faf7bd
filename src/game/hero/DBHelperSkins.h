// The skin a player chose for a hero, from the progress record's skin map, the skin-button balance, and the
// skin shards and unlocks kept as user properties.
#pragma once

#include <cstdint>
#include <string>

namespace DBHelper {

// The chosen skin's name code; empty when there is none or the record is missing.
std::string GetUserSkin(const std::string& heroNameCode);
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
// Whether the user property "skin_" + code + "_ul" is above 0 / set it to "1".
bool IsSkinUnlocked(const std::string& nameCode);
void SetSkinUnlocked(const std::string& nameCode);

}  // namespace DBHelper
