// What the store asks of the screens when saving fails for want of space. The message box installs the
// answer at start-up; while the slot is empty nothing is shown.
#pragma once

#include "game/core/UpCall.h"

namespace StorageCalls {

// Saving the game data failed because the storage is full: the player learns that the progress is kept as
// of the last save. Called once per streak of failed saves.
inline constinit UpCall<void()> TellsStorageFull;

}  // namespace StorageCalls
