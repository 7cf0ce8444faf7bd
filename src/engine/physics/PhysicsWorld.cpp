// The physics world's front: its place in the engine's fixed steps and the overlap and ray queries.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// The one running world. The constructor sets it and the destructor clears it, so it is null
// before the first world and between two worlds.
PhysicsWorld* currentPhysics = nullptr;

bool finite2d(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The trigger flag is read from the index entry, whereas the layer check below asks the object
// itself.
bool acceptsKind(const physics::SweepIndex::Entry& entry, const QueryFilter& filter) {
    return filter.includeTriggers || !entry.trigger;
}

// The layer as it is now: code may have moved the object to another since the last step.
bool acceptsLayer(const physics::SweepIndex::Entry& entry, const QueryFilter& filter,
                  const PhysicsLayers& layers) {
    // One shared bit is enough: category 4 against a filter of 6 gives 4 and passes, category 1
    // gives 0 and does not. A filter with no bits set accepts nothing.
    return (layers.categoryOf(entry.object->layer()) & filter.layers) != 0;
}

// Collects the simulated colliders whose shape passes `test`, sorted by id.
template <class Test>
void collect(physics::Impl& impl, const PhysicsLayers& layers, const QueryFilter& filter,
             const Bounds2D& area, Test test) {
    // The scratch list belongs to the world and is reused, so each overlap query wipes the result
    // of the one before. Callers copy out of it before returning.
    impl.scratch.clear();
    impl.sweepIndex().query(
        area.center - area.extents, area.center + area.extents, [&](const physics::SweepIndex::Entry& entry) {
            // The shape before the layer: the shape sits in the index, the layer
            // on the object.
            if (acceptsKind(entry, filter) && test(entry.world) && acceptsLayer(entry, filter, layers))
                impl.scratch.push_back({entry.id, entry.owner});
        });
    // Sorting makes the result independent of the order in which the index visits its entries, and
    // decides which colliders survive when the caller's buffer is too short.
    std::sort(impl.scratch.begin(), impl.scratch.end(),
              [](const physics::Found& a, const physics::Found& b) { return a.id < b.id; });
}

// Returns how many were written, not how many were found: five found with room for three writes
// the three lowest ids and returns 3. Slots past the count keep their old contents, and an empty
// span gives 0.
int32_t copyInto(const std::vector<physics::Found>& found, std::span<Collider2D*> results) {
    const size_t count = std::min(found.size(), results.size());
    for (size_t i = 0; i < count; ++i)
        results[i] = found[i].collider;
    return static_cast<int32_t>(count);
}

std::vector<Collider2D*> copyAll(const std::vector<physics::Found>& found) {
    std::vector<Collider2D*> all;
    all.reserve(found.size());
    for (const physics::Found& f : found)
        all.push_back(f.collider);
    return all;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), impl_(std::make_unique<physics::Impl>(layers_)) {
    // Thrown before the pointer or the hook is touched, so the world already running stays in
    // place. The destructor does not run for an object whose constructor threw.
    if (currentPhysics != nullptr) throw std::logic_error("a physics world is already running");
    currentPhysics = this;
    // The callback holds a bare `this`, which is why the destructor has to remove the hook. The
    // step length is read from the clock at each call, so a changed fixed step takes effect at the
    // next one.
    hook_ = engine_.addHook(FrameHook::Physics,
                            [this] { step(static_cast<float>(engine_.clock().fixedDeltaTime)); });
    // Components that woke before the world existed join now: bodies first, so colliders find them.
    for (Rigidbody2D* body : engine_.world().findAll<Rigidbody2D>(false))
        if (body->isActiveAndEnabled() && body->record_ == nullptr)
            impl_->enterBody(impl_->registerBody(*body));
    // The same two conditions as for bodies: inactive colliders stay out, and one that already has
    // a record is not registered a second time.
    for (Collider2D* collider : engine_.world().findAll<Collider2D>(false))
        if (collider->isActiveAndEnabled() && collider->record_ == nullptr)
            impl_->enterCollider(impl_->registerCollider(*collider));
}

PhysicsWorld::~PhysicsWorld() {
    // The hook goes first, so that the engine cannot call into a world that is being taken apart.
    // Detaching comes next, while the implementation still exists; it is freed only after this
    // body ends.
    engine_.removeHook(hook_);
    impl_->detachAll();
    if (currentPhysics == this) currentPhysics = nullptr;
}

PhysicsWorld* PhysicsWorld::current() {
    return currentPhysics;
}

// For callers that cannot go on without a world: throws where current() would return null.
PhysicsWorld& PhysicsWorld::require() {
    if (currentPhysics == nullptr) throw std::logic_error("no physics world is running");
    return *currentPhysics;
}

void PhysicsWorld::step(float seconds) {
    // A contact callback that calls step() would start a step inside the running one, so the call
    // is logged and dropped rather than nested.
    if (impl_->stepping || impl_->delivering) {
        log::error("Physics step refused: a step or its callbacks are running");
        return;
    }
    // The finite check is needed beside the comparison, because NaN <= 0 is false and would pass.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        log::error("Physics step of {} s refused (must be finite and above 0)", seconds);
        return;
    }
    impl_->step(seconds);
}

