// The rubies one watched ad of the home screen's ruby offer grants, from the configuration formula
// "home_ads_ruby" of the player level.
#pragma once

#include <cstdint>

namespace HomeAdRuby {

inline constexpr const char* kDefaultFormula = "player_level*10";

// Whole rubies at `level`; 0 when the formula does not evaluate or gives no positive whole number (logged).
int32_t ForLevel(int32_t level);

}  // namespace HomeAdRuby
