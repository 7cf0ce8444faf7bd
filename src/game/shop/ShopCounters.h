// The shop's pity counters and chest times, kept in the cached progress record: an absent key counts
// as 0. Without game data the reads give 0 and the writes do nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"

namespace DBHelper {

// Purchases of a card counted toward its pity box (the plain code) or its alternate pity box ("alt_").
int32_t GetShopBuy(const std::string& key);
void SetShopBuy(const std::string& key, int32_t value);
// When the item's timed way was last used, local time. The first read of an item without an entry stores
// one: ten days ago when the remote configuration "chest_free_first" is 1 or more (the first timed opening is
// ready at once), else now (it is ready after the item's wait). The caller saves. Without game data: now.
engine::DateTime GetChestTime(const std::string& name_code);
// The local time of a chest's last ad-paid opening.
void SetChestTime(const std::string& name_code, const engine::DateTime& time);

}  // namespace DBHelper
