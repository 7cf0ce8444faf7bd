// Letter notation of large numbers for display ("12.3A", "1.50B", "123B") and the reader of that notation
// in configuration texts ("2.5B" is 2,500,000).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class AbbrevationUtils {
public:
    // `deci`: most decimals shown; `deci_active`: the power of ten from which abbreviation starts (-1:
    // never, the number is shown with `deci` decimals); `number_limit`: significant digits aimed at (below
    // 3 counts as 3). Fixed-point texts round half away from zero on the exact value. Values of 10^159 and
    // more stay in the largest group ("1000AZ"); NaN and infinities print as "NaN", "Infinity" and
    // "-Infinity".
    // AbbreviateNumber(9999, 2, 4, 3) == "9999", (12345, 2, 4, 3) == "12.3A", (1500000, 2, 4, 3) == "1.50B"
    static std::string AbbreviateNumber(double number, int deci, int deci_active, int number_limit);

    // Reads a number with an optional letter suffix. Gives 0 for an absent, empty or unreadable text, an
    // unknown suffix (suffixes are case-sensitive: "3b" is 0) and a result outside the double range.
    static double StringToNumber(std::optional<std::string_view> value);

    // Threshold -> (divisor, suffix), sorted by threshold: 1000^k -> (1000^k, suffix of group k).
    static const std::map<double, std::pair<double, std::string>>& abbrevations();
};
