// The one JSON text form of records, lists and values: written and read by their field lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/database/RecordFields.h"

namespace JsonForm {

// Writer settings beyond the defaults of ToText.
struct WriteSettings {
    bool unspecifiedZoneDateTimes = false;  // date-times without zone designator or offset
};

template <class M>
OrderedJson ToJson(const M& value) {
    OrderedJson json;
    codec::writeJsonValue(value, json);
    return json;
}

// No indentation; text that is not valid UTF-8 is written with replacement characters.
template <class M>
std::string ToText(const M& value) {
    return ToJson(value).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Fills `value` from `json`: absent members keep their values, unknown members are skipped.
template <class M>
void ReadInto(const OrderedJson& json, M& value) {
    codec::readJsonValue(json, value);
}

template <class M>
std::string ToText(const M& value, const WriteSettings& settings) {
    if (!settings.unspecifiedZoneDateTimes) return ToText(value);
    codec::UnspecifiedZoneJsonWriting unspecified;
    return ToText(value);
}

// Fails with JsonFormError when the text does not parse or does not fit.
template <class M>
void ReadTextInto(std::string_view text, M& value) {
    OrderedJson json = OrderedJson::parse(text, nullptr, false);
    if (json.is_discarded()) throw JsonFormError("not a JSON text: " + std::string(text.substr(0, 80)));
    codec::readJsonValue(json, value);
}

template <class M>
M FromText(std::string_view text) {
    M value{};
    ReadTextInto(text, value);
    return value;
}

// Reads a text from outside the game leniently (LenientJsonReading): none when the text is not JSON or not
// a JSON object; otherwise the record, whose null or unfitting members keep their defaults.
template <HasFieldList M>
std::optional<M> FromTextLenient(std::string_view text) {
    OrderedJson json = OrderedJson::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    codec::LenientJsonReading lenient;
    M value{};
    codec::readJsonValue(json, value);
    return value;
}

}  // namespace JsonForm
