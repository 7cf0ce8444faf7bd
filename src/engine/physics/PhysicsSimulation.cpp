// Bodies and colliders in Box2D: records, joining and leaving the simulation, shapes and fixtures, and the
// step with its transform sync both ways.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics {
namespace {

// The sleep timer of a b2Body has no accessor; a body moved outside Box2D's step keeps it as Box2D would, so
// that the calls that reset it (waking, a new velocity) go on working. Explicit instantiation may name a
// private member: the friend defined there hands out the pointer to it.
struct Box2DAccess {};
// Each instantiation defines sleepTimeOf() with one member pointer fixed in it. The Box2DAccess
// parameter carries no data.
template <float b2Body::*Member>
struct SleepTimeMember {
    friend float b2Body::*sleepTimeOf(Box2DAccess) { return Member; }
};
template struct SleepTimeMember<&b2Body::m_sleepTime>;
// The friend defined inside the template is not found by a plain call, so it is declared again
// here for moveOwnBodies().
float b2Body::*sleepTimeOf(Box2DAccess);

// Transforms and seenRotation are in degrees, b2Body and writtenAngle in radians; 90 degrees
// becomes about 1.5708.
constexpr float kDegreesToRadians = static_cast<float>(std::numbers::pi / 180.0);
constexpr float kRadiansToDegrees = static_cast<float>(180.0 / std::numbers::pi);

template <class T>
void listAdd(std::vector<T*>& list, T& item) {
    item.live = list.size();
    list.push_back(&item);
}

// The last item moves into the gap, so removal needs no search but changes the order. Removing A
// from [A, B, C] leaves [C, B], and C.live becomes 0.
template <class T>
void listRemove(std::vector<T*>& list, T& item) {
    if (item.live == kNotListed) return;
    T* last = list.back();
    list[item.live] = last;
    last->live = item.live;
    list.pop_back();
    // Set last, because when the item is itself the last one, the write to last->live above goes
    // to this same field.
    item.live = kNotListed;
}

// Folds any layer number into an index of the 32 counters: 5 stays 5 and -1 becomes 31.
size_t slotOf(int32_t layer) {
    return static_cast<size_t>(layer) & 31u;
}

// z is not tested, since only x and y are simulated and writeBack() keeps the transform's z.
bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2BodyType toBox2D(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

Pose poseOf(const b2Body& body) {
    const b2Transform& xf = body.GetTransform();
    return {{xf.p.x, xf.p.y}, {xf.q.c, xf.q.s}};
}

// Rotational inertia about the body origin, the mass spread over the solid shapes by area.
float inertiaOf(const BodyRecord& record, float mass) {
    // Idle colliders are solid too, so putting a fixture away does not change the inertia;
    // triggers and degenerate shapes do not count.
    float area = 0.0f;
    for (const ColliderRecord* c : record.colliders)
        if (c->solid) {
            const Shape& s = c->local;
            area += s.kind == ShapeKind::Circle ? std::numbers::pi_v<float> * s.radius * s.radius
                                                : 4.0f * s.half.x * s.half.y;
        }
    // Without solid area the result depends on the mass alone: mass 2 gives 0.25. The negated test
    // also catches a NaN area.
    if (!(area > 0.0f)) return mass * 0.125f;
    float inertia = 0.0f;
    for (const ColliderRecord* c : record.colliders) {
        if (!c->solid) continue;
        const Shape& s = c->local;
        const float shapeArea = s.kind == ShapeKind::Circle ? std::numbers::pi_v<float> * s.radius * s.radius
                                                            : 4.0f * s.half.x * s.half.y;
        // Each shape gets mass by its share of the area, then adds the squared distance of its
        // centre to its own inertia. One circle of radius 1 at (3, 0) with mass 2 gives 2 * (0.5 +
        // 9) = 19.
        const float m = mass * shapeArea / area;
        const float own = s.kind == ShapeKind::Circle ? 0.5f * s.radius * s.radius
                                                      : (s.half.x * s.half.x + s.half.y * s.half.y) / 3.0f;
        inertia += m * (own + s.center.x * s.center.x + s.center.y * s.center.y);
    }
    return std::max(inertia, 1e-6f);
}

}  // namespace

Impl::Impl(PhysicsLayers& layerTable) : layers(layerTable), world(b2Vec2(0.0f, PhysicsWorld::kGravityY)) {
    // Box2D now asks ShouldCollide() about each pair of fixtures. Noting the layer version next
    // keeps the first sync from refiltering without a change.
    world.SetContactFilter(this);
    layersSeen = layers.version();
}

// The components are detached while the bodies still exist, as detachAll() reads the last
// velocities from them.
Impl::~Impl() {
    detachAll();
}

// --- records ----------------------------------------------------------------------------------------------

ColliderRecord& Impl::registerCollider(Collider2D& collider) {
    // The record lives on the heap, so its address survives when the vector grows or swaps
    // entries; the collider, the body's list and the fixture's user data all hold that address.
    auto owned = std::make_unique<ColliderRecord>();
    ColliderRecord& record = *owned;
    record.owner = &collider;
    record.object = &collider.gameObject();
    record.id = nextId++;
    record.store = colliders.size();
    colliders.push_back(std::move(owned));
    collider.record_ = &record;
    collider.colliderId_ = record.id;
    return record;
}

// Leaving comes first, because it needs the links and the fixture. Then the last entry is swapped
// into the freed place and gets that index as its store.
void Impl::unregisterCollider(ColliderRecord& record) {
    leaveCollider(record);
    record.owner->record_ = nullptr;
    const size_t index = record.store;
    std::swap(colliders[index], colliders.back());
    colliders[index]->store = index;
    // Events of the running delivery still look at it.
    if (delivering) retired.push_back(std::move(colliders.back()));
    colliders.pop_back();
}

BodyRecord& Impl::registerBody(Rigidbody2D& body) {
    auto owned = std::make_unique<BodyRecord>();
    BodyRecord& record = *owned;
    record.owner = &body;
    record.object = &body.gameObject();
    record.store = bodies.size();
    bodies.push_back(std::move(owned));
    body.record_ = &record;

    const Transform& t = body.transform();
    const Vec3 p = t.position();
    const float r = t.rotationZ();
    b2BodyDef def;
    def.type = toBox2D(body.type_);
    // The body starts disabled; chooseMotion() switches it on once enterBody() has set inSim.
    def.enabled = false;
    // A pose that is not finite is not handed to Box2D: the body then starts at the definition's
    // default, the origin with angle 0.
    if (finite(p) && std::isfinite(r)) {
        def.position.Set(p.x, p.y);
        def.angle = r * kDegreesToRadians;
        record.seenPosition = p.xy();
        record.seenRotation = r;
    }
    def.linearVelocity.Set(body.velocity_.x, body.velocity_.y);
    def.angularVelocity = body.angularVelocity_ * kDegreesToRadians;
    record.body = world.CreateBody(&def);
    // Read back from Box2D rather than copied from the transform, so writeBack() sees equal values
    // until the body really moves.
    record.writtenPosition = record.body->GetPosition();
    record.writtenAngle = record.body->GetAngle();
    applyBodySettings(record);
    return record;
}

// The colliders leave while their b2Body still exists. The velocities are saved in the owner
// before DestroyBody(), so a later registerBody() starts with them.
void Impl::unregisterBody(BodyRecord& record) {
    leaveBody(record);
    Rigidbody2D& owner = *record.owner;
    owner.velocity_ = {record.body->GetLinearVelocity().x, record.body->GetLinearVelocity().y};
    owner.angularVelocity_ = record.body->GetAngularVelocity() * kRadiansToDegrees;
    world.DestroyBody(record.body);
    owner.record_ = nullptr;
    const size_t index = record.store;
    std::swap(bodies[index], bodies.back());
    bodies[index]->store = index;
    bodies.pop_back();
}

// Components outliving the world keep their settings and stop being simulated.
void Impl::detachAll() {
    for (auto& record : colliders)
        record->owner->record_ = nullptr;
    for (auto& record : bodies) {
        Rigidbody2D& owner = *record->owner;
        owner.velocity_ = {record->body->GetLinearVelocity().x, record->body->GetLinearVelocity().y};
        owner.angularVelocity_ = record->body->GetAngularVelocity() * kRadiansToDegrees;
        owner.record_ = nullptr;
    }
    colliders.clear();
    bodies.clear();
    liveColliders.clear();
    liveBodies.clear();
    pairSlots.clear();
    pairGone.clear();
    freeSlots.clear();
    pairOrder.clear();
    queue.clear();
    for (ColliderRecord* record : voidedRecords)
        record->voidFrom = kNotListed;
    voidedRecords.clear();
    solidsOnLayer.fill(0);
    idleOnLayer.fill(0);
    idleSolids = 0;
    indexStale = true;
    ++resets;
}

// --- membership -------------------------------------------------------------------------------------------

void Impl::enterCollider(ColliderRecord& record) {
    Collider2D& collider = *record.owner;
    // Joining twice would list the record twice, so a second call does nothing.
    if (record.inSim || !collider.isActiveAndEnabled()) return;
    BodyRecord* body = nullptr;
    if (Rigidbody2D* rigidbody = collider.gameObject().getComponentInParent<Rigidbody2D>(true)) {
        // registerBody() only makes the record. If the body is not in the simulation, the collider
        // stays out too and enterBody() brings it in later.
        if (rigidbody->record_ == nullptr) registerBody(*rigidbody);
        body = rigidbody->record_;
        if (!body->inSim) return;  // joins when its body does
    }
    // framePose() and localShape() read record.body, so it is set before them and taken back if
    // the pose is unusable.
    record.body = body;
    record.stampSeen = 0;
    Pose frame;
    if (!framePose(record, frame)) {
        record.body = nullptr;
        return;
    }
    record.frame = frame;
    record.inSim = true;
    record.dirty = false;
    listAdd(liveColliders, record);
    if (body != nullptr) body->colliders.push_back(&record);
    record.scaleSeen = collider.transform().lossyScale().xy();
    // buildFixture() counts the collider under layerSeen and reads local, so both must be set
    // before it.
    record.layerSeen = collider.gameObject().layer();
    record.local = localShape(record);
    record.world = record.local.placed(record.frame);
    if (!collider.isTrigger()) buildFixture(record);
    indexStale = true;
    sweep.join(record);
    if (body != nullptr) applyMass(*body);
}

void Impl::leaveCollider(ColliderRecord& record) {
    if (!record.inSim) return;
    record.inSim = false;
    record.stampSeen = 0;
    listRemove(liveColliders, record);
    // What was queued for it and not yet delivered is void, except exits already decided.
    if (delivering) {
        if (record.voidFrom == kNotListed) voidedRecords.push_back(&record);
        // The smallest mark wins: with cursor at 5 the mark becomes 4, and a later leave cannot
        // raise it. At cursor 0 it is 0 rather than one below.
        record.voidFrom = std::min(record.voidFrom, cursor > 0 ? cursor - 1 : 0);
    }
    exits.clear();
    for (const uint32_t slot : record.links) {
        Pair& pair = pairSlots[slot];
        // A pair announced to neither side ends without an event; otherwise toA and toB limit the
        // exit to the sides already announced.
        if (pair.announcedA || pair.announcedB) {
            Event exit;
            exit.key = pair.key;
            exit.kind = pair.touchTrigger ? EventKind::TriggerExit : EventKind::CollisionExit;
            exit.recordA = pair.a;
            exit.recordB = pair.b;
            exit.a = pair.ownerA;
            exit.b = pair.ownerB;
            exit.toA = pair.announcedA;
            exit.toB = pair.announcedB;
            exits.push_back(exit);
        }
        // Only the other collider's links change here. The list being walked is cleared after the
        // loop, because taking entries out now would disturb the iteration.
        if (pair.a == &record)
            unlink(*pair.b, pair.atB);
        else
            unlink(*pair.a, pair.atA);
        pairGone[slot] = 1;
    }
    record.links.clear();
    // The fixture goes while record.body is still set, because releaseFixture() uses it to choose
    // the body's motion again.
    dropFixture(record);
    indexStale = true;
    sweep.leave(record);
    if (BodyRecord* body = record.body) {
        std::erase(body->colliders, &record);
        record.body = nullptr;
        applyMass(*body);
    }
    // Sorting by pair key makes the order of the exits independent of the order of the links. The
    // buffer is shared by all calls, so its content moves to the queue and it is cleared before
    // flush().
    std::sort(exits.begin(), exits.end(), [](const Event& x, const Event& y) { return x.key < y.key; });
    queue.insert(queue.end(), exits.begin(), exits.end());
    exits.clear();
    flush();
}

// A full leave and enter, for a collider whose body has changed. holdDelivery is raised during the
// flush() inside leaveCollider() and lowered before the last one, when both halves are done.
void Impl::reattachCollider(ColliderRecord& record) {
    ++holdDelivery;
    leaveCollider(record);
    enterCollider(record);
    --holdDelivery;
    flush();
}

void Impl::enterBody(BodyRecord& record) {
    Rigidbody2D& owner = *record.owner;
    if (record.inSim || !owner.isActiveAndEnabled() || !owner.simulated_) return;
    const Transform& t = owner.transform();
    const Vec3 p = t.position();
    const float r = t.rotationZ();
    // The b2Body takes the transform's pose before any collider enters, as their frames are read
    // from it. A pose that is not finite leaves the body where it was.
    if (finite(p) && std::isfinite(r)) {
        record.body->SetTransform(b2Vec2(p.x, p.y), r * kDegreesToRadians);
        record.seenPosition = p.xy();
        record.seenRotation = r;
        record.stampSeen = 0;
        record.writtenPosition = record.body->GetPosition();
        record.writtenAngle = record.body->GetAngle();
    }
    // Set before chooseMotion(), which would otherwise disable the body, and before
    // enterCollider(), which would turn its colliders away.
    record.inSim = true;
    chooseMotion(record);
    listAdd(liveBodies, record);
    ++holdDelivery;
    for (Collider2D* collider : owner.gameObject().getComponentsInChildren<Collider2D>(false)) {
        if (!collider->isActiveAndEnabled()) continue;
        // A collider without a record gets one here. One already in the simulation is reattached
        // if it had no body or another one, as when a Rigidbody2D is added above a collider that
        // stood alone.
        ColliderRecord* c = collider->record_ != nullptr ? collider->record_ : &registerCollider(*collider);
        if (!c->inSim)
            enterCollider(*c);
        else if (c->body == nullptr ||
                 c->body->owner != collider->gameObject().getComponentInParent<Rigidbody2D>(true))
            reattachCollider(*c);
    }
    --holdDelivery;
    flush();
}

void Impl::leaveBody(BodyRecord& record) {
    if (!record.inSim) return;
    // Cleared first, so that releaseFixture() does not choose the motion again for each fixture;
    // the one chooseMotion() below then disables the body.
    record.inSim = false;
    listRemove(liveBodies, record);
    ++holdDelivery;
    // A copy (each leave takes itself out of the list), in a buffer kept for the next body.
    std::vector<ColliderRecord*> attached;
    // The member is left empty while its buffer is in use, so a nested call could not overwrite
    // this list.
    attached.swap(leavingColliders);
    attached.assign(record.colliders.begin(), record.colliders.end());
    for (ColliderRecord* c : attached)
        leaveCollider(*c);
    attached.clear();
    leavingColliders.swap(attached);
    chooseMotion(record);
    --holdDelivery;
    flush();
}

// Rebuilds shape and fixture in place and, unlike reattachCollider(), leaves the links alone and
// queues no exits. dropFixture() takes back the old counts before buildFixture() adds new ones,
// which also covers a flipped trigger flag.
void Impl::colliderChanged(ColliderRecord& record) {
    if (!record.inSim) return;
    const bool solid = !record.owner->isTrigger();
    record.stampSeen = 0;
    record.local = localShape(record);
    dropFixture(record);
    if (solid) buildFixture(record);
    if (record.body != nullptr) applyMass(*record.body);
    placeShape(record);
    // Its trigger flag may have changed: the index takes its entry anew.
    sweep.leave(record);
    sweep.join(record);
}

void Impl::surfaceChanged(ColliderRecord& record) {
    b2Fixture* fixture = record.fixture;
    if (fixture == nullptr) return;  // an idle or later fixture is made with them
    fixture->SetFriction(record.owner->friction());
    fixture->SetRestitution(record.owner->bounciness());
    // Box2D mixes a contact's values when the contact starts.
    for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge != nullptr; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        // The list belongs to the body, which may carry fixtures of several colliders, so contacts
        // of the others are passed over.
        if (contact.GetFixtureA() != fixture && contact.GetFixtureB() != fixture) continue;
        contact.ResetFriction();
        contact.ResetRestitution();
    }
}

