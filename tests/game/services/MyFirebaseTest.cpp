// Covers the remote configuration's lookup order (activated values, in-app defaults, the caller's default)
// and the test-build key prefix.
#include <gtest/gtest.h>

#include "game/core/Constants.h"
#include "game/services/MyFirebase.h"

namespace {

class MyFirebaseTest : public ::testing::Test {
protected:
    void TearDown() override {
        MyFirebase::ClearActivatedValues();
        Constants::TEST_MODE = false;
    }
};

TEST_F(MyFirebaseTest, InAppDefaultsApplyBeforeTheCallersDefault) {
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("init_gold", 0), 500);
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("init_ruby", 0), 150);
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("server_maintain", 7), 0);
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("android_version", 0), Constants::CONFIG_VERSION);
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("unknown", 9), 9);
    EXPECT_EQ(MyFirebase::GetRemoteConfigString("server_maintain", "x"), "0");
    EXPECT_EQ(MyFirebase::GetRemoteConfigString("server_maintain_msg", "fallback"), "fallback");
}

TEST_F(MyFirebaseTest, ActivatedValuesComeFirst) {
    MyFirebase::SetActivatedValues(
        {{"init_gold", "900"}, {"server_maintain", "soon"}, {"list_tester", "a,b"}});
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("init_gold", 0), 900);
    // A text that is no integer leaves the integer to the defaults.
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("server_maintain", 3), 0);
    EXPECT_EQ(MyFirebase::GetRemoteConfigString("server_maintain", ""), "soon");
    EXPECT_EQ(MyFirebase::GetRemoteConfigString("list_tester", ""), "a,b");
    MyFirebase::SetActivatedValues({});
    EXPECT_EQ(MyFirebase::GetRemoteConfigString("list_tester", "none"), "none");
}

TEST_F(MyFirebaseTest, TestBuildsAskForPrefixedKeys) {
    if (Constants::IS_RELEASE_BUILD) GTEST_SKIP() << "release builds have no test mode";
    MyFirebase::SetActivatedValues({{"init_gold", "900"}, {"test_init_gold", "1"}});
    Constants::TEST_MODE = true;
    EXPECT_EQ(MyFirebase::RemoteKey("init_gold"), "test_init_gold");
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("init_gold", 0), 1);
    Constants::TEST_MODE = false;
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("init_gold", 0), 900);
}

}  // namespace
