// Grabs the frame the game has just drawn as 24-bit RGB pixels at screen size and hands it to the
// latest callback. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Renderer.h"
#include "game/core/SingletonObject.h"

class ScreenCapture : public SingletonObject<ScreenCapture> {
public:
    using CaptureCallback = std::function<void(engine::RgbImage)>;

    static ScreenCapture* getInstance() { return SingletonObject::getInstance("ScreenCapture"); }

    // Receives each finished capture; the image is the receiver's from then on. May be unset.
    CaptureCallback OnCaptureFinish;

    // Replaces OnCaptureFinish with `callback` and captures the next frame once it has been drawn. A
    // capture still waiting for its frame then also reports to the new callback; with no callback the
    // image is dropped.
    void CaptureScreen(CaptureCallback callback);

    size_t PendingCaptures() const { return pending_.size(); }

protected:
    void onDestroy() override;

private:
    void finish(int32_t id, engine::Renderer& renderer);

    std::vector<int32_t> pending_;
};