void Impl::applyBodySettings(BodyRecord& record) {
    const Rigidbody2D& owner = *record.owner;
    b2Body& body = *record.body;
    // A change of type or of fixed rotation makes Box2D work out the mass from the fixtures, whose
    // density is 0. applyMass() therefore comes after both setters.
    body.SetType(toBox2D(owner.type_));
    body.SetFixedRotation(hasFlag(owner.constraints_, BodyConstraints::FreezeRotation));
    // Gravity acts on y only, so a body frozen in y ignores it rather than drifting and being put back.
    const bool frozenY = hasFlag(owner.constraints_, BodyConstraints::FreezePositionY);
    body.SetGravityScale(frozenY ? 0.0f : owner.gravityScale_);
    record.held = body.GetPosition();
    applyMass(record);
    chooseMotion(record);
}

// A kinematic body without a solid collider meets nothing in Box2D, yet each one would be an island of its
// own in every step: such bodies are kept out of Box2D's step and moved by moveOwnBodies instead.
void Impl::chooseMotion(BodyRecord& record) {
    b2Body& body = *record.body;
    // Such a body is disabled in Box2D but keeps its pose, velocity and awake flag in the b2Body,
    // where moveOwnBodies() reads them. The first fixture to arrive or the last to go changes the
    // answer, so createFixture() and releaseFixture() call this again.
    record.ownMotion = record.inSim && body.GetType() == b2_kinematicBody && body.GetFixtureList() == nullptr;
    body.SetEnabled(record.inSim && !record.ownMotion);
}

