// The project's one invariant number formatter and parser: "." as decimal point, never the machine locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Formatting
//
// Rounding works on the exact decimal value of the binary number, halves away from zero unless a caller
// asks for banker's rounding. 2.675 is stored as 2.67499999999999982236431605997495353221893310546875, so
// two decimals give "2.67"; 0.125 is exact, so two decimals give "0.13" and -0.125 gives "-0.13".
// A result that shows only zeros carries no sign ("0.00", never "-0.00").
// Non-finite values print as "NaN", "Infinity" and "-Infinity" in every format.

enum class Rounding {
    HalfAwayFromZero,  // the format strings' rounding
    HalfEven,          // banker's rounding, for the callers that ask for it
};

// Fixed point, as the format strings "F<decimals>" and "0.00...": exactly `decimals` digits after the
// point (none and no point for 0), no group separators. `decimals` is clamped to [0, 100].
//   formatFixed(2.5, 0) == "3"        formatFixed(2.5, 0, Rounding::HalfEven) == "2"
//   formatFixed(1234.5, 2) == "1234.50"        formatFixed(1e20, 0) == "100000000000000000000"
std::string formatFixed(double value, int decimals, Rounding rounding = Rounding::HalfAwayFromZero);

// As formatFixed with "," between groups of three integer digits ("N<decimals>"): 1234567.5 -> "1,234,568"
std::string formatGrouped(double value, int decimals);

// General format ("G<precision>", the default text of a number): rounded to `precision` significant
// digits (clamped to [1, 99]), trailing zeros and a bare point dropped. Scientific notation, "1.5E+20" or
// "1E-05" (sign and at least two exponent digits), when the decimal exponent is below -4 or at least
// `precision`. Whole numbers have no point: 500.0 -> "500".
// The default precision is 15 for double and 7 for float, so 0.1f * 3 -> "0.3" and 1.0 / 3 ->
// "0.333333333333333". Pass an explicit precision with integer arguments (the call is ambiguous otherwise).
std::string formatGeneral(double value, int precision = 15);
std::string formatGeneral(float value, int precision = 7);

// The shortest digits that read back to exactly the same value (std::to_chars): 0.1f -> "0.1",
// 0.1 -> "0.1", 1e20 -> "1e+20", 1e-7 -> "1e-07", -0.0 -> "-0". With `keepPoint` a whole value in fixed
// notation gets ".0" (the JSON form: 500.0 -> "500.0").
std::string formatShortest(double value, bool keepPoint = false);
std::string formatShortest(float value, bool keepPoint = false);

// Parsing (std::from_chars underneath for reals)
//
// All readers accept ASCII white space before and after and one optional leading "+" or "-", and must
// consume the whole text; anything else gives nullopt.
// Reals: decimal digits with an optional fraction and an optional exponent ("12", "-1.5", ".5", "5.",
// "2.5e3"). No NaN or infinity texts, no hexadecimal, no group separators; a value beyond the type's
// range (either way: "1e999", "1e-999") gives nullopt.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
// Integers: decimal digits only (no point, no exponent, no group separators) within the type's range.
std::optional<int32_t> parseInt32(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);

}  // namespace engine
