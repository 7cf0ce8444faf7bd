// While a frame's interface passes draw, the main camera of that frame's world is answered from the one the
// frame found, as long as it stays alive, active, enabled and tagged "MainCamera": every world-space canvas
// maps through it, and a search of the world per canvas would cost more than the canvas.
#pragma once

namespace engine {

class Camera;
class World;

class MainCameraScope {
public:
    MainCameraScope(const World& world, Camera* camera);
    ~MainCameraScope();
    MainCameraScope(const MainCameraScope&) = delete;
    MainCameraScope& operator=(const MainCameraScope&) = delete;

    // The camera of the innermost scope of this world while it still qualifies, else null.
    static Camera* cached(const World& world);

private:
    const World* previousWorld_;
    Camera* previousCamera_;
};

}  // namespace engine
