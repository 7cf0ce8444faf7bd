// Contacts: the trigger pass (own broad phase and exact shape tests, so kinematic and static triggers meet),
// solid contacts read from Box2D, the enter/stay/exit changes of one step, and their delivery to
// ContactHandler components in collider-id order.
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics {
namespace {

std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* p = object.transform().parent(); p != nullptr; p = p->parent())
        path = p->gameObject().name() + "/" + path;
    return path;
}

const char* nameOf(EventKind kind) {
    switch (kind) {
        case EventKind::TriggerEnter:
            return "onTriggerEnter2D";
        case EventKind::TriggerStay:
            return "onTriggerStay2D";
        case EventKind::TriggerExit:
            return "onTriggerExit2D";
        case EventKind::CollisionEnter:
            return "onCollisionEnter2D";
        case EventKind::CollisionExit:
            break;
    }
    return "onCollisionExit2D";
}

bool isExit(EventKind kind) {
    return kind == EventKind::TriggerExit || kind == EventKind::CollisionExit;
}

}  // namespace

// The parts of ContactHandler that only the delivery uses.
struct HandlerAccess {
    static void stay(ContactHandler& handler, Collider2D& other) { handler.onTriggerStay2D(other); }
    static bool hearsNoStays(const ContactHandler& handler) { return handler.hearsNoStays_; }
};

