// Inside of the physics world (Box2D lives only here and in the physics sources): the records kept per
// body and collider, the sorted bounds behind the trigger pass and the queries, the touching pairs and the
// queue of contact callbacks.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Shape2D.h"

namespace engine {
class Collider2D;
class Component;
class GameObject;
class Rigidbody2D;
class ContactHandler;
}  // namespace engine

namespace engine::physics {

inline constexpr size_t kNotListed = static_cast<size_t>(-1);
inline constexpr uint32_t kNoSlot = static_cast<uint32_t>(-1);

struct ColliderRecord;

// The ContactHandler components of an object, by their index among its components. An object's components
// are only ever added at the end, so the first `scanned` of them need no second look.
struct HandlerList {
    struct Slot {
        int32_t index = 0;
        ContactHandler* handler = nullptr;
        bool stays = true;  // may hear trigger stays: not yet found to keep ContactHandler's version
    };
    std::vector<Slot> slots;
    int32_t scanned = 0;
    int32_t stays = 0;  // slots that may hear trigger stays
};

struct BodyRecord {
    Rigidbody2D* owner = nullptr;
    const GameObject* object = nullptr;  // the owner's
    b2Body* body = nullptr;
    std::vector<ColliderRecord*> colliders;  // attached and simulated
    bool inSim = false;
    bool ownMotion = false;  // moved by the engine rather than in Box2D's step (see Impl::chooseMotion)
    bool badPoseLogged = false;
    size_t store = kNotListed;
    size_t live = kNotListed;
    // The transform's pose as last seen, and the body's as last written to the transform.
    Vec2 seenPosition;
    float seenRotation = 0.0f;
    b2Vec2 writtenPosition{0.0f, 0.0f};
    float writtenAngle = 0.0f;
    b2Vec2 held{0.0f, 0.0f};  // frozen axes keep these coordinates through a step
    HandlerList handlers;     // of the body's object
    uint64_t stampSeen = 0;   // the transform's change stamp when the seen pose was last its own (0: none)
};

struct ColliderRecord {
    Collider2D* owner = nullptr;
    const GameObject* object = nullptr;  // the owner's
    int32_t id = 0;
    BodyRecord* body = nullptr;  // while simulated
    bool inSim = false;
    bool dirty = false;
    bool badPoseLogged = false;
    size_t store = kNotListed;
    size_t live = kNotListed;
    b2Fixture* fixture = nullptr;
    bool solid = false;         // simulated, not a trigger, of some size: has a fixture or is idle
    bool idle = false;          // solid, but without its fixture while nothing solid can meet it
    b2Body* ownBody = nullptr;  // a static body for a solid collider without a Rigidbody2D
    Shape local;                // in the frame: the body's, or the collider's own pose when static
    Shape world;
    Pose frame;
    Vec2 scaleSeen;
    Vec2 framePositionSeen;
    float frameRotationSeen = 0.0f;
    int32_t layerSeen = 0;
    // The transform's change stamp when the scale, shape and frame pose were last brought up to it (0: none).
    uint64_t stampSeen = 0;
    std::vector<uint32_t> links;   // slots of its pairs in Impl::pairSlots
    uint32_t indexSlot = kNoSlot;  // its entry in the sweep index
    // While a delivery runs: the queue index from which its enters and stays are void (it left).
    size_t voidFrom = kNotListed;
    HandlerList handlers;  // of its object
};

// Two colliders that touch: entered (made when the enter first reaches a side) and not yet exited. Kept in a
// slot that stays its own until the pair is erased, and listed by both colliders.
struct Pair {
    uint64_t key = 0;
    ColliderRecord* a = nullptr;  // the lower id
    ColliderRecord* b = nullptr;
    Collider2D* ownerA = nullptr;  // a's and b's, at hand for the events of each step
    Collider2D* ownerB = nullptr;
    uint32_t atA = 0;  // its place in a->links
    uint32_t atB = 0;
    bool touchTrigger = false;
    bool announcedA = false;  // a side has been told of the enter (and so is owed an exit)
    bool announcedB = false;
};

// A pair in key order, with what the trigger pass compares, so that a pair that stays is not looked up.
struct Ordered {
    uint64_t key = 0;
    uint32_t slot = 0;     // or kUnmade with the queue index of its enter
    bool trigger = false;  // its slot's touchTrigger
};

// A pair found this step has no slot until its enter reaches a side: most enters of a bullet entering a
// crowd are void once the first one returns it to its pool.
inline constexpr uint32_t kUnmade = uint32_t{1} << 31;

// What touches after a step.
struct Touch {
    uint64_t key = 0;
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    Collider2D* ownerA = nullptr;
    Collider2D* ownerB = nullptr;
    bool trigger = false;
};

// The simulated colliders' bounds sorted by their low edge on the axis along which they spread most, so
// that overlapping bounds are found by a sweep. Colliders much longer than the rest on that axis are kept
// apart and checked against everything, so one ground or camera box does not widen every search.
class SweepIndex {
public:
    // A simulated collider as the last build or refresh saw it.
    struct Entry {
        ColliderRecord* record = nullptr;
        Collider2D* owner = nullptr;
        const GameObject* object = nullptr;
        const void* body = nullptr;  // shared by the colliders of one body (or of one object without one)
        Shape world;
        int32_t id = 0;
        int32_t layer = 0;  // as the last sync saw it
        bool trigger = false;
    };

