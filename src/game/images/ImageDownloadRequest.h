// One download of a picture by address: a plain GET through the game's HTTP client, answered on the main
// thread with the body bytes when the status is a success.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

class ImageDownloadRequest {
public:
    // (success, url, bytes); the bytes are empty on failure.
    using DataCallback = std::function<void(bool, const std::string&, const std::string&)>;

    // Larger bodies are refused: pictures here are icons, avatars and banners.
    static constexpr size_t MAX_IMAGE_BYTES = size_t{8} << 20;

    ImageDownloadRequest(std::string address, DataCallback onData);

    // An empty address answers false at once. A status of 200 to 299 or 304 is a success.
    void StartDownload();

    std::string url;
    DataCallback dataCallback;
};
