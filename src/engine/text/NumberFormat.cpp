// Invariant number texts: exact-decimal rounding for the fixed and general formats, std::to_chars for the
// shortest form and std::from_chars for reading.
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// A finite double as decimal digits: |value| = 0.d1d2d3... x 10^exponent, no leading or trailing zeros;
// zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Every finite double is m x 2^e, so its decimal expansion ends after max(0, -e) fractional digits (e for
// the lowest set bit of m). Printing that many digits in fixed notation is therefore exact: no rounding
// happens before ours.
int exactFractionDigits(double magnitude) {
    int binaryExponent = 0;
    const double mantissa = std::frexp(magnitude, &binaryExponent);
    auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    binaryExponent -= 53;
    while (bits != 0 && (bits & 1U) == 0) {
        bits >>= 1U;
        ++binaryExponent;
    }
    return binaryExponent < 0 ? -binaryExponent : 0;
}

Decimal toDecimal(double value) {
    Decimal result;
    result.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return result;
    // At most 309 integer digits, the point and 1074 fractional digits.
    std::array<char, 1400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::fixed, exactFractionDigits(magnitude));
    if (ec != std::errc()) return result;  // cannot happen with this buffer; treated as zero
    const std::string_view text(buffer.data(), static_cast<size_t>(end - buffer.data()));
    const size_t point = text.find('.');
    const size_t integerDigits = point == std::string_view::npos ? text.size() : point;
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (c != '.') digits += c;
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return result;
    const size_t last = digits.find_last_not_of('0');
    result.digits = digits.substr(first, last - first + 1);
    result.exponent = static_cast<int>(integerDigits) - static_cast<int>(first);
    return result;
}

// Whether dropping the digits from position `keep` on rounds the kept part up. The digits are exact and
// carry no trailing zeros, so the dropped part is a half exactly when it is a single "5".
bool roundsUp(const Decimal& d, int keep, Rounding rounding) {
    const char first = d.digits[static_cast<size_t>(keep)];
    if (rounding == Rounding::HalfAwayFromZero || first != '5') return first >= '5';
    if (static_cast<size_t>(keep) + 1 < d.digits.size()) return true;
    const char kept = keep > 0 ? d.digits[static_cast<size_t>(keep) - 1] : '0';
    return (kept - '0') % 2 == 1;
}

// Keeps the first `keep` digits, rounding the rest away.
void roundToDigits(Decimal& d, int keep, Rounding rounding) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = roundsUp(d, keep, rounding);
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    const size_t last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 0 : last + 1);
}

char digitAt(const Decimal& d, int position) {
    return position >= 0 && position < static_cast<int>(d.digits.size())
               ? d.digits[static_cast<size_t>(position)]
               : '0';
}

std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Lays out d with `decimals` fractional digits, optionally grouping the integer digits by three.
std::string layoutFixed(const Decimal& d, int decimals, bool grouped) {
    std::string text;
    if (d.negative && !d.digits.empty()) text += '-';
    const int integerDigits = std::max(d.exponent, 1);
    for (int i = 0; i < integerDigits; ++i) {
        if (grouped && i > 0 && (integerDigits - i) % 3 == 0) text += ',';
        text += d.exponent > 0 ? digitAt(d, i) : '0';
    }
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i)
            text += digitAt(d, d.exponent + i);
    }
    return text;
}

std::string fixedText(double value, int decimals, bool grouped, Rounding rounding) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    decimals = std::clamp(decimals, 0, 100);
    Decimal d = toDecimal(value);
    roundToDigits(d, d.exponent + decimals, rounding);
    return layoutFixed(d, decimals, grouped);
}

std::string generalText(double value, int precision) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    precision = std::clamp(precision, 1, 99);
    Decimal d = toDecimal(value);
    roundToDigits(d, precision, Rounding::HalfAwayFromZero);
    if (d.digits.empty()) return "0";
    const int scientificExponent = d.exponent - 1;
    if (scientificExponent >= -4 && scientificExponent < precision) {
        const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
        return layoutFixed(d, decimals, false);
    }
    std::string text;
    if (d.negative) text += '-';
    text += d.digits[0];
    if (d.digits.size() > 1) {
        text += '.';
        text.append(d.digits, 1);
    }
    text += scientificExponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(scientificExponent);
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

template <typename T>
std::string shortestText(T value, bool keepPoint) {
    if (!std::isfinite(value)) return nonFiniteText(static_cast<double>(value));
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), ec == std::errc() ? static_cast<size_t>(end - buffer.data()) : 0);
    if (keepPoint && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Splits off one optional sign; from_chars itself takes "-" but not "+".
bool splitSign(std::string_view& text, bool& negative) {
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return !text.empty();
}

template <typename T>
std::optional<T> parseReal(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!splitSign(text, negative)) return std::nullopt;
    // Rules out "inf", "nan" and a second sign, which from_chars would take.
    if (!isDigit(text.front()) && text.front() != '.') return std::nullopt;
    T value{};
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

template <typename T>
std::optional<T> parseInteger(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!splitSign(text, negative) || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
    // Digits are read as a negative number when signed, so that the type's minimum still fits.
    T value{};
    for (char c : text) {
        const T digit = static_cast<T>(c - '0');
        if (__builtin_mul_overflow(value, T{10}, &value)) return std::nullopt;
        if (negative ? __builtin_sub_overflow(value, digit, &value)
                     : __builtin_add_overflow(value, digit, &value))
            return std::nullopt;
    }
    return value;
}

}  // namespace

std::string formatFixed(double value, int decimals, Rounding rounding) {
    return fixedText(value, decimals, false, rounding);
}

std::string formatGrouped(double value, int decimals) {
    return fixedText(value, decimals, true, Rounding::HalfAwayFromZero);
}

std::string formatGeneral(double value, int precision) {
    return generalText(value, precision);
}

std::string formatGeneral(float value, int precision) {
    return generalText(static_cast<double>(value), precision);
}

std::string formatShortest(double value, bool keepPoint) {
    return shortestText(value, keepPoint);
}

std::string formatShortest(float value, bool keepPoint) {
    return shortestText(value, keepPoint);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseReal<double>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseReal<float>(text);
}

std::optional<int32_t> parseInt32(std::string_view text) {
    return parseInteger<int32_t>(text);
}

std::optional<int64_t> parseInt64(std::string_view text) {
    return parseInteger<int64_t>(text);
}

}  // namespace engine
