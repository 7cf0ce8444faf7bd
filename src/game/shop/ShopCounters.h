// The shop's pity counters, chest times and offer times, kept in the cached progress record: an absent key
// counts as 0 (or no time). Without game data the reads give 0 or none and the writes do nothing; the
// caller saves.
#pragma once

#include <cstdint>
#include <optional>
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

// When an offer's popup last opened by itself, under the caller's key; none when never.
std::optional<engine::DateTime> GetOfferPopupTime(const std::string& key);
void SetOfferPopupTime(const std::string& key, const engine::DateTime& time);
// When an offer's time window started: fuse offers and the other offers are kept apart.
std::optional<engine::DateTime> GetOfferStartTime(bool isFuse, const std::string& key);
void SetOfferStartTime(const std::string& key, bool isFuse, const engine::DateTime& time);
// Forgets the start of every fuse offer.
void ClearFuseTime();

}  // namespace DBHelper