void PhysicsWorld::syncTransforms() {
    // Refused silently during a step, but allowed from contact callbacks, unlike step().
    if (impl_->stepping) return;
    impl_->syncTransforms();
}

int32_t PhysicsWorld::simulatedColliderCount() const {
    return static_cast<int32_t>(impl_->liveColliders.size());
}

int32_t PhysicsWorld::simulatedBodyCount() const {
    return static_cast<int32_t>(impl_->liveBodies.size());
}

// --- queries ----------------------------------------------------------------------------------------------

namespace {

// The refuse helpers return true when the input is bad and has been logged, so a query can leave
// at once with an empty result.
bool refusePoint(const char* query, Vec2 point) {
    if (finite2d(point)) return false;
    log::error("{}: point ({}, {}) refused (not finite)", query, point.x, point.y);
    return true;
}

bool refuseRadius(float radius) {
    if (std::isfinite(radius) && radius > 0.0f) return false;
    log::error("overlapCircle: radius {} refused (must be finite and above 0)", radius);
    return true;
}

// The angle only has to be finite: negative values and those above 360 pass.
bool refuseBox(Vec2 size, float angle) {
    if (finite2d(size) && size.x > 0.0f && size.y > 0.0f && std::isfinite(angle)) return false;
    log::error("overlapBox: size ({}, {}) at {} degrees refused (sides must be finite and above 0)", size.x,
               size.y, angle);
    return true;
}

// The half size is filled in too, as the square around the circle: radius 2 gives half sides of 2.
physics::Shape circleShape(Vec2 center, float radius) {
    physics::Shape shape;
    shape.kind = physics::ShapeKind::Circle;
    shape.center = center;
    shape.radius = radius;
    shape.half = {radius, radius};
    return shape;
}

// Takes full side lengths and stores halves: a size of (4, 2) becomes (2, 1).
physics::Shape boxShape(Vec2 center, Vec2 size, float angle) {
    physics::Shape shape;
    shape.kind = physics::ShapeKind::Box;
    shape.center = center;
    shape.rot = physics::Rot::degrees(angle);
    shape.half = size * 0.5f;
    return shape;
}

}  // namespace

int32_t PhysicsWorld::overlapPoint(Vec2 point, std::span<Collider2D*> results, QueryFilter filter) {
    if (refusePoint("overlapPoint", point)) return 0;
    // The search area has zero extents, a single point. The index only proposes candidates and the
    // exact containment test decides.
    collect(*impl_, layers_, filter, {point, {}},
            [&](const physics::Shape& s) { return physics::contains(s, point); });
    return copyInto(impl_->scratch, results);
}

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 point, QueryFilter filter) {
    if (refusePoint("overlapPoint", point)) return {};
    collect(*impl_, layers_, filter, {point, {}},
            [&](const physics::Shape& s) { return physics::contains(s, point); });
    return copyAll(impl_->scratch);
}

