// The hero's figures as every screen writes them: its power and its gold-upgrade stat values.
#pragma once

#include <string>

#include "game/database/records/HeroMainStat.h"

// Whole below 10,000, then a letter suffix with at most one decimal ("12.3A", "123A", "1.5B").
std::string HeroPowerText(double power);

// A gold-upgrade row's value: attack speed with up to two decimals, crit chance and crit damage as a
// percentage with up to two decimals, every other stat whole below 10,000 and then with a letter suffix. A
// fractional value below 1,000 keeps its decimals, so a level bought always changes the text.
std::string MainStatValueText(HeroMainStat stat, double value);
