// What the castle's configuration asks of the hero roster above it: the number of heroes the player owns.
// The roster installs the answer at start-up; while the slot is empty the player owns none.
#pragma once

#include <cstddef>

#include "game/core/UpCall.h"

namespace CastleCalls {

inline constinit UpCall<size_t()> OwnedHeroes;

}  // namespace CastleCalls
