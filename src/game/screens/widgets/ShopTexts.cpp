// The texts the shop's cards and popups build.
#include "game/screens/widgets/ShopTexts.h"

#include <fmt/format.h>

#include "game/shop/Purchaser.h"

namespace ShopTexts {

std::string GroupedThousands(int64_t value) {
    // The sign is dropped in unsigned arithmetic because negating the smallest int64_t as a signed
    // value would overflow.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: "12500" gets it
        // at i = 2, with three left. The i > 0 test keeps "500" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? fmt::format("-{}", out) : out;
}

std::string Number(float value) {
    // The value stays a float here; widened to double, 49.9 would print its long binary tail.
    return fmt::format("{}", value);
}

std::string FillSlots(std::string format, std::initializer_list<std::string> values) {
    size_t index = 0;
    for (const std::string& value : values) {
        // Doubled braces are literal ones in fmt, so index 0 gives "{0}".
        const std::string slot = fmt::format("{{{}}}", index++);
        // The search goes on behind the inserted text, so a value that itself contains "{0}"
        // cannot make the loop run forever.
        for (size_t at = format.find(slot); at != std::string::npos;
             at = format.find(slot, at + value.size()))
            format.replace(at, slot.size(), value);
    }
    return format;
}

std::string StorePrice(const std::string& productId, float configuredPrice) {
    // The fallback text is built on every call, for example "$4.99" for 4.99.
    return Purchaser::getInstance()->GetProductPrice(productId, fmt::format("${}", Number(configuredPrice)));
}

}  // namespace ShopTexts
