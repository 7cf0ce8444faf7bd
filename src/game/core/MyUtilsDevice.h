// MyUtils device questions: the language code of the device language, the platform name, the app's
// version code, network reachability and the screen size.
#pragma once

#include <string>

#include "platform/device/DeviceInfo.h"

namespace MyUtils {

// The running platform; this build always reports Android. (Code inside namespace MyUtils must name the
// platform layer as ::platform once this header is included.)
inline constexpr ::platform::RuntimePlatform platform = ::platform::RuntimePlatform::Android;

// The two-letter code of the device language in lower case ("en", "vn", "iw"); languages past the table
// (simplified or traditional Chinese, unrecognised) give "en". Logs "Lang: " and the upper-case code.
std::string GetLanguageCode();

// "android".
std::string GetCurrentRuntimePlatform();

// The installed package's version code as the platform reports it (0 until the app sets it). Logs
// "versionCode:" and the value.
int GetAndroidVersionCode();

// False only when the device reports no network reachability at all.
bool CheckInternet();

// The screen diagonal in inches; 0 while the screen density is unknown.
float GetScreenSizeInInches();

}  // namespace MyUtils
