// Guards the whole run of the game-server tests against a token in any log line.
#include "game/server/TokenFreeLogs.h"

namespace {

[[maybe_unused]] const bool registered = tokenguard::Register();

}  // namespace
