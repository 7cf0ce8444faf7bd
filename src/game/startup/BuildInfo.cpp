// The build's stamps, passed in by the build system.
#include "game/startup/BuildInfo.h"

#ifndef VEXBOLT_BUILD_TIME
#error "VEXBOLT_BUILD_TIME is set by the build"
#endif
#ifndef VEXBOLT_APP_VERSION
#error "VEXBOLT_APP_VERSION is set by the build"
#endif
#ifndef VEXBOLT_APP_VERSION_CODE
#error "VEXBOLT_APP_VERSION_CODE is set by the build"
#endif

// Turns the build macros into typed constants, so code that needs a stamp reads the class and does
// not depend on the macros itself.
const std::string BuildInfo::BUILD_TIME = VEXBOLT_BUILD_TIME;
const std::string BuildInfo::APP_VERSION = VEXBOLT_APP_VERSION;
const int32_t BuildInfo::APP_VERSION_CODE = VEXBOLT_APP_VERSION_CODE;
