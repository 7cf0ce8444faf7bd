// The message boxes that layers below the screens ask for during start-up (the maintenance stop): the
// start-up code installs them, so the database layer never opens a screen itself.
#pragma once

namespace StartupMessages {

// Puts the maintenance message into the message box (PopupMessage). Installing again replaces the hook.
void Install();
// Removes the hook again; the message is then only logged.
void Uninstall();

}  // namespace StartupMessages
