// What the resource loaders ask of the layers above them. Each installs its answer at start-up; while a slot
// is empty the call answers the value given below.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/UpCall.h"

namespace LoaderCalls {

// The name code of the skin a hero or weapon wears (the hero model; nothing is worn).
inline constinit UpCall<std::string(const std::string& key)> WornSkin;
// The asset host's base URL (the game-server client; empty, no host).
inline constinit UpCall<std::string()> AssetsEndpoint;
// How many of one enemy kind are made ahead for reuse (the game configuration; 30).
inline constinit UpCall<int32_t()> EnemyPoolSize;

}  // namespace LoaderCalls
