// Orthographic camera component: what part of the world the screen shows. The view is centred on the
// camera's world position; the orthographic size is half the screen height in world units.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenInfo.h"

namespace engine {

class World;

class Camera final : public Component {
public:
    // The camera the frame is drawn through: the first active and enabled camera tagged "MainCamera",
    // else the first active and enabled one; null when there is none.
    static Camera* main(const World& world);
    static Camera* main();  // in the current world

    float orthographicSize() const { return orthographicSize_; }
    // Values that are not finite or not above 0 are refused with an error line.
    void setOrthographicSize(float halfHeight);
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    // The material the world is drawn through before the interface passes, or null. The built-in
    // post-process draws its "_BlendTex" over the world at its "_Opacity".
    const std::shared_ptr<Material>& postProcess() const { return postProcess_; }
    void setPostProcess(std::shared_ptr<Material> material) { postProcess_ = std::move(material); }

    // Width over height of the screen (engine::Screen); 1 while the screen has no height.
    static float aspect();
    float pixelsPerUnit(ScreenInfo screen) const;
    // Screen points are in pixels, origin top-left, y down (as draw lists and pointer events); z carries
    // the world z minus the camera's. The camera's rotation is not applied.
    Vec3 worldToScreenPoint(Vec3 world, ScreenInfo screen) const;
    // The world point under a screen point, at the given world z.
    Vec3 screenToWorldPoint(Vec2 screen, ScreenInfo size, float worldZ = 0.0f) const;

private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_ = Color::fromRgba8(49, 77, 121);
    std::shared_ptr<Material> postProcess_;
};

}  // namespace engine