// The centre of mass stays at the origin wherever the shapes lie, which is why inertiaOf()
// measures about that point. A change in the solid shapes needs a new call.
void Impl::applyMass(BodyRecord& record) {
    if (record.body->GetType() != b2_dynamicBody) return;
    b2MassData data;
    data.mass = record.owner->mass_;
    data.center.SetZero();
    data.I = inertiaOf(record, data.mass);
    record.body->SetMassData(&data);
}

// --- shapes -----------------------------------------------------------------------------------------------

bool Impl::framePose(ColliderRecord& record, Pose& pose) {
    // A collider with a body shares the body's frame; one without is its own frame, read from its
    // transform.
    if (record.body != nullptr) {
        pose = poseOf(*record.body->body);
        return true;
    }
    const Transform& t = record.owner->transform();
    const Vec3 p = t.position();
    const float r = t.rotationZ();
    if (!finite(p) || !std::isfinite(r)) {
        if (!record.badPoseLogged)
            log::error("Collider on '{}' is not simulated: its position or rotation is not finite",
                       record.owner->name());
        record.badPoseLogged = true;
        return false;
    }
    // Noted only for a usable pose, so syncTransforms() compares with the last one accepted.
    record.framePositionSeen = p.xy();
    record.frameRotationSeen = r;
    pose = {p.xy(), Rot::degrees(r)};
    return true;
}

