// The 2D physics of one engine, over Box2D: steps in each fixed step (FrameHook::Physics) with gravity
// (0, -9.81), keeps bodies and transforms in line, runs its own trigger pass (so triggers meet whatever the
// body types, kinematic and static included), delivers contacts after the step in collider-id order, and
// answers overlap queries, ray casts and circle casts. One at a time; main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Engine;
class Collider2D;
class Rigidbody2D;
namespace physics {
struct Impl;
}

class PhysicsWorld {
public:
    static constexpr float kGravityY = -9.81f;

    // Hooks itself into the engine's fixed steps and takes in the colliders and bodies that are active.
    explicit PhysicsWorld(Engine& engine);
    // Components that outlive it stop being simulated; no exits are sent.
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* current();
    // Throws std::logic_error when there is none.
    static PhysicsWorld& require();

    PhysicsLayers& layers() { return layers_; }
    const PhysicsLayers& layers() const { return layers_; }

    // One step: transforms moved by code to bodies, simulation, bodies to transforms, triggers and contacts,
    // callbacks. The engine's hook calls it with the fixed step length. Refused inside a callback.
    void step(float seconds);
    // Brings bodies and colliders in line with transforms moved by code since the last step. Queries use
    // the poses of the last step or sync.
    void syncTransforms();

    // Overlap queries. Results are the colliders whose shape overlaps (not only whose centre is inside), in
    // ascending collider id; into a buffer, the lowest ids that fit, returning how many were written.
    // Non-finite input and sizes of 0 or below are refused with an error line and find nothing.
    int32_t overlapPoint(Vec2 point, std::span<Collider2D*> results, QueryFilter filter = {});
    std::vector<Collider2D*> overlapPointAll(Vec2 point, QueryFilter filter = {});
    int32_t overlapCircle(Vec2 center, float radius, std::span<Collider2D*> results, QueryFilter filter = {});
    std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, QueryFilter filter = {});
    int32_t overlapBox(Vec2 center, Vec2 size, float angleDegrees, std::span<Collider2D*> results,
                       QueryFilter filter = {});
    std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                           QueryFilter filter = {});
    // The nearest hit along the ray within `distance` (infinite: no limit); ties go to the lower id.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kNoLimit, QueryFilter filter = {});
    // A circle of `radius` swept along the ray: the nearest collider it touches within `distance`, with the
    // touching point, the centre of the circle there (centroid) and the distance moved; ties go to the
    // lower id. A collider the circle overlaps at the origin is touched at distance 0.
    RaycastHit2D circleCast(Vec2 origin, float radius, Vec2 direction, float distance = kNoLimit,
                            QueryFilter filter = {});

    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    // Colliders and bodies in the simulation now.
    int32_t simulatedColliderCount() const;
    int32_t simulatedBodyCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    Engine& engine_;
    PhysicsLayers layers_;
    std::unique_ptr<physics::Impl> impl_;
    int hook_ = 0;
};

}  // namespace engine
