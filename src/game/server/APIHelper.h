// The game-server facade: the parts the local player's state needs so far (the configuration variant and
// forgetting the session token).
#pragma once

#include <string>

class APIHelper {
public:
    // The current configuration variant: "main" until start-up learns another from the configuration.
    static inline std::string CONFIG_SET_NAME = "main";

    // Forgets the game-server session token, in memory and in the stored preferences.
    static void ClearPlayerToken();

private:
    static inline std::string token_;
};
