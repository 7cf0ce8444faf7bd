// The platform name the user-acquisition records carry.
#pragma once

#include <string>

#include "platform/device/DeviceInfo.h"

namespace TessraGameUASDK {

struct TessraUtils {
    static constexpr ::platform::RuntimePlatform platform = ::platform::RuntimePlatform::Android;

    // "android".
    static std::string GetCurrentRuntimePlatform();
};

}  // namespace TessraGameUASDK
