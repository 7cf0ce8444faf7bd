// Inside of the physics world (Box2D lives only here and in the physics sources): the records kept per
// body and collider, the sorted bounds behind the trigger pass and the queries, the touching pairs and the
// queue of contact callbacks.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Shape2D.h"

namespace engine {
class Collider2D;
class Component;
class Rigidbody2D;
struct ContactHandler;
}  // namespace engine

namespace engine::physics {

inline constexpr size_t kNotListed = static_cast<size_t>(-1);

struct ColliderRecord;

// A component of an object as last looked at, and its ContactHandler side (null when it has none).
struct HandlerSlot {
    const Component* component = nullptr;
    const std::type_info* type = nullptr;
    ContactHandler* handler = nullptr;
};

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
    b2Vec2 held{0.0f, 0.0f};            // frozen axes keep these coordinates through a step
    std::vector<HandlerSlot> handlers;  // of the body's object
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
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;  // a static body for a solid collider without a Rigidbody2D
    Shape local;                // in the frame: the body's, or the collider's own pose when static
    Shape world;
    Pose frame;
    Vec2 scaleSeen;
    Vec2 framePositionSeen;
    float frameRotationSeen = 0.0f;
    int32_t layerSeen = 0;
    std::vector<uint64_t> pairs;        // keys of its entries in Impl::pairs
    std::vector<HandlerSlot> handlers;  // of its object
};

// Two colliders that touch: entered and not yet exited.
struct Pair {
    uint64_t key = 0;
    ColliderRecord* a = nullptr;  // the lower id
    ColliderRecord* b = nullptr;
    bool touchTrigger = false;
    bool announcedA = false;  // a side has been told of the enter (and so is owed an exit)
    bool announcedB = false;
    bool gone = false;  // erased; dropped from the list at the next trigger pass
};

// What touches after a step.
struct Touch {
    uint64_t key = 0;
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    bool trigger = false;
};

// The simulated colliders' bounds sorted by their low edge on the axis along which they spread most, so
// that overlapping bounds are found by a sweep. Colliders much longer than the rest on that axis are kept
// apart and checked against everything, so one ground or camera box does not widen every search.
class SweepIndex {
public:
    struct Entry {
        float lo = 0.0f;  // on the sweep axis
        float hi = 0.0f;
        float lo2 = 0.0f;  // on the other axis
        float hi2 = 0.0f;
        ColliderRecord* record = nullptr;
        int32_t layer = 0;  // as the last sync saw it
        bool trigger = false;
    };

    // From scratch when the colliders in it (`members` counts joins, leaves and setting changes) are not
    // those of the last build; otherwise the bounds are refreshed and the near-sorted order mended.
    void build(const std::vector<ColliderRecord*>& live, uint64_t members);

    // Every pair of entries whose bounds meet, once; pairs of two solid narrow entries are left out (Box2D
    // pairs solid colliders), so the visitor still checks the trigger flags of the rest.
    template <class Visit>
    void pairs(Visit visit) const {
        const size_t n = narrow_.size();
        for (size_t i = 0; i < n; ++i) {
            const Entry& e = narrow_[i];
            if (e.trigger) {
                for (size_t j = i + 1; j < n && narrow_[j].lo <= e.hi; ++j) {
                    const Entry& o = narrow_[j];
                    // One branch (not three): most of these tests fail at random.
                    const bool meet = (o.lo2 <= e.hi2) & (e.lo2 <= o.hi2);
                    if (meet) visit(e, o);
                }
                continue;
            }
            // A solid entry looks only at the triggers after it.
            for (size_t j = nextTrigger_[i + 1]; j < n && narrow_[j].lo <= e.hi; j = nextTrigger_[j + 1]) {
                const Entry& o = narrow_[j];
                const bool meet = (o.lo2 <= e.hi2) & (e.lo2 <= o.hi2);
                if (meet) visit(e, o);
            }
        }
        for (size_t w = 0; w < wide_.size(); ++w) {
            const Entry& e = wide_[w];
            for (size_t v = w + 1; v < wide_.size(); ++v)
                if (meets(e, wide_[v])) visit(e, wide_[v]);
            visitRange(e.lo, e.hi, e.lo2, e.hi2, [&](const Entry& other) { visit(e, other); });
        }
    }

