// Covers the hero's figure formats: the power in its one form, and the gold-upgrade values by stat, whose
// fractional values keep the decimals that tell one level from the next.
#include <gtest/gtest.h>

#include <string>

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
        // Below one percent the decimals stay: level 1's 0.1 % is not a whole 0 %.
        {HeroMainStat::CritChance, 0.001, "0.10%"},
        {HeroMainStat::CritChance, 0.002, "0.20%"},
        {HeroMainStat::ASPD, 0.5, "0.50"},
        // Crit damage is the extra share of a critical hit, written as a percentage.
        {HeroMainStat::CritDmg, 0.012, "1.20%"},
        {HeroMainStat::CritDmg, 0.0121, "1.21%"},
        {HeroMainStat::CritDmg, 0.5, "50.0%"},
        {HeroMainStat::CritDmg, 1.25, "125%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainStatValueText(c.stat, c.value), c.text) << EnumToString(c.stat) << " " << c.value;
}

// A level whose value would read like the level before gets the digits that tell the two apart.
TEST(HeroStatTextsTest, ALevelThatWouldReadAsBeforeShowsTheDigitsThatChange) {
    const struct {
        HeroMainStat stat;
        double before, after;
        int digits;
        const char* beforeText;
        const char* afterText;
    } cases[] = {
        // Crit damage grows 0.01 % a level: from 10 % on its short form keeps one decimal.
        {HeroMainStat::CritDmg, 0.1, 0.1001, 1, "10.00%", "10.01%"},
        {HeroMainStat::CritDmg, 0.012, 0.0121, 0, "1.20%", "1.21%"},
        // Attack from 10,000 on is lettered with one decimal; ten more needs two.
        {HeroMainStat::ATK, 12340, 12350, 1, "12.34A", "12.35A"},
        {HeroMainStat::ATK, 123400, 123410, 2, "123.40A", "123.41A"},
        // A fraction between 1,000 and 10,000 is written whole until it needs a decimal.
        {HeroMainStat::HPRecovery, 1001.7, 1002.4, 1, "1001.7", "1002.4"},
        {HeroMainStat::HP, 110, 120, 0, "110", "120"},
        {HeroMainStat::ASPD, 1.5, 1.51, 0, "1.50", "1.51"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumToString(c.stat)) + " " + std::to_string(c.before));
        if (c.digits > 0) {
            EXPECT_EQ(MainStatValueText(c.stat, c.before), MainStatValueText(c.stat, c.after));
        }
        const int digits = MainStatDigitsToTellApart(c.stat, c.before, c.after);
        EXPECT_EQ(digits, c.digits);
        EXPECT_EQ(MainStatValueText(c.stat, c.before, digits), c.beforeText);
        EXPECT_EQ(MainStatValueText(c.stat, c.after, digits), c.afterText);
    }
    // Digits once added are kept; an unchanged value asks for none more.
    EXPECT_EQ(MainStatDigitsToTellApart(HeroMainStat::HP, 110, 120, 2), 2);
    EXPECT_EQ(MainStatDigitsToTellApart(HeroMainStat::CritDmg, 0.1, 0.1, 0), 0);
}

}  // namespace
