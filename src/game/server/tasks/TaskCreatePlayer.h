// The runner of a new guest's first row: asks the server to create the player from the local player record
// and keeps the token and player record it returns. Needs no token of its own: the installation secret
// proves a repeat of the request to the server.
#pragma once

#include <string>

#include "game/server/tasks/BaseTaskRunner.h"

class TaskCreatePlayer : public BaseTaskRunner {
public:
    // The preference holding the installation secret (only in the preferences file, never logged).
    static constexpr const char* PREF_INSTALL_SECRET = "install_secret";

    void Run() override;

    // The installation's secret: 256 random bits in hexadecimal, made and stored on first use.
    static std::string InstallationSecret();
};