    // From scratch after a reset (`resets` counts them) or when many colliders joined or left since the
    // last rebuild; otherwise those that left are taken out, those that joined merged in, the bounds
    // refreshed and the near-sorted order mended.
    void build(const std::vector<ColliderRecord*>& live, uint64_t resets, const PhysicsLayers& layers);
    // A collider joining or leaving the simulation, or changing its settings (leaving and joining), between
    // builds.
    void join(ColliderRecord& record);
    void leave(ColliderRecord& record);

    // Every pair of entries whose bounds meet, at least one of them a trigger, on layers that collide, once
    // (pairs of two solid colliders are Box2D's).
    template <class Visit>
    void pairs(Visit visit) const {
        // Two triggers only from groups whose layers collide, so bullets pass over bullets unseen.
        for (const auto& [g, h] : meetingGroups_) {
            const std::vector<Span>& own = groups_[g].spans;
            if (g == h) {
                within(own, visit);
            } else {
                cross<true>(own, groups_[h].spans, visit);
                cross<false>(groups_[h].spans, own, visit);
            }
        }
        // A trigger and a solid entry are paired from the one starting first, the trigger on a tie.
        cross<true>(triggers_, solids_, visit);
        cross<false>(solids_, triggers_, visit);
        for (size_t w = 0; w < wide_.size(); ++w) {
            const Span& e = wide_[w];
            const Entry& first = entries_[e.slot];
            for (size_t v = w + 1; v < wide_.size(); ++v)
                if (meets(e, wide_[v]) && pairable(e, wide_[v])) visit(first, entries_[wide_[v].slot]);
            const auto visitOther = [&](const Span& other) {
                if (pairable(e, other)) visit(first, entries_[other.slot]);
            };
            visitRange(triggers_, triggerReach_, e.lo, e.hi, e.lo2, e.hi2, visitOther);
            visitRange(solids_, solidReach_, e.lo, e.hi, e.lo2, e.hi2, visitOther);
        }
    }

    // Every entry whose bounds meet the box given by its corners.
    template <class Visit>
    void query(Vec2 low, Vec2 high, Visit visit) const {
        const float lo = axis_ == 0 ? low.x : low.y;
        const float hi = axis_ == 0 ? high.x : high.y;
        const float lo2 = axis_ == 0 ? low.y : low.x;
        const float hi2 = axis_ == 0 ? high.y : high.x;
        for (const Span& e : wide_)
            if (e.lo <= hi && lo <= e.hi && e.lo2 <= hi2 && lo2 <= e.hi2) visit(entries_[e.slot]);
        const auto visitSpan = [&](const Span& span) { visit(entries_[span.slot]); };
        visitRange(triggers_, triggerReach_, lo, hi, lo2, hi2, visitSpan);
        visitRange(solids_, solidReach_, lo, hi, lo2, hi2, visitSpan);
    }

private:
    // An entry's bounds on the sweep axis (lo, hi) and the other one, with what it can pair with.
    struct Span {
        float lo = 0.0f;
        float hi = 0.0f;
        float lo2 = 0.0f;
        float hi2 = 0.0f;
        LayerMask category = 0;         // of its layer
        LayerMask triggerCategory = 0;  // the same for a trigger, 0 for a solid collider
        LayerMask collides = 0;         // the categories its layer collides with
        uint32_t slot = 0;              // in entries_
    };