namespace {

void call(ContactHandler& handler, EventKind kind, Collider2D& self, Collider2D& other) {
    switch (kind) {
        case EventKind::TriggerEnter:
            handler.onTriggerEnter2D(other);
            return;
        case EventKind::TriggerStay:
            HandlerAccess::stay(handler, other);
            return;
        case EventKind::TriggerExit:
            handler.onTriggerExit2D(other);
            return;
        case EventKind::CollisionEnter:
            handler.onCollisionEnter2D(Collision2D{&other, &self});
            return;
        case EventKind::CollisionExit:
            handler.onCollisionExit2D(Collision2D{&other, &self});
            return;
    }
}

// Brings the list up to the object's components.
void scan(HandlerList& list, const GameObject& object) {
    const int32_t count = object.componentCount();
    for (int32_t i = list.scanned; i < count; ++i)
        if (auto* handler = dynamic_cast<ContactHandler*>(object.component(i))) {
            const bool stays = !HandlerAccess::hearsNoStays(*handler);
            list.slots.push_back({i, handler, stays});
            list.stays += stays ? 1 : 0;
        }
    list.scanned = count;
}

// False once the slot's handler was found to keep ContactHandler's onTriggerStay2D (the list learns it at
// the stay after the first that reached that version).
bool maySeeStays(HandlerList& list, HandlerList::Slot& slot) {
    if (!slot.stays) return false;
    if (!HandlerAccess::hearsNoStays(*slot.handler)) return true;
    slot.stays = false;
    --list.stays;
    return false;
}

// True when stays reach no handler of the object: none of those seen may hear them and no component came
// since they were looked at.
bool hearsNoStays(HandlerList& list, const GameObject& object) {
    if (list.scanned < object.componentCount()) scan(list, object);
    return list.stays == 0;
}

// By key: a radix sort over the runs of bits in which the keys differ, up to 11 bits a pass (ids are small,
// so a key of two ids below 2048 takes two passes), cheaper than comparisons for the hundreds of pairs of a
// battle's step.
void sortByKey(std::vector<Touch>& items, std::vector<Touch>& spare) {
    if (items.size() < 64) {
        std::sort(items.begin(), items.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
        return;
    }
    uint64_t any = 0;
    uint64_t all = ~uint64_t{0};
    for (const Touch& t : items) {
        any |= t.key;
        all &= t.key;
    }
    const uint64_t varying = any ^ all;
    spare.resize(items.size());
    constexpr int kDigitBits = 11;
    std::array<uint32_t, size_t{1} << kDigitBits> starts{};
    int shift = 0;
    while (shift < 64) {
        // Bits that are the same in every key are passed over.
        if (((varying >> shift) & 1u) == 0) {
            ++shift;
            continue;
        }
        const int width = std::min(kDigitBits, 64 - shift);
        const uint64_t mask = (uint64_t{1} << width) - 1;
        const size_t buckets = size_t{1} << width;
        std::fill_n(starts.begin(), buckets, 0u);
        for (const Touch& t : items)
            ++starts[(t.key >> shift) & mask];
        uint32_t sum = 0;
        for (size_t d = 0; d < buckets; ++d) {
            const uint32_t count = starts[d];
            starts[d] = sum;
            sum += count;
        }
        for (const Touch& t : items)
            spare[starts[(t.key >> shift) & mask]++] = t;
        items.swap(spare);
        shift += width;
    }
}

}  // namespace

// --- sorted bounds ----------------------------------------------------------------------------------------

void SweepIndex::build(const std::vector<ColliderRecord*>& live, uint64_t resets,
                       const PhysicsLayers& layers) {
    readLayers(layers);
    // As many joins and leaves since the last rebuild as entries: the axis and the wide ones are chosen anew.
    const bool churned = changes_ > entries_.size();
    if (built_ && resets == resets_ && !skipped_ && !churned && update()) return;
    rebuild(live);
    resets_ = resets;
    built_ = true;
}

void SweepIndex::join(ColliderRecord& record) {
    joined_.push_back(&record);
    ++changes_;
}

void SweepIndex::leave(ColliderRecord& record) {
    ++changes_;
    if (record.indexSlot == kNoSlot) {
        std::erase(joined_, &record);
        return;
    }
    entries_[record.indexSlot].record = nullptr;
    freeEntries_.push_back(record.indexSlot);
    record.indexSlot = kNoSlot;
    ++left_;
}

void SweepIndex::readLayers(const PhysicsLayers& layers) {
    for (int32_t layer = 0; layer < 32; ++layer) {
        categories_[static_cast<size_t>(layer)] = layers.categoryOf(layer);
        collisions_[static_cast<size_t>(layer)] = layers.collisionMask(layer);
    }
}

// The record's world shape, layer and bounds on the index's axes; false when it can meet nothing.
bool SweepIndex::fill(Entry& e, Span& span) const {
    const ColliderRecord& record = *e.record;
    const Shape& shape = record.world;
    if (shape.degenerate) return false;
    const Bounds2D b = boundsOf(shape);
    // A little room so rounding in the bounds never drops a pair the exact test would keep.
    const float pad =
        1e-3f + 1e-5f * (std::abs(b.center.x) + std::abs(b.center.y) + b.extents.x + b.extents.y);
    const float x0 = b.center.x - b.extents.x - pad;
    const float x1 = b.center.x + b.extents.x + pad;
    const float y0 = b.center.y - b.extents.y - pad;
    const float y1 = b.center.y + b.extents.y + pad;
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return false;
    span.lo = axis_ == 0 ? x0 : y0;
    span.hi = axis_ == 0 ? x1 : y1;
    span.lo2 = axis_ == 0 ? y0 : x0;
    span.hi2 = axis_ == 0 ? y1 : x1;
    e.world = shape;
    e.layer = record.layerSeen;
    const size_t layer = static_cast<size_t>(e.layer) & 31u;
    span.category = categories_[layer];
    span.triggerCategory = e.trigger ? span.category : 0u;
    span.collides = collisions_[layer];
    return true;
}

SweepIndex::Entry SweepIndex::entryOf(ColliderRecord& record) {
    Entry e;
    e.record = &record;
    e.owner = record.owner;
    e.object = &record.owner->gameObject();
    e.body = record.body != nullptr ? static_cast<const void*>(record.body) : e.object;
    e.id = record.id;
    e.trigger = record.owner->isTrigger();
    return e;
}

void SweepIndex::rebuild(const std::vector<ColliderRecord*>& live) {
    entries_.clear();
    triggers_.clear();
    solids_.clear();
    wide_.clear();
    freeEntries_.clear();
    joined_.clear();
    left_ = 0;
    changes_ = 0;
    skipped_ = false;
    // The axis along which the centres spread most.
    float lowX = std::numeric_limits<float>::infinity();
    float highX = -lowX;
    float lowY = lowX;
    float highY = -lowX;
    for (const ColliderRecord* record : live) {
        const Vec2 c = record->world.center;
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) continue;
        lowX = std::min(lowX, c.x);
        highX = std::max(highX, c.x);
        lowY = std::min(lowY, c.y);
        highY = std::max(highY, c.y);
    }
    axis_ = highY - lowY > highX - lowX ? 1 : 0;
    double total = 0.0;
    for (ColliderRecord* record : live) {
        Entry e = entryOf(*record);
        Span span;
        span.slot = static_cast<uint32_t>(entries_.size());
        record->indexSlot = kNoSlot;
        if (!fill(e, span)) {
            skipped_ = true;
            continue;
        }
        record->indexSlot = span.slot;
        entries_.push_back(e);
        solids_.push_back(span);
        total += static_cast<double>(span.hi - span.lo);
    }
    std::vector<Span>& narrow = solids_;  // all of them, until split
    wideLimit_ = std::numeric_limits<float>::infinity();
    if (!narrow.empty()) {
        const float limit = 4.0f * static_cast<float>(total / static_cast<double>(narrow.size()));
        wideLimit_ = limit;
        auto wide = std::stable_partition(narrow.begin(), narrow.end(),
                                          [limit](const Span& e) { return e.hi - e.lo <= limit; });
        wide_.assign(wide, narrow.end());
        narrow.erase(wide, narrow.end());
    }
    auto solid = std::stable_partition(narrow.begin(), narrow.end(),
                                       [](const Span& e) { return e.triggerCategory != 0; });
    triggers_.assign(narrow.begin(), solid);
    narrow.erase(narrow.begin(), solid);
    const auto byLow = [](const Span& a, const Span& b) { return a.lo < b.lo; };
    std::sort(triggers_.begin(), triggers_.end(), byLow);
    std::sort(solids_.begin(), solids_.end(), byLow);
    measure();
}

