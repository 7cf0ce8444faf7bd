// The camera-sized box.
#include "game/battle/session/CalculateCameraBox.h"

#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

// Doubles the camera's orthographic size, a half height: size 5 on a 1920 by 1080 screen gives
// height 10, ratio about 1.78 and width about 17.8, while a skipped frame keeps the last size.
void CalculateCameraBox::update() {
    const engine::Camera* camera = cam.get();
    engine::BoxCollider2D* box = camBox.get();
    const int32_t width = engine::Screen::width();
    const int32_t height = engine::Screen::height();
    if (camera == nullptr || box == nullptr || width <= 0 || height <= 0) return;
    sizeY = 2.0f * camera->orthographicSize();
    ratio = static_cast<float>(width) / static_cast<float>(height);
    sizeX = sizeY * ratio;
    box->setSize({sizeX, sizeY});
}
