// The system language of POSIX locale names, and the device description going back with the process state.
#include <gtest/gtest.h>

#include "engine/core/ResetRegistry.h"
#include "platform/device/DeviceInfo.h"

namespace {

using platform::SystemLanguage;

TEST(DeviceInfoTest, LanguageFromLocaleNames) {
    // The rows vary what a name may carry: an encoding after the dot, a modifier after the @,
    // either separator and either letter case. Both he and iw mean Hebrew. For Chinese the rest of
    // the name counts too: zh alone stays Chinese, zh_CN is simplified, and zh_TW and zh-Hant-HK
    // are traditional.
    struct Case {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"vi_VN.UTF-8", SystemLanguage::Vietnamese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"he_IL", SystemLanguage::Hebrew},
        {"iw", SystemLanguage::Hebrew},
        {"id_ID", SystemLanguage::Indonesian},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS", SystemLanguage::SerboCroatian},
        {"pt-BR", SystemLanguage::Portuguese},
        {"FR_fr", SystemLanguage::French},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::languageFromLocaleName(c.locale), c.language) << c.locale;
}

// A test that sets the language, version or screen leaves no trace for the next one.
TEST(DeviceInfoTest, TheProcessResetForgetsWhatWasSet) {
    // The reference is kept across the reset, so the checks below see whether this same object was
    // put back, not whether a later lookup gives a new one.
    platform::DeviceInfo& device = platform::deviceInfo();
    device.language = SystemLanguage::Vietnamese;
    device.appVersionCode = 42;
    device.appVersion = "9.9.9";
    device.applicationIdentifier = "com.example.other";
    device.display = {1080, 1920, 480.0f};
    EXPECT_TRUE(engine::resetProcessState());
    // A newly built description supplies the expected identifier, so the test holds for whatever
    // default the type declares.
    const platform::DeviceInfo fresh;
    EXPECT_EQ(device.language, SystemLanguage::Unknown);
    EXPECT_EQ(device.appVersionCode, 0);
    EXPECT_EQ(device.appVersion, "");
    EXPECT_EQ(device.applicationIdentifier, fresh.applicationIdentifier);
    EXPECT_EQ(device.display.widthPixels, 0);
    EXPECT_EQ(device.display.dpi, 0.0f);
}

}  // namespace