// Mends the order of both lists: an insertion sort, cheap when few entries passed others.
void SweepIndex::mend() {
    for (std::vector<Span>* list : {&triggers_, &solids_}) {
        std::vector<Span>& spans = *list;
        for (size_t i = 1; i < spans.size(); ++i) {
            if (!(spans[i].lo < spans[i - 1].lo)) continue;
            const Span moving = spans[i];
            size_t j = i;
            for (; j > 0 && moving.lo < spans[j - 1].lo; --j)
                spans[j] = spans[j - 1];
            spans[j] = moving;
        }
    }
}

void SweepIndex::measure() {
    triggerReach_ = 0.0f;
    LayerMask categories = 0;
    LayerMask collisions = 0;
    for (const Span& e : triggers_) {
        triggerReach_ = std::max(triggerReach_, e.hi - e.lo);
        categories |= e.category;
        collisions |= e.collides;
    }
    triggersMeet_ = (categories & collisions) != 0;
    solidReach_ = 0.0f;
    for (const Span& e : solids_)
        solidReach_ = std::max(solidReach_, e.hi - e.lo);
    groupTriggers();
}

void SweepIndex::groupTriggers() {
    for (size_t g = 0; g < groupCount_; ++g)
        groups_[g].spans.clear();
    groupCount_ = 0;
    meetingGroups_.clear();
    if (!triggersMeet_) return;
    for (const Span& span : triggers_) {
        size_t g = 0;
        while (g < groupCount_ &&
               (groups_[g].category != span.category || groups_[g].collides != span.collides))
            ++g;
        if (g == groupCount_) {
            if (groupCount_ == groups_.size()) groups_.emplace_back();
            groups_[g].category = span.category;
            groups_[g].collides = span.collides;
            ++groupCount_;
        }
        groups_[g].spans.push_back(span);
    }
    for (uint32_t g = 0; g < groupCount_; ++g)
        for (uint32_t h = g; h < groupCount_; ++h)
            if ((groups_[h].category & groups_[g].collides) != 0 ||
                (groups_[g].category & groups_[h].collides) != 0)
                meetingGroups_.emplace_back(g, h);
}

// New bounds of the entries kept, the order mended.
bool SweepIndex::refresh() {
    for (Span& span : wide_)
        if (!fill(entries_[span.slot], span)) return false;
    for (std::vector<Span>* list : {&triggers_, &solids_})
        for (Span& span : *list)
            if (!fill(entries_[span.slot], span)) return false;
    mend();
    return true;
}

