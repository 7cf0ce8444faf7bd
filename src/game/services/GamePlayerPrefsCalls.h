// What the stored player preferences ask of the game-server client above them: telling the server that mails
// were read or deleted. The client installs its answers at start-up; while a slot is empty the flag is stored
// and the server is not told.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/UpCall.h"

namespace GamePlayerPrefsCalls {

inline constinit UpCall<void(const std::vector<int32_t>& mailIds)> MailsRead;
inline constinit UpCall<void(const std::vector<int32_t>& mailIds)> MailsDeleted;

}  // namespace GamePlayerPrefsCalls
