// What the app does with the player's saved state at start and at exit: open the database and check what it
// holds, make the local guest when the start-up plays offline without one, and save at exit.
#pragma once

#include <string>

struct GameBootResult {
    enum class Status {
        Ready,           // the saved game was read (or there is none yet), or a new local guest was made
        SaveUnreadable,  // the stored progress row cannot be read: nothing was changed, the game must stop
        SaveNeedsAttention,  // rows of several players and no stored id picks one: nothing was changed, stop
        DatabaseFailed,      // the database could not be opened or prepared
    };
    Status status = Status::Ready;
    bool createdGuest = false;
    // For the failures: the message to show the player.
    std::string message;
    // The stored player id was missing or named no rows, and the only player's id was taken back.
    bool recoveredPlayerId = false;

    bool ok() const { return status == Status::Ready; }
};

class GameBoot {
public:
    // Opens the database once per process (copying the shipped file on a first run), empties the record
    // cache on every call, keeps the database and preference files private to the user, takes the player id
    // back from the file when the preferences lost it, and refuses a save that cannot be read. Makes no
    // player. Call from the main thread after the folders are set.
    static GameBootResult Start();
    // After Start: makes the local guest when the player row or the progress row is missing; rows of the
    // stored player without a progress row are made again under the same id, otherwise a new id. Nothing
    // when both rows are there; refused, untouched, over a progress row that cannot be read.
    static GameBootResult EnsureLocalPlayer();
    // Writes the cached game data and the preferences, then closes the database.
    static void Stop();
    // True between a Start that opened the database and Stop.
    static bool IsStarted();
};
