// The splash picture by its stored name.
#include "game/startup/SplashLoader.h"

#include <fmt/format.h>

#include "game/resources/GameUtilsLoaders.h"
#include "game/server/APIService.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

bool unreservedInSegment(unsigned char c) {
    // "." is encoded too: a name of "." or ".." would otherwise be a dot segment.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '~';
}

}  // namespace

// Escapes the name byte by byte so that it stays one path segment: "a/b.png" ends the URL as
// "a%2Fb%2Epng". The endpoint is copied unescaped, and a trailing slash on it would be doubled.
std::string SplashLoader::SplashUrl(std::string_view assetsEndpoint, std::string_view name) {
    std::string url(assetsEndpoint);
    url += "/images/splash/";
    for (const char c : name) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and format with a
        // minus sign instead of as "C3".
        const auto byte = static_cast<unsigned char>(c);
        if (unreservedInSegment(byte)) {
            url += c;
        } else {
            url += fmt::format("%{:02X}", byte);
        }
    }
    return url;
}

void SplashLoader::LoadSplashImage() {
    const std::string name = GamePlayerPrefs::GetString(kPrefKey, "");
    // With no stored name, or no live image below, the picture is left as it is and no URL is
    // built.
    if (name.empty()) return;
    engine::ui::Image* image = imgSplash.get();
    if (image == nullptr) return;
    const std::string url = SplashUrl(APIService::getInstance()->ASSETS_ENDPOINT, name);
    GameUtilsLoaders::LoadImageOrUrl(&image->gameObject(), "Splash", kBuiltInSprite, url, std::nullopt,
                                     nullptr);
}
