// The game's one logging door, silent unless this is a test build, and colour tags for log texts.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "game/core/Constants.h"
#include "game/core/JsonValueCodecs.h"

class SimpleLog {
public:
    // Test mode, or a test's own `engine::log::TestModeLog` (which works in release builds too).
    static bool Enabled();

    // One value: its text. Several values: each text followed by one blank ("a null 3 ").
    template <class V>
    static void Log(const V& value) {
        if (Enabled()) writeInfo(Text(value));
    }
    template <class... V>
    requires(sizeof...(V) != 1) static void Log(const V&... values) {
        if (Enabled()) writeInfo(Joined(values...));
    }
    template <class... V>
    static void LogError(const V&... values) {
        if (Enabled()) writeError(Joined(values...));
    }
    template <class... V>
    static void LogWarning(const V&... values) {
        if (Enabled()) writeWarning(Joined(values...));
    }

    // The object in the JSON text form, or "null".
    template <class V>
    static void LogObject(const V& object) {
        if (!Enabled()) return;
        if constexpr (std::is_pointer_v<V> || codec::IsSharedPtr<V>::value || codec::IsOptional<V>::value) {
            if (!object) {
                writeInfo("null");
                return;
            }
            writeInfo(JsonText(*object));
        } else if constexpr (std::is_same_v<V, OrderedJson> || std::is_same_v<V, nlohmann::json>) {
            writeInfo(object.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
        } else {
            writeInfo(JsonText(object));
        }
    }

    // "TRACKING: Log event:" name " ----> " then key ":" value "|" per entry in the map's order.
    template <class Map>
    static void LogEvent(std::string_view eventName, const Map* data) {
        if (!Enabled()) return;
        std::string line = fmt::format("TRACKING: Log event:{} ----> ", eventName);
        if (data != nullptr)
            for (const auto& [key, value] : *data)
                line += Text(key) + ":" + Text(value) + "|";
        writeInfo(line);
    }
    template <class Map>
    static void LogEvent(std::string_view eventName, const Map& data) {
        LogEvent(eventName, &data);
    }

    // The log text of one value: "null" for an absent one.
    template <class V>
    static std::string Text(const V& value) {
        if constexpr (std::is_same_v<V, std::nullptr_t> || std::is_same_v<V, std::nullopt_t> ||
                      std::is_same_v<V, std::monostate>) {
            return "null";
        } else if constexpr (std::is_array_v<V>) {
            return std::string(value);
        } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
            return value ? std::string(value) : "null";
        } else if constexpr (std::is_pointer_v<V> || codec::IsSharedPtr<V>::value ||
                             codec::IsOptional<V>::value) {
            return value ? Text(*value) : "null";
        } else if constexpr (std::is_same_v<V, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_enum_v<V>) {
            return fmt::format("{}", static_cast<std::underlying_type_t<V>>(value));
        } else if constexpr (IsVariant<V>::value) {
            return std::visit([](const auto& v) { return Text(v); }, value);
        } else {
            return fmt::format("{}", value);
        }
    }

private:
    template <class V>
    struct IsVariant : std::false_type {};
    template <class... A>
    struct IsVariant<std::variant<A...>> : std::true_type {};

    // The JSON form's text: no indentation, invalid UTF-8 written with replacement characters.
    template <class V>
    static std::string JsonText(const V& value) {
        OrderedJson json;
        codec::writeJsonValue(value, json);
        return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    }

    template <class... V>
    static std::string Joined(const V&... values) {
        std::string line;
        ((line += Text(values), line += ' '), ...);
        return line;
    }

    static void writeInfo(const std::string& line);
    static void writeWarning(const std::string& line);
    static void writeError(const std::string& line);
};

enum class Colors {
    aqua,
    black,
    blue,
    brown,
    cyan,
    darkblue,
    fuchsia,
    green,
    grey,
    lightblue,
    lime,
    magenta,
    maroon,
    navy,
    olive,
    purple,
    red,
    silver,
    teal,
    white,
    yellow,
};

struct StringLoggingExtensions {
    static std::string_view ColorName(Colors color);
    // "<color=" name ">" message "</color>".
    static std::string Colored(std::string_view message, Colors color);
};
