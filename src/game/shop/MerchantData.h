// One good of the in-run merchant.
#pragma once

#include <cstdint>
#include <string>

struct MerchantData {
    std::string item_type;   // "Perk", "Equipment" or "Material"
    std::string item_id;     // a perk, equipment or material name code
    std::string price_unit;  // "gold" or "ruby"
    int32_t price = 0;       // the full price of the good
    int32_t rarity = 0;
    int32_t count = 0;
};
