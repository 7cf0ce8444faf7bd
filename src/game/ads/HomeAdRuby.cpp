// The home ruby offer's amount.
#include "game/ads/HomeAdRuby.h"

#include <cmath>
#include <exception>

#include "engine/log/Log.h"
#include "game/core/MyUtilsFormula.h"

namespace HomeAdRuby {

int32_t ForLevel(int32_t level) {
    double value = 0;
    try {
        const MyUtils::Formula formula =
            MyUtils::ParseConfigFunc("home_ads_ruby", kDefaultFormula, {"player_level"});
        value = (*formula)({static_cast<double>(level)});
    } catch (const std::exception& e) {
        engine::log::warn("Home ruby offer: the formula does not evaluate ({}); nothing is offered",
                          e.what());
        return 0;
    }
    if (!std::isfinite(value) || std::fabs(value) >= 2147483647.0) {
        engine::log::warn("Home ruby offer: the formula gives {} at level {}; nothing is offered", value,
                          level);
        return 0;
    }
    // Rubies are only ever added: a formula at or below zero offers none.
    return value > 0 ? static_cast<int32_t>(std::trunc(value)) : 0;
}

}  // namespace HomeAdRuby
