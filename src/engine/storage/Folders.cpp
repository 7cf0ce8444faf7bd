// Default package and data folders, and the process-wide current pair.
#include "engine/storage/Folders.h"

#include <cstdlib>
#include <mutex>

#ifndef VEXBOLT_DEFAULT_PACKAGE_DIR
#define VEXBOLT_DEFAULT_PACKAGE_DIR "package"
#endif

namespace engine {
namespace {

std::mutex foldersMutex;

Folders& current() {
    static Folders instance = Folders::defaults();
    return instance;
}

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "vexbolt";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "vexbolt";
    return std::filesystem::current_path() / "vexbolt-data";
}

}  // namespace

Folders Folders::defaults() {
    return Folders{VEXBOLT_DEFAULT_PACKAGE_DIR, defaultDataDir()};
}

const Folders& folders() {
    std::lock_guard lock(foldersMutex);
    return current();
}

void setFolders(Folders folders) {
    std::lock_guard lock(foldersMutex);
    current() = std::move(folders);
}

}  // namespace engine
