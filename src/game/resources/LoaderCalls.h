// What the resource loaders ask of the hero model: the name code of the skin a hero or weapon wears. The
// hero model installs the answer at start-up; while the slot is empty nothing is worn.
#pragma once

#include <string>

#include "game/core/UpCall.h"

namespace LoaderCalls {

inline constinit UpCall<std::string(const std::string& key)> WornSkin;

}  // namespace LoaderCalls
