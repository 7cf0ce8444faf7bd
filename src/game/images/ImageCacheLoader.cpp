// Cache-or-download of pictures and the one-time warm-up list.
#include "game/images/ImageCacheLoader.h"

#include <memory>

#include "engine/log/Log.h"
#include "game/images/ImageDownloadRequest.h"
#include "game/player/GamePlayerPrefs.h"
#include "game/server/APIService.h"

namespace ImageCacheLoader {

MyUtils::Texture DecodePicture(const std::string& bytes) {
    std::string error;
    std::optional<engine::Image> image = engine::decodeImage(bytes, error);
    if (!image) {
        engine::log::warn("Downloaded picture unreadable: {}", error);
        return nullptr;
    }
    if (image->width > MAX_IMAGE_SIDE || image->height > MAX_IMAGE_SIDE) {
        engine::log::warn("Downloaded picture of {}x{} is too large", image->width, image->height);
        return nullptr;
    }
    return std::make_shared<const engine::Image>(std::move(*image));
}

void CheckCacheOrDownload(const std::string& url, StatusCallback callback) {
    if (!url.empty() && MyUtils::HasImageCache(url)) {
        if (callback) callback(ImageCacheStatus::Loaded);
        return;
    }
    DownloadImage(url, std::move(callback));
}

void DownloadImage(const std::string& url, StatusCallback callback) {
    if (url.empty()) {
        if (callback) callback(ImageCacheStatus::LoadFail);
        return;
    }
    auto request = std::make_shared<ImageDownloadRequest>(
        url, [callback](bool success, const std::string& address, const std::string& bytes) {
            MyUtils::Texture texture = success ? DecodePicture(bytes) : nullptr;
            if (texture) MyUtils::CacheImage(*texture, address);
            if (callback) callback(texture ? ImageCacheStatus::LoadOk : ImageCacheStatus::LoadFail);
        });
    request->StartDownload();
}

}  // namespace ImageCacheLoader

namespace ImageCacheMgr {

void LoadCache() {
    LoadCache18();
}

void LoadCache18() {
    if (GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_LOAD_CACHE_IMAGES_18, 0) > 0) return;
    APIService* api = APIService::getInstance();
    const std::string base = api != nullptr ? api->ASSETS_ENDPOINT : std::string();
    for (const char* picture : {"/images/Character/hank.png", "/images/Character/jenny.png"})
        ImageCacheLoader::CheckCacheOrDownload(base + picture);
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_LOAD_CACHE_IMAGES_18, 1);
}

}  // namespace ImageCacheMgr
