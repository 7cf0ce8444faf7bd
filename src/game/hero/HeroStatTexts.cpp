// The hero's figures in their one format each.
#include "game/hero/HeroStatTexts.h"

#include <cmath>

#include "game/core/AbbrevationUtils.h"

std::string HeroPowerText(double power) {
    return AbbrevationUtils::AbbreviateNumber(power, 1, 4, 3);
}

std::string MainStatValueText(HeroMainStat stat, double value) {
    switch (stat) {
        case HeroMainStat::ASPD:
            return AbbrevationUtils::AbbreviateNumber(value, 2, 0, 3);
        case HeroMainStat::CritDmg:
        case HeroMainStat::CritChance:
            return AbbrevationUtils::AbbreviateNumber(value * 100, 2, 0, 3) + "%";
        default:
            if (std::fabs(value) < 1000 && value != std::trunc(value))
                return AbbrevationUtils::AbbreviateNumber(value, 2, 0, 3);
            return AbbrevationUtils::AbbreviateNumber(value, 2, 4, 3);
    }
}
