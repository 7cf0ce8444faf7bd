// A player's picture from an address, with a medal image beside it that stays hidden.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/images/RemoteImage.h"

class Avatar : public engine::Component {
public:
    static constexpr int32_t kMinPictureSize = 6;

    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Image> medal;
    engine::Handle<RemoteImage> remoteImage;

    // Loads `url` into the picture through the image's RemoteImage (added when missing).
    void LoadAvatar(const std::string& url);
    // The game's icon "Images/Icon/Icon".
    void LoadDefault();
    // Medals are not shown: the medal image is hidden whatever the id.
    void SetMedal(int32_t medalId);
};
