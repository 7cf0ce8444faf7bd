// The text a name code, an enumeration member or a number contributes to a resource path.
#pragma once

#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "game/core/EnumNames.h"

// Name codes are ASCII; other bytes are kept.
inline std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A text is used unchanged (an absent one as empty); an enumeration value gives its declared member name,
// letter case kept, or its decimal number when no member declares it; a number gives its digits. `asker`
// is where the part was made (the code asking for the resource), for the data-error line of an empty name.
struct NamePart {
    std::string text;
    std::source_location asker;

    NamePart(const char* value, std::source_location where = std::source_location::current())
        : text(value == nullptr ? "" : value), asker(where) {}
    NamePart(std::string_view value, std::source_location where = std::source_location::current())
        : text(value), asker(where) {}
    NamePart(const std::string& value, std::source_location where = std::source_location::current())
        : text(value), asker(where) {}
    NamePart(const std::optional<std::string>& value,
             std::source_location where = std::source_location::current())
        : text(value.value_or(std::string())), asker(where) {}
    NamePart(int32_t value) : text(std::to_string(value)) {}
    template <HasEnumNames E>
    NamePart(E value) : text(EnumToString(value)) {}
};
