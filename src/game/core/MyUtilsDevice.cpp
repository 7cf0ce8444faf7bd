// Device answers of MyUtils, read from the platform's device and reachability services.
#include "game/core/MyUtilsDevice.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/log/Log.h"
#include "platform/reachability/Reachability.h"

namespace MyUtils {
namespace {

// Codes of the first 40 system languages, in the platform's order.
constexpr std::array<std::string_view, 40> kLanguageCodes = {
    "AF", "AR", "EU", "BY", "BG", "CA", "CN", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
    "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
    "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VN",
};

}  // namespace

// The reported language value is used directly as an index into kLanguageCodes, so the table must
// keep the order of the platform's enum. Value 10 picks "EN" and gives "en"; 39 picks "VN"; 40 and
// above fall back to "EN".
std::string GetLanguageCode() {
    const auto value = static_cast<size_t>(::platform::deviceInfo().language);
    const std::string_view code = value < kLanguageCodes.size() ? kLanguageCodes[value] : "EN";
    engine::log::info("Lang: {}", code);
    std::string lower(code);
    // Adding 32 is right only because each table entry is made of ASCII capitals: 'E' (69) becomes
    // 'e' (101).
    for (char& c : lower)
        c = static_cast<char>(c + ('a' - 'A'));
    return lower;
}

std::string GetCurrentRuntimePlatform() {
    return "android";
}

int GetAndroidVersionCode() {
    const int versionCode = ::platform::deviceInfo().appVersionCode;
    engine::log::info("versionCode:{}", versionCode);
    return versionCode;
}

bool CheckInternet() {
    return ::platform::reachability().current() != ::platform::NetworkReachability::NotReachable;
}

float GetScreenSizeInInches() {
    const ::platform::DisplayMetrics& display = ::platform::deviceInfo().display;
    // Written as a negated test so that a NaN density is caught along with zero and negative ones.
    if (!(display.dpi > 0.0f)) return 0.0f;
    // Pixels divided by dots per inch are inches: 1080 x 1920 at 480 dpi is 2.25 x 4, a diagonal
    // of about 4.59.
    const float width = static_cast<float>(display.widthPixels) / display.dpi;
    const float height = static_cast<float>(display.heightPixels) / display.dpi;
    return std::sqrt(width * width + height * height);
}

}  // namespace MyUtils
