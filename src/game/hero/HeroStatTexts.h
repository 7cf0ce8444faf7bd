// The hero's figures as every screen writes them: its power and its gold-upgrade stat values.
#pragma once

#include <string>

#include "game/database/records/HeroMainStat.h"

// Whole below 10,000, then a letter suffix with at most one decimal ("12.3A", "123A", "1.5B").
std::string HeroPowerText(double power);

// A gold-upgrade row's value: attack speed with up to two decimals, crit chance and crit damage as a
// percentage with up to two decimals, every other stat whole below 10,000 and then with a letter suffix. A
// fractional value below 1,000 (below 1 for the percentages and attack speed) keeps its decimals.
// `extraDigits` adds that many digits to the form, for a value whose next level would read the same.
std::string MainStatValueText(HeroMainStat stat, double value, int extraDigits = 0);

// The fewest extra digits, from `atLeast` up to a few, with which `after` reads differently from `before`;
// `atLeast` when the two values are equal or no digit tells them apart.
int MainStatDigitsToTellApart(HeroMainStat stat, double before, double after, int atLeast = 0);
