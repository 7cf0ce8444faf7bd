// The system language of POSIX locale names.
#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"

namespace {

using platform::SystemLanguage;

TEST(DeviceInfoTest, LanguageFromLocaleNames) {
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

}  // namespace
