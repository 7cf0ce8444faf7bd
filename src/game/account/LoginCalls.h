// What the login flow asks of the sign-in screens above it: the provider the player picks, and which save
// a linked account keeps when the provider account already has one. The account screens install the
// answers at start-up; while a slot is empty the flow reads None, as when the popup cannot be made.
#pragma once

#include "engine/tasks/Task.h"
#include "game/account/LinkFBInfo.h"
#include "game/account/LoginManager.h"
#include "game/core/UpCall.h"

namespace LoginCalls {

// The provider picked in the login select popup; None when it was closed.
inline constinit UpCall<engine::Task<ExternalModules::LoginManager::LoginProvider>()> ProviderChosen;
// The save the player keeps in the link conflict popup showing `info`; None when it was closed.
inline constinit UpCall<engine::Task<LinkFBResult>(LinkFBInfo info)> LinkConflictSettled;

}  // namespace LoginCalls