// The collider's shape in its frame. A collider below its body's object is placed through both transforms.
Shape Impl::localShape(const ColliderRecord& record) const {
    const Collider2D& collider = *record.owner;
    const Transform& t = collider.transform();
    Shape shape;
    collider.describe(shape, t.lossyScale().xy());
    if (record.body == nullptr || &record.body->owner->gameObject() == &collider.gameObject()) return shape;
    const Transform& bodyTransform = record.body->owner->transform();
    const float own = t.rotationZ();
    const float frame = bodyTransform.rotationZ();
    // The centre goes to world space and then into the body's frame. With the body at (10, 0)
    // turned 90 degrees, a child at (10, 2) turned the same and a centre of (1, 0), the world
    // centre is (10, 3) and the result (3, 0) with no rotation left.
    const Vec2 worldCenter = t.position().xy() + Rot::degrees(own).apply(shape.center);
    shape.center = Rot::degrees(frame).applyInverse(worldCenter - bodyTransform.position().xy());
    shape.rot = Rot::degrees(own - frame);
    return shape;
}

void Impl::placeShape(ColliderRecord& record) {
    record.world = record.local.placed(record.frame);
    record.dirty = false;
    indexStale = true;
}

// A solid collider on a layer that meets no other solid one cannot touch anything in Box2D, yet its fixture
// would cost a broad-phase update in every step: it waits without one (idle) until a solid collider it could
// meet joins (then the waiting ones get theirs first, in the order they joined) or a layer or the collision
// matrix changes (at the next sync, which also puts away fixtures left with nothing to meet).
void Impl::buildFixture(ColliderRecord& record) {
    // A degenerate shape is not marked solid: it gets no fixture, no place in the layer counts and
    // no share of the mass.
    if (record.local.degenerate) return;
    record.solid = true;
    // Counted before wakeIdle() and canTouch(), which read the counts. If layers 3 and 5 meet only
    // each other, a first collider on 3 goes idle; one joining on 5 raises that count to 1, which
    // wakes the first, and canTouch(5) then finds it.
    ++solidsOnLayer[slotOf(record.layerSeen)];
    wakeIdle();
    if (!canTouch(record.layerSeen)) {
        record.idle = true;
        ++idleSolids;
        ++idleOnLayer[slotOf(record.layerSeen)];
        return;
    }
    createFixture(record);
}

