// JSON forms of the member types the player records add to the mapper's own: insertion-ordered maps (with
// text, whole-number and enumeration keys), time spans, pairs and triples, named enumerations and JSON kept
// as it came.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/time/DateTime.h"
#include "game/core/EnumNames.h"
#include "game/database/OrderedMap.h"
#include "game/database/ValueCodecs.h"

namespace codec {

// "[-][d.]hh:mm:ss[.fffffff]": days only when there are whole days, seven fraction digits only when there
// is a fraction. Zero is "00:00:00".
std::string timeSpanText(engine::TimeSpan span);
// Reads that form and its shorter spellings "[-]d", "[-][d.]hh:mm" and a fraction of 1 to 7 digits.
std::optional<engine::TimeSpan> parseTimeSpan(std::string_view text);

// How a map key becomes a JSON member name and back.
template <class K>
struct MapKey;

template <>
struct MapKey<std::string> {
    static std::string write(const std::string& key) { return key; }
    static std::string read(const std::string& name) { return name; }
};

template <class K>
requires(std::is_integral_v<K> && !std::is_same_v<K, bool>) struct MapKey<K> {
    static std::string write(K key) { return std::to_string(key); }
    static K read(const std::string& name) {
        K key{};
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
        if (ec != std::errc() || end != name.data() + name.size() || name.empty())
            throw JsonFormError("map key \"" + name.substr(0, 40) + "\" is not a whole number");
        return key;
    }
};

// Written as the member name (a value outside the enumeration as its decimal text); read from a member name
// or a decimal text.
template <HasEnumNames K>
struct MapKey<K> {
    static std::string write(K key) { return EnumToString(key); }
    static K read(const std::string& name) {
        if (auto key = EnumParse<K>(name)) return *key;
        throw JsonFormError("map key \"" + name.substr(0, 40) + "\" names no member");
    }
};

// The member named `name` exactly, else one that differs only in letter case; null when none.
const OrderedJson* findMember(const OrderedJson& object, std::string_view name);

template <class K, class V>
struct JsonCodec<OrderedMap<K, V>> {
    static void write(const OrderedMap<K, V>& map, OrderedJson& out) {
        out = OrderedJson::object();
        auto& members = out.get_ref<OrderedJson::object_t&>();
        members.reserve(map.size());
        for (const auto& [key, value] : map) {
            OrderedJson json;
            writeJsonValue(value, json);
            members.emplace_back(MapKey<K>::write(key), std::move(json));
        }
    }
    // Entries are set key by key: a key already present takes the stored value in its place.
    static void read(const OrderedJson& in, OrderedMap<K, V>& map) {
        if (in.is_null()) {
            map.clear();
            return;
        }
        if (!in.is_object()) jsonMismatch(in, "an object");
        for (const auto& [name, json] : in.items()) {
            K key = MapKey<K>::read(name);
            V value{};
            try {
                readJsonValue(json, value);
            } catch (const JsonFormError& e) {
                throw JsonFormError("entry \"" + std::string(name).substr(0, 40) + "\": " + e.what());
            }
            map.set(key, std::move(value));
        }
    }
};

template <>
struct JsonCodec<engine::TimeSpan> {
    static void write(const engine::TimeSpan& span, OrderedJson& out) { out = timeSpanText(span); }
    static void read(const OrderedJson& in, engine::TimeSpan& span) {
        if (!in.is_string()) jsonMismatch(in, "a time-span text");
        auto parsed = parseTimeSpan(in.get_ref<const std::string&>());
        if (!parsed) jsonMismatch(in, "a time-span text");
        span = *parsed;
    }
};

// A pair or triple travels as {"Item1": ..., "Item2": ..., "Item3": ...}.
template <class... A>
struct JsonCodec<std::tuple<A...>> {
    static void write(const std::tuple<A...>& tuple, OrderedJson& out) {
        out = OrderedJson::object();
        writeItems(tuple, out, std::index_sequence_for<A...>{});
    }
    static void read(const OrderedJson& in, std::tuple<A...>& tuple) {
        if (!in.is_object()) jsonMismatch(in, "an object");
        readItems(in, tuple, std::index_sequence_for<A...>{});
    }

private:
    static std::string itemName(size_t i) { return "Item" + std::to_string(i + 1); }
    template <size_t... I>
    static void writeItems(const std::tuple<A...>& tuple, OrderedJson& out, std::index_sequence<I...>) {
        auto& members = out.get_ref<OrderedJson::object_t&>();
        (
            [&] {
                OrderedJson json;
                writeJsonValue(std::get<I>(tuple), json);
                members.emplace_back(itemName(I), std::move(json));
            }(),
            ...);
    }
    template <size_t... I>
    static void readItems(const OrderedJson& in, std::tuple<A...>& tuple, std::index_sequence<I...>) {
        (
            [&] {
                if (const OrderedJson* json = findMember(in, itemName(I)))
                    readJsonValue(*json, std::get<I>(tuple));
            }(),
            ...);
    }
};

template <class A, class B>
struct JsonCodec<std::pair<A, B>> {
    static void write(const std::pair<A, B>& pair, OrderedJson& out) {
        out = OrderedJson::object();
        auto& members = out.get_ref<OrderedJson::object_t&>();
        OrderedJson first, second;
        writeJsonValue(pair.first, first);
        writeJsonValue(pair.second, second);
        members.emplace_back("Item1", std::move(first));
        members.emplace_back("Item2", std::move(second));
    }
    static void read(const OrderedJson& in, std::pair<A, B>& pair) {
        if (!in.is_object()) jsonMismatch(in, "an object");
        if (const OrderedJson* json = findMember(in, "Item1")) readJsonValue(*json, pair.first);
        if (const OrderedJson* json = findMember(in, "Item2")) readJsonValue(*json, pair.second);
    }
};

// Written as its integer; read from an integer, a decimal text or a member name.
template <HasEnumNames E>
struct JsonCodec<E> {
    static void write(const E& value, OrderedJson& out) {
        out = static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value));
    }
    static void read(const OrderedJson& in, E& value) {
        if (in.is_string()) {
            if (auto parsed = EnumParse<E>(in.get_ref<const std::string&>())) {
                value = *parsed;
                return;
            }
            jsonMismatch(in, "a member name");
        }
        value = static_cast<E>(readInteger<std::underlying_type_t<E>>(in));
    }
};

// JSON kept exactly as it came, for a nested value whose record type is not declared here.
template <>
struct JsonCodec<OrderedJson> {
    static void write(const OrderedJson& value, OrderedJson& out) { out = value; }
    static void read(const OrderedJson& in, OrderedJson& value) { value = in; }
};

}  // namespace codec
