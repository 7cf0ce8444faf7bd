// What the dungeon hub and entries ask of the challenge screens built beside them: the challenge popup
// opens, and its lobby opens at a level. Those screens install their answers at start-up; while a slot is
// empty nothing opens (and the caller logs it).
#pragma once

#include <cstdint>

#include "game/core/UpCall.h"

namespace DungeonScreenCalls {

// The challenge popup opens; false when there is none.
inline constinit UpCall<bool()> ChallengeBalrogPopupShows;
// The challenge lobby opens at `level`; false when there is no lobby.
inline constinit UpCall<bool(int32_t level)> ChallengeBalrogLobbyShows;

}  // namespace DungeonScreenCalls