// The colliders that left taken out, the bounds refreshed, those that joined merged in; false when some
// collider can not be placed (then the index is rebuilt).
bool SweepIndex::update() {
    if (left_ > 0) {
        const auto gone = [this](const Span& span) { return entries_[span.slot].record == nullptr; };
        for (std::vector<Span>* list : {&wide_, &triggers_, &solids_})
            std::erase_if(*list, gone);
        left_ = 0;
    }
    if (!refresh()) return false;
    joinedTriggers_.clear();
    joinedSolids_.clear();
    for (ColliderRecord* record : joined_) {
        Entry e = entryOf(*record);
        Span span;
        if (!fill(e, span)) return false;
        if (freeEntries_.empty()) {
            span.slot = static_cast<uint32_t>(entries_.size());
            entries_.push_back(e);
        } else {
            span.slot = freeEntries_.back();
            freeEntries_.pop_back();
            entries_[span.slot] = e;
        }
        record->indexSlot = span.slot;
        if (span.hi - span.lo > wideLimit_)
            wide_.push_back(span);
        else
            (span.triggerCategory != 0 ? joinedTriggers_ : joinedSolids_).push_back(span);
    }
    joined_.clear();
    mergeIn(triggers_, joinedTriggers_);
    mergeIn(solids_, joinedSolids_);
    measure();
    return true;
}

void SweepIndex::mergeIn(std::vector<Span>& list, std::vector<Span>& joined) {
    if (joined.empty()) return;
    const auto byLow = [](const Span& a, const Span& b) { return a.lo < b.lo; };
    std::sort(joined.begin(), joined.end(), byLow);
    merged_.resize(list.size() + joined.size());
    std::merge(list.begin(), list.end(), joined.begin(), joined.end(), merged_.begin(), byLow);
    list.swap(merged_);
}

const SweepIndex& Impl::sweepIndex() {
    if (indexStale || indexLayers != layers.version()) {
        sweep.build(liveColliders, resets, layers);
        indexStale = false;
        indexLayers = layers.version();
    }
    return sweep;
}

// --- pairs ------------------------------------------------------------------------------------------------

Pair* Impl::livePair(uint32_t slot, uint64_t key) {
    if (slot >= pairSlots.size()) return nullptr;
    Pair& pair = pairSlots[slot];
    return pairGone[slot] != 0 || pair.key != key ? nullptr : &pair;
}

