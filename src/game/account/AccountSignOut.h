// Leaving the account on this device without losing the only copy of a save: the sign-out asks first, says
// what goes, pushes the upload queue, and is refused while the server could not give the save back (no
// token, no linked identity, changes not uploaded yet).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace AccountSignOut {

inline constexpr const char* kConfirmTitle = "SIGN OUT";
inline constexpr const char* kConfirmMessage =
    "Signing out deletes this device's copy of your save. You get it back by signing in with your linked "
    "account.";
inline constexpr const char* kRefusedNoToken =
    "Your save has not reached the server yet, so signing out would delete it. Connect to the internet and "
    "try again.";
inline constexpr const char* kRefusedUnlinked =
    "Your save is not linked to an account, so signing out would delete it for good. Link an account first.";
inline constexpr const char* kRefusedPendingUploads =
    "Some of your progress is still being uploaded, so signing out now would lose it. Try again in a moment.";
inline constexpr const char* kRefusedGivenUpUploads =
    "Some of your progress did not reach the server and is kept on this device, so signing out now would "
    "lose "
    "it. Restart the game to send it again, then try again.";

// Why signing out would lose the save now; none when the server holds all of it under a linked identity. Any
// pending upload refuses, also one the queue has stopped retrying.
std::optional<std::string> Refusal();

// The confirmation; Confirm pushes the upload queue, then runs `signOut` or shows the refusal. Cancel keeps
// everything.
void Confirm(std::function<void()> signOut);

// The account leaves the device: the providers and the authentication service forget the user, then the
// player tables, the token and every stored preference go.
void ForgetAccount();

}  // namespace AccountSignOut
