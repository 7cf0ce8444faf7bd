// The callers' bounded Sign in with Apple: the outcome, or none once the bound has passed with no answer,
// whichever comes first; a late answer after the bound is dropped, so each sign-in ends exactly once.
#pragma once

#include <functional>
#include <optional>

#include "game/server/LoginData.h"

namespace ExternalModules::LoginManager {

// Ten minutes. Real time: a paused battle stops game time while the player signs in.
inline constexpr double kAppleLoginTimeoutSeconds = 600.0;

// Starts the Apple sign-in; `onEnd` runs once on the main thread, with the record or with none after a
// failure or the time-out (logged as "IOS Login Time Out: ").
void StartAppleLoginWithTimeout(std::function<void(std::optional<LoginData>)> onEnd,
                                double timeoutSeconds = kAppleLoginTimeoutSeconds);

}  // namespace ExternalModules::LoginManager
