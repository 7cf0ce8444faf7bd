// The two records the user-acquisition endpoint receives: the install and a store purchase, each written as
// compact JSON with its fields in a fixed order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TessraGameUASDK {

// How this installation was acquired.
struct UAGameUser {
    std::string gameId;
    std::string userId;  // the device's advertising id
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string platform;
    std::string source;   // "Adjust" or "Kochava"
    std::string rawData;  // the attribution data as JSON text

    std::string ToJson() const;
};

struct UAPurchaseData {
    std::string userId;  // the device's advertising id ("test" in test mode)
    std::string iapId;
    std::string receipt;
    // The price's exact decimal text, written as a JSON number (as 0 when it is not one).
    std::string price = "0";
    std::string isoCode;
    std::string transactionId;  // also the key of the record in the unsent-purchase cache

    std::string ToJson() const;
    // The record of a JSON text; none for a JSON null. Throws std::runtime_error for a text that is not
    // JSON, not an object, or has a field of the wrong type. Missing fields keep their defaults.
    static std::optional<UAPurchaseData> FromJson(std::string_view text);

    // The shortest decimal text that reads back as `price` (so a price read back from a record writes the
    // same text again); "0" for a value that is not finite, which JSON cannot hold.
    static std::string PriceText(double price);
};

}  // namespace TessraGameUASDK
