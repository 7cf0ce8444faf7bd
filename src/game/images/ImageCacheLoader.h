// Filling the picture cache ahead of use, and the one-time warm-up of the pictures the first screens show.
#pragma once

#include <functional>
#include <string>

#include "game/core/MyUtilsFiles.h"

enum class ImageCacheStatus { Loaded = 0, LoadOk = 1, LoadFail = 2 };

namespace ImageCacheLoader {

using StatusCallback = std::function<void(ImageCacheStatus)>;

// Loaded when the address is cached already; otherwise DownloadImage.
void CheckCacheOrDownload(const std::string& url, StatusCallback callback = {});
// Downloads, decodes and caches the picture: LoadOk, or LoadFail for an empty address, a failed download or
// bytes that are no picture (nothing is cached then).
void DownloadImage(const std::string& url, StatusCallback callback = {});

// The picture of downloaded bytes; none when they are not a PNG or JPEG file, do not decode, or the picture
// is larger than MAX_IMAGE_SIDE on a side (checked on the file's header before anything is decoded).
MyUtils::Texture DecodePicture(const std::string& bytes);
inline constexpr int MAX_IMAGE_SIDE = 4096;

}  // namespace ImageCacheLoader

namespace ImageCacheMgr {

void LoadCache();
// Once per installation (until the stored preferences are cleared): starts caching the two character
// pictures of the asset host, and marks the warm-up done as soon as they are asked for.
void LoadCache18();

}  // namespace ImageCacheMgr