// The asking collider must be counted already. On a layer that meets itself, one collider gives -1
// + 1 = 0 and two give -1 + 2 = 1. Only layers are compared, so colliders of the same body count
// as well.
bool Impl::canTouch(int32_t layer) const {
    int32_t others = layers.layersCollide(layer, layer) ? -1 : 0;  // the asking collider itself
    for (int32_t other = 0; other < 32; ++other) {
        const int32_t count = solidsOnLayer[static_cast<size_t>(other)];
        if (count > 0 && layers.layersCollide(layer, other)) others += count;
    }
    return others > 0;
}

// At a sync after a solid collider left or a layer or the matrix changed: fixtures that can touch nothing any
// more are put away, and idle colliders that can touch something get theirs.
void Impl::settleIdle() {
    std::array<bool, 32> touchable{};
    // The loop below leaves solidsOnLayer alone, so one answer per layer holds throughout.
    for (int32_t layer = 0; layer < 32; ++layer)
        touchable[static_cast<size_t>(layer)] =
            solidsOnLayer[static_cast<size_t>(layer)] > 0 && canTouch(layer);
    for (ColliderRecord* record : liveColliders) {
        // Skips records that are right already: idle with nothing to meet, or not idle with
        // something to meet.
        if (!record->solid || record->idle == !touchable[slotOf(record->layerSeen)]) continue;
        if (record->idle) {
            record->idle = false;
            --idleSolids;
            --idleOnLayer[slotOf(record->layerSeen)];
            createFixture(*record);
            continue;
        }
        // Not dropFixture(): the collider stays solid and counted on its layer, so a later arrival
        // can still find and wake it.
        releaseFixture(*record);
        record->idle = true;
        ++idleSolids;
        ++idleOnLayer[slotOf(record->layerSeen)];
        if (record->body != nullptr) applyMass(*record->body);  // Box2D reset it with the fixture gone
    }
}

void Impl::wakeIdle() {
    if (idleSolids == 0) return;
    std::array<bool, 32> touchable{};
    bool any = false;
    for (int32_t layer = 0; layer < 32; ++layer) {
        // An idle collider is also in solidsOnLayer, as canTouch() expects of the layer it is
        // asked about.
        const bool wake = idleOnLayer[static_cast<size_t>(layer)] > 0 && canTouch(layer);
        touchable[static_cast<size_t>(layer)] = wake;
        any = any || wake;
    }
    if (!any) return;
    for (ColliderRecord* record : liveColliders) {
        if (!record->idle || !touchable[slotOf(record->layerSeen)]) continue;
        record->idle = false;
        --idleSolids;
        --idleOnLayer[slotOf(record->layerSeen)];
        createFixture(*record);
    }
}

