// MyUtils device answers over the platform's device and reachability stand-ins.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/core/MyUtilsDevice.h"
#include "platform/reachability/Reachability.h"

namespace {

using platform::NetworkReachability;
using platform::SystemLanguage;

class MyUtilsDeviceTest : public ::testing::Test {
protected:
    void TearDown() override {
        platform::deviceInfo() = platform::DeviceInfo{};
        platform::reachabilityStandIn().set(NetworkReachability::NotReachable);
    }
};

// The codes are the game's own and do not all follow ISO 639: Vietnamese is "vn", not "vi". Plain
// Chinese gives "cn", while the Simplified and Traditional variants fall back to "en", as an
// unknown language does.
TEST_F(MyUtilsDeviceTest, LanguageCodes) {
    struct Case {
        SystemLanguage language;
        const char* code;
    } cases[] = {
        {SystemLanguage::Vietnamese, "vn"},        {SystemLanguage::Hebrew, "iw"},
        {SystemLanguage::Indonesian, "in"},        {SystemLanguage::English, "en"},
        {SystemLanguage::Afrikaans, "af"},         {SystemLanguage::Belarusian, "by"},
        {SystemLanguage::Chinese, "cn"},           {SystemLanguage::SerboCroatian, "sh"},
        {SystemLanguage::ChineseSimplified, "en"}, {SystemLanguage::ChineseTraditional, "en"},
        {SystemLanguage::Unknown, "en"},
    };
    for (const auto& c : cases) {
        platform::deviceInfo().language = c.language;
        // A new capture per case keeps a line logged for an earlier language from satisfying the
        // check.
        engine::log::Capture log;
        EXPECT_EQ(MyUtils::GetLanguageCode(), c.code);
        std::string upper = c.code;
        for (char& ch : upper)
            ch = static_cast<char>(ch - 32);
        EXPECT_TRUE(log.contains("Lang: " + upper)) << c.code;
    }
}

TEST_F(MyUtilsDeviceTest, PlatformAndVersionCode) {
    EXPECT_EQ(MyUtils::GetCurrentRuntimePlatform(), "android");
    EXPECT_EQ(MyUtils::platform, platform::RuntimePlatform::Android);
    platform::deviceInfo().appVersionCode = 42;
    engine::log::Capture log;
    EXPECT_EQ(MyUtils::GetAndroidVersionCode(), 42);
    EXPECT_TRUE(log.contains("versionCode:42"));
}

TEST_F(MyUtilsDeviceTest, InternetFollowsReachability) {
    struct Case {
        NetworkReachability state;
        bool online;
    } cases[] = {
        {NetworkReachability::NotReachable, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const auto& c : cases) {
        // Only NotReachable counts as offline; mobile data is as good as a local network here.
        platform::reachabilityStandIn().set(c.state);
        EXPECT_EQ(MyUtils::CheckInternet(), c.online);
    }
}

TEST_F(MyUtilsDeviceTest, ScreenDiagonal) {
    // With no density known the answer is 0, so callers have to read 0 as unknown and not as a
    // tiny screen.
    EXPECT_EQ(MyUtils::GetScreenSizeInInches(), 0.0f);  // density unknown
    platform::deviceInfo().display = {1080, 1920, 480.0f};
    // Pixels divided by density give inches: 1080/480 = 2.25 and 1920/480 = 4, a diagonal of about
    // 4.59.
    EXPECT_FLOAT_EQ(MyUtils::GetScreenSizeInInches(), std::sqrt(2.25f * 2.25f + 4.0f * 4.0f));
    platform::deviceInfo().display = {300, 400, 100.0f};
    EXPECT_FLOAT_EQ(MyUtils::GetScreenSizeInInches(), 5.0f);
}

}  // namespace
