// Where the store keeps the player's id: the stored preferences read and write it (they install the answers
// at start-up). While the slots are empty the id reads as "" and a recovered id is not kept.
#pragma once

#include <string>

#include "game/core/UpCall.h"

namespace PlayerIdCalls {

inline constinit UpCall<std::string()> Stored;
// Stores `id` and saves the preferences: false when they could not be saved yet.
inline constinit UpCall<bool(const std::string& id)> Store;

}  // namespace PlayerIdCalls
