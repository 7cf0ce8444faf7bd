// Picture downloads through the game-server client's plain GET.
#include "game/images/ImageDownloadRequest.h"

#include <utility>

#include "engine/log/Log.h"
#include "game/server/APIService.h"

// Only stores the address and the callback; nothing is sent until StartDownload. The request may
// be a local that dies right after that call, because the answer handler works on copies of both.
ImageDownloadRequest::ImageDownloadRequest(std::string address, DataCallback onData)
    : url(std::move(address)), dataCallback(std::move(onData)) {}

void ImageDownloadRequest::StartDownload() {
    if (url.empty()) {
        if (dataCallback) dataCallback(false, url, {});
        return;
    }
    APIService* api = APIService::getInstance();
    if (api == nullptr) {
        if (dataCallback) dataCallback(false, url, {});
        return;
    }
    // Capturing copies instead of this keeps the handler valid after the request object is gone.
    api->SendPlainGet(
        url, [url = url, done = dataCallback](const std::optional<platform::http::Response>& response) {
            if (!done) return;
            // An empty response counts as a failure, just as a status such as 404 does.
            const bool success =
                response && ((response->status >= 200 && response->status <= 299) || response->status == 304);
            if (!success) {
                done(false, url, {});
                return;
            }
            // The limit is 8 << 20, or 8388608 bytes: a body of exactly that size passes, one byte
            // more is refused.
            if (response->body.size() > MAX_IMAGE_BYTES) {
                engine::log::warn("Picture refused: {} bytes is more than {}", response->body.size(),
                                  MAX_IMAGE_BYTES);
                done(false, url, {});
                return;
            }
            done(true, url, response->body);
        });
}
