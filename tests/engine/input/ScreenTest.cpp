// The screen: size, safe area (reset by a new size), refused values and the change counter.
#include <gtest/gtest.h>

#include <limits>

#include "engine/input/Screen.h"

namespace engine {
namespace {

TEST(ScreenTest, SizeAndSafeArea) {
    Screen::reset();
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    const uint64_t before = Screen::version();
    Screen::setSize(1080, 2400);
    EXPECT_GT(Screen::version(), before);
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 1080, 2400}));
    Screen::setSafeArea({0, 80, 1080, 2200});
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 80, 1080, 2200}));
    Screen::setSafeArea({0, std::numeric_limits<float>::quiet_NaN(), 1, 1});
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 80, 1080, 2200}));
    Screen::setSize(720, 1280);
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 720, 1280}));
    Screen::setSize(-5, 10);
    EXPECT_EQ(Screen::width(), 0);
    Screen::reset();
}

}  // namespace
}  // namespace engine
