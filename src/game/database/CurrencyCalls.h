// What a currency change tells the features that count it. The features install the answers at start-up;
// while a slot is empty the change is counted nowhere.
#pragma once

#include <cstdint>

#include "game/core/UpCall.h"

namespace CurrencyCalls {

// Ruby was spent; the game data already holds the new balance.
inline constinit UpCall<void(int32_t amount)> RubySpent;

}  // namespace CurrencyCalls
