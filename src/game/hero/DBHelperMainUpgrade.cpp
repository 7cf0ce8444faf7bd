// The gold stat upgrade settings.
#include "game/hero/DBHelperMainUpgrade.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelperConfig.h"

namespace DBHelper {

namespace {

// Gives the price, value and highest level of each gold stat upgrade. ATK, HP, HPRecovery and
// CritDmg are priced by the built-in formulas here and read no setting; the stats in defaultPrice
// can be overridden by a config key ending in the stat's name. Values and highest levels have such
// keys too. Configured formulas run through evaluate, which falls back to the built-in text when
// they fail.
constexpr const char* kAtkLow = "92.5 * (1.0825 ^ (level * 0.09525)) - 82";
constexpr const char* kAtkHigh = "85 * (1.0825 ^ (level* 0.09525)) - 32";
// The HP and CritDmg texts repeat the ATK curve times 0.65 and 0.5, so a change to that curve has
// to be made in all of them to keep the ratio. At level 1 ATK costs about 11.2, HP about 7.3 and
// CritDmg about 5.6.
constexpr const char* kHpLow = "0.65 * (92.5 * (1.0825 ^ (level * 0.09525)) - 82)";
constexpr const char* kHpHigh = "0.65 * (85 * (1.0825 ^ (level * 0.09525)) - 32)";
constexpr const char* kCritDmgLow = "0.5 * (92.5 * (1.0825 ^ (level * 0.09525)) - 82)";
constexpr const char* kCritDmgHigh = "0.5 * (85 * (1.0825 ^ (level * 0.09525)) - 32)";

std::optional<const char*> fixedPrice(HeroMainStat stat, int32_t level) {
    // Level 94 is the last on the low curve. The curves do not meet: ATK costs about 106 at level
    // 94 and about 142 at 95.
    const bool low = level < 95;
    switch (stat) {
        case HeroMainStat::ATK:
            return low ? kAtkLow : kAtkHigh;
        case HeroMainStat::HP:
        case HeroMainStat::HPRecovery:
            return low ? kHpLow : kHpHigh;
        case HeroMainStat::CritDmg:
            return low ? kCritDmgLow : kCritDmgHigh;
        default:
            return std::nullopt;
    }
}

std::optional<const char*> defaultPrice(HeroMainStat stat) {
    switch (stat) {
        case HeroMainStat::ASPD:
            return "2 * 11 * 1.0472 ^ (level)";
        case HeroMainStat::CritChance:
            return "30 * 1.03 ^ (level - 1)";
        case HeroMainStat::DoubleShotChance:
            return "300 * 1.0225 ^ (level - 1)";
        case HeroMainStat::TripleShotChance:
            // A text without "level" gives the same price at every level.
            return "985";
        case HeroMainStat::ADVATK:
            return "1630";
        case HeroMainStat::NormalEnemyDmg:
            return "613";
        default:
            return std::nullopt;
    }
}

std::optional<const char*> defaultValue(HeroMainStat stat) {
    switch (stat) {
        case HeroMainStat::ATK:
            return "level * 10";
        case HeroMainStat::HP:
            return "100 + level * 10";
        case HeroMainStat::HPRecovery:
            return "6.3 + level * 0.7";
        case HeroMainStat::ASPD:
            return "1 + (0.01 * (level - 1))";
        case HeroMainStat::CritDmg:
            // Percent steps turned into a fraction: level 1 gives 0.012 and level 101 gives 0.012
            // + 1 / 100 = 0.022.
            return "0.012 + (0.01 * (level - 1)) / 100";
        case HeroMainStat::CritChance:
            return "0.001 + (0.1 * (level - 1)) / 100";
        case HeroMainStat::DoubleShotChance:
        case HeroMainStat::TripleShotChance:
            // Level 1 is the starting point and gives 0; level 11 gives 0.1 * 10 / 100 = 0.01.
            return "0.1 * (level - 1) / 100";
        case HeroMainStat::ADVATK:
            return "5 * (level - 1) / 100";
        case HeroMainStat::NormalEnemyDmg:
            return "2 * (level - 1) / 100";
        default:
            return std::nullopt;
    }
}

int32_t defaultMaxLevel(HeroMainStat stat) {
    switch (stat) {
        case HeroMainStat::ATK:
        case HeroMainStat::HP:
        case HeroMainStat::HPRecovery:
        case HeroMainStat::CritDmg:
            return 90000;
        case HeroMainStat::ASPD:
            return 199;
        case HeroMainStat::CritChance:
            // At level 1000 the built-in chance is 0.001 + 99.9 / 100 = 1, which is certainty.
            return 1000;
        case HeroMainStat::DoubleShotChance:
        case HeroMainStat::TripleShotChance:
        case HeroMainStat::NormalEnemyDmg:
            // For the two shot chances, level 1001 gives 0.1 * 1000 / 100 = 1. A change to this
            // number or to the value formula moves that end point.
            return 1001;
        case HeroMainStat::ADVATK:
            return 2001;
        default:
            return 100;
    }
}

// A configured text that fails to compile or evaluate falls back to the built-in one (logged once per key).
double evaluate(const std::string& key, const char* fallback, int32_t level) {
    const double x = static_cast<double>(level);
    try {
        // Compiling and evaluating share the try, so either failure leads to the built-in text.
        return (*MyUtils::ParseConfigFunc(key, fallback, {"level"}))({x});
    } catch (const MyUtils::FormulaError& error) {
        MyUtils::ReportFormulaFailure(key, error.what());
    }
    // Runs outside the try, so an error in a built-in text reaches the caller; those texts must
    // compile and evaluate for every level in use.
    return (*MyUtils::ParseFunc(fallback, "level"))({x});
}

}  // namespace

double GetMainUpgradePriceByLevel(HeroMainStat stat, int32_t level) {
    // The fixed formulas are asked first, so for their four stats the config is not consulted.
    if (const auto fixed = fixedPrice(stat, level))
        return (*MyUtils::ParseFunc(*fixed, "level"))({static_cast<double>(level)});
    if (const auto configured = defaultPrice(stat))
        return evaluate(fmt::format("main_upgrade_price_{0}", EnumToString(stat)), *configured, level);
    // A stat in neither price list costs its own level: 7 at level 7.
    return static_cast<double>(level);
}

double GetMainUpgradeValueByLevel(HeroMainStat stat, int32_t level) {
    const auto fallback = defaultValue(stat);
    // A stat without a built-in formula is worth 0, and its config key is not read.
    if (!fallback) return 0.0;
    return evaluate("main_upgrade_value_" + EnumToString(stat), *fallback, level);
}

int32_t GetMainUpgradeMaxLevel(HeroMainStat stat) {
    // Unlike the value lookup, this reads the key of every stat, with 100 as the fallback for
    // those not listed.
    return GetConfigInt("main_upgrade_max_level_" + EnumToString(stat), defaultMaxLevel(stat));
}

}  // namespace DBHelper
