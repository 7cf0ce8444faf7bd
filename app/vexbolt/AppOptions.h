// Command-line options of the game executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
    bool headless = false;
    std::optional<int64_t> frames;  // stop after this many frames
    std::optional<double>
        seconds;  // stop after this many seconds of real time (simulated 1/60 s frames when headless)
    std::optional<uint64_t> seed;  // seed of the random source; a fresh one when absent
    std::string dataDir;           // empty: the default data folder
    std::string packageDir;        // empty: the build's package folder
    std::string serverUrl;         // empty: play offline
    std::string remoteConfigFile;  // JSON values a remote-configuration fetch activates; empty: none
    std::string authKeyFile;       // the private key the sign-in stand-in signs ID tokens with; empty: none
    std::string authTestUser;      // the one local identity every sign-in answers; empty: sign-ins fail
    bool storeSandbox = false;     // the desktop store sells every product and every purchase succeeds
    bool adsSandbox = false;       // every ad is ready and shows as an on-screen test ad
    std::string logLevel = "info";
    std::string screenshotPath;  // write the last frame as a PNG here before exiting
    std::string renderer;        // auto, gpu or software; empty: the stored setting (auto when unset)
};