void Impl::createFixture(ColliderRecord& record) {
    const Shape& s = record.local;
    b2Body* target = nullptr;
    if (record.body != nullptr) {
        target = record.body->body;
    } else {
        // A collider without a Rigidbody2D gets a static body of its own at its frame.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(record.frame.p.x, record.frame.p.y);
        def.angle = std::atan2(record.frame.q.s, record.frame.q.c);
        record.ownBody = world.CreateBody(&def);
        target = record.ownBody;
    }
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (s.kind == ShapeKind::Circle) {
        circle.m_p.Set(s.center.x, s.center.y);
        circle.m_radius = s.radius;
        def.shape = &circle;
    } else {
        box.SetAsBox(s.half.x, s.half.y, b2Vec2(s.center.x, s.center.y), std::atan2(s.rot.s, s.rot.c));
        def.shape = &box;
    }
    // With density 0 the fixture adds no mass; applyMass() sets it from the owner.
    def.density = 0.0f;
    def.friction = record.owner->friction();
    def.restitution = record.owner->bounciness();
    // ShouldCollide() turns this back into the record, so the record must outlive its fixture.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
    record.fixture = target->CreateFixture(&def);
    if (record.body != nullptr && record.body->inSim) chooseMotion(*record.body);
}

// Removes only the Box2D objects; solid, idle and the layer counts are left to the caller. The
// fixture goes before ownBody, since destroying the body would destroy it too and leave the
// pointer dangling.
void Impl::releaseFixture(ColliderRecord& record) {
    if (record.fixture != nullptr) {
        record.fixture->GetBody()->DestroyFixture(record.fixture);
        record.fixture = nullptr;
        if (record.body != nullptr && record.body->inSim) chooseMotion(*record.body);
    }
    if (record.ownBody != nullptr) {
        world.DestroyBody(record.ownBody);
        record.ownBody = nullptr;
    }
}

// The counts go down under layerSeen, where they went up, so layerSeen may change only together
// with them, as in syncTransforms().
void Impl::dropFixture(ColliderRecord& record) {
    releaseFixture(record);
    if (record.solid) idleCheck = true;  // what could meet it may have nothing left to meet
    if (record.idle) {
        record.idle = false;
        --idleSolids;
        --idleOnLayer[slotOf(record.layerSeen)];
    }
    if (record.solid) {
        record.solid = false;
        --solidsOnLayer[slotOf(record.layerSeen)];
    }
}

// If only one of the two has a body, the pointers differ and the answer is false. Two without a
// body belong together when they sit on the same object.
bool Impl::sameBody(const ColliderRecord& a, const ColliderRecord& b) const {
    if (a.body != nullptr || b.body != nullptr) return a.body == b.body;
    return &a.owner->gameObject() == &b.owner->gameObject();
}

bool Impl::passes(const ColliderRecord& a, const ColliderRecord& b) const {
    return !sameBody(a, b) &&
           layers.layersCollide(a.owner->gameObject().layer(), b.owner->gameObject().layer());
}

// Box2D asks this for new contacts and again after Refilter(). It replaces the default filter, so
// the fixtures' own filter bits have no effect.
bool Impl::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const auto* a = reinterpret_cast<const ColliderRecord*>(fixtureA->GetUserData().pointer);
    const auto* b = reinterpret_cast<const ColliderRecord*>(fixtureB->GetUserData().pointer);
    return passes(*a, *b);
}

// --- stepping ---------------------------------------------------------------------------------------------

