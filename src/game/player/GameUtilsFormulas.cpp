// The GameUtils wrappers that evaluate the configured balance formulas.
#include <cmath>
#include <limits>

#include "game/core/MyUtilsFormula.h"
#include "game/player/GameUtils.h"

namespace {

// Each wrapper fetches a formula from MyUtils, calls it with its inputs as a list of doubles and
// narrows the result, to float here or to a whole number in asInt. The values are matched by
// position, so their order has to agree with what the formula expects. Only CalcStat catches a
// failed evaluation and has a built-in replacement; from the others the exception reaches the
// caller.
float asFloat(const MyUtils::Formula& formula, std::initializer_list<double> values) {
    return static_cast<float>((*formula)(values));
}

// Cut toward zero; NaN gives 0 and values past the int range its nearest end.
int32_t asInt(double value) {
    // NaN would pass both range checks below, and converting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    // The range is checked before the cast because converting a double outside it is undefined.
    // Inside it, 7.9 gives 7 and -7.9 gives -7.
    if (whole <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (whole >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole);
}

}  // namespace

float GameUtils::CalcBaseNextLevelEXP() {
    return asFloat(MyUtils::fnCalcBaseEXPLvUp(), {});
}

float GameUtils::GetInGameEXPToLevelUp(int32_t level) {
    return CalcNextLevelAfter2(level);
}

float GameUtils::CalcNextLevelAfter2(int32_t level) {
    // Kept as a double, so that only the final result is rounded to single precision.
    const double baseExp = (*MyUtils::fnCalcBaseEXPLvUp())({});
    return asFloat(MyUtils::fnCalcNextLevelAfter2(), {baseExp, static_cast<double>(level)});
}

float GameUtils::CalcStat(double base_stat, int32_t level, int32_t evolve) {
    // A null formula skips to the built-in calculation, and so does one that throws. With
    // base_stat 100, level 11 and evolve 2 that gives 10 x 1.07 x 100 x 1.09, about 1166.3; at
    // level 1 it gives 0.
    if (const MyUtils::Formula formula = MyUtils::GetStatsFunc()) {
        try {
            return asFloat(formula, {base_stat, static_cast<double>(level), static_cast<double>(evolve)});
        } catch (const MyUtils::FormulaError& e) {
            // The error is reported and not thrown on, so control falls through to the built-in
            // calculation.
            MyUtils::ReportFormulaFailure("calc_stats_func", e.what());
        }
    }
    // A text that does not compile was reported when it was loaded.
    return static_cast<float>(level - 1) * 1.07f * static_cast<float>(base_stat) *
           (1.0f + static_cast<float>(evolve - 1) * 0.09f);
}

float GameUtils::CalcStatBossRaid(double base_stat, int32_t n) {
    return asFloat(MyUtils::fnCalcStatBossRaid(), {base_stat, static_cast<double>(n)});
}

float GameUtils::CalcBaseGreenEXPDrop() {
    return asFloat(MyUtils::fnCalcGreenEXP(), {});
}

float GameUtils::CalcBaseBigGreenEXPDrop() {
    return asFloat(MyUtils::fnCalcBigGreenEXP(), {});
}

float GameUtils::CalcBaseBlueEXPDrop() {
    return asFloat(MyUtils::fnCalcBlueEXP(), {});
}

float GameUtils::CalcBaseYellowEXPDrop() {
    return asFloat(MyUtils::fnCalcYellowEXP(), {});
}

float GameUtils::CalcBaseGoldValue() {
    return asFloat(MyUtils::fnCalcGoldValue(), {});
}

float GameUtils::CalcBasePileOfGoldValue() {
    return asFloat(MyUtils::fnCalcPileOfGoldValue(), {});
}

float GameUtils::CalcBaseBagOfGoldValue() {
    return asFloat(MyUtils::fnCalcBagOfGoldValue(), {});
}

int32_t GameUtils::GetMaxIngameLevel() {
    // Goes through asInt, so a fractional result is cut and not rounded: 20.9 is level 20.
    return asInt((*MyUtils::fnGetMaxLevel())({}));
}

int32_t GameUtils::GetMinIngameLevel() {
    return asInt((*MyUtils::fnGetMinLevel())({}));
}

float GameUtils::GetGoldDropRate() {
    return asFloat(MyUtils::fnGetGoldDropRate(), {});
}

float GameUtils::GetGoldDropRate2() {
    return asFloat(MyUtils::fnGetGoldDropRate2(), {});
}

float GameUtils::GetGoldDropRate3() {
    return asFloat(MyUtils::fnGetGoldDropRate3(), {});
}

float GameUtils::GetMeatDropRate() {
    return asFloat(MyUtils::fnGetMeatDropRate(), {});
}

float GameUtils::GetMagnetDropRate() {
    return asFloat(MyUtils::fnGetMagnetDropRate(), {});
}

float GameUtils::GetBombDropRate() {
    return asFloat(MyUtils::fnGetBombDropRate(), {});
}

int32_t GameUtils::CalcNoClearReward(int32_t reward_clear_chap) {
    // An int32 fits a double exactly, so nothing is lost on the way in; a result of 12.8 is cut to
    // 12.
    return asInt((*MyUtils::fnCalcRewardNoClear())({static_cast<double>(reward_clear_chap)}));
}

float GameUtils::CalcEnemyPowerChallenge(double base_stat) {
    return asFloat(MyUtils::fnCalcEnemyChallenge(), {base_stat});
}
