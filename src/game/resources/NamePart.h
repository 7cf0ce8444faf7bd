// The text a name code, an enumeration member or a number contributes to a resource path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/database/EnumNames.h"

// Name codes are ASCII; other bytes are kept.
inline std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A text is used unchanged (an absent one as empty); an enumeration value gives its declared member name,
// letter case kept, or its decimal number when no member declares it; a number gives its digits.
struct NamePart {
    std::string text;

    NamePart(const char* value) : text(value == nullptr ? "" : value) {}
    NamePart(std::string_view value) : text(value) {}
    NamePart(const std::string& value) : text(value) {}
    NamePart(const std::optional<std::string>& value) : text(value.value_or(std::string())) {}
    NamePart(int32_t value) : text(std::to_string(value)) {}
    template <HasEnumNames E>
    NamePart(E value) : text(EnumToString(value)) {}
};
