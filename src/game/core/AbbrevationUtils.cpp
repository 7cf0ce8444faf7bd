// Letter-notation display and parsing over the sorted table of thousand groups.
#include "game/core/AbbrevationUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/text/NumberFormat.h"
#include "game/core/LetterNotation.h"

namespace {

// Turns numbers into short texts with a letter suffix and reads such texts back, both through one
// table of powers of 1000. Display picks the largest group that fits, divides by it and spends the
// digit limit on whole digits first, the rest on decimals. Reading splits the text after its last
// digit and multiplies by the group whose suffix matches exactly.
int decimalsFor(double magnitude, int limit, int deci) {
    // With a limit of 3, 1.5 gets 2 decimals, 12.3 gets 1 and 123 gets none.
    int decimals = magnitude < 10 ? limit - 1 : magnitude < 100 ? limit - 2 : limit - 3;
    return std::max(0, std::min(decimals, deci));
}

}  // namespace

const std::map<double, std::pair<double, std::string>>& AbbrevationUtils::abbrevations() {
    // Built once, on the first call; later calls share the same constant table.
    static const auto table = [] {
        std::map<double, std::pair<double, std::string>> entries;
        for (int k = 1; k <= LetterNotation::kGroupCount; ++k) {
            const double power = LetterNotation::PowerOfTen(3 * k);
            entries.emplace(power, std::make_pair(power, LetterNotation::Suffix(k)));
        }
        return entries;
    }();
    return table;
}

std::string AbbrevationUtils::AbbreviateNumber(double number, int deci, int deci_active, int number_limit) {
    if (deci_active == -1) return engine::formatFixed(number, deci);
    // Must precede the table lookup, where infinity would land in the last group and gain a
    // suffix.
    if (!std::isfinite(number)) return engine::formatFixed(number, 0);
    const double magnitude = std::fabs(number);
    // Below the start power decimals are dropped, whatever `deci` says: with 4, 12.7 shows as
    // "13".
    if (magnitude < std::pow(10.0, deci_active)) return engine::formatFixed(number, 0);
    const int limit = std::max(number_limit, 3);
    const auto& table = abbrevations();
    // The entry with the largest threshold not above the magnitude.
    auto above = table.upper_bound(magnitude);
    // upper_bound finds the first threshold strictly above, so exactly 1000 already takes the
    // first group.
    if (above != table.begin()) {
        const auto& [divisor, suffix] = std::prev(above)->second;
        // Divides the signed number, so a negative value keeps its minus sign.
        const double quotient = number / divisor;
        return engine::formatFixed(quotient, decimalsFor(std::fabs(quotient), limit, deci)) + suffix;
    }
    // Reached only for magnitudes under 1000, when `deci_active` is below 3.
    return engine::formatFixed(number, decimalsFor(magnitude, limit, deci));
}

double AbbrevationUtils::StringToNumber(std::optional<std::string_view> value) {
    if (!value || value->empty()) return 0;
    const std::string_view text = *value;
    const size_t lastDigit = text.find_last_of("0123456789");
    if (lastDigit == std::string_view::npos) return 0;
    double result = 0;
    if (lastDigit + 1 == text.size()) {
        result = engine::parseDouble(text).value_or(0.0);
    } else {
        // "2.5B" splits into "2.5" and "B", giving 2.5 * 1,000,000. A space before the letter
        // becomes part of the suffix, which then matches no group.
        const std::string_view suffix = text.substr(lastDigit + 1);
        const auto& table = abbrevations();
        // The table is keyed by threshold, so a suffix has to be searched for entry by entry.
        const auto entry = std::find_if(table.begin(), table.end(),
                                        [&](const auto& e) { return e.second.second == suffix; });
        if (entry == table.end()) return 0;
        result = engine::parseDouble(text.substr(0, lastDigit + 1)).value_or(0.0) * entry->first;
    }
    // The multiplication can overflow to infinity even when the digits alone were readable.
    return std::isfinite(result) ? result : 0;
}
