// The hero's figures in their one format each.
#include "game/hero/HeroStatTexts.h"

#include <algorithm>
#include <cmath>

#include "engine/text/NumberFormat.h"
#include "game/core/AbbrevationUtils.h"

namespace {

constexpr int kMostExtraDigits = 4;

bool fractional(double value) {
    return value != std::trunc(value);
}

// Up to `deci` decimals within `limit` digits, below 1 too (where the short form would write a whole 0).
std::string smallForm(double value, int deci, int limit) {
    if (std::fabs(value) < 1 && fractional(value)) return engine::formatFixed(value, deci);
    return AbbrevationUtils::AbbreviateNumber(value, deci, 0, limit);
}

}  // namespace

std::string HeroPowerText(double power) {
    return AbbrevationUtils::AbbreviateNumber(power, 1, 4, 3);
}

std::string MainStatValueText(HeroMainStat stat, double value, int extraDigits) {
    const int e = std::max(0, extraDigits);
    switch (stat) {
        case HeroMainStat::ASPD:
            return smallForm(value, 2 + e, 3 + e);
        case HeroMainStat::CritDmg:
        case HeroMainStat::CritChance:
            return smallForm(value * 100, 2 + e, 3 + e) + "%";
        default:
            if (std::fabs(value) < 1000 && fractional(value)) return smallForm(value, 2 + e, 3 + e);
            // Whole from 1,000 to 10,000; with extra digits a fraction there shows its decimals.
            if (e > 0 && std::fabs(value) < 10000 && fractional(value)) return engine::formatFixed(value, e);
            return AbbrevationUtils::AbbreviateNumber(value, 2 + e, 4, 3 + e);
    }
}

int MainStatDigitsToTellApart(HeroMainStat stat, double before, double after, int atLeast) {
    const int from = std::max(0, atLeast);
    if (before == after) return from;
    for (int e = from; e <= kMostExtraDigits; ++e)
        if (MainStatValueText(stat, before, e) != MainStatValueText(stat, after, e)) return e;
    return from;
}
