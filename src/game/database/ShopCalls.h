// What the records ask of the shop: the roll of a reward box and of a new daily deal. The shop installs the
// answers at start-up; while a slot is empty no box opens and no deal is rolled (null).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/UpCall.h"

class OfferData;
struct DBShopItem;
struct ShopDailyItem;

namespace ShopCalls {

// The rolled reward of one box `boxId`; null when no row was taken (an unknown box, failed draws).
inline constinit UpCall<std::shared_ptr<OfferData>(const std::optional<std::string>& boxId)> OpenGachaBox;

// A new daily deal rolled for catalogue row `shopItem`, or null when the row gives none.
inline constinit UpCall<std::shared_ptr<ShopDailyItem>(const std::shared_ptr<DBShopItem>& shopItem)>
    NewDailyDeal;

}  // namespace ShopCalls
