// Float settings read as the decimal they were written as, also when many different values are converted
// in turn and again (conversions are remembered between calls).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/animation/AnimationTimeline.h"

namespace engine {
namespace {

TEST(FloatToSecondsTest, GivesTheWrittenDecimalForEveryValueInTurnAndOnRepeat) {
    // Three digits after the point read back from a float as the same digits.
    auto written = [](int thousandths) {
        std::string text = thousandths < 0 ? "-0." : "0.";
        const int digits = std::abs(thousandths);
        text += static_cast<char>('0' + digits / 100);
        text += static_cast<char>('0' + digits / 10 % 10);
        text += static_cast<char>('0' + digits % 10);
        return text;
    };
    auto check = [&](int thousandths) {
        const std::string text = written(thousandths);
        const float value = std::strtof(text.c_str(), nullptr);
        EXPECT_EQ(detail::floatToSeconds(value), std::strtod(text.c_str(), nullptr)) << text;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i < 1000; ++i)
            check(i);
        for (int i = 999; i >= 1; --i)
            check(-i);
    }
    EXPECT_EQ(detail::floatToSeconds(0.2f), 0.2);
    EXPECT_EQ(detail::floatToSeconds(1.2f), 1.2);
}

TEST(FloatToSecondsTest, WholeAndNonFiniteValuesPassUnchanged) {
    EXPECT_EQ(detail::floatToSeconds(0.0f), 0.0);
    EXPECT_TRUE(std::signbit(detail::floatToSeconds(-0.0f)));
    EXPECT_EQ(detail::floatToSeconds(3.0f), 3.0);
    EXPECT_EQ(detail::floatToSeconds(-7.0f), -7.0);
    EXPECT_EQ(detail::floatToSeconds(std::numeric_limits<float>::infinity()),
              std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(detail::floatToSeconds(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace engine
