// NumberHelper's short texts: letter groups with cut decimals, timers, enemy and frame-rate labels.
#include <gtest/gtest.h>

#include <limits>

#include "game/core/NumberHelper.h"

namespace {

// Rows of input and expected text run through NumberHelper's static formatters, and each result
// must match exactly. Large numbers are split into groups of 1000 with a letter for the group, and
// the double and float forms have separate tables because their precision and range differ. The
// timer, enemy and frame-rate labels each have limits of their own, so their rows sit on both
// sides of those limits. The last case keeps two results at once, so that a later call can be seen
// to leave an earlier text alone.
TEST(NumberHelperTest, ToStringScientificOfDoubles) {
    struct Case {
        double number;
        int decimals;
        bool round;
        const char* text;
    } cases[] = {
        {999.0, 0, false, "999"},
        {1000.0, 0, false, "1.00 A"},
        {2.5, 0, true, "2"},
        {3.5, 0, true, "4"},
        {12.34, 1, false, "12.3"},
        {0, 0, false, "0"},
        {1234567, 0, false, "1.23 B"},
        {5500, 0, false, "5.50 A"},
        {7080, 0, false, "7.08 A"},
        {5050, 0, false, "5.04 A"},  // 5.05 is 5.0499999... and the decimals are cut
        {999.9, 0, false, "999"},
        {999.5, 0, true, "1.00 A"},    // rounds to the even 1000
        {998.5, 0, true, "998"},       // ... and 998.5 to the even 998
        {12345, 1, false, "12.34 A"},  // `decimals` plays no part from 1000 on
        {-1234567, 0, false, "-1.23 B"},
        {-12.34, 1, false, "13.3"},  // below 1000: |floor(-12.34)| and no sign
        {-2.5, 0, true, "2"},
        {1e78, 0, false, "1.00 Z"},
        {1e81, 0, false, "1.00 AA"},
        {1e156, 0, false, "1.00 AZ"},
        {1e159, 0, false, "1000.00 AZ"},  // past the table: stays in its last group
        {999999999, 0, false, "999.99 B"},
    };
    // The letter counts the powers of 1000. 1234567 is 1.234567 times 1000 squared, so it takes
    // the second letter, B, and is cut to 1.23. 1e78 is 1000 to the 26th and ends the single
    // letters at Z, 1e81 starts the pairs at AA, and 1e156, the 52nd power, is AZ.
    for (const auto& c : cases)
        EXPECT_EQ(NumberHelper::ToStringScientific(c.number, c.decimals, c.round), c.text)
            << c.number << ' ' << c.decimals << ' ' << c.round;
}

// The field is a float so that the call receives a float; a double field would send these rows to
// the double form instead.
TEST(NumberHelperTest, ToStringScientificOfFloatsComputesInSinglePrecision) {
    struct Case {
        float number;
        int decimals;
        bool round;
        const char* text;
    } cases[] = {
        {999.0f, 0, false, "999"},
        {1000.0f, 0, false, "1.00 A"},
        {2.5f, 0, true, "2"},
        {3.5f, 0, true, "4"},
        {12.34f, 1, false, "12.3"},
        {0.0f, 0, false, "0"},
        {1234567.0f, 0, false, "1.23 B"},
        {5500.0f, 0, false, "5.50 A"},
        {3.4e38f, 0, false, "340.00 L"},  // the largest floats stay inside the float table
    };
    // 3.4e38 is 340 times 1000 to the 12th, hence the twelfth letter, L. A finite float goes
    // hardly any higher, so the float form needs no later group.
    for (const auto& c : cases)
        EXPECT_EQ(NumberHelper::ToStringScientific(c.number, c.decimals, c.round), c.text) << c.number;
}

TEST(NumberHelperTest, NonFiniteValuesDoNotReachTheTable) {
    // NaN compares false with every number, so range checks alone cannot sort it into a group.
    EXPECT_EQ(NumberHelper::ToStringScientific(std::numeric_limits<double>::quiet_NaN(), 0, true), "NaN");
    EXPECT_EQ(NumberHelper::ToStringScientific(std::numeric_limits<double>::infinity(), 0, false),
              "Infinity");
    EXPECT_EQ(NumberHelper::ToStringScientific(-std::numeric_limits<float>::infinity(), 0, false),
              "-Infinity");
    // The largest double is about 1.797e308. Dividing by 1e156, the last group, leaves 153 digits
    // before the point, so only the leading ones are compared.
    EXPECT_EQ(NumberHelper::ToStringScientific(std::numeric_limits<double>::max(), 0, false).substr(0, 6),
              "179769");
}

TEST(NumberHelperTest, MinuteSecondLabels) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {
        {0.0f, "00:00"},
        {5.9f, "00:05"},
        {65.0f, "01:05"},
        {599.99f, "09:59"},
        {600.0f, "10:00"},
        {3599.5f, "59:59"},
        {3600.0f, "60:00"},
        {7200.0f, "60:00"},
        {-5.0f, "00:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00"},
        {std::numeric_limits<float>::infinity(), "60:00"},
    };
    // Seconds are cut, not rounded: 599.99 stays 09:59. Values are held between 0 and 3600, so
    // 7200 and infinity both give 60:00, negatives give 00:00, and NaN counts as zero.
    for (const auto& c : cases)
        EXPECT_EQ(NumberHelper::NumberToStringScientific(c.seconds), c.text) << c.seconds;
}

TEST(NumberHelperTest, EnemyCountLabels) {
    struct Case {
        int number;
        const char* text;
    } cases[] = {
        {0, "Enemies: 0"},      {7, "Enemies: 7"},       {989, "Enemies: 989"},
        {990, "Enemies: 990+"}, {1200, "Enemies: 990+"}, {-3, "Enemies: -3"},
    };
    // 989 is the last exact count; from 990 on the text stays at 990+. Negative numbers are
    // printed as they are.
    for (const auto& c : cases)
        EXPECT_EQ(NumberHelper::EnemiesNumberToStringScientific(c.number), c.text) << c.number;
}

TEST(NumberHelperTest, FrameRateLabelAndCachedTexts) {
    EXPECT_EQ(NumberHelper::FPSToStringScientific(57, 60), "57/60");
    EXPECT_EQ(NumberHelper::FPSToStringScientific(1200, 60), "1200/60");
    EXPECT_EQ(NumberHelper::GetNumberOptimized(0), "0");
    EXPECT_EQ(NumberHelper::GetNumberOptimized(999), "999");
    // Texts exist for 0 to 999 only. Outside that range the result is an empty string, not a
    // formatted number.
    EXPECT_EQ(NumberHelper::GetNumberOptimized(1000), "");
    EXPECT_EQ(NumberHelper::GetNumberOptimized(-1), "");
    // The cache hands out the same text every time: nothing is rebuilt.
    EXPECT_EQ(&NumberHelper::GetNumberOptimized(42), &NumberHelper::GetNumberOptimized(42));
}

TEST(NumberHelperTest, EachResultIsACopyOfTheSharedBuilder) {
    const std::string first = NumberHelper::ToStringScientific(1234567.0, 0, false);
    const std::string second = NumberHelper::ToStringScientific(5500.0, 0, false);
    // Both calls have already run when the first text is checked.
    EXPECT_EQ(first, "1.23 B");
    EXPECT_EQ(second, "5.50 A");
}

}  // namespace
