// Letter-notation display of AbbrevationUtils and its reader, including hostile configuration texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/AbbrevationUtils.h"

namespace {

// Compares formatted numbers with exact texts, checks the table of groups behind them and reads
// such texts back into doubles. The groups step by a factor of 1000, from A at 1e3 to AZ at 1e156.
// Formatting and reading are not exact inverses: formatting drops digits, and a text that does not
// parse reads as 0, just like a real zero.
TEST(AbbrevationUtilsTest, AbbreviatesAsTheDisplayExpects) {
    struct Case {
        double number;
        int deci, deciActive, limit;
        const char* text;
    } cases[] = {
        {9999, 2, 4, 3, "9999"},
        {12345, 2, 4, 3, "12.3A"},
        {1500000, 2, 4, 3, "1.50B"},
        {123456789, 2, 4, 3, "123B"},
        {-12345, 2, 4, 3, "-12.3A"},
        {9999.5, 2, 4, 3, "10000"},  // below 10^4, shown whole, half away from zero
        {10000, 2, 4, 3, "10.0A"},
        {999999, 2, 4, 3, "1000A"},  // 999.999 with no decimals
        {1e156, 2, 4, 3, "1.00AZ"},
        {1e81, 2, 4, 3, "1.00AA"},
        {1e78, 2, 4, 3, "1.00Z"},
        {1e159, 2, 4, 3, "1000AZ"},  // past the table: stays in its last group
        {1e200, 0, 4, 3, "99999999999999989014320776740338242315878400AZ"},  // 1e200 / 1e156 exactly
        {12345, 1, 4, 3, "12.3A"},
        {12345, 0, 4, 3, "12A"},
        {12345, 2, 4, 5, "12.35A"},  // 12345 / 1000 is 12.34500000000000063...
        {12345, 2, 3, 3, "12.3A"},
        {500, 2, 2, 3, "500"},   // no group below 1000: the digits rule on the number itself
        {5.5, 2, 0, 3, "5.50"},  // |5.5| >= 10^0
        {0.125, 2, -1, 3, "0.13"},
        {2.675, 2, -1, 3, "2.67"},
        {123456789, 2, -1, 3, "123456789.00"},
        {0, 2, 4, 3, "0"},
        {-0.4, 2, 4, 3, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbbrevationUtils::AbbreviateNumber(c.number, c.deci, c.deciActive, c.limit), c.text)
            << c.number << " (" << c.deci << ", " << c.deciActive << ", " << c.limit << ")";
}

// Each of the three comes out as a word with no group letters behind it.
TEST(AbbrevationUtilsTest, NonFiniteValuesDoNotReachTheTable) {
    EXPECT_EQ(AbbrevationUtils::AbbreviateNumber(std::numeric_limits<double>::quiet_NaN(), 2, 4, 3), "NaN");
    EXPECT_EQ(AbbrevationUtils::AbbreviateNumber(std::numeric_limits<double>::infinity(), 2, 4, 3),
              "Infinity");
    EXPECT_EQ(AbbrevationUtils::AbbreviateNumber(-std::numeric_limits<double>::infinity(), 2, 4, 3),
              "-Infinity");
}

TEST(AbbrevationUtilsTest, TableHoldsFiftyTwoGroups) {
    // The keys are powers of 1000 in rising order, so the exponent is three times the position: Z
    // is the 26th at 1e78, AA the 27th at 1e81 and AZ the 52nd at 1e156. The lookups with at()
    // need keys equal to these literals to the last bit, and throw otherwise.
    const auto& table = AbbrevationUtils::abbrevations();
    ASSERT_EQ(table.size(), 52U);
    EXPECT_EQ(table.begin()->first, 1e3);
    EXPECT_EQ(table.begin()->second.second, "A");
    EXPECT_EQ(std::prev(table.end())->first, 1e156);
    EXPECT_EQ(std::prev(table.end())->second.second, "AZ");
    EXPECT_EQ(table.at(1e78).second, "Z");
    EXPECT_EQ(table.at(1e81).second, "AA");
}

TEST(AbbrevationUtilsTest, ReadsTheNotationBack) {
    // The letters multiply the number before them, so 0.5AA is 0.5 * 1e81. Values are compared
    // exactly, without a tolerance. A space in front is accepted, while one before the letters is
    // refused in the next test.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"2.5B", 2500000}, {"150", 150},      {"1AZ", 1e156}, {"1A", 1000},
        {"-3.5C", -3.5e9}, {"0.5AA", 0.5e81}, {"3b", 0},  // suffixes are case-sensitive
        {"5Q1", 0},                                       // ends with a digit and does not parse
        {"", 0},           {"12.5", 12.5},    {" 42", 42},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbbrevationUtils::StringToNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(AbbrevationUtils::StringToNumber(std::nullopt), 0);
}

TEST(AbbrevationUtilsTest, HostileTextsGiveZero) {
    // A text counts as a whole or not at all: 1.2.3B is not read as 1.2, nor 12,5 as 12. Size
    // matters as well, since 1e300AZ would be 1e456, beyond the largest double of about 1.8e308.
    const char* texts[] = {
        "abc",     "NaN",           "nan",    "Infinity", "-inf",  "inf1",  "1e999", "-1e999", "1e999A",
        "1e300AZ", "-1e300AZ",      "1.2.3B", "B",        "AZ",    "2.5 B", "2.5BB", "2.5ZZ",  "2.5AZA",
        "12,5",    "1,000A",        "0x10",   "0x1A",     "--5",   "+-5",   "5-",    "5e",     "1e5e5",
        "\xff",    "7\xe2\x82\xac", "1\n",    "nan(1)",   "1 000", ".",     "-",     "+",      "e5",
    };
    for (const char* text : texts) {
        const double value = AbbrevationUtils::StringToNumber(text);
        EXPECT_EQ(value, 0) << '"' << text << '"';
    }
    // Exponents within range still read.
    EXPECT_EQ(AbbrevationUtils::StringToNumber("1e3A"), 1e6);
    // Lies below the smallest double, so zero is also the nearest value here.
    EXPECT_EQ(AbbrevationUtils::StringToNumber("1e-400"), 0);
}

}  // namespace