int32_t PhysicsWorld::overlapCircle(Vec2 center, float radius, std::span<Collider2D*> results,
                                    QueryFilter filter) {
    // The checks short-circuit, so a call with several bad arguments logs just the first.
    if (refusePoint("overlapCircle", center) || refuseRadius(radius)) return 0;
    const physics::Shape query = circleShape(center, radius);
    collect(*impl_, layers_, filter, physics::boundsOf(query),
            [&](const physics::Shape& s) { return physics::overlaps(s, query); });
    return copyInto(impl_->scratch, results);
}

std::vector<Collider2D*> PhysicsWorld::overlapCircleAll(Vec2 center, float radius, QueryFilter filter) {
    if (refusePoint("overlapCircle", center) || refuseRadius(radius)) return {};
    const physics::Shape query = circleShape(center, radius);
    collect(*impl_, layers_, filter, physics::boundsOf(query),
            [&](const physics::Shape& s) { return physics::overlaps(s, query); });
    return copyAll(impl_->scratch);
}

int32_t PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angleDegrees, std::span<Collider2D*> results,
                                 QueryFilter filter) {
    if (refusePoint("overlapBox", center) || refuseBox(size, angleDegrees)) return 0;
    const physics::Shape query = boxShape(center, size, angleDegrees);
    // The index is searched with an upright area, which cannot follow a turned box closely.
    // Colliders near its corners may be proposed, and the exact overlap test drops them.
    collect(*impl_, layers_, filter, physics::boundsOf(query),
            [&](const physics::Shape& s) { return physics::overlaps(s, query); });
    return copyInto(impl_->scratch, results);
}

std::vector<Collider2D*> PhysicsWorld::overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                                     QueryFilter filter) {
    if (refusePoint("overlapBox", center) || refuseBox(size, angleDegrees)) return {};
    const physics::Shape query = boxShape(center, size, angleDegrees);
    collect(*impl_, layers_, filter, physics::boundsOf(query),
            [&](const physics::Shape& s) { return physics::overlaps(s, query); });
    return copyAll(impl_->scratch);
}

namespace {

// The nearest exact hit among the colliders whose bounds meet the segment; ties go to the lower id.
struct RayCollector {
    // The layers and filter are held by reference, so a collector must not outlive the query call
    // that made it.
    const PhysicsLayers& layers;
    const QueryFilter& filter;
    Vec2 origin;
    Vec2 direction;
    float maxDistance;
    RaycastHit2D best;
    // Meaningful only once `best` has a collider; the null check in consider() comes first, so the
    // starting 0 never takes part in a tie.
    int32_t bestId = 0;

    void consider(const physics::SweepIndex::Entry& entry) {
        if (!acceptsKind(entry, filter) || !acceptsLayer(entry, filter, layers)) return;
        float distance = 0.0f;
        Vec2 normal;
        // The full reach is passed each time, not the best distance so far, so a collider at an
        // equal distance still gets to the tie rule.
        if (!physics::raycast(entry.world, origin, direction, maxDistance, distance, normal)) return;
        // With id 9 hit at distance 3 and then id 4 also at 3, id 4 replaces it. In the opposite
        // order id 4 stays, so the visiting order does not matter.
        const bool nearer = best.collider == nullptr || distance < best.distance ||
                            (distance == best.distance && entry.id < bestId);
        if (nearer) {
            // Holds because the direction has unit length: from (1, 0) along (1, 0), a distance of
            // 3 gives (4, 0).
            const Vec2 point = origin + direction * distance;
            best = {entry.owner, point, normal, distance, point};
            bestId = entry.id;
        }
    }
};

// The nearest touch of a swept circle among the colliders whose bounds meet the swept area.
struct CircleCastCollector {
    const PhysicsLayers& layers;
    const QueryFilter& filter;
    Vec2 origin;
    float radius;
    Vec2 direction;
    float maxDistance;
    RaycastHit2D best;
    int32_t bestId = 0;

