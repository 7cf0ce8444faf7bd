// Fits a camera to the screen's aspect: tall screens (16:9 or taller) keep the width 8.971467, wider ones
// keep the height 15.975.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

class FitCamera : public engine::Component {
public:
    static constexpr float kWidth = 8.971467f;
    static constexpr float kHeight = 15.975f;
    static constexpr float kTallAspect = 1.7777778f;  // height over width of 16:9

    float widthToBeSeen = kWidth;
    float heightToBeSeen = kHeight;
    bool IsKeepWidth = true;
    engine::Handle<engine::Camera> cam;

    // A screen of 0 width or height keeps the last fitted size.
    void SetupCameraSize();
    // `size` is the width when keeping the width, else the height; the other follows the camera's aspect.
    void SetupScreenAndCamera(float size);

protected:
    void awake() override;
    void start() override;
};
