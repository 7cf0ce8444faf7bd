// The ruby price of the gold the buy-gold popup offers for rubies: one ruby per 25 gold, at least 5.
#pragma once

#include <cstdint>

namespace GoldTopUp {

int32_t RubyPrice(int32_t goldNeed);

}  // namespace GoldTopUp
