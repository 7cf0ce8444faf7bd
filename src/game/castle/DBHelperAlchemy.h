// The alchemy's configuration as the rules read it: the daily luminous by heroes owned, the fragments a hero
// craft needs and the fragment exchange ratio.
#pragma once

#include <cstdint>

#include "game/database/records/ItemRewardData.h"

namespace DBHelper {

// 100 without an owned hero; otherwise the entry for the number of heroes owned (from 1) of configuration
// "daily_luminus_by_hero" ("|"-separated amounts, parsed once and kept), the last entry for more heroes
// than it lists. A text with an entry that does not read as a whole number gives the built-in list
// (logged).
int32_t GetAlchemyDailyLuminous();
// Exotic: "craft_hero_fragment_cost_6" (125); Mythic: "craft_hero_fragment_cost_5" (50); any other: 125.
int32_t GetHeroFragmentRequire(ItemRarity rarity);
// "alchemy_fragment_exchange_ratio", 5 by default.
int32_t GetAlchemyFragmentExchangeRatio();

}  // namespace DBHelper
