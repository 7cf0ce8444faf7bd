// The random stream of economy draws (gacha, shop refresh, random gear, talents, relics, traits, rewards,
// mediation): never the fight's gameplay stream, so a purchase made mid-fight changes no fight draw.
#pragma once

#include <string_view>

#include "engine/random/Random.h"

namespace EconomyRandom {

inline constexpr std::string_view kStream = "economy";

inline engine::Random& Stream() {
    return engine::random().stream(kStream);
}

}  // namespace EconomyRandom
