// Whether the screen may sleep while the game runs. The desktop build has no such switch: its stand-in keeps
// the setting so the game (and tests) can read it back.
#pragma once

namespace platform {

void setScreenNeverSleeps(bool neverSleeps);
bool screenNeverSleeps();

}  // namespace platform
