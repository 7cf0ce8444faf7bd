// Invariant number texts: exact-decimal rounding of the fixed and general formats, shortest digits, parsing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/NumberFormat.h"

namespace {

// Feeds tables of values to the formatters and parsers and compares the results exactly. Rounding
// expectations follow the exact decimal value of the stored double, not the literal in the source,
// so 1.005 with two decimals gives 1.00. The formatters spell non-finite values as words, but the
// parsers refuse those words, so only finite values make the round trip. A failed parse is an
// empty optional, distinct from a parsed zero.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Used only as input and checked by its text, since NaN never compares equal to itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumberFormatTest, FixedRoundsHalfAwayFromZeroOnTheExactDecimalValue) {
    // The rows cover ties, values just beside a tie, carries and signs. 0.49999999999999994 must
    // give 0, although adding 0.5 and truncating would give 1, because that sum rounds up to 1.0.
    // 9.9951 carries into a new integer digit and gives 10.00. The sign is dropped when every
    // printed digit is zero, so -0.001 gives 0.00 while -0.005 keeps its sign as -0.01.
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.675, 2, "2.67"},  // 2.67499999999999982236431605997495353221893310546875
        {0.125, 2, "0.13"},  // exact tie, away from zero (binary printf would give 0.12)
        {-0.125, 2, "-0.13"},
        {0.375, 2, "0.38"},
        {2.5, 0, "3"},
        {3.5, 0, "4"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {0.49999999999999994, 0, "0"},
        {1.005, 2, "1.00"},  // 1.00499999999999989...
        {1.015, 2, "1.01"},  // 1.01499999999999990...
        {1.025, 2, "1.02"},  // 1.02499999999999991...
        {1.035, 2, "1.03"},  // 1.03499999999999992...
        {1.045, 2, "1.04"},  // 1.04499999999999992...
        {1.055, 2, "1.05"},  // 1.05499999999999993...
        {0.3, 1, "0.3"},
        {9.995, 2, "9.99"},  // 9.99499999999999921...
        {9.9951, 2, "10.00"},
        {999.5, 0, "1000"},
        {1234.5, 2, "1234.50"},
        {0, 3, "0.000"},
        {-0.0, 2, "0.00"},
        {-0.001, 2, "0.00"},   // nothing but zeros: no sign
        {-0.005, 2, "-0.01"},  // -0.005000000000000000104...
        {12.345, 1, "12.3"},
        {1e20, 0, "100000000000000000000"},
        {123456789.125, 2, "123456789.13"},
        {5e-324, 3, "0.000"},
        {0.000123, 6, "0.000123"},
        {0.1, 20, "0.10000000000000000555"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::formatFixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
}

TEST(NumberFormatTest, FixedWithBankersRoundingOnlyMovesExactHalves) {
    // A tie goes to the even last digit: 0.125 gives 0.12 but 0.375 gives 0.38, and 99.5 goes to
    // 100 because 99 is odd. 2.665 is stored slightly above the half, so it is no tie and rounds
    // up. -0.5 becomes 0 and loses its sign.
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.125, 2, "0.12"},  {0.375, 2, "0.38"}, {2.5, 0, "2"},      {3.5, 0, "4"},    {-2.5, 0, "-2"},
        {0.5, 0, "0"},       {2.675, 2, "2.67"}, {2.665, 2, "2.67"},  // 2.66500000000000003552...
        {0.1251, 2, "0.13"}, {9.5, 0, "10"},     {-0.5, 0, "0"},     {99.5, 0, "100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::formatFixed(c.value, c.decimals, engine::Rounding::HalfEven), c.text)
            << c.value << " F" << c.decimals;
}

TEST(NumberFormatTest, FixedOutOfRangeDecimalsAndNonFiniteValues) {
    // Negative decimals count as 0, so 1.5 is a tie at the units digit and goes to 2.
    EXPECT_EQ(engine::formatFixed(1.5, -3), "2");
    // One integer digit, the point and 100 decimals make 102 characters.
    EXPECT_EQ(engine::formatFixed(1.0, 500).size(), 102U);  // clamped to 100 decimals
    EXPECT_EQ(engine::formatFixed(kNaN, 2), "NaN");
    EXPECT_EQ(engine::formatFixed(kInf, 2), "Infinity");
    EXPECT_EQ(engine::formatFixed(-kInf, 0), "-Infinity");
    // The largest double is about 1.8e308, which takes 309 integer digits when written without an
    // exponent.
    EXPECT_EQ(engine::formatFixed(std::numeric_limits<double>::max(), 0).size(), 309U);
}

TEST(NumberFormatTest, GroupedPutsCommasBetweenThousands) {
    // Commas are placed after rounding: 1234567.5 first becomes 1234568, then 1,234,568. Neither
    // the sign nor the decimals count towards a group of three.
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 0, "0"},
        {999, 0, "999"},
        {1000, 0, "1,000"},
        {1234567.5, 0, "1,234,568"},
        {-1234.5, 1, "-1,234.5"},
        {100000, 2, "100,000.00"},
        {0.5, 0, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::formatGrouped(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberFormatTest, GeneralFormatOfDoubles) {
    // Precision counts significant digits, and trailing zeros are dropped. The form is chosen from
    // the exponent after rounding: 999.96 with 4 digits becomes 1000, exponent 3, and stays plain,
    // while 9999.6 becomes 10000, exponent 4, and turns into 1E+04. On the small side 0.0001 stays
    // plain and 0.00001 becomes 1E-05, with at least two exponent digits.
    struct Case {
        double value;
        int precision;
        const char* text;
    } cases[] = {
        {0, 15, "0"},
        {-0.0, 15, "0"},
        {500, 15, "500"},
        {0.1, 15, "0.1"},
        {1.0 / 3, 15, "0.333333333333333"},
        {2.0 / 3, 15, "0.666666666666667"},
        {0.1 + 0.2, 15, "0.3"},
        {123456789012345.0, 15, "123456789012345"},
        {1e15, 15, "1E+15"},
        {1.5e20, 15, "1.5E+20"},
        {1e100, 15, "1E+100"},
        {0.0001, 15, "0.0001"},
        {0.00001, 15, "1E-05"},
        {-0.000012345, 15, "-1.2345E-05"},
        {12345.678, 3, "1.23E+04"},
        {999.96, 4, "1000"},
        {9999.6, 4, "1E+04"},
        {0.125, 2, "0.13"},
        {2.675, 3, "2.67"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::formatGeneral(c.value, c.precision), c.text) << c.value << " G" << c.precision;
    EXPECT_EQ(engine::formatGeneral(kNaN), "NaN");
    EXPECT_EQ(engine::formatGeneral(-kInf), "-Infinity");
}

TEST(NumberFormatTest, GeneralFormatOfFloatsUsesSevenDigits) {
    struct Case {
        // Kept as float so that the float rule applies. 16777216 has eight digits, so seven of
        // them give 1.677722E+07, while 1234567 just fits and stays plain.
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {0.1f * 3.0f, "0.3"},
        {1.1f * 100.0f, "110"},
        {12.5f, "12.5"},
        {1234567.0f, "1234567"},
        {16777216.0f, "1.677722E+07"},
        {3.4028235e38f, "3.402823E+38"},
        {-0.015f, "-0.015"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::formatGeneral(c.value), c.text) << c.value;
}

TEST(NumberFormatTest, ShortestRoundTripDigits) {
    EXPECT_EQ(engine::formatShortest(0.1f), "0.1");
    EXPECT_EQ(engine::formatShortest(0.1), "0.1");
    // Widening keeps the value of 0.1f, but doubles lie much closer together, so 17 digits are
    // needed to tell it from its neighbours.
    EXPECT_EQ(engine::formatShortest(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(engine::formatShortest(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(engine::formatShortest(500.0), "500");
    // The flag adds ".0" only where the text would otherwise look like an integer; 2.5, 1e+20 and
    // -Infinity stay as they are.
    EXPECT_EQ(engine::formatShortest(500.0, true), "500.0");
    EXPECT_EQ(engine::formatShortest(2.0f, true), "2.0");
    EXPECT_EQ(engine::formatShortest(0.0, true), "0.0");
    EXPECT_EQ(engine::formatShortest(2.5, true), "2.5");
    EXPECT_EQ(engine::formatShortest(1e20, true), "1e+20");
    EXPECT_EQ(engine::formatShortest(kNaN), "NaN");
    EXPECT_EQ(engine::formatShortest(-kInf, true), "-Infinity");
    // Every shortest text reads back to the same bits.
    for (double v : {0.1, 1.0 / 3, 2.675, 1e-310, 1.7976931348623157e308, -123.456}) {
        auto back = engine::parseDouble(engine::formatShortest(v));
        // Stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(back.has_value()) << v;
        EXPECT_EQ(*back, v);
    }
    // 16777217 has no float of its own: the literal is already 16777216 here, and that is the
    // value which must come back.
    for (float v : {0.1f, 1.0f / 3, 16777217.0f, 3.4028235e38f}) {
        auto back = engine::parseFloat(engine::formatShortest(v));
        ASSERT_TRUE(back.has_value()) << v;
        EXPECT_EQ(*back, v);
    }
}

TEST(NumberFormatTest, ParsesRealsInvariantly) {
    // Spaces and tabs around the number are skipped, one sign is allowed, and a digit on either
    // side of the point is enough. The whole text must be used, so 12abc and 1,5 fail. Values
    // beyond the range fail in both directions: 1e999 does not become infinity, nor 1e-999 zero.
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12.0},
        {"-1.5", -1.5},
        {"+2.5", 2.5},
        {" 7.25\t", 7.25},
        {".5", 0.5},
        {"5.", 5.0},
        {"2.5e3", 2500.0},
        {"1E-2", 0.01},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1,5", std::nullopt},
        {"1,000", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"NaN", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-Infinity", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
        {"-1e999", std::nullopt},
        {"1e-999", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::parseDouble(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(engine::parseFloat("1.5"), 1.5f);
    // Fits a double but exceeds the largest float, about 3.4e38.
    EXPECT_EQ(engine::parseFloat("1e39"), std::nullopt);
    EXPECT_EQ(engine::parseFloat("0.1"), 0.1f);
}

TEST(NumberFormatTest, ParsesIntegersStrictly) {
    struct Case {
        const char* text;
        // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit
        // int, so negating it would give a wider type.
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"12.0", std::nullopt},
        {"1,000", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-3", std::nullopt},
        {"0x1F", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::parseInt32(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(engine::parseInt64("9223372036854775807"), INT64_MAX);
    // One above the maximum is refused rather than wrapped or clamped.
    EXPECT_EQ(engine::parseInt64("9223372036854775808"), std::nullopt);
}

}  // namespace