uint32_t Impl::addPair(const Touch& touch, bool trigger) {
    uint32_t slot = 0;
    if (freeSlots.empty()) {
        slot = static_cast<uint32_t>(pairSlots.size());
        pairSlots.emplace_back();
        pairGone.push_back(0);
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    Pair& pair = pairSlots[slot];
    pair = Pair{};
    pairGone[slot] = 0;
    pair.key = touch.key;
    pair.a = touch.a;
    pair.b = touch.b;
    pair.ownerA = touch.ownerA;
    pair.ownerB = touch.ownerB;
    pair.touchTrigger = trigger;
    pair.atA = static_cast<uint32_t>(touch.a->links.size());
    touch.a->links.push_back(slot);
    pair.atB = static_cast<uint32_t>(touch.b->links.size());
    touch.b->links.push_back(slot);
    return slot;
}

// An unmade pair is still to be made while its enter waits in the queue and is not void.
bool Impl::unmadeLive(uint32_t slot, uint64_t key) const {
    const size_t index = slot & ~kUnmade;
    if (index >= queue.size()) return false;
    const Event& e = queue[index];
    return e.key == key && e.slot == slot && !isExit(e.kind) && e.kind != EventKind::TriggerStay &&
           !voided(index);
}

// Makes the pair of the enter at `index`, the slot kept in the enter and in the pair's place in key order.
uint32_t Impl::makePair(size_t index) {
    Event& e = queue[index];
    const uint32_t unmade = e.slot;
    const Touch touch{e.key, e.recordA, e.recordB, e.a, e.b, e.kind == EventKind::TriggerEnter};
    const uint32_t slot = addPair(touch, touch.trigger);
    e.slot = slot;
    const auto at = std::lower_bound(pairOrder.begin(), pairOrder.end(), touch.key,
                                     [](const Ordered& o, uint64_t key) { return o.key < key; });
    if (at != pairOrder.end() && at->key == touch.key && at->slot == unmade) at->slot = slot;
    return slot;
}

// The pair an enter announces, made at its first side; null once it was erased.
Pair* Impl::enteredPair(size_t index) {
    const Event& e = queue[index];
    if ((e.slot & kUnmade) == 0) return livePair(e.slot, e.key);
    return &pairSlots[makePair(index)];
}

// Takes the link at `at` out of the record's list; the last one takes its place.
void Impl::unlink(ColliderRecord& record, uint32_t at) {
    const uint32_t moved = record.links.back();
    record.links[at] = moved;
    record.links.pop_back();
    if (at == record.links.size()) return;
    Pair& pair = pairSlots[moved];
    (pair.a == &record ? pair.atA : pair.atB) = at;
}

// Compares what touches after this step with what touched before and queues the changes in key order.
void Impl::findContacts() {
    touches.clear();
    sweepIndex().pairs([this](const SweepIndex::Entry& x, const SweepIndex::Entry& y) {
        if (x.body == y.body || !overlaps(x.world, y.world)) return;
        if (x.id < y.id)
            touches.push_back({pairKey(x.id, y.id), x.record, y.record, x.owner, y.owner, true});
        else
            touches.push_back({pairKey(y.id, x.id), y.record, x.record, y.owner, x.owner, true});
    });
    for (b2Contact* contact = world.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        auto* a = reinterpret_cast<ColliderRecord*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<ColliderRecord*>(contact->GetFixtureB()->GetUserData().pointer);
        if (b->id < a->id) std::swap(a, b);
        touches.push_back({pairKey(a->id, b->id), a, b, a->owner, b->owner, false});
    }
    sortByKey(touches, touchSpare);

    nextOrder.clear();
    size_t i = 0;
    size_t j = 0;
    while (i < pairOrder.size() || j < touches.size()) {
        if (i < pairOrder.size() && (pairOrder[i].slot & kUnmade) != 0) {
            // Its enter was void, or (were a delivery to run) it is made now as if it had been all along.
            if (!unmadeLive(pairOrder[i].slot, pairOrder[i].key)) {
                ++i;
                continue;
            }
            const size_t at = pairOrder[i].slot & ~kUnmade;
            pairOrder[i].slot = makePair(at);
        }
        if (i < pairOrder.size() && pairGone[pairOrder[i].slot] != 0) {
            freeSlots.push_back(pairOrder[i++].slot);
            continue;
        }
        const Ordered* old = i < pairOrder.size() ? &pairOrder[i] : nullptr;
        const Touch* now = j < touches.size() ? &touches[j] : nullptr;
        if (old != nullptr && now != nullptr) {
            if (old->key < now->key)
                now = nullptr;
            else if (now->key < old->key)
                old = nullptr;
        }
        bool trigger = false;
        if (now != nullptr) {
            trigger = now->trigger;
            // The same pair met twice counts once.
            while (j + 1 < touches.size() && touches[j + 1].key == now->key)
                trigger = touches[++j].trigger || trigger;
            ++j;
        }
        if (old != nullptr) ++i;
        Event event;
        if (old != nullptr && now != nullptr && old->trigger == trigger) {
            // Still touching: the pair's colliders are the touch's (the same ids).
            if (trigger) {
                event.key = now->key;
                event.recordA = now->a;
                event.recordB = now->b;
                event.a = now->ownerA;
                event.b = now->ownerB;
                event.kind = EventKind::TriggerStay;
                queue.push_back(event);
            }
            nextOrder.push_back(*old);
            continue;
        }
        uint32_t slot = 0;
        if (old != nullptr) {
            slot = old->slot;
            Pair& pair = pairSlots[slot];
            event.key = pair.key;
            event.recordA = pair.a;
            event.recordB = pair.b;
            event.a = pair.ownerA;
            event.b = pair.ownerB;
            event.kind = pair.touchTrigger ? EventKind::TriggerExit : EventKind::CollisionExit;
            event.toA = pair.announcedA;
            event.toB = pair.announcedB;
            if (event.toA || event.toB) queue.push_back(event);
            if (now == nullptr) {
                unlink(*pair.a, pair.atA);
                unlink(*pair.b, pair.atB);
                pairGone[slot] = 1;
                freeSlots.push_back(slot);
                continue;
            }
            // Touching the other way now: the same pair, announced anew.
            pair.touchTrigger = trigger;
            pair.announcedA = false;
            pair.announcedB = false;
        } else {
            event.key = now->key;
            event.recordA = now->a;
            event.recordB = now->b;
            event.a = now->ownerA;
            event.b = now->ownerB;
            slot = kUnmade | static_cast<uint32_t>(queue.size());
        }
        nextOrder.push_back({event.key, slot, trigger});
        event.kind = trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
        event.slot = slot;
        event.toA = true;
        event.toB = true;
        queue.push_back(event);
    }
    pairOrder.swap(nextOrder);
}

// Delivers the queue unless a delivery is running (it picks up what was added) or held back.
void Impl::flush() {
    if (delivering || holdDelivery > 0 || queue.empty()) return;
    delivering = true;
    while (cursor < queue.size())
        deliver(cursor++);
    queue.clear();
    cursor = 0;
    for (ColliderRecord* record : voidedRecords)
        record->voidFrom = kNotListed;
    voidedRecords.clear();
    retired.clear();
    delivering = false;
}

// An enter or a stay is void once one of its colliders left while the queue was delivered from before it.
bool Impl::voided(size_t index) const {
    const Event& e = queue[index];
    if (isExit(e.kind) || voidedRecords.empty()) return false;
    return e.recordA->voidFrom <= index || e.recordB->voidFrom <= index;
}

void Impl::deliver(size_t index) {
    const Event event = queue[index];
    if (voided(index)) return;
    const bool announce = event.kind == EventKind::TriggerEnter || event.kind == EventKind::CollisionEnter;
    const bool stay = event.kind == EventKind::TriggerStay;
    if (event.toA && (!stay || mayHearStay(*event.recordA))) {
        if (announce) {
            Pair* pair = enteredPair(index);
            if (pair == nullptr) return;
            pair->announcedA = true;
        }
        deliverSide(index, *event.a, *event.b, event.kind);
        if (voided(index)) return;
    }
    if (event.toB && (!stay || mayHearStay(*event.recordB))) {
        if (announce) {
            Pair* pair = enteredPair(index);
            if (pair == nullptr) return;
            pair->announcedB = true;
        }
        deliverSide(index, *event.b, *event.a, event.kind);
    }
}

// False when a stay for the collider would reach no handler, found from its records alone (most stays of a
// crowd reach none); true when it may, or when deliverSide has to look itself.
bool Impl::mayHearStay(ColliderRecord& record) {
    if (!record.inSim || record.body == nullptr) return true;
    const GameObject& own = *record.object;
    if (own.isDestroyed()) return false;
    if (!hearsNoStays(record.handlers, own)) return true;
    BodyRecord& body = *record.body;
    return body.object != &own && !hearsNoStays(body.handlers, *body.object);
}

// The components of the collider's object, then of its body's object when that is another one.
void Impl::deliverSide(size_t index, Collider2D& self, Collider2D& other, EventKind kind) {
    GameObject* own = &self.gameObject();
    if (own->isDestroyed()) return;
    Rigidbody2D* body = self.record_ != nullptr && self.record_->body != nullptr ? self.record_->body->owner
                                                                                 : self.attachedRigidbody();
    GameObject* bodyObject = body != nullptr && &body->gameObject() != own ? &body->gameObject() : nullptr;
    const bool stay = kind == EventKind::TriggerStay;
    for (GameObject* object : {own, bodyObject}) {
        if (object == nullptr) continue;
        const int32_t count = object->componentCount();
        if (stay) {
            HandlerList* list = object == own
                                    ? (self.record_ != nullptr ? &self.record_->handlers : nullptr)
                                    : (body->record_ != nullptr ? &body->record_->handlers : nullptr);
            if (list != nullptr) {
                if (list->scanned < count) scan(*list, *object);
                if (list->stays == 0) continue;
            }
        }
        size_t next = 0;  // in the handler list
        for (int32_t i = 0; i < count; ++i) {
            if (object->isDestroyed()) break;
            // Looked up again each time: a callback may destroy the record with its object.
            HandlerList* list = nullptr;
            if (object == own)
                list = self.record_ != nullptr ? &self.record_->handlers : nullptr;
            else
                list = body->record_ != nullptr ? &body->record_->handlers : nullptr;
            ContactHandler* handler = nullptr;
            if (list != nullptr) {
                if (list->scanned < count) scan(*list, *object);
                while (next < list->slots.size() &&
                       (list->slots[next].index < i || (stay && !maySeeStays(*list, list->slots[next]))))
                    ++next;
                if (next == list->slots.size() || list->slots[next].index >= count) break;
                i = list->slots[next].index;
                handler = list->slots[next].handler;
            } else {
                handler = dynamic_cast<ContactHandler*>(object->component(i));
                if (handler == nullptr || (stay && HandlerAccess::hearsNoStays(*handler))) continue;
            }
            try {
                call(*handler, kind, self, other);
            } catch (const std::exception& e) {
                log::error("{} of a component on '{}' threw: {}", nameOf(kind), pathOf(*object), e.what());
            } catch (...) {
                log::error("{} of a component on '{}' threw a non-standard exception", nameOf(kind),
                           pathOf(*object));
            }
            if (voided(index)) return;
        }
    }
}

}  // namespace engine::physics