    static bool meets(const Span& a, const Span& b) {
        return a.lo <= b.hi && b.lo <= a.hi && a.lo2 <= b.hi2 && b.lo2 <= a.hi2;
    }
    static bool pairable(const Span& a, const Span& b) {
        return ((a.triggerCategory != 0 ? b.category : b.triggerCategory) & a.collides) != 0;
    }

    // Each entry of the list against those after it up to its high edge.
    template <class Visit>
    void within(const std::vector<Span>& list, Visit& visit) const {
        const size_t n = list.size();
        const Span* spans = list.data();
        for (size_t i = 0; i < n; ++i) {
            const Span& e = spans[i];
            const Entry& first = entries_[e.slot];
            for (size_t j = i + 1; j < n && spans[j].lo <= e.hi; ++j) {
                const Span& o = spans[j];
                // One branch (not three): the bounds tests fail at random.
                const bool meet = (o.lo2 <= e.hi2) & (e.lo2 <= o.hi2) & ((o.category & e.collides) != 0);
                if (meet) visit(first, entries_[o.slot]);
            }
        }
    }

    // Each entry of `from` against the entries of `to` starting from its low edge on (after it unless
    // `fromFirstOnTie`) up to its high edge.
    template <bool fromFirstOnTie, class Visit>
    void cross(const std::vector<Span>& from, const std::vector<Span>& to, Visit& visit) const {
        const size_t n = to.size();
        const Span* spans = to.data();
        size_t start = 0;
        for (const Span& e : from) {
            while (start < n && (fromFirstOnTie ? spans[start].lo < e.lo : spans[start].lo <= e.lo))
                ++start;
            const Entry& first = entries_[e.slot];
            for (size_t j = start; j < n && spans[j].lo <= e.hi; ++j) {
                const Span& o = spans[j];
                const bool meet = (o.lo2 <= e.hi2) & (e.lo2 <= o.hi2) & ((o.category & e.collides) != 0);
                if (meet) visit(first, entries_[o.slot]);
            }
        }
    }

    template <class Visit>
    static void visitRange(const std::vector<Span>& spans, float reach, float lo, float hi, float lo2,
                           float hi2, Visit&& visit) {
        // No entry of the list is longer than `reach`, so those starting before lo - reach end before lo.
        auto it = std::lower_bound(spans.begin(), spans.end(), lo - reach,
                                   [](const Span& e, float value) { return e.lo < value; });
        for (const auto end = spans.end(); it != end && it->lo <= hi; ++it) {
            const bool meet = (lo <= it->hi) & (it->lo2 <= hi2) & (lo2 <= it->hi2);
            if (meet) visit(*it);
        }
    }

    void rebuild(const std::vector<ColliderRecord*>& live);
    bool update();
    bool refresh();
    bool fill(Entry& e, Span& span) const;
    static Entry entryOf(ColliderRecord& record);
    void mend();
    void measure();
    void groupTriggers();
    void mergeIn(std::vector<Span>& list, std::vector<Span>& joined);
    void readLayers(const PhysicsLayers& layers);

    std::vector<Entry> entries_;  // those of colliders that left have no record
    std::vector<uint32_t> freeEntries_;
    std::vector<ColliderRecord*> joined_;  // since the last build
    size_t left_ = 0;                      // since the last build
    size_t changes_ = 0;                   // joins and leaves since the last rebuild
    float wideLimit_ = 0.0f;               // longer entries go to wide_
    std::vector<Span> joinedTriggers_;     // scratch of an update
    std::vector<Span> joinedSolids_;
    std::vector<Span> merged_;
    std::vector<Span> triggers_;  // narrow entries, by low edge
    std::vector<Span> solids_;
    std::vector<Span> wide_;
    std::array<LayerMask, 32> categories_{};  // per layer number, from the layer table of the last build
    std::array<LayerMask, 32> collisions_{};
    int axis_ = 0;
    float triggerReach_ = 0.0f;  // the longest narrow entry of each list
    float solidReach_ = 0.0f;
    bool triggersMeet_ = false;  // some two triggers' layers collide
    // The narrow triggers by their layer's category and collisions, each group in the order of triggers_,
    // and the groups (a pair of them, or one with itself) whose layers collide.
    struct TriggerGroup {
        LayerMask category = 0;
        LayerMask collides = 0;
        std::vector<Span> spans;
    };
    std::vector<TriggerGroup> groups_;  // the first groupCount_ in use, the rest kept for their buffers
    size_t groupCount_ = 0;
    std::vector<std::pair<uint32_t, uint32_t>> meetingGroups_;
    uint64_t resets_ = 0;
    bool built_ = false;
    bool skipped_ = false;  // some live collider was left out (degenerate or not finite)
};

// A collider a query found.
struct Found {
    int32_t id = 0;
    Collider2D* collider = nullptr;
};

enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

struct Event {
    uint64_t key = 0;
    ColliderRecord* recordA = nullptr;  // alive until the delivery that holds the event ends
    ColliderRecord* recordB = nullptr;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    uint32_t slot = 0;  // of the pair, for an enter (kUnmade and its own index until the pair is made)
    EventKind kind = EventKind::TriggerEnter;
    bool toA = true;
    bool toB = true;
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
    // The collider's friction or bounciness changed: its fixture and the contacts it is in take them.
    void surfaceChanged(ColliderRecord& record);
    void applyBodySettings(BodyRecord& record);
    void applyMass(BodyRecord& record);
    void chooseMotion(BodyRecord& record);

