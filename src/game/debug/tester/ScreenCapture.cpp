// The screen capture service.
#include "game/debug/tester/ScreenCapture.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/render/AfterFrame.h"
#include "game/core/SimpleLog.h"

void ScreenCapture::CaptureScreen(CaptureCallback callback) {
    OnCaptureFinish = std::move(callback);
    const engine::Handle<ScreenCapture> self(this);
    // The id is known only once the call is queued; the call reads it back through the shared slot.
    auto slot = std::make_shared<int32_t>(0);
    *slot = engine::runAfterNextFrame([self, slot](engine::Renderer& renderer) {
        if (ScreenCapture* capture = self.get()) capture->finish(*slot, renderer);
    });
    pending_.push_back(*slot);
}

void ScreenCapture::finish(int32_t id, engine::Renderer& renderer) {
    std::erase(pending_, id);
    std::string error;
    std::optional<engine::RgbImage> image = renderer.readRgb(error);
    if (!image) {
        SimpleLog::LogError("Screen capture failed:", error);
        return;
    }
    if (!OnCaptureFinish) return;  // nobody asked for the image: dropped
    const CaptureCallback callback = OnCaptureFinish;
    callback(std::move(*image));
}

void ScreenCapture::onDestroy() {
    for (const int32_t id : pending_)
        engine::cancelAfterFrame(id);
    pending_.clear();
}
