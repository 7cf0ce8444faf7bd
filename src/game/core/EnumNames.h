// Member names of the enumerations that records and configuration rows write as text.
//
// An enumeration gets its names by a specialisation beside its declaration, so every file sees them:
//   template <> struct EnumNames<GameMode> {
//       static constexpr EnumName<GameMode> entries[] = {{GameMode::StoryMode, "StoryMode"}, ...};
//   };
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E>
struct EnumNames;

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires {
    EnumNames<E>::entries;
};

namespace enumnames {
inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
}  // namespace enumnames

// The member's name; a value outside the enumeration gives its decimal text.
template <HasEnumNames E>
std::string EnumToString(E value) {
    for (const auto& entry : EnumNames<E>::entries)
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member of that exact name.
template <HasEnumNames E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumNames<E>::entries)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// A member name (exact first, then ignoring letter case) or a decimal number, which may lie outside the
// enumeration as a cast would.
template <HasEnumNames E>
std::optional<E> EnumParse(std::string_view text) {
    if (auto exact = EnumFromName<E>(text)) return exact;
    for (const auto& entry : EnumNames<E>::entries)
        if (enumnames::equalsIgnoringAsciiCase(entry.name, text)) return entry.value;
    std::underlying_type_t<E> number{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return static_cast<E>(number);
    return std::nullopt;
}
