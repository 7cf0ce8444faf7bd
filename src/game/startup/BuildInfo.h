// What the build wrote about itself: its version and when it was made.
#pragma once

#include <cstdint>
#include <string>

class BuildInfo {
public:
    // The build's date and time, "MM/DD/YYYY hh:mm:ss" (UTC), stamped when the build is configured.
    static const std::string BUILD_TIME;
    // The application version text ("1.0.0") and its store version code.
    static const std::string APP_VERSION;
    static const int32_t APP_VERSION_CODE;
};

// The platform build number: an iOS build number; empty on this platform, as on Android.
class GetBuildNum {
public:
    static std::string GetIOSBuildNum() { return std::string(); }
};
