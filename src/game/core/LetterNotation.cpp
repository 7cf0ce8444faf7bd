// Suffix texts and exact powers of ten, built once.
#include "game/core/LetterNotation.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/text/NumberFormat.h"

namespace LetterNotation {
namespace {

// Builds lookup tables for group suffixes and powers of ten, each on the first call that needs it,
// and answers later calls from them. Suffix 0 is empty, 1 to 26 are A to Z, and from 27 on an A
// goes in front, so 27 gives AA and 28 gives AB.
std::array<std::string, kGroupCount + 1> buildSuffixes() {
    std::array<std::string, kGroupCount + 1> suffixes;
    for (int k = 1; k <= kGroupCount; ++k) {
        const char letter = static_cast<char>('A' + (k - 1) % 26);
        suffixes[static_cast<size_t>(k)] = k <= 26 ? std::string(1, letter) : std::string{'A', letter};
    }
    return suffixes;
}

std::array<double, 309> buildPowers() {
    std::array<double, 309> powers{};
    // Each power is parsed from its own text, so none inherits rounding from the one before; 1e308
    // is the last a double can hold.
    for (int e = 0; e <= 308; ++e)
        powers[static_cast<size_t>(e)] = engine::parseDouble("1e" + std::to_string(e)).value_or(0.0);
    return powers;
}

}  // namespace

const std::string& Suffix(int k) {
    static const auto suffixes = buildSuffixes();
    // A negative k becomes a huge index, so at() throws std::out_of_range for it too.
    return suffixes.at(static_cast<size_t>(k));
}

double PowerOfTen(int exponent) {
    static const auto powers = buildPowers();
    return powers.at(static_cast<size_t>(exponent));
}

float PowerOfTenFloat(int exponent) {
    // 1e39 exceeds the largest float, about 3.4e38, so the table ends at 38.
    if (exponent > 38) return std::numeric_limits<float>::infinity();
    // The float literal 1eN, by way of its decimal text rather than a second rounding through double.
    static const auto powers = [] {
        std::array<float, 39> values{};
        for (int e = 0; e <= 38; ++e)
            values[static_cast<size_t>(e)] = engine::parseFloat("1e" + std::to_string(e)).value_or(0.0f);
        return values;
    }();
    return powers.at(static_cast<size_t>(exponent));
}

}  // namespace LetterNotation
