// The game-server facade: the parts the local player's state and the server client need so far (the
// configuration variant and the session token).
#pragma once

#include <string>

class APIHelper {
public:
    // The current configuration variant: "main" until start-up learns another from the configuration.
    static inline std::string CONFIG_SET_NAME = "main";

    // The session token: the cached one, else the stored preference "game_token" (then cached), else empty.
    static std::string GetPlayerToken();
    // Caches the token and stores it with the player id (the text before its first "|"). Never logged.
    static void SetPlayerToken(const std::string& token);
    // Forgets the game-server session token, in memory and in the stored preferences.
    static void ClearPlayerToken();

private:
    static inline std::string token_;
};
