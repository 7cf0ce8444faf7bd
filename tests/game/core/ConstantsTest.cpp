// Build flags: their start values, and the test and cheat switches that release builds hold off.
#include <gtest/gtest.h>

#include "game/core/Constants.h"

namespace {

// Pins the values the flags have before anything assigns them, then assigns true and reads back
// what the build let through. The flags are shared by the whole process, so the second test puts
// them back.
TEST(Constants, StartValues) {
    EXPECT_FALSE(Constants::TEST_MODE);
    EXPECT_FALSE(Constants::SHOW_LOG);
    EXPECT_FALSE(Constants::USE_ASSET_BUNDLE);
    EXPECT_TRUE(Constants::ENABLE_INTRO_STORY);
    EXPECT_TRUE(Constants::ENABLE_ADJUST);
    EXPECT_FALSE(Constants::CHEAT_MODE);
    EXPECT_EQ(Constants::EDIT_ENEMY_AMOUNT, 1);
    EXPECT_EQ(Constants::CONFIG_VERSION, 10);
    static_assert(Constants::MAX_WORLD == 25);
}

TEST(Constants, ReleaseBuildsHoldTheTestAndCheatSwitchesOff) {
    Constants::TEST_MODE = true;
    Constants::CHEAT_MODE = true;
    Constants::SHOW_FPS = true;
    // Both flags are copied before the reset below, so they are already restored when the
    // expectations run.
    const bool testMode = Constants::TEST_MODE, cheatMode = Constants::CHEAT_MODE;
    Constants::TEST_MODE = false;
    Constants::CHEAT_MODE = false;
    EXPECT_TRUE(Constants::SHOW_FPS) << "tester-panel switches stay free";
    Constants::SHOW_FPS = false;
    // In a release build the assigned true must read back as false; elsewhere it must stick.
    EXPECT_EQ(testMode, !Constants::IS_RELEASE_BUILD);
    EXPECT_EQ(cheatMode, !Constants::IS_RELEASE_BUILD);
}

}  // namespace
