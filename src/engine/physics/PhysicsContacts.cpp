// Contacts: the trigger pass (own broad phase and exact shape tests, so kinematic and static triggers meet),
// solid contacts read from Box2D, the enter/stay/exit changes of one step, and their delivery to
// ContactHandler components in collider-id order.
#include <algorithm>
#include <exception>
#include <string>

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

void call(ContactHandler& handler, EventKind kind, Collider2D& self, Collider2D& other) {
    switch (kind) {
        case EventKind::TriggerEnter:
            handler.onTriggerEnter2D(other);
            return;
        case EventKind::TriggerStay:
            handler.onTriggerStay2D(other);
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

}  // namespace

void Impl::AddPair(void* userDataA, void* userDataB) {
    auto* a = static_cast<ColliderRecord*>(userDataA);
    auto* b = static_cast<ColliderRecord*>(userDataB);
    // Solid pairs are Box2D's.
    if (!a->owner->isTrigger() && !b->owner->isTrigger()) return;
    if (sameBody(*a, *b)) return;
    if (b->id < a->id) std::swap(a, b);
    const uint64_t key = pairKey(a->id, b->id);
    auto [it, added] = pairs.try_emplace(key);
    if (added) {
        it->second.a = a;
        it->second.b = b;
        a->pairs.push_back(key);
        b->pairs.push_back(key);
    }
    it->second.candidate = true;
}

void Impl::erasePair(uint64_t key) {
    auto it = pairs.find(key);
    if (it == pairs.end()) return;
    for (ColliderRecord* side : {it->second.a, it->second.b}) {
        auto& keys = side->pairs;
        auto at = std::find(keys.begin(), keys.end(), key);
        if (at != keys.end()) {
            *at = keys.back();
            keys.pop_back();
        }
    }
    pairs.erase(it);
}

// Compares what touches after this step with what touched before and queues the changes in key order.
void Impl::findContacts() {
    for (auto& [key, pair] : pairs) {
        if (!pair.candidate) continue;
        if (!broadphase.TestOverlap(pair.a->proxy, pair.b->proxy)) {
            pair.candidate = false;
            continue;
        }
        pair.nowTrigger = (pair.a->owner->isTrigger() || pair.b->owner->isTrigger()) &&
                          passes(*pair.a, *pair.b) && overlaps(pair.a->world, pair.b->world);
    }
    for (b2Contact* contact = world.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        auto* a = reinterpret_cast<ColliderRecord*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<ColliderRecord*>(contact->GetFixtureB()->GetUserData().pointer);
        if (b->id < a->id) std::swap(a, b);
        const uint64_t key = pairKey(a->id, b->id);
        auto [it, added] = pairs.try_emplace(key);
        if (added) {
            it->second.a = a;
            it->second.b = b;
            a->pairs.push_back(key);
            b->pairs.push_back(key);
        }
        it->second.nowSolid = true;
    }
    for (auto it = pairs.begin(); it != pairs.end();) {
        const uint64_t key = it->first;
        Pair& pair = it->second;
        const bool now = pair.nowTrigger || pair.nowSolid;
        const bool trigger = pair.nowTrigger;
        pair.nowTrigger = false;
        pair.nowSolid = false;
        Event event;
        event.key = key;
        event.a = pair.a->owner;
        event.b = pair.b->owner;
        if (pair.touching && now && pair.touchTrigger == trigger) {
            if (trigger) {
                event.kind = EventKind::TriggerStay;
                queue.push_back(event);
            }
        } else {
            if (pair.touching) {
                event.kind = pair.touchTrigger ? EventKind::TriggerExit : EventKind::CollisionExit;
                event.toA = pair.announcedA;
                event.toB = pair.announcedB;
                if (event.toA || event.toB) queue.push_back(event);
                pair.touching = false;
                pair.announcedA = false;
                pair.announcedB = false;
            }
            if (now) {
                pair.touching = true;
                pair.touchTrigger = trigger;
                event.kind = trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
                event.toA = true;
                event.toB = true;
                queue.push_back(event);
            }
        }
        ++it;
        if (!pair.candidate && !pair.touching) erasePair(key);
    }
}

// Delivers the queue unless a delivery is running (it picks up what was added) or held back.
void Impl::flush() {
    if (delivering || holdDelivery > 0 || queue.empty()) return;
    delivering = true;
    while (cursor < queue.size())
        deliver(cursor++);
    queue.clear();
    cursor = 0;
    delivering = false;
}

void Impl::deliver(size_t index) {
    const Event event = queue[index];
    if (event.dropped) return;
    const bool announce = event.kind == EventKind::TriggerEnter || event.kind == EventKind::CollisionEnter;
    if (event.toA) {
        if (announce) {
            auto it = pairs.find(event.key);
            if (it == pairs.end()) return;
            it->second.announcedA = true;
        }
        deliverSide(index, *event.a, *event.b, event.kind);
        if (queue[index].dropped) return;
    }
    if (event.toB) {
        if (announce) {
            auto it = pairs.find(event.key);
            if (it == pairs.end()) return;
            it->second.announcedB = true;
        }
        deliverSide(index, *event.b, *event.a, event.kind);
    }
}

// The components of the collider's object, then of its body's object when that is another one.
void Impl::deliverSide(size_t index, Collider2D& self, Collider2D& other, EventKind kind) {
    GameObject* own = &self.gameObject();
    if (own->isDestroyed()) return;
    Rigidbody2D* body = self.record_ != nullptr && self.record_->body != nullptr ? self.record_->body->owner
                                                                                 : self.attachedRigidbody();
    GameObject* bodyObject = body != nullptr && &body->gameObject() != own ? &body->gameObject() : nullptr;
    for (GameObject* object : {own, bodyObject}) {
        if (object == nullptr) continue;
        const int32_t count = object->componentCount();
        for (int32_t i = 0; i < count; ++i) {
            if (object->isDestroyed()) break;
            auto* handler = dynamic_cast<ContactHandler*>(object->component(i));
            if (handler == nullptr) continue;
            try {
                call(*handler, kind, self, other);
            } catch (const std::exception& e) {
                log::error("{} of a component on '{}' threw: {}", nameOf(kind), pathOf(*object), e.what());
            } catch (...) {
                log::error("{} of a component on '{}' threw a non-standard exception", nameOf(kind),
                           pathOf(*object));
            }
            if (!isExit(kind) && queue[index].dropped) return;
        }
    }
}

}  // namespace engine::physics
