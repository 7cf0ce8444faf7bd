// What the app does with the player's saved state at start and at exit, until the start-up sequence is built:
// open the database, make the local guest when there is none, and save at exit.
#pragma once

#include <string>

struct GameBootResult {
    enum class Status {
        Ready,           // the saved game was read, or a new local guest was made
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
    // Opens the database (copying the shipped file on a first run), empties the record cache, keeps the
    // database and preference files private to the user, and takes the player id back from the file when
    // the preferences lost it. Without a session token and without a stored progress row it makes the local
    // guest; a new one only while the player tables are empty. Call from the main thread after the folders
    // are set.
    static GameBootResult Start();
    // Writes the cached game data and the preferences, then closes the database.
    static void Stop();
    // True between a Start that opened the database and Stop.
    static bool IsStarted();
};
