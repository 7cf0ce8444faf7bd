// Calls of the mini-event rules into the layers above them.
#pragma once

#include "game/core/UpCall.h"

namespace MiniEventCalls {

// Refreshes the notice mark of the home screen's special-event button.
inline constinit UpCall<void()> RefreshesSpecialEventNotice;

}  // namespace MiniEventCalls
