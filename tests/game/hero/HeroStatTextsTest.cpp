// Covers the hero's figure formats: the power in its one form, and the gold-upgrade values by stat, whose
// fractional values keep the decimals that tell one level from the next.
#include <gtest/gtest.h>

#include "game/hero/HeroStatTexts.h"

namespace {

TEST(HeroStatTextsTest, ThePowerIsWholeBelowTenThousandThenLettered) {
    const struct {
        double power;
        const char* text;
    } cases[] = {
        {0, "0"},         {1698, "1698"},   {1718.4, "1718"}, {1750.5, "1751"},  {9999, "9999"},
        {12345, "12.3A"}, {99949, "99.9A"}, {123456, "123A"}, {1500000, "1.5B"}, {-12345, "-12.3A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeroPowerText(c.power), c.text) << c.power;
}

TEST(HeroStatTextsTest, UpgradeValuesFollowTheirStatsForm) {
    const struct {
        HeroMainStat stat;
        double value;
        const char* text;
    } cases[] = {
        {HeroMainStat::ATK, 10, "10"},
        {HeroMainStat::ATK, 12345, "12.3A"},
        {HeroMainStat::HP, 1698.5, "1699"},
        {HeroMainStat::HPRecovery, 7, "7"},
        // Levels of a slowly growing stat read apart.
        {HeroMainStat::HPRecovery, 7.2, "7.20"},
        {HeroMainStat::HPRecovery, 7.25, "7.25"},
        {HeroMainStat::HPRecovery, 12.5, "12.5"},
        {HeroMainStat::HPRecovery, 250.4, "250"},
        {HeroMainStat::ASPD, 1.04, "1.04"},
        {HeroMainStat::CritChance, 0.05, "5.00%"},
        {HeroMainStat::CritDmg, 0.012, "1.20%"},
        {HeroMainStat::CritDmg, 0.5, "50.0%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainStatValueText(c.stat, c.value), c.text) << EnumToString(c.stat) << " " << c.value;
}

}  // namespace
