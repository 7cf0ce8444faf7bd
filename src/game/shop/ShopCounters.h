// The shop's purchase counters and chest times, kept in the cached progress record: an absent key counts
// as 0. Without game data the reads give 0 and the writes do nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"

namespace DBHelper {

// Purchases of a card counted toward its pity box (the plain code) or its alternate pity box ("alt_").
int32_t GetShopBuy(const std::string& key);
void SetShopBuy(const std::string& key, int32_t value);
// Ad-paid purchases of a card ("ads_" + the code).
int32_t GetShopItemWatch(const std::string& name_code);
void SetShopItemWatch(const std::string& name_code, int32_t value);
// Free claims of a card ("free_" + the code).
int32_t GetShopItemFree(const std::string& name_code);
void SetShopItemFree(const std::string& name_code, int32_t value);
// The local time of a chest's last ad-paid opening.
void SetChestTime(const std::string& name_code, const engine::DateTime& time);

}  // namespace DBHelper
