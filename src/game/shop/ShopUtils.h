// The shop's daily deals: each daily shop item rolled once per day into a deal kept in the progress record.
#pragma once

#include <array>
#include <memory>

struct DBShopItem;
struct ShopDailyItem;

class ShopUtils {
public:
    // The discounts a deal draws from, uniformly; 20 % is listed twice on purpose.
    static constexpr std::array<float, 6> DAILY_SALES{0.0f, 0.1f, 0.2f, 0.2f, 0.3f, 0.5f};

    // Rolls the row's box into a new deal, stores it in the current progress record under the row's name
    // code, hands the game data back to the cache (unforced) and returns it. Items paid "free" or "ad" are
    // never discounted.
    static std::shared_ptr<ShopDailyItem> GenNewShopDailyItem(const std::shared_ptr<DBShopItem>& shop_item);
};
