// Screen fitting of a camera.
#include "game/battle/session/FitCamera.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"

namespace {

// Chooses which side of the view stays fixed from the screen's shape, then derives the other side
// and the camera's orthographic size from it. The fit runs in awake and again in start, and not on
// later screen changes unless SetupCameraSize is called. Both setup methods stop on a screen
// without area, which also protects the divisions by its width.
bool screenHasArea() {
    return engine::Screen::width() > 0 && engine::Screen::height() > 0;
}

}  // namespace

void FitCamera::awake() {
    SetupCameraSize();
}

void FitCamera::start() {
    SetupCameraSize();
}

void FitCamera::SetupCameraSize() {
    if (!screenHasArea()) return;
    widthToBeSeen = kWidth;
    heightToBeSeen = kHeight;
    // Height over width, the reverse of the camera aspect used below. A 1080 by 2400 screen gives
    // 2.22 and keeps the width; 1536 by 2048 gives 1.33 and keeps the height.
    const float aspect =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    IsKeepWidth = aspect >= kTallAspect;
    SetupScreenAndCamera(IsKeepWidth ? widthToBeSeen : heightToBeSeen);
}

void FitCamera::SetupScreenAndCamera(float size) {
    if (!screenHasArea()) return;
    const float cameraAspect = engine::Camera::aspect();
    engine::Camera* camera = cam.get();
    if (IsKeepWidth) {
        widthToBeSeen = size;
        // At a camera aspect of 0.5 the width 8.971467 needs a height of about 17.94. The
        // orthographic size is half the visible height, so about 8.97.
        heightToBeSeen = size / cameraAspect;
        if (camera != nullptr) camera->setOrthographicSize(heightToBeSeen / 2.0f);
    } else {
        heightToBeSeen = size;
        if (camera != nullptr) camera->setOrthographicSize(size / 2.0f);
        widthToBeSeen = size * cameraAspect;
    }
    const int32_t width = engine::Screen::width();
    const int32_t height = engine::Screen::height();
    engine::log::debug("Fit camera : screen w: {} h: {} ratio: {} 16:9={}", width, height,
                       static_cast<float>(height) / static_cast<float>(width), kTallAspect);
    engine::log::debug("Fit camera : w: {} h: {} camSize: {}", widthToBeSeen, heightToBeSeen,
                       camera != nullptr ? camera->orthographicSize() : 0.0f);
    const engine::Vec3 at = transform().position();
    engine::log::debug("Cam pos x {} y {} z {}", at.x, at.y, at.z);
}
