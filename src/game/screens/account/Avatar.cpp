// The avatar picture widget.
#include "game/screens/account/Avatar.h"

#include "engine/log/Log.h"
#include "game/resources/GameUtilsLoaders.h"

// Puts a remote or built-in picture into the player's avatar image and keeps the medal image
// hidden. LoadAvatar reuses the stored RemoteImage, or takes or adds one on the picture's own
// object, so repeated loads go through the same component.
void Avatar::LoadAvatar(const std::string& url) {
    engine::ui::Image* picture = image.get();
    if (picture == nullptr) {
        engine::log::warn("Avatar without a picture: {} not loaded", gameObject().name());
        return;
    }
    RemoteImage* remote = remoteImage.get();
    if (remote == nullptr) {
        remote = picture->gameObject().getComponent<RemoteImage>();
        if (remote == nullptr) remote = picture->gameObject().addComponent<RemoteImage>();
        remoteImage = remote;
    }
    remote->LoadImageFromURL(url, kMinPictureSize, nullptr);
}

void Avatar::LoadDefault() {
    engine::ui::Image* picture = image.get();
    if (picture == nullptr) return;
    // A sprite that can't be loaded leaves the present picture in place.
    if (SpritePath sprite = GameUtilsLoaders::LoadImage("Icon", "Images/Icon/Icon"))
        picture->setSprite(*sprite);
}

void Avatar::SetMedal(int32_t /*medalId*/) {
    if (engine::ui::Image* shown = medal.get()) shown->gameObject().setActive(false);
}
