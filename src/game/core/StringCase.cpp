// First-letter capitalisation over the simple upper-case mapping of the scripts the game's languages use,
// and names compared ignoring letter case.
#include "game/core/StringCase.h"

#include <cstdint>

#include "game/core/EnumNames.h"

namespace {

bool isOdd(char32_t c) {
    return (c & 1U) != 0;
}

// Pairs laid out as upper, lower, upper, lower...: the lower letters are the odd or the even code points.
bool lowerOfPair(char32_t c, char32_t first, char32_t last, bool lowerIsOdd) {
    // With lowerIsOdd, 0x101 is a lower letter and its capital is 0x100, one below.
    return c >= first && c <= last && isOdd(c) == lowerIsOdd;
}

char32_t latinUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c == 0xB5) return 0x39C;
    // 0xF7 is the division sign, which sits among the letters but has no capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    // The capital of this letter lies outside the Latin-1 block, so the offset of 32 does not
    // apply.
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    // The ranges are split where the parity changes: from 0x139 to 0x148 the capitals are odd, so
    // 0x13A maps to 0x139.
    if (lowerOfPair(c, 0x100, 0x12F, true) || lowerOfPair(c, 0x132, 0x137, true) ||
        lowerOfPair(c, 0x139, 0x148, false) || lowerOfPair(c, 0x14A, 0x177, true) ||
        lowerOfPair(c, 0x179, 0x17E, false))
        return c - 1;
    if (c == 0x1A1 || c == 0x1B0) return c - 1;  // Vietnamese horn letters
    if (lowerOfPair(c, 0x1E00, 0x1E95, true) || lowerOfPair(c, 0x1EA0, 0x1EFF, true)) return c - 1;
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 32;  // full-width Latin
    return c;
}

char32_t greekUpper(char32_t c) {
    // Final sigma shares its capital with ordinary sigma. It must be caught before the range
    // below, which would turn it into the unassigned 0x3A2.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3CB) return c - 32;
    // The accented vowels do not lie 32 above their capitals, so they have offsets of their own:
    // 0x3AD goes to 0x388.
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 63;
    return c;
}

char32_t cyrillicUpper(char32_t c) {
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    // The second lower-case row has its capitals before the main alphabet: 0x451 goes to 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    // This letter's capital stands 15 places lower, ahead of a run of pairs whose lower letters
    // are even.
    if (c == 0x4CF) return 0x4C0;
    if (lowerOfPair(c, 0x460, 0x481, true) || lowerOfPair(c, 0x48A, 0x4BF, true) ||
        lowerOfPair(c, 0x4C1, 0x4CE, false) || lowerOfPair(c, 0x4D0, 0x52F, true))
        return c - 1;
    return c;
}

// The script ranges do not overlap, so their order is free. Characters no mapping knows come back
// unchanged through latinUpper.
char32_t toUpper(char32_t c) {
    if (c >= 0x561 && c <= 0x586) return c - 48;  // Armenian
    if (c >= 0x370 && c <= 0x3FF) return greekUpper(c);
    if (c >= 0x400 && c <= 0x52F) return cyrillicUpper(c);
    return latinUpper(c);
}

// Decodes the first code point; 0 bytes used when the text does not start with valid UTF-8.
size_t decodeFirst(std::string_view text, char32_t& out) {
    // The text must not be empty; FirstCharToUpper checks that first.
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1FU, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0FU, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07U, minimum = 0x10000;
    } else {
        // Reached by continuation bytes, by 0xC0 and 0xC1, which could only start overlong forms,
        // and by leads above 0xF4.
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80) return 0;
        // Each following byte adds six bits: C3 A9 starts with 3 and becomes 0xE9.
        value = (value << 6U) | (next & 0x3FU);
    }
    // Rejects overlong forms, values beyond Unicode and surrogates, which the lead byte test alone
    // lets through.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

// Expects a valid code point and does no checks itself. 0xC9 is written as C3 89.
void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0U | (c >> 6U));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0U | (c >> 12U));
        out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (c >> 18U));
        out += static_cast<char>(0x80U | ((c >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    }
}

}  // namespace

std::string StringCase::FirstCharToUpper(std::optional<std::string_view> input) {
    if (!input || input->empty()) return {};
    char32_t first = 0;
    const size_t length = decodeFirst(*input, first);
    // A text that starts with invalid UTF-8 is returned byte for byte.
    if (length == 0) return std::string(*input);
    std::string out;
    out.reserve(input->size() + 1);
    encode(toUpper(first), out);
    // The rest is copied without validation. The result can be shorter than the input, as dotless
    // i takes two bytes and its capital one.
    out.append(input->substr(length));
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Does not go through the mapping tables above.
    return enumnames::equalsIgnoringAsciiCase(a, b);
}
