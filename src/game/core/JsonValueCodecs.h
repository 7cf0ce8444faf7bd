// The JSON form of values: how each member type is written and read in it. Record types take part through
// their field lists (HasFieldList), whose JSON reading and writing the database defines with them.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/DateTime.h"

using OrderedJson = nlohmann::ordered_json;

// A JSON text that does not fit the record it is read into.
class JsonFormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept HasFieldList = requires {
    T::fields();
};

namespace codec {

template <class>
inline constexpr bool unsupported = false;

template <class M>
struct IsOptional : std::false_type {};
template <class M>
struct IsOptional<std::optional<M>> : std::true_type {};
template <class M>
struct IsVector : std::false_type {};
template <class M, class A>
struct IsVector<std::vector<M, A>> : std::true_type {};
template <class M>
struct IsSharedPtr : std::false_type {};
template <class M>
struct IsSharedPtr<std::shared_ptr<M>> : std::true_type {};

// A member type declared outside this file gets its JSON form by specialising JsonCodec with
//   static void write(const M&, OrderedJson&);  static void read(const OrderedJson&, M&);
// The specialisation must be visible wherever M is (declare it beside M), so every file agrees.
template <class M>
struct JsonCodec;
template <class M>
concept HasJsonCodec = requires(const M& value, M& target, const OrderedJson& in, OrderedJson& out) {
    JsonCodec<M>::write(value, out);
    JsonCodec<M>::read(in, target);
};

// NaN and the infinities have no JSON form (the writer would put null there, which no number reads back):
// NaN is written as 0, an infinity as the largest finite value of its sign.
template <class M>
M finiteForJson(M value) {
    if (std::isfinite(value)) return value;
    M replacement = std::isnan(value) ? M(0)
                    : value > 0       ? std::numeric_limits<M>::max()
                                      : std::numeric_limits<M>::lowest();
    engine::log::warn("A non-finite number was written to JSON as {}", replacement);
    return replacement;
}

// Lenient reading, for texts from outside the game (server replies). While a LenientJsonReading lives on a
// thread, reading a record on that thread skips a member that is null and a member whose value does not fit
// its type, either keeping the value it had, instead of failing the whole record. The scopes nest.
class LenientJsonReading {
public:
    LenientJsonReading() : previous_(active_) { active_ = true; }
    ~LenientJsonReading() { active_ = previous_; }
    LenientJsonReading(const LenientJsonReading&) = delete;
    LenientJsonReading& operator=(const LenientJsonReading&) = delete;

    static bool active() { return active_; }

private:
    static inline thread_local bool active_ = false;
    bool previous_;
};

// While an UnspecifiedZoneJsonWriting lives on a thread, date-times written to JSON on that thread carry no
// zone designator or offset (the upload queue's form). The scopes nest.
class UnspecifiedZoneJsonWriting {
public:
    UnspecifiedZoneJsonWriting() : previous_(active_) { active_ = true; }
    ~UnspecifiedZoneJsonWriting() { active_ = previous_; }
    UnspecifiedZoneJsonWriting(const UnspecifiedZoneJsonWriting&) = delete;
    UnspecifiedZoneJsonWriting& operator=(const UnspecifiedZoneJsonWriting&) = delete;