void Impl::syncTransforms() {
    for (BodyRecord* record : liveBodies) {
        const Transform& t = record->owner->transform();
        const uint64_t stamp = t.changeStamp();
        if (stamp == record->stampSeen) continue;  // the pose seen
        const Vec3 p = t.position();
        const float r = t.rotationZ();
        // A new stamp with unchanged values, as after stampSeen was reset to 0, only updates the
        // stamp; the body is not placed again and its colliders are not marked.
        if (p.x == record->seenPosition.x && p.y == record->seenPosition.y && r == record->seenRotation) {
            record->stampSeen = stamp;
            continue;
        }
        // stampSeen keeps its old value, so the pose is tested again at the next sync, while the
        // flag prevents a log line each time.
        if (!finite(p) || !std::isfinite(r)) {
            if (!record->badPoseLogged)
                log::error(
                    "Rigidbody2D on '{}' keeps its pose: the transform's position or rotation is not finite",
                    record->owner->name());
            record->badPoseLogged = true;
            continue;
        }
        record->body->SetTransform(b2Vec2(p.x, p.y), r * kDegreesToRadians);
        record->seenPosition = p.xy();
        record->seenRotation = r;
        record->stampSeen = stamp;
        // Noting this pose as written keeps writeBack() from copying it back to the transform it
        // came from.
        record->writtenPosition = record->body->GetPosition();
        record->writtenAngle = record->body->GetAngle();
        for (ColliderRecord* c : record->colliders)
            c->dirty = true;
    }
    const bool refilterAll = layersSeen != layers.version();
    layersSeen = layers.version();
    if (refilterAll) idleCheck = true;
    for (ColliderRecord* record : liveColliders) {
        const Collider2D& collider = *record->owner;
        const Transform& t = collider.transform();
        const bool child =
            record->body != nullptr && &record->body->owner->gameObject() != &collider.gameObject();
        // The scale, the shape (through both transforms for a child) and the frame pose are what they were
        // made from at the last sync while no transform they read changed.
        uint64_t stamp = t.changeStamp();
        // Taking the larger stamp shows a change of either transform only if a new stamp is above
        // all earlier ones.
        if (child) stamp = std::max(stamp, record->body->owner->transform().changeStamp());
        const bool moved = stamp != record->stampSeen;
        record->stampSeen = stamp;
        const Vec2 scale = moved ? t.lossyScale().xy() : record->scaleSeen;
        // A child's shape in the body's frame changes when either transform moves, so it is worked
        // out after any change; other colliders need that only for a new scale. An equal result
        // keeps the fixture.
        if (moved && (child || scale != record->scaleSeen)) {
            record->scaleSeen = scale;
            const Shape shape = localShape(*record);
            if (!(shape == record->local)) {
                record->local = shape;
                dropFixture(*record);
                if (!collider.isTrigger()) buildFixture(*record);
                if (record->body != nullptr) applyMass(*record->body);
                record->dirty = true;
            }
        }
        if (record->body == nullptr) {
            if (moved) {
                const Vec3 p = t.position();
                const float r = t.rotationZ();
                if (p.x != record->framePositionSeen.x || p.y != record->framePositionSeen.y ||
                    r != record->frameRotationSeen) {
                    Pose frame;
                    // A pose that is not finite leaves the last good frame in place. An idle or
                    // trigger collider has no ownBody, so only its frame is updated.
                    if (framePose(*record, frame)) {
                        record->frame = frame;
                        if (record->ownBody != nullptr)
                            record->ownBody->SetTransform(b2Vec2(frame.p.x, frame.p.y),
                                                          r * kDegreesToRadians);
                        record->dirty = true;
                    }
                }
            }
        } else if (record->dirty) {
            record->frame = poseOf(*record->body->body);
        }
        const int32_t layer = collider.gameObject().layer();
        // The counts move before layerSeen does, so a later dropFixture() subtracts from the right
        // entry. Going from 3 to 5, layer 3 loses one and layer 5 gains one.
        if (layer != record->layerSeen) {
            indexStale = true;
            if (record->solid) {
                --solidsOnLayer[slotOf(record->layerSeen)];
                ++solidsOnLayer[slotOf(layer)];
                idleCheck = true;
            }
            if (record->idle) {
                --idleOnLayer[slotOf(record->layerSeen)];
                ++idleOnLayer[slotOf(layer)];
            }
        }
        if ((refilterAll || layer != record->layerSeen) && record->fixture != nullptr)
            record->fixture->Refilter();
        record->layerSeen = layer;
    }
    // Waits until the loop has brought all counts up to date. settleIdle() does not call
    // dropFixture(), so the flag stays down.
    if (idleCheck) {
        idleCheck = false;
        settleIdle();
    }
    updateShapes();
}

void Impl::writeBack() {
    for (BodyRecord* record : liveBodies) {
        b2Body& body = *record->body;
        if (body.GetType() == b2_staticBody) continue;
        b2Vec2 p = body.GetPosition();
        float angle = body.GetAngle();
        const BodyConstraints constraints = record->owner->constraints_;
        const bool freezeX = hasFlag(constraints, BodyConstraints::FreezePositionX);
        const bool freezeY = hasFlag(constraints, BodyConstraints::FreezePositionY);
        // The solver may have pushed a frozen axis, so it returns to held and loses its velocity.
        // With x frozen and held at 4, a result of (4.2, 1) becomes (4, 1).
        if (freezeX || freezeY) {
            const b2Vec2 held = record->held;
            if ((freezeX && p.x != held.x) || (freezeY && p.y != held.y)) {
                if (freezeX) p.x = held.x;
                if (freezeY) p.y = held.y;
                body.SetTransform(p, angle);
            }
            b2Vec2 v = body.GetLinearVelocity();
            if ((freezeX && v.x != 0.0f) || (freezeY && v.y != 0.0f)) {
                if (freezeX) v.x = 0.0f;
                if (freezeY) v.y = 0.0f;
                body.SetLinearVelocity(v);
            }
        }
        // A body that did not move leaves its transform untouched and its colliders unmarked, so
        // resting bodies cost little.
        if (p == record->writtenPosition && angle == record->writtenAngle) continue;
        Transform& t = record->owner->transform();
        const Vec3 was = t.position();
        t.setPosition({p.x, p.y, was.z});
        // Written only when the angle changed, so an unchanged rotation is not rounded through
        // radians and back.
        if (angle != record->writtenAngle) t.setRotationZ(angle * kRadiansToDegrees);
        const Vec3 now = t.position();
        // Read back from the transform, whose value may differ from p by rounding. Noting p
        // instead could make syncTransforms() take the difference for an outside move and place
        // the body again.
        record->seenPosition = now.xy();
        record->seenRotation = t.rotationZ();
        record->stampSeen = finite(now) && std::isfinite(record->seenRotation) ? t.changeStamp() : 0;
        record->writtenPosition = p;
        record->writtenAngle = angle;
        for (ColliderRecord* c : record->colliders)
            c->dirty = true;
    }
}

