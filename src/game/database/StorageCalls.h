// What the game-data store tells the interface when saving fails for want of space. The notice installs the
// answers at start-up; while the slots are empty nothing is shown.
#pragma once

#include "game/core/UpCall.h"

namespace StorageCalls {

// A game-data save failed because the storage is full: the player is to learn that the progress is kept as of
// the last save. Called once per streak of failed saves (a streak ends at the next save that goes through).
inline constinit UpCall<void()> TellsStorageFull;
// A save went through again after a streak that called TellsStorageFull: a notice not yet shown is dropped.
inline constinit UpCall<void()> SavesAgain;

}  // namespace StorageCalls
