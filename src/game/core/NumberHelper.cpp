// Number texts built in one reused builder from a table of the texts of 0 to 999.
#include "game/core/NumberHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/text/NumberFormat.h"
#include "game/core/LetterNotation.h"

namespace {

// Built on first use, so callers running during static initialisation still find it. The entries
// stay empty texts until InitializeToString has run.
std::array<std::string, 1000>& optimizedNumberToStringArray() {
    static std::array<std::string, 1000> texts;
    return texts;
}

// The formatters clear this text and return a copy of it, so its buffer is kept for the next call.
// No call may start while another is still appending here.
std::string& builder() {
    static std::string text;
    return text;
}

// Static, because GetNumberOptimized returns a reference that must outlive the call.
const std::string& emptyString() {
    static const std::string empty;
    return empty;
}

// Halves to the even neighbour, whatever the floating-point rounding mode.
template <typename T>
T roundHalfEven(T x) {
    // Traced: 2.5 has whole 2, which is even, and stays 2; 3.5 goes to 4; -2.5 floors to -3, which
    // is odd, and goes up to -2.
    T whole = std::floor(x);
    const T fraction = x - whole;  // exact: both share the binade of x
    if (fraction > T(0.5) || (fraction == T(0.5) && std::fmod(whole, T(2)) != 0)) whole += T(1);
    return whole;
}

// The first parameter only selects the overload, so FormatNumber stays in the precision of its own
// type.
double powerOfTen(double, int exponent) {
    return LetterNotation::PowerOfTen(exponent);
}

float powerOfTen(float, int exponent) {
    return LetterNotation::PowerOfTenFloat(exponent);
}

void appendInt(std::string& out, int number) {
    // Negative numbers and those above 999 come back empty and are converted directly instead.
    const std::string& cached = NumberHelper::GetNumberOptimized(number);
    out += cached.empty() ? std::to_string(number) : cached;
}

void appendTwoDigits(std::string& out, int number) {
    if (number >= 0 && number < 10) out += NumberHelper::zeroString;
    appendInt(out, number);
}

}  // namespace

void NumberHelper::InitializeToString() {
    // The initialiser of a local static runs once, so later calls cost just a check.
    static const bool filled = [] {
        auto& texts = optimizedNumberToStringArray();
        for (int i = 0; i < 1000; ++i)
            texts[static_cast<size_t>(i)] = std::to_string(i);
        return true;
    }();
    (void)filled;
}

const std::string& NumberHelper::GetNumberOptimized(int number) {
    InitializeToString();
    if (number < 0 || number > 999) return emptyString();
    return optimizedNumberToStringArray()[static_cast<size_t>(number)];
}

// Reads the table without filling it, so callers run InitializeToString first. The value must
// already be whole, as the cast would drop a fraction.
void NumberHelper::AppendWhole(std::string& out, double whole) {
    if (whole >= 0 && whole < 1000) {
        out += optimizedNumberToStringArray()[static_cast<size_t>(whole)];
    } else {
        out += engine::formatFixed(whole, 0);
    }
}

template <typename T>
std::string NumberHelper::FormatNumber(T number, int decimals, bool roundNumber) {
    InitializeToString();
    std::string& out = builder();
    out.clear();
    // Must come before the arithmetic below, because casting NaN or an infinity to an integer is
    // undefined.
    if (!std::isfinite(number)) return engine::formatFixed(static_cast<double>(number), 0);
    const T whole = std::fabs(roundNumber ? roundHalfEven(number) : std::floor(number));
    if (whole < T(1000)) {
        AppendWhole(out, static_cast<double>(whole));
        if (decimals != 0) {
            out += periodString;
            // For 12.34 this is 123, whose last digit 3 is the first decimal.
            const auto tenths = static_cast<int64_t>(std::fabs(number) * T(10));
            out += static_cast<char>('0' + tenths % 10);
        }
        return out;
    }
    // The largest thousand group not above the value; values past the table stay in its last group.
    int group = 1;
    // For 1234567 the test passes for 10^6 and fails for 10^9, leaving group 2. The bound on the
    // group count keeps the index inside the suffix table.
    while (group < LetterNotation::kGroupCount && powerOfTen(whole, 3 * (group + 1)) <= whole)
        ++group;
    // 1234567 in group 2 scales to 1.234567, so the integer part is 1 and the hundredths are 23.
    // The cap at 99 below holds the decimals to two digits.
    const T scaled = whole / powerOfTen(whole, 3 * group);
    const T integerPart = std::floor(scaled);
    // Two decimals, cut rather than rounded.
    const int hundredths = std::min(99, static_cast<int>((scaled - integerPart) * T(100)));
    // The sign comes from the original number, since the whole part was made absolute above.
    if (number < 0) out += dashString;
    // In the last group this part can pass 999, and AppendWhole then formats it without the table.
    AppendWhole(out, static_cast<double>(integerPart));
    out += periodString;
    // Pads to two digits: 5000 has hundredths 0 and reads "5.00 A".
    if (hundredths < 10) out += zeroString;
    out += optimizedNumberToStringArray()[static_cast<size_t>(hundredths)];
    out += whiteSpaceString;
    out += LetterNotation::Suffix(group);
    return out;
}

std::string NumberHelper::ToStringScientific(double number, int decimals, bool roundNumber) {
    return FormatNumber(number, decimals, roundNumber);
}

std::string NumberHelper::ToStringScientific(float number, int decimals, bool roundNumber) {
    return FormatNumber(number, decimals, roundNumber);
}

std::string NumberHelper::NumberToStringScientific(float seconds) {
    InitializeToString();
    std::string& out = builder();
    out.clear();
    // NaN fails the comparison and becomes 0. The upper limit also keeps the casts below within
    // int.
    const float s = seconds > 0.0f ? std::min(seconds, 3600.0f) : 0.0f;
    appendTwoDigits(out, static_cast<int>(std::floor(s / 60.0f)));
    out += twoDotsString;
    // 125.7 seconds leave 5.7 after two whole minutes, giving "02:05".
    appendTwoDigits(out, static_cast<int>(std::floor(std::fmod(s, 60.0f))));
    return out;
}

std::string NumberHelper::EnemiesNumberToStringScientific(int number) {
    InitializeToString();
    std::string& out = builder();
    out.clear();
    out += enemiesString;
    out += twoDotsString;
    out += whiteSpaceString;
    // 989 is the last count shown exactly; 990 already reads "990+".
    if (number > 989) {
        appendInt(out, 990);
        out += crossString;
    } else {
        appendInt(out, number);
    }
    return out;
}

std::string NumberHelper::FPSToStringScientific(int current, int target) {
    InitializeToString();
    std::string& out = builder();
    out.clear();
    appendInt(out, current);
    out += slashString;
    appendInt(out, target);
    return out;
}
