/*
 * Holds the two folder paths, given as macros, in strings built on first use.
 */
#include "support/TestFolders.h"

namespace testfolders {

const std::string& sourceDir() {
    static const std::string folder = VEXBOLT_SOURCE_FOLDER;
    return folder;
}

const std::string& fixturesDir() {
    static const std::string folder = VEXBOLT_FIXTURES_FOLDER;
    return folder;
}

}  // namespace testfolders
