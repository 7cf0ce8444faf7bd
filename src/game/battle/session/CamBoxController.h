// The camera box: a trigger the size of the view that travels with the rig. Its object carries the tag
// "CamBox", which the map parts look for, and the camera-box physics layer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/session/GameCameraController.h"

class CamBoxController : public engine::Component {
public:
    engine::Handle<engine::BoxCollider2D> m_CamBox;  // its own box collider when unset
    engine::Handle<GameCameraController> m_Cam;      // the rig above it when unset

protected:
    void awake() override;
};
