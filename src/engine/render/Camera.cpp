// Orthographic mapping between world units and screen pixels, and the choice of the main camera.
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/MainCameraScope.h"

namespace engine {
namespace {

constexpr const char* kMainTag = "MainCamera";

// The world pointer is only compared, never followed. The camera is held by handle, so its
// destruction is noticed.
struct FrameCamera {
    const World* world = nullptr;
    Handle<Camera> alive;
};

FrameCamera& frameCamera() {
    static FrameCamera state;
    return state;
}

}  // namespace

// Only a tagged camera is kept: an untagged one would give way to a tagged camera found later.
MainCameraScope::MainCameraScope(const World& world, Camera* camera)
    : previousWorld_(frameCamera().world), previousCamera_(frameCamera().alive.get()) {
    FrameCamera& state = frameCamera();
    const bool tagged = camera != nullptr && camera->gameObject().compareTag(kMainTag);
    state.world = tagged ? &world : nullptr;
    state.alive = tagged ? Handle<Camera>(camera) : Handle<Camera>();
}

// Puts back what the constructor found, so nested scopes must end in reverse order. The world is
// cleared along with a missing camera, which makes cached() miss.
MainCameraScope::~MainCameraScope() {
    FrameCamera& state = frameCamera();
    state.world = previousCamera_ != nullptr ? previousWorld_ : nullptr;
    state.alive = previousCamera_ != nullptr ? Handle<Camera>(previousCamera_) : Handle<Camera>();
}

Camera* MainCameraScope::cached(const World& world) {
    const FrameCamera& state = frameCamera();
    if (state.world != &world) return nullptr;
    Camera* camera = state.alive.get();
    // Checked on each call, since the camera can be disabled, deactivated or retagged while the
    // scope lasts. Null sends main() to its full search.
    if (camera == nullptr || !camera->enabled() || !camera->gameObject().activeInHierarchy() ||
        !camera->gameObject().compareTag(kMainTag))
        return nullptr;
    return camera;
}

// Tries the scope's camera first, then walks the world's objects. The first untagged candidate is
// remembered only as a fallback, as a tagged camera may still come later in the walk.
Camera* Camera::main(const World& world) {
    if (Camera* cached = MainCameraScope::cached(world)) return cached;
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    world.forEachObject([&](const GameObject& object) {
        if (!object.activeInHierarchy()) return true;
        for (int32_t i = 0; i < object.componentCount(); ++i) {
            auto* camera = dynamic_cast<Camera*>(object.component(i));
            if (camera == nullptr || !camera->enabled()) continue;
            if (first == nullptr) first = camera;
            if (object.compareTag(kMainTag)) {
                tagged = camera;
                // Leaves the component loop too, so the first enabled camera on the tagged object
                // is the one taken.
                return false;
            }
        }
        return true;
    });
    return tagged != nullptr ? tagged : first;
}

Camera* Camera::main() {
    World* world = World::current();
    return world != nullptr ? main(*world) : nullptr;
}

void Camera::setOrthographicSize(float halfHeight) {
    // A size of 0 would make pixelsPerUnit() divide by zero. NaN fails every comparison, so it
    // needs the isfinite test. The old size stays after a refusal.
    if (!std::isfinite(halfHeight) || halfHeight <= 0.0f) {
        log::error("Camera {}: orthographic size {} refused (must be above 0)", name(), halfHeight);
        return;
    }
    orthographicSize_ = halfHeight;
}

float Camera::aspect() {
    const int32_t height = Screen::height();
    if (height <= 0) return 1.0f;
    return static_cast<float>(Screen::width()) / static_cast<float>(height);
}

// Depends on the height alone: size 5 on a 1080-pixel-high screen gives 1080 / 10 = 108 pixels per
// unit, and a wider screen shows more world.
float Camera::pixelsPerUnit(ScreenInfo screen) const {
    return static_cast<float>(screen.height) / (2.0f * orthographicSize_);
}

Vec3 Camera::worldToScreenPoint(Vec3 world, ScreenInfo screen) const {
    const Vec3 eye = transform().position();
    const float ppu = pixelsPerUnit(screen);
    // World y runs up and screen y down, hence the minus. At 1920x1080, size 5 and the camera at
    // the origin, world (2, 1) gives x = 960 + 216 = 1176 and y = 540 - 108 = 432.
    return {static_cast<float>(screen.width) * 0.5f + (world.x - eye.x) * ppu,
            static_cast<float>(screen.height) * 0.5f - (world.y - eye.y) * ppu, world.z - eye.z};
}

Vec3 Camera::screenToWorldPoint(Vec2 screen, ScreenInfo size, float worldZ) const {
    const Vec3 eye = transform().position();
    const float ppu = pixelsPerUnit(size);
    // A screen without height gives 0 pixels per unit; the camera's own x and y are returned
    // instead of dividing by it. The negated test also catches NaN.
    if (!(ppu > 0.0f)) return {eye.x, eye.y, worldZ};
    // The inverse of worldToScreenPoint(): with the same numbers, (1176, 432) leads back to (2,
    // 1). Depth does not affect x or y in an orthographic view.
    return {eye.x + (screen.x - static_cast<float>(size.width) * 0.5f) / ppu,
            eye.y - (screen.y - static_cast<float>(size.height) * 0.5f) / ppu, worldZ};
}

}  // namespace engine
