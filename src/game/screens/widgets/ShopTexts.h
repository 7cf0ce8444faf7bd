// The texts the shop's cards and popups build: grouped thousands, prices as numbers and localised formats
// with numbered slots ("{0}", "{1}"...).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace ShopTexts {

// A whole number with its thousands grouped by commas: 12500 -> "12,500".
std::string GroupedThousands(int64_t value);
// A price as the shortest number that reads back the same: 60 -> "60", 49.9 -> "49.9".
std::string Number(float value);
// The format with every "{i}" replaced by the i-th value; slots without a value stay as they are.
std::string FillSlots(std::string format, std::initializer_list<std::string> values);
// The store's localised price of a product, else "$" and the configured price.
std::string StorePrice(const std::string& productId, float configuredPrice);

}  // namespace ShopTexts
