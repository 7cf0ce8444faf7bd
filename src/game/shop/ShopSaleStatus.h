// The price states of a shop card and of a daily deal, as their screens compute them.
#pragma once

#include <cstdint>
#include <string>

struct ShopSaleStatus {
    bool ads_available = false;
    float price = 0;
    std::string price_unit;
    float alt_price = 0;
    std::string alt_price_unit;
    int32_t sale_wait = 0;
};

struct ShopDailyStatus {
    bool can_buy = false;
    float price = 0;
    std::string price_unit;
};
