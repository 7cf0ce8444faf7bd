// The two folders the game works in: the read-only package folder and the writable data folder.
#pragma once

#include <filesystem>

namespace engine {

struct Folders {
    std::filesystem::path packageDir;  // assets and the shipped database; never written
    std::filesystem::path dataDir;     // player data, preferences, logs

    // The build's package folder and $XDG_DATA_HOME/vexbolt (or ~/.local/share/vexbolt).
    static Folders defaults();
};

// The folders the running app uses; set once at start-up (tests set their own temporary ones).
const Folders& folders();
void setFolders(Folders folders);

}  // namespace engine
