// Keeping the device's save under a linked account so that a stop half-way loses nothing: the account's
// token is recorded before the rows change owner, and the next start finishes what was left.
#pragma once

#include <string>

namespace AccountReconcile {

// The preference holding the token of a keep that has not finished (only in the preferences file).
inline constexpr const char* PREF_PENDING_KEEP_TOKEN = "pref_pending_keep_token";

// Queues the upload of every player table: the game data, heroes, gear, gloves, upgrades and stamina.
void QueueWholeSave();

// The device's rows move to the token's player, the token becomes the device's, and the whole save is
// queued for upload under it. Fails with DBException when the rows cannot be moved; the recorded token then
// lets the next start finish.
void KeepDeviceSave(const std::string& token);

// At start, before the stored player id is checked: finishes a keep that a stop interrupted. True when
// there was one. Fails with DBException when the rows cannot be moved (the record stays for a later start).
bool FinishInterruptedKeep();

}  // namespace AccountReconcile