// writeBack() and syncTransforms() mark colliders dirty; here each marked one reads its body's
// frame anew and its world shape follows.
void Impl::updateShapes() {
    for (ColliderRecord* record : liveColliders) {
        if (!record->dirty) continue;
        if (record->body != nullptr) record->frame = poseOf(*record->body->body);
        placeShape(*record);
    }
}

// The order matters: transforms go into Box2D before the step, bodies moved by either path are
// written back after it, and writeBack() marks the shapes that updateShapes() then places.
// findContacts() comes after that, and flush() last.
void Impl::step(float seconds) {
    stepping = true;
    syncTransforms();
    for (BodyRecord* record : liveBodies) {
        const BodyConstraints constraints = record->owner->constraints_;
        const bool freezeX = hasFlag(constraints, BodyConstraints::FreezePositionX);
        const bool freezeY = hasFlag(constraints, BodyConstraints::FreezePositionY);
        if (!freezeX && !freezeY) continue;
        b2Body& body = *record->body;
        // Taken after the sync, so a frozen body moved through its transform is held at its new
        // place.
        record->held = body.GetPosition();
        b2Vec2 v = body.GetLinearVelocity();
        if (freezeX) v.x = 0.0f;
        if (freezeY) v.y = 0.0f;
        // Setting a velocity other than zero wakes the body, so it is set only when an axis was
        // really cleared.
        if (v != body.GetLinearVelocity()) body.SetLinearVelocity(v);
    }
    // Eight velocity and three position iterations. Bodies with ownMotion are disabled and do not
    // move in this call.
    world.Step(seconds, 8, 3);
    moveOwnBodies(seconds);
    writeBack();
    updateShapes();
    findContacts();
    stepping = false;
    flush();
}

// What Box2D's island solver does to a lone kinematic body without contacts: the step's translation and
// rotation capped, the pose integrated, and sleep after a while at rest.
void Impl::moveOwnBodies(float h) {
    constexpr float linearTolerance = b2_linearSleepTolerance * b2_linearSleepTolerance;
    constexpr float angularTolerance = b2_angularSleepTolerance * b2_angularSleepTolerance;
    for (BodyRecord* record : liveBodies) {
        if (!record->ownMotion) continue;
        b2Body& body = *record->body;
        if (!body.IsAwake()) continue;
        b2Vec2 v = body.GetLinearVelocity();
        float w = body.GetAngularVelocity();
        const b2Vec2 translation = h * v;
        // The cap limits the distance per step, and the lowered velocity is kept. With Box2D's
        // usual cap of 2, h = 0.02 and a speed of 200, the translation is 4, the ratio 0.5 and the
        // new speed 100.
        if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
            const float ratio = b2_maxTranslation / translation.Length();
            v *= ratio;
        }
        const float rotation = h * w;
        if (rotation * rotation > b2_maxRotationSquared) {
            const float ratio = b2_maxRotation / b2Abs(rotation);
            w *= ratio;
        }
        b2Vec2 c = body.GetWorldCenter();
        float a = body.GetAngle();
        c += h * v;
        a += h * w;
        // A kinematic body's centre is its origin.
        body.SetTransform(c, a);
        // Setting a velocity other than zero resets the sleep timer, so an unchanged one is not
        // set again; otherwise a slowly moving body could not reach the sleep time.
        if (v != body.GetLinearVelocity()) body.SetLinearVelocity(v);
        if (w != body.GetAngularVelocity()) body.SetAngularVelocity(w);
        float& sleepTime = body.*sleepTimeOf(Box2DAccess{});
        if (w * w > angularTolerance || b2Dot(v, v) > linearTolerance) {
            sleepTime = 0.0f;
        } else {
            // Time at rest adds up over the steps: with h = 0.02 and Box2D's usual 0.5 seconds,
            // the body sleeps after about 25 of them. SetAwake(false) also clears the small
            // velocity left.
            sleepTime += h;
            if (sleepTime >= b2_timeToSleep) body.SetAwake(false);
        }
    }
}

}  // namespace engine::physics

// Box2D times every island of every step for a profile this engine never reads: seven reads of the wall
// clock per island, and each awake body apart from the others is an island of its own, which made the
// clock most of a battle's step. The shared library calls its timer through the dynamic symbol table, so
// these definitions stand in for its own and the timer reads nothing.
b2Timer::b2Timer() {}

// There is no start time to take, as GetMilliseconds() does not depend on one.
void b2Timer::Reset() {}

// Each time in Box2D's step profile comes out as 0, and so does any other use of b2Timer bound to
// these definitions.
float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
