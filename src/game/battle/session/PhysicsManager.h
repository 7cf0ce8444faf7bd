// The battle's layer masks, each the category bit of one named physics layer (0 when the layer is not
// defined), computed once by the single PhysicsManager, which is kept across scene loads.
#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "game/core/SingletonObject.h"

class PhysicsManager : public SingletonObject<PhysicsManager> {
public:
    static constexpr const char* kObjectName = "PhysicsManager";

    // The live instance; else the one in the scene, else a new object carrying one. Named "PhysicsManager"
    // with its masks computed.
    static PhysicsManager* getInstance();

    engine::LayerMask m_LayerGround = 0;
    engine::LayerMask m_LayerPlatform = 0;
    engine::LayerMask m_LayerHero = 0;
    engine::LayerMask m_LayerHeroGround = 0;
    engine::LayerMask m_LayerHeroHitBox = 0;
    engine::LayerMask m_LayerEnemy = 0;
    engine::LayerMask m_LayerFlyEnemy = 0;
    engine::LayerMask m_LayerPhysicsObject = 0;
    engine::LayerMask m_LayerShootableObject = 0;
    engine::LayerMask m_LayerZombieBullet = 0;

    // Recomputes the ten masks from the current physics world's layer names (all 0 without a world).
    void InitLayers();

protected:
    // Names the object and computes the masks before registering; a second instance then destroys itself.
    void awake() override;
};
