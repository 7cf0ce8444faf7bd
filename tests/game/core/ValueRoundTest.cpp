// Banker's rounding of FloatValueRound and DoubleValueRound, and their percentage texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/ValueRound.h"

namespace {

// Exact results are expected from the rounding of doubles and floats and from the percent texts
// built on such values. A tie goes to the even neighbour, so 0.125 gives 0.12 and 0.375 gives
// 0.38.
TEST(ValueRoundTest, RoundsHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        int num;
        double expected;
    } cases[] = {
        {0.125, 2, 0.12},   {0.375, 2, 0.38},    {2.5, 0, 2},
        {3.5, 0, 4},        {-2.5, 0, -2},       {-0.125, 2, -0.12},
        {1.2345, 3, 1.234}, {1.23456, 3, 1.235}, {2.675, 2, 2.67},
        {0.5, 0, 0},        {1.5, 0, 2},         {7.0, 2, 7.0},
        {1e20, 2, 1e20},    {0.1234, -1, 0},     {0.123456789, 99, 0.123456789},
    };
    // 2.675 is stored slightly below its written value, so it is no tie and becomes 2.67. A num of
    // -1 acts like 0 here, and 99 leaves the value unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(DoubleValueRound::roundValue(c.value, c.num), c.expected) << c.value << ", " << c.num;
    // NaN is unequal even to itself, so it cannot be a table row.
    EXPECT_TRUE(std::isnan(DoubleValueRound::roundValue(std::numeric_limits<double>::quiet_NaN(), 2)));
}

TEST(ValueRoundTest, FloatsAreWidenedBeforeRounding) {
    EXPECT_EQ(FloatValueRound::roundValue(0.125f, 2), 0.12);
    EXPECT_EQ(FloatValueRound::roundValue(0.375f, 2), 0.38);
    // 0.1f widens to about 0.1000000015; rounding as a double removes that tail.
    EXPECT_EQ(FloatValueRound::roundValue(0.1f, 1), 0.1);
    EXPECT_EQ(FloatValueRound::roundValue(2.5f, 0), 2.0);
}

TEST(ValueRoundTest, PercentTexts) {
    EXPECT_EQ(FloatValueRound::percentValue(0.125f), "12.5%");
    EXPECT_EQ(FloatValueRound::percentValue(0.011f), "1.1%");
    EXPECT_EQ(FloatValueRound::percentValue(1.0f), "100%");
    EXPECT_EQ(DoubleValueRound::percentValue(0.125), "12.5%");
    EXPECT_EQ(DoubleValueRound::percentValue(0.011), "1.1%");
    // The text stops at 15 significant digits.
    EXPECT_EQ(DoubleValueRound::percentValue(1.0 / 3), "33.3333333333333%");
}

}  // namespace
