// The alchemy's configuration and its daily shop: the daily luminous by heroes owned, the fragments a hero
// craft needs, the fragment exchange ratio, the craftable heroes, the shop's offers and the daily reset.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/database/RecordList.h"
#include "game/database/models/CastleRecords.h"
#include "game/database/records/ItemRewardData.h"

struct DBAlchemyShop;

namespace DBHelper {

// 100 without an owned hero; otherwise the entry for the number of heroes owned (from 1) of configuration
// "daily_luminus_by_hero" ("|"-separated amounts, parsed once and kept; an entry that does not read as a
// whole number counts 0, logged), the last entry for more heroes than it lists.
int32_t GetAlchemyDailyLuminous();
// Exotic: "craft_hero_fragment_cost_6" (125); Mythic: "craft_hero_fragment_cost_5" (50); any other: 125.
int32_t GetHeroFragmentRequire(ItemRarity rarity);
// "alchemy_fragment_exchange_ratio", 5 by default.
int32_t GetAlchemyFragmentExchangeRatio();
// The craftable hero name codes of "list_hero_alchemy" ("Witch|Snowy"), read again while the kept list is
// empty.
const std::vector<std::string>& GetListHeroAlchemy();

// Every shop row, in table order.
RecordList<DBAlchemyShop> GetListDBAlchemyShop();
// A new shop: slots 0 to the last row's slot, each filled by one of its rows drawn uniformly (gameplay
// stream). A slot without a row is left out (logged); the other offers keep their slot numbers.
std::vector<std::shared_ptr<AlchemyShopModel>> GetListAlchemyShopModel();
// The offer of a row: its first reward normalised, a weapon, armor, pet or skill shard's name code drawn
// here once (a kind that is not an equipment type counts as weapon); null without a row or a reward.
std::shared_ptr<AlchemyShopModel> GetAlchemyShopModelByDB(const std::shared_ptr<DBAlchemyShop>& row,
                                                          int32_t slot, bool is_sold);
// A new shop, the shop time set to local now and the daily luminous claim cleared; saved, not forced.
void ResetAlchemyDaily();
// Resets when the local date of now is later than that of the last shop time; whether it did.
bool CheckAlchemyNewTime();

}  // namespace DBHelper
