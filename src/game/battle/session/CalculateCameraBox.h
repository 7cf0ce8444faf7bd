// Sizes a box collider to what a camera sees, every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

class CalculateCameraBox : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::BoxCollider2D> camBox;
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    float ratio = 0.0f;

protected:
    // Skipped without a camera or a box, and while the screen has no width or height.
    void update() override;
};
