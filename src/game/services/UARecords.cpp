// The JSON forms of the user-acquisition records.
#include "game/services/UARecords.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace TessraGameUASDK {

namespace {

using OrderedJson = nlohmann::ordered_json;

// Converts the install and purchase records to compact JSON and reads purchase records back. The
// price is the delicate part: it is kept as text, checked by isJsonNumber before writing, and
// recovered by priceField on reading. The other fields are plain texts that go through quoted or
// the JSON library, and textField reads them back for FromJson.
std::string quoted(const std::string& text) {
    return OrderedJson(text).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// A missing or null field reads as empty, but a value of another type throws, which makes FromJson
// reject the whole record.
std::string textField(const OrderedJson& object, const char* name) {
    const auto at = object.find(name);
    if (at == object.end() || at->is_null()) return {};
    if (!at->is_string()) throw std::runtime_error(std::string("field ") + name + " is not a text");
    return at->get<std::string>();
}

std::string priceField(const OrderedJson& object) {
    const auto at = object.find("price");
    if (at == object.end() || at->is_null()) return "0";
    // An integer is dumped directly and never passes through a double, so a large one keeps its
    // digits.
    if (at->is_number_integer()) return at->dump();
    if (at->is_number_float()) return UAPurchaseData::PriceText(at->get<double>());
    throw std::runtime_error("field price is not a number");
}

// JSON's number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view text) {
    size_t i = 0;
    // Moves the shared position i past a run of digits and returns how many there were; 0 means a
    // required digit is missing.
    auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    // A leading zero must stand alone: for "012" the position stops at 1, and the final length
    // check, 1 against 3, rejects it.
    if (i < text.size() && text[i] == '0') {
        ++i;
    } else if (digits() == 0) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0) return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // The whole text must be used up: "1.5x" stops at 3 of 4 and fails, while "1.50" reaches 4 and
    // passes.
    return i == text.size();
}

}  // namespace

std::string UAGameUser::ToJson() const {
    // rawData is written as a JSON string with its quotes escaped, not as a nested object.
    OrderedJson json{{"gameId", gameId},     {"userId", userId},   {"network", network},
                     {"campaign", campaign}, {"adgroup", adgroup}, {"creative", creative},
                     {"platform", platform}, {"source", source},   {"rawData", rawData}};
    // Bytes that are not valid UTF-8 are replaced; the library's default would throw.
    return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Keeps the price digit for digit: "4.990" is written as 4.990, while "4,99" fails the number
// check and becomes 0.
std::string UAPurchaseData::ToJson() const {
    // Built by hand: a JSON library would carry the price through a double and could change its digits.
    // A price text that is not a number would break the record, so it goes as 0.
    return "{\"userId\":" + quoted(userId) + ",\"iapId\":" + quoted(iapId) +
           ",\"receipt\":" + quoted(receipt) +
           ",\"price\":" + (isJsonNumber(price) ? price : std::string("0")) +
           ",\"isoCode\":" + quoted(isoCode) + ",\"transactionId\":" + quoted(transactionId) + "}";
}

std::optional<UAPurchaseData> UAPurchaseData::FromJson(std::string_view text) {
    const OrderedJson json = OrderedJson::parse(text.begin(), text.end());  // throws parse_error
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw std::runtime_error("the record is not a JSON object");
    UAPurchaseData data;
    data.userId = textField(json, "userId");
    data.iapId = textField(json, "iapId");
    data.receipt = textField(json, "receipt");
    data.price = priceField(json);
    data.isoCode = textField(json, "isoCode");
    data.transactionId = textField(json, "transactionId");
    return data;
}

std::string UAPurchaseData::PriceText(double price) {
    if (!std::isfinite(price)) return "0";
    return fmt::format("{}", price);
}

}  // namespace TessraGameUASDK
