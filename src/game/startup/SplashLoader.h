// Sets the splash background from the picture name stored at the previous start: the built-in splash
// sprite when it is there, else the named picture downloaded from the asset host.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

class SplashLoader : public engine::Component {
public:
    static constexpr const char* kPrefKey = "pref_splash_screen_bg";
    static constexpr const char* kBuiltInSprite = "Images/UI/Splash";

    engine::Handle<engine::ui::Image> imgSplash;

    // Nothing for an empty stored name; otherwise the built-in sprite, or the download of SplashUrl.
    void LoadSplashImage();
    // The asset host's address of the picture: the name percent-encoded as one path segment, so a "/" or
    // a dot segment in it cannot reach another path.
    static std::string SplashUrl(std::string_view assetsEndpoint, std::string_view name);

protected:
    void start() override { LoadSplashImage(); }
};
