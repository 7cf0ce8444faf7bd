// The camera box's set-up.
#include "game/battle/session/CamBoxController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/GameTag.h"

// Fills only the handles that are still unset, then sets tag and layer. The layer is looked up by
// name, so without a physics world or a layer of that name the object keeps its old one.
void CamBoxController::awake() {
    if (!m_CamBox) m_CamBox = gameObject().getComponent<engine::BoxCollider2D>();
    if (!m_Cam) m_Cam = gameObject().getComponentInParent<GameCameraController>(true);
    gameObject().setTag(GameTag::CAM_BOX);
    if (const engine::PhysicsWorld* physics = engine::PhysicsWorld::current()) {
        const int32_t layer = physics->layers().layerOf(GameTag::CAM_BOX);
        if (layer >= 0) gameObject().setLayer(layer);
    }
}
