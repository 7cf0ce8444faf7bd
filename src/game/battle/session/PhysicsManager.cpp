// The battle's layer masks.
#include "game/battle/session/PhysicsManager.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/battle/session/GameTag.h"

// Provides the one manager and its layer masks. getInstance returns the registered instance, else
// adopts one found in the scene, else creates one, and both later paths run InitLayers before
// returning, so a caller can read the masks at once.
PhysicsManager* PhysicsManager::getInstance() {
    if (PhysicsManager* live = instance().get()) return live;
    // Covers a manager that is in the scene but not registered yet, such as before its awake has
    // run.
    if (PhysicsManager* found = engine::findFirst<PhysicsManager>()) {
        found->gameObject().setName(kObjectName);
        found->InitLayers();
        instance() = found;
        engine::dontDestroyOnLoad(&found->gameObject());
        return found;
    }
    PhysicsManager* created = SingletonObject::getInstance(kObjectName);
    created->gameObject().setName(kObjectName);
    created->InitLayers();
    return created;
}

void PhysicsManager::awake() {
    gameObject().setName(kObjectName);
    InitLayers();
    SingletonObject::awake();
}

void PhysicsManager::InitLayers() {
    const engine::PhysicsWorld* world = engine::PhysicsWorld::current();
    const auto mask = [world](const char* name) -> engine::LayerMask {
        // The masks are plain copies taken now: if no world exists yet they stay 0 until
        // InitLayers runs again.
        return world != nullptr ? world->layers().mask(name) : 0u;
    };
    m_LayerGround = mask(GameTag::GROUND);
    m_LayerPlatform = mask(GameTag::PLATFORM);
    m_LayerHero = mask(GameTag::HERO);
    m_LayerHeroGround = mask(GameTag::HERO_GROUND);
    m_LayerHeroHitBox = mask(GameTag::HERO_HITBOX);
    m_LayerEnemy = mask(GameTag::ENEMY);
    m_LayerFlyEnemy = mask(GameTag::FLY_ENEMY);
    m_LayerPhysicsObject = mask(GameTag::PHYSICS_OBJECT);
    m_LayerShootableObject = mask(GameTag::SHOOTABLE_OBJ);
    m_LayerZombieBullet = mask(GameTag::ZOMBIE_BULLET);
}