    static bool active() { return active_; }

private:
    static inline thread_local bool active_ = false;
    bool previous_;
};

// Defined with the field lists: the JSON form of a record type.
template <HasFieldList R>
void writeRecordJson(const R& record, OrderedJson& out);
template <HasFieldList R>
void readRecordJson(const OrderedJson& in, R& record);

// A float keeps its own shortest digits in JSON instead of the digits of its widened double.
inline double shortestDouble(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double widened = value;
    std::from_chars(buffer, end, widened);
    return widened;
}

// Names what was found; containers are not quoted (a hostile text can nest them arbitrarily deep).
[[noreturn]] inline void jsonMismatch(const OrderedJson& in, const char* expected) {
    std::string found = in.type_name();
    if (in.is_primitive()) {
        // Appended piecewise: `" " + temporary` trips g++ 12's -Wstringop-overflow at -O3.
        found += ' ';
        found += in.dump(-1, ' ', false, OrderedJson::error_handler_t::replace).substr(0, 80);
    }
    throw JsonFormError(std::string("expected ") + expected + ", found " + found);
}

template <class M>
M readInteger(const OrderedJson& in) {
    using Limits = std::numeric_limits<M>;
    if (in.is_number_unsigned()) {
        auto v = in.get<uint64_t>();
        if (v <= static_cast<uint64_t>(Limits::max())) return static_cast<M>(v);
    } else if (in.is_number_integer()) {
        auto v = in.get<int64_t>();
        if (v >= static_cast<int64_t>(Limits::min()) &&
            (v < 0 || static_cast<uint64_t>(v) <= static_cast<uint64_t>(Limits::max())))
            return static_cast<M>(v);
    } else if (in.is_number_float()) {
        // Whole numbers written with a fraction part are common in server texts; others round to even.
        // The upper bound is exclusive: a 64-bit maximum widens to 2^63, which no int64 holds.
        double v = std::nearbyint(in.get<double>());
        if (v >= static_cast<double>(Limits::min()) && v < static_cast<double>(Limits::max()) + 1.0)
            return static_cast<M>(v);
    } else if (in.is_string()) {
        const auto& text = in.get_ref<const std::string&>();
        M v{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec == std::errc() && end == text.data() + text.size()) return v;
    } else {
        jsonMismatch(in, "an integer");
    }
    throw JsonFormError("integer out of range or malformed: " +
                        in.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
}

// A value that would round beyond the type's range (a float member given 1e300) does not fit: narrowing
// it is undefined. Digits a little above the largest float (its shortest text 3.4028235e38) still name it.
template <class M>
M narrowReal(double v) {
    if constexpr (std::is_same_v<M, float>) {
        constexpr double roundsToInfinity = 0x1.ffffffp127;  // halfway between the largest float and 2^128
        if (std::isfinite(v) && std::fabs(v) >= roundsToInfinity)
            throw JsonFormError("number out of range: " + std::to_string(v));
    }
    return static_cast<M>(v);
}

template <class M>
M readReal(const OrderedJson& in) {
    if (in.is_number()) return narrowReal<M>(in.get<double>());
    if (in.is_string()) {
        const auto& text = in.get_ref<const std::string&>();
        double v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec == std::errc() && end == text.data() + text.size()) return narrowReal<M>(v);
    }
    jsonMismatch(in, "a number");
}

template <class M>
void writeJsonValue(const M& value, OrderedJson& out) {
    if constexpr (HasJsonCodec<M>) {
        JsonCodec<M>::write(value, out);
    } else if constexpr (IsOptional<M>::value || IsSharedPtr<M>::value) {
        if (value)
            writeJsonValue(*value, out);
        else
            out = nullptr;
    } else if constexpr (std::is_same_v<M, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<M>) {
        out = static_cast<int64_t>(value);
    } else if constexpr (std::is_integral_v<M>) {
        out = value;
    } else if constexpr (std::is_same_v<M, float>) {
        out = shortestDouble(finiteForJson(value));
    } else if constexpr (std::is_same_v<M, double>) {
        out = finiteForJson(value);
    } else if constexpr (std::is_same_v<M, std::string>) {
        out = value;
    } else if constexpr (std::is_same_v<M, engine::DateTime>) {
        out = UnspecifiedZoneJsonWriting::active()
                  ? value.WithKind(engine::DateTimeKind::Unspecified).ToIsoText()
                  : value.ToIsoText();
    } else if constexpr (IsVector<M>::value) {
        out = OrderedJson::array();
        for (const auto& item : value) {
            OrderedJson element;
            writeJsonValue(item, element);
            out.push_back(std::move(element));
        }
    } else if constexpr (HasFieldList<M>) {
        writeRecordJson(value, out);
    } else {
        static_assert(unsupported<M>, "This member type has no JSON form");
    }
}

// Reads `in` into `value`; records, lists and present nullable records are filled in place (list items
// are appended), as the JSON form's reading rule asks.
template <class M>
void readJsonValue(const OrderedJson& in, M& value) {
    if constexpr (HasJsonCodec<M>) {
        JsonCodec<M>::read(in, value);
    } else if constexpr (IsOptional<M>::value) {
        if (in.is_null()) {
            value.reset();
        } else {
            if (!value) value.emplace();
            readJsonValue(in, *value);
        }
    } else if constexpr (IsSharedPtr<M>::value) {
        if (in.is_null()) {
            value.reset();
        } else {
            if (!value) value = std::make_shared<typename M::element_type>();
            readJsonValue(in, *value);
        }
    } else if constexpr (std::is_same_v<M, bool>) {
        if (in.is_boolean())
            value = in.get<bool>();
        else if (in.is_number())
            value = in.get<double>() != 0;
        else
            jsonMismatch(in, "a bool");
    } else if constexpr (std::is_enum_v<M>) {
        value = static_cast<M>(readInteger<std::underlying_type_t<M>>(in));
    } else if constexpr (std::is_integral_v<M>) {
        value = readInteger<M>(in);
    } else if constexpr (std::is_floating_point_v<M>) {
        value = readReal<M>(in);
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (in.is_string())
            value = in.get<std::string>();
        else if (in.is_null())
            value.clear();
        else if (in.is_number() || in.is_boolean())
            value = in.dump();
        else
            jsonMismatch(in, "a text");
    } else if constexpr (std::is_same_v<M, engine::DateTime>) {
        if (!in.is_string()) jsonMismatch(in, "a date-time text");
        auto parsed = engine::DateTime::Parse(in.get_ref<const std::string&>());
        if (!parsed) jsonMismatch(in, "a date-time text");
        value = *parsed;
    } else if constexpr (IsVector<M>::value) {
        if (in.is_null()) {
            value.clear();
            return;
        }
        if (!in.is_array()) jsonMismatch(in, "an array");
        value.reserve(value.size() + in.size());
        for (const auto& element : in) {
            typename M::value_type item{};
            readJsonValue(element, item);
            value.push_back(std::move(item));
        }
    } else if constexpr (HasFieldList<M>) {
        if (in.is_null()) {
            value = M{};
            return;
        }
        if (!in.is_object()) jsonMismatch(in, "an object");
        readRecordJson(in, value);
    } else {
        static_assert(unsupported<M>, "This member type has no JSON form");
    }
}

// Reads one member of a record. Strict reading fills the member in place; lenient reading fills a copy and
// keeps it only when the whole value fitted, so a member skipped half-way holds no partly read value (a
// shared nested object is copied first: the object the member pointed to is left alone).
template <class M>
void readMemberJson(const OrderedJson& in, M& member) {
    if (!LenientJsonReading::active()) {
        readJsonValue(in, member);
        return;
    }
    M value;
    if constexpr (IsSharedPtr<M>::value) {
        if (member) value = std::make_shared<typename M::element_type>(*member);
    } else {
        value = member;
    }
    readJsonValue(in, value);
    member = std::move(value);
}

}  // namespace codec
