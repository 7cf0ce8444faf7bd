// Cache-or-download of pictures and the one-time warm-up list.
#include "game/images/ImageCacheLoader.h"

#include <memory>

#include "game/images/ImageDownloadRequest.h"
#include "game/server/APIService.h"
#include "game/services/GamePlayerPrefs.h"

namespace ImageCacheLoader {

// An empty address skips the cache lookup and goes on to DownloadImage, so it is answered there
// with LoadFail. A cache hit is answered before this call returns.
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
    // The answer handler holds its own copy of the callback and uses nothing of the request, so
    // the request need not outlive this call.
    auto request = std::make_shared<ImageDownloadRequest>(
        url, [callback](bool success, const std::string& address, const std::string& bytes) {
            // A failed download and bytes that do not decode both end as a null texture, so one
            // test decides both the caching and the status.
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
    // An unset preference reads as 0 and lets the warm-up run; the 1 stored at the end makes later
    // calls return here.
    if (GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_LOAD_CACHE_IMAGES_18, 0) > 0) return;
    APIService* api = APIService::getInstance();
    const std::string base = api != nullptr ? api->ASSETS_ENDPOINT : std::string();
    for (const char* picture : {"/images/Character/hank.png", "/images/Character/jenny.png"})
        ImageCacheLoader::CheckCacheOrDownload(base + picture);
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_LOAD_CACHE_IMAGES_18, 1);
}

}  // namespace ImageCacheMgr
