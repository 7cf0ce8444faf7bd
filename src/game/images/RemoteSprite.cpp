// Downloading a world sprite's picture.
#include "game/images/RemoteSprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/RuntimeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "game/images/ImageCacheLoader.h"
#include "game/images/ImageDownloadRequest.h"
#include "game/server/APIService.h"

// Gives back the runtime sprite registered by the last successful download, if there was one. A
// download still running is not cancelled; its answer finds the component gone through the alive
// check.
RemoteSprite::~RemoteSprite() {
    if (!shownSprite_.empty()) engine::runtimeSprites().remove(shownSprite_);
}

void RemoteSprite::start() {
    if (url.empty()) {
        APIService* api = APIService::getInstance();
        if (api != nullptr && !api->ASSETS_ENDPOINT.empty()) url = api->ASSETS_ENDPOINT + "/images/test.png";
    }
    const engine::AliveCheck alive = aliveCheck();
    // The request is a local, yet its answer may come after start has returned, so the lambda
    // carries the alive check along with this.
    ImageDownloadRequest request(url, [this, alive](bool success, const std::string&,
                                                    const std::string& bytes) {
        // The alive check has to come before the first use of a member or of gameObject().
        if (!success || !alive()) return;
        MyUtils::Texture texture = ImageCacheLoader::DecodePicture(bytes);
        auto* renderer = gameObject().getComponent<engine::SpriteRenderer>();
        if (!texture || renderer == nullptr) return;
        engine::Sprite sprite;
        sprite.texture = texture;
        sprite.rect = {0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)};
        // The previous sprite is released before its name is overwritten; afterwards nothing here
        // could remove it.
        if (!shownSprite_.empty()) engine::runtimeSprites().remove(shownSprite_);
        shownSprite_ = engine::runtimeSprites().add(std::move(sprite));
        renderer->setSprite(shownSprite_);
    });
    request.StartDownload();
}
