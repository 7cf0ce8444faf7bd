// The fold tables and the name-code comparison.
#include "game/core/StringUtils.h"

#include <array>

namespace {

// Codes that fold to "-": the control characters, the blank, '"', '\'', '\\' and DEL.
constexpr bool foldsToDash(int code) {
    // The comparison with 32 also takes in negative codes, but buildTable passes only 0 to 127.
    return code <= 32 || code == 34 || code == 39 || code == 92 || code == 127;
}

// Runs at compile time. Each entry starts as its own code, and the dash test comes before the
// letter tests. With `lower` set, entry 65 ('A') becomes 97 ('a'); without it, entry 97 becomes
// 65.
constexpr std::array<char, 128> buildTable(bool lower) {
    std::array<char, 128> table{};
    for (int code = 0; code < 128; ++code) {
        char c = static_cast<char>(code);
        if (foldsToDash(code)) {
            c = '-';
        } else if (lower && code >= 'A' && code <= 'Z') {
            c = static_cast<char>(code + 32);
        } else if (!lower && code >= 'a' && code <= 'z') {
            c = static_cast<char>(code - 32);
        }
        table[static_cast<size_t>(code)] = c;
    }
    return table;
}

constexpr auto kLowerTable = buildTable(true);
constexpr auto kUpperTable = buildTable(false);

char fold(const std::array<char, 128>& table, char c) {
    // A plain char may be signed, so a UTF-8 byte such as 0xC3 could be a negative index without
    // this conversion. As 195 it fails the range test and is returned unchanged.
    const auto code = static_cast<unsigned char>(c);
    return code < 128 ? table[code] : c;
}

}  // namespace

char StringUtils::ToLowerFastAlphabet(char c) {
    return fold(kLowerTable, c);
}

char StringUtils::ToUpperFastAlphabet(char c) {
    return fold(kUpperTable, c);
}

char StringUtils::ToLowerFastIfAlphabet(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

char StringUtils::ToUpperFastIfAlphabet(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

bool StringUtils::CompareStringAlphabet(std::optional<std::string_view> a, std::optional<std::string_view> b,
                                        bool ignoreCase) {
    // Two absent texts are unequal too. Sizes are counted in bytes, and folding maps one byte to
    // one byte, so unequal lengths can never match.
    if (!a || !b || a->size() != b->size()) return false;
    if (a->empty() || b->empty()) return a->empty() && b->empty();
    for (size_t i = 0; i < a->size(); ++i) {
        // With `ignoreCase`, "Ice Orb" and "ice-orb" are equal, because the blank folds to the
        // dash that the other side already holds.
        const char x = ignoreCase ? ToLowerFastAlphabet((*a)[i]) : (*a)[i];
        const char y = ignoreCase ? ToLowerFastAlphabet((*b)[i]) : (*b)[i];
        if (x != y) return false;
    }
    return true;
}
