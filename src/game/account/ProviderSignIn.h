// The sign-in with a provider picked in the login select, as far as the account's record.
#pragma once

#include <optional>

#include "engine/tasks/Task.h"
#include "game/account/LoginManager.h"
#include "game/server/LoginData.h"

namespace ExternalModules::LoginManager {

// The record of the account signed in with `provider` (Facebook, Play Games or Google); none when the
// sign-in fails, and for None and IOS, which the caller ends or hands to the Apple sign-in itself.
engine::Task<std::optional<LoginData>> SignInWithProvider(LoginProvider provider);

}  // namespace ExternalModules::LoginManager
