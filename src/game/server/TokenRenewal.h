// What the device does when the server refuses its player token (code 4): an unlinked player proves itself
// again with its installation secret (a new create_player) and uploads its save again; a linked player has
// to sign in again, and its uploads wait for that instead of failing.
#pragma once

#include <cstdint>

namespace TokenRenewal {

inline constexpr int32_t TOKEN_INVALID = 4;
// Checks of the upload queue skipped after a linked player's token was refused.
inline constexpr int32_t LINKED_BACKOFF_CHECKS = 30;

// True when a new token is on its way (the player is unlinked); false when the player must sign in again.
bool OnTokenRefused();

}  // namespace TokenRenewal