    // Stepping.
    void step(float seconds);
    void syncTransforms();
    void writeBack();
    void moveOwnBodies(float seconds);
    void updateShapes();
    void findContacts();
    // The sorted bounds, rebuilt when a collider moved, changed, joined or left since.
    const SweepIndex& sweepIndex();

    // Shapes.
    bool framePose(ColliderRecord& record, Pose& pose);
    Shape localShape(const ColliderRecord& record) const;
    void placeShape(ColliderRecord& record);
    void buildFixture(ColliderRecord& record);
    void createFixture(ColliderRecord& record);
    void releaseFixture(ColliderRecord& record);
    bool canTouch(int32_t layer) const;
    void wakeIdle();
    void settleIdle();
    void dropFixture(ColliderRecord& record);
    bool passes(const ColliderRecord& a, const ColliderRecord& b) const;
    bool sameBody(const ColliderRecord& a, const ColliderRecord& b) const;

    // Pairs and callbacks.
    Pair* livePair(uint32_t slot, uint64_t key);
    uint32_t addPair(const Touch& touch, bool trigger);
    bool unmadeLive(uint32_t slot, uint64_t key) const;
    uint32_t makePair(size_t index);
    Pair* enteredPair(size_t index);
    void unlink(ColliderRecord& record, uint32_t at);
    bool voided(size_t index) const;
    void flush();
    void deliver(size_t index);
    void deliverSide(size_t index, Collider2D& self, Collider2D& other, EventKind kind);
    bool mayHearStay(ColliderRecord& record);

    PhysicsLayers& layers;
    b2World world;
    SweepIndex sweep;
    bool indexStale = true;
    uint64_t indexLayers = 0;  // the layer table's version the index was built or refreshed with
    uint64_t resets = 0;       // bumped when every collider is let go at once
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<ColliderRecord*> liveColliders;
    std::vector<BodyRecord*> liveBodies;
    std::vector<Pair> pairSlots;
    std::vector<uint8_t> pairGone;  // per slot: erased, the slot freed at the next trigger pass
    std::vector<uint32_t> freeSlots;
    std::vector<Ordered> pairOrder;  // the pairs (and those erased since), by ascending key
    std::vector<Ordered> nextOrder;
    std::vector<Touch> touches;
    std::vector<Touch> touchSpare;  // the radix sort's other half
    std::vector<Event> queue;
    std::vector<Event> exits;                              // of a leaving collider, before they are queued
    std::vector<ColliderRecord*> voidedRecords;            // those with voidFrom set
    std::vector<ColliderRecord*> leavingColliders;         // leaveBody's copy of a body's colliders
    std::vector<std::unique_ptr<ColliderRecord>> retired;  // unregistered while a delivery runs
    size_t cursor = 0;
    int holdDelivery = 0;
    bool delivering = false;
    bool stepping = false;
    int32_t nextId = 1;
    uint64_t layersSeen = 0;
    std::array<int32_t, 32> solidsOnLayer{};  // solid colliders by layer number (as last synced)
    std::array<int32_t, 32> idleOnLayer{};    // the idle ones among them
    int32_t idleSolids = 0;
    bool idleCheck =
        false;  // a solid collider left, or a layer or the matrix changed: settle at the next sync
    std::vector<Found> scratch;  // query results
};

}  // namespace engine::physics
