// Inside of the physics world (Box2D lives only here and in the physics sources): the records kept per
// body and collider, the trigger broad phase, the touching pairs and the queue of contact callbacks.
#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Shape2D.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::physics {

inline constexpr size_t kNotListed = static_cast<size_t>(-1);

struct ColliderRecord;

struct BodyRecord {
    Rigidbody2D* owner = nullptr;
    b2Body* body = nullptr;
    std::vector<ColliderRecord*> colliders;  // attached and simulated
    bool inSim = false;
    bool badPoseLogged = false;
    size_t store = kNotListed;
    size_t live = kNotListed;
    // The transform's pose as last seen, and the body's as last written to the transform.
    Vec2 seenPosition;
    float seenRotation = 0.0f;
    b2Vec2 writtenPosition{0.0f, 0.0f};
    float writtenAngle = 0.0f;
    b2Vec2 held{0.0f, 0.0f};  // frozen axes keep these coordinates through a step
};

struct ColliderRecord {
    Collider2D* owner = nullptr;
    int32_t id = 0;
    BodyRecord* body = nullptr;  // while simulated
    bool inSim = false;
    bool dirty = false;
    bool badPoseLogged = false;
    size_t store = kNotListed;
    size_t live = kNotListed;
    int32_t proxy = b2BroadPhase::e_nullProxy;
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;  // a static body for a solid collider without a Rigidbody2D
    Shape local;                // in the frame: the body's, or the collider's own pose when static
    Shape world;
    Pose frame;
    Vec2 scaleSeen;
    Vec2 framePositionSeen;
    float frameRotationSeen = 0.0f;
    int32_t layerSeen = 0;
    std::vector<uint64_t> pairs;  // keys of its entries in Impl::pairs
};

// Two colliders whose fat bounds meet (trigger candidates) or that touch.
struct Pair {
    ColliderRecord* a = nullptr;  // the lower id
    ColliderRecord* b = nullptr;
    bool candidate = false;  // in the trigger pass
    bool touching = false;   // entered and not yet exited
    bool touchTrigger = false;
    bool announcedA = false;  // a side has been told of the enter (and so is owed an exit)
    bool announcedB = false;
    bool nowTrigger = false;  // scratch of one step
    bool nowSolid = false;
};

enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

struct Event {
    uint64_t key = 0;
    EventKind kind = EventKind::TriggerEnter;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool toA = true;
    bool toB = true;
    bool dropped = false;
};

inline uint64_t pairKey(int32_t a, int32_t b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

struct Impl final : b2ContactFilter {
    explicit Impl(PhysicsLayers& layers);
    ~Impl() override;

    // Box2D asks this for solid pairs.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    // The trigger broad phase reports pairs whose fat bounds begin to meet.
    void AddPair(void* userDataA, void* userDataB);

    // Records.
    ColliderRecord& registerCollider(Collider2D& collider);
    void unregisterCollider(ColliderRecord& record);
    BodyRecord& registerBody(Rigidbody2D& body);
    void unregisterBody(BodyRecord& record);
    void detachAll();

    // Membership of the simulation.
    void enterCollider(ColliderRecord& record);
    void leaveCollider(ColliderRecord& record);
    void reattachCollider(ColliderRecord& record);
    void enterBody(BodyRecord& record);
    void leaveBody(BodyRecord& record);
    void colliderChanged(ColliderRecord& record);
    void applyBodySettings(BodyRecord& record);
    void applyMass(BodyRecord& record);

    // Stepping.
    void step(float seconds);
    void syncTransforms();
    void writeBack();
    void updateProxies();
    void findContacts();

    // Shapes.
    bool framePose(ColliderRecord& record, Pose& pose);
    Shape localShape(const ColliderRecord& record) const;
    void placeProxy(ColliderRecord& record);
    void buildFixture(ColliderRecord& record);
    void dropFixture(ColliderRecord& record);
    bool passes(const ColliderRecord& a, const ColliderRecord& b) const;
    bool sameBody(const ColliderRecord& a, const ColliderRecord& b) const;

    // Pairs and callbacks.
    void erasePair(uint64_t key);
    void flush();
    void deliver(size_t index);
    void deliverSide(size_t index, Collider2D& self, Collider2D& other, EventKind kind);

    PhysicsLayers& layers;
    b2World world;
    b2BroadPhase broadphase;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<ColliderRecord*> liveColliders;
    std::vector<BodyRecord*> liveBodies;
    std::map<uint64_t, Pair> pairs;
    std::vector<Event> queue;
    size_t cursor = 0;
    int holdDelivery = 0;
    bool delivering = false;
    bool stepping = false;
    int32_t nextId = 1;
    uint64_t layersSeen = 0;
    std::vector<ColliderRecord*> scratch;  // query results
    std::vector<uint64_t> solidKeys;
};

}  // namespace engine::physics