    // Every entry whose bounds meet the box given by its corners.
    template <class Visit>
    void query(Vec2 low, Vec2 high, Visit visit) const {
        const float lo = axis_ == 0 ? low.x : low.y;
        const float hi = axis_ == 0 ? high.x : high.y;
        const float lo2 = axis_ == 0 ? low.y : low.x;
        const float hi2 = axis_ == 0 ? high.y : high.x;
        for (const Entry& e : wide_)
            if (e.lo <= hi && lo <= e.hi && e.lo2 <= hi2 && lo2 <= e.hi2) visit(e);
        visitRange(lo, hi, lo2, hi2, visit);
    }

private:
    static bool meets(const Entry& a, const Entry& b) {
        return a.lo <= b.hi && b.lo <= a.hi && a.lo2 <= b.hi2 && b.lo2 <= a.hi2;
    }

    template <class Visit>
    void visitRange(float lo, float hi, float lo2, float hi2, Visit&& visit) const {
        // No narrow entry is longer than reach_, so those starting before lo - reach_ end before lo.
        auto it = std::lower_bound(narrow_.begin(), narrow_.end(), lo - reach_,
                                   [](const Entry& e, float value) { return e.lo < value; });
        for (const auto end = narrow_.end(); it != end && it->lo <= hi; ++it) {
            const bool meet = (lo <= it->hi) & (it->lo2 <= hi2) & (lo2 <= it->hi2);
            if (meet) visit(*it);
        }
    }

    void rebuild(const std::vector<ColliderRecord*>& live);
    bool refresh();
    bool fill(Entry& e) const;

    void linkTriggers();

    std::vector<Entry> narrow_;
    std::vector<size_t> nextTrigger_;  // per narrow index (and one past the end): the first trigger from it
    std::vector<Entry> wide_;
    int axis_ = 0;
    float reach_ = 0.0f;
    uint64_t members_ = 0;
    bool built_ = false;
    bool skipped_ = false;  // some live collider was left out (degenerate or not finite)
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
    void updateShapes();
    void findContacts();
    // The sorted bounds, rebuilt when a collider moved, changed, joined or left since.
    const SweepIndex& sweepIndex();

    // Shapes.
    bool framePose(ColliderRecord& record, Pose& pose);
    Shape localShape(const ColliderRecord& record) const;
    void placeShape(ColliderRecord& record);
    void buildFixture(ColliderRecord& record);
    void dropFixture(ColliderRecord& record);
    bool passes(const ColliderRecord& a, const ColliderRecord& b) const;
    bool sameBody(const ColliderRecord& a, const ColliderRecord& b) const;

    // Pairs and callbacks.
    Pair* findPair(uint64_t key);
    void erasePair(Pair& pair);
    void flush();
    void deliver(size_t index);
    void deliverSide(size_t index, Collider2D& self, Collider2D& other, EventKind kind);

    PhysicsLayers& layers;
    b2World world;
    SweepIndex sweep;
    bool indexStale = true;
    uint64_t members = 0;  // bumped when a collider joins, leaves or changes its settings
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<ColliderRecord*> liveColliders;
    std::vector<BodyRecord*> liveBodies;
    std::vector<Pair> pairs;  // ascending keys
    std::vector<Pair> nextPairs;
    std::vector<Touch> touches;
    std::vector<Event> queue;
    size_t cursor = 0;
    int holdDelivery = 0;
    bool delivering = false;
    bool stepping = false;
    int32_t nextId = 1;
    uint64_t layersSeen = 0;
    std::vector<ColliderRecord*> scratch;  // query results
};

}  // namespace engine::physics