    void consider(const physics::SweepIndex::Entry& entry) {
        if (!acceptsKind(entry, filter) || !acceptsLayer(entry, filter, layers)) return;
        physics::CircleCastTouch touch;
        if (!physics::circleCast(entry.world, origin, radius, direction, maxDistance, touch)) return;
        const bool nearer = best.collider == nullptr || touch.distance < best.distance ||
                            (touch.distance == best.distance && entry.id < bestId);
        if (nearer) {
            // The last value is the circle's centre on touching, not the touch point. A circle of
            // radius 1 sent right from (0, 0) at a wall face at x = 5 travels 4, so its centre
            // stops at (4, 0).
            best = {entry.owner, touch.point, touch.normal, touch.distance,
                    origin + direction * touch.distance};
            bestId = entry.id;
        }
    }
};

// A ray's direction of unit length, or none (with an error line) for a zero or non-finite2d one.
bool unitDirection(const char* query, Vec2 direction, Vec2& unit) {
    const float squared = direction.x * direction.x + direction.y * direction.y;
    // Written as a negated comparison so that NaN is refused too. A direction so small that its
    // square underflows to 0 counts as zero.
    if (!finite2d(direction) || !(squared > 0.0f)) {
        log::error("{}: direction ({}, {}) refused (must be finite and not zero)", query, direction.x,
                   direction.y);
        return false;
    }
    // For (3, 4) the square is 25 and the factor 1/5, giving (0.6, 0.8). `unit` is left untouched
    // when the direction is refused.
    unit = direction * (1.0f / std::sqrt(squared));
    return true;
}

// Infinity passes on purpose as "no limit", since both casts cap the distance afterwards. Zero
// passes as well.
bool refuseDistance(const char* query, float distance) {
    if (!std::isnan(distance) && distance >= 0.0f) return false;
    log::error("{}: distance {} refused (must be 0 or more)", query, distance);
    return true;
}

}  // namespace

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    if (refusePoint("raycast", origin)) return {};
    Vec2 unit;
    if (!unitDirection("raycast", direction, unit) || refuseDistance("raycast", distance)) return {};
    // Far beyond any battle map, and finite2d for the tree walk.
    const float reach = std::min(distance, 1.0e5f);
    // Keeps the search area from shrinking to a point at distance 0. The collector still gets
    // `reach`, so the extra length can add candidates but never hits beyond the asked distance.
    const float length = std::max(reach, 1e-6f);
    RayCollector collector{layers_, filter, origin, unit, reach, {}, 0};
    const Vec2 end = origin + unit * length;
    // The corners are sorted because a ray may run towards lower coordinates: from (5, 0) along
    // (-1, 0) with reach 3 it ends at (2, 0), and the area spans x from 2 to 5.
    impl_->sweepIndex().query({std::min(origin.x, end.x), std::min(origin.y, end.y)},
                              {std::max(origin.x, end.x), std::max(origin.y, end.y)},
                              [&](const physics::SweepIndex::Entry& entry) { collector.consider(entry); });
    // Still the default value when nothing was hit, so the result tests as false.
    return collector.best;
}

RaycastHit2D PhysicsWorld::circleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                      QueryFilter filter) {
    if (refusePoint("circleCast", origin)) return {};
    if (!std::isfinite(radius) || radius <= 0.0f) {
        log::error("circleCast: radius {} refused (must be finite and above 0)", radius);
        return {};
    }
    Vec2 unit;
    if (!unitDirection("circleCast", direction, unit) || refuseDistance("circleCast", distance)) return {};
    // An infinite distance becomes 100000 here. Uncapped, a direction of (1, 0) would give 0 times
    // infinity, a NaN, in the end point.
    const float reach = std::min(distance, 1.0e5f);
    CircleCastCollector collector{layers_, filter, origin, radius, unit, reach, {}, 0};
    const Vec2 end = origin + unit * reach;
    // Widened by the radius on all sides, since the circle reaches past the path of its centre:
    // radius 1 from (0, 0) to (10, 0) searches (-1, -1) to (11, 1). This also gives the area a
    // size at distance 0, so no minimum length is needed.
    impl_->sweepIndex().query({std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius},
                              {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius},
                              [&](const physics::SweepIndex::Entry& entry) { collector.consider(entry); });
    return collector.best;
}

}  // namespace engine
