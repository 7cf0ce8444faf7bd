// Picture loading for image widgets: cache first, then download.
#include "game/images/RemoteImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/RuntimeSprites.h"
#include "engine/ui/Image.h"
#include "game/images/ImageCacheLoader.h"
#include "game/images/ImageDownloadRequest.h"

RemoteImage::~RemoteImage() {
    if (!shownSprite_.empty()) engine::runtimeSprites().remove(shownSprite_);
}

void RemoteImage::awake() {
    m_Img = gameObject().getComponent<engine::ui::Image>();
    if (m_Img != nullptr && m_Img->hasSprite()) {
        m_OriginSprite = m_Img->sprite();
        hasOrigin_ = true;
    }
}

engine::ui::Image* RemoteImage::image() {
    if (m_Img == nullptr) m_Img = gameObject().getComponent<engine::ui::Image>();
    return m_Img;
}

void RemoteImage::LoadImageFromURL(const std::string& url, int32_t minSize, Callback onDone) {
    callback = std::move(onDone);
    if (hasOrigin_ && image() != nullptr) image()->setSprite(m_OriginSprite);
    if (url.empty()) {
        if (callback) callback(false);
        return;
    }
    m_MinSize = minSize;
    m_URL = url;
    if (MyUtils::Texture cached = MyUtils::LoadImageCache(url)) {
        show(cached);
        return;
    }
    const engine::AliveCheck alive = aliveCheck();
    ImageDownloadRequest request(
        url, [this, alive](bool success, const std::string& address, const std::string& bytes) {
            // Downloads are not cancelled with the widget; a late answer finds it gone and does nothing.
            if (alive()) onDownloaded(success, address, bytes);
        });
    request.StartDownload();
}

void RemoteImage::onDownloaded(bool success, const std::string& url, const std::string& bytes) {
    MyUtils::Texture texture = success ? ImageCacheLoader::DecodePicture(bytes) : nullptr;
    const bool bigEnough = texture && (texture->width >= m_MinSize || texture->height >= m_MinSize);
    if (!bigEnough) {
        // Only the latest request is answered: an older one that fails says nothing to the newer caller.
        if (url == m_URL && callback) callback(false);
        return;
    }
    MyUtils::CacheImage(*texture, url);
    if (url == m_URL) show(texture);
}

void RemoteImage::LoadImageFromCache(const std::string& url) {
    if (MyUtils::Texture cached = MyUtils::LoadImageCache(url)) show(cached);
}

void RemoteImage::show(const MyUtils::Texture& texture) {
    if (!texture || image() == nullptr) return;
    // The sprite is one pixel smaller than the texture each way, from the corner.
    engine::Sprite sprite;
    sprite.texture = texture;
    sprite.rect = {0.0f, 0.0f, static_cast<float>(texture->width - 1),
                   static_cast<float>(texture->height - 1)};
    if (!shownSprite_.empty()) engine::runtimeSprites().remove(shownSprite_);
    shownSprite_ = engine::runtimeSprites().add(std::move(sprite));
    image()->setSprite(shownSprite_);
    if (callback) callback(true);
}
