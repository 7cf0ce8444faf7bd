// Shared set-up of the physics tests: an engine with a physics world stepped one fixed step per frame,
// object builders, and a contact recorder that writes "receiver:event:other" lines to a journal.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::testing {

using Lines = std::vector<std::string>;

// Turns contact callbacks into text lines that a test can compare as a whole. PhysicsTest owns the
// engine, the physics world and the journal; its builders make objects, record() attaches a
// recorder that writes to that journal, step() advances the engine and take() hands over the
// lines. Call take() after each phase, since lines pile up until then.
class ContactRecorder : public Component, public ContactHandler {
public:
    ContactRecorder(Lines& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Runs after the journal line of the event ("enter", "stay", "exit", "hit", "part").
    std::function<void(Collider2D& other)> onEvent[5];

    void onTriggerEnter2D(Collider2D& other) override { note(0, "enter", other); }
    void onTriggerStay2D(Collider2D& other) override { note(1, "stay", other); }
    void onTriggerExit2D(Collider2D& other) override { note(2, "exit", other); }
    void onCollisionEnter2D(const Collision2D& c) override { note(3, "hit", *c.other, "/" + c.otherTag()); }
    void onCollisionExit2D(const Collision2D& c) override { note(4, "part", *c.other, "/" + c.otherTag()); }

    static std::string labelOf(const Collider2D& collider) { return collider.gameObject().name(); }

private:
    // The line is written before the hook runs, so events caused by the hook follow it in the
    // journal. A stay of M1 with B2 gives "M1:stay:B2"; collision events add a slash and the
    // other's tag.
    void note(int slot, const char* what, Collider2D& other, const std::string& extra = {}) {
        journal_.push_back(label_ + ":" + what + ":" + labelOf(other) + extra);
        if (onEvent[slot]) onEvent[slot](other);
    }

    Lines& journal_;
    std::string label_;
};

// The leading :: is needed: inside engine::testing, a plain testing would name this namespace
// instead of GoogleTest's.
class PhysicsTest : public ::testing::Test {
protected:
    // One frame of one fixed step.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(0.02);
    }

    GameObject* object(const std::string& name, Vec2 position, Transform* parent = nullptr) {
        GameObject* made = GameObject::create(name, parent);
        made->transform().setPosition(position);
        return made;
    }
    // Gravity is off unless asked for, so a dynamic body does not fall during tests about
    // something else.
    Rigidbody2D* body(GameObject* on, BodyType type, float gravityScale = 0.0f) {
        auto* rb = on->addComponent<Rigidbody2D>();
        rb->setBodyType(type);
        rb->setGravityScale(gravityScale);
        return rb;
    }
    BoxCollider2D* box(GameObject* on, Vec2 size, bool trigger = false) {
        auto* c = on->addComponent<BoxCollider2D>();
        c->setSize(size);
        c->setTrigger(trigger);
        return c;
    }
    CircleCollider2D* circle(GameObject* on, float radius, bool trigger = false) {
        auto* c = on->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        c->setTrigger(trigger);
        return c;
    }
    ContactRecorder* record(GameObject* on) { return on->addComponent<ContactRecorder>(journal, on->name()); }

    // Empties the journal in place, so the recorders' references to it stay valid.
    Lines take() { return std::exchange(journal, {}); }

    // The engine must be declared before physics, which is built from it and destroyed ahead of
    // it.
    Engine engine;
    PhysicsWorld physics{engine};
    Lines journal;
};

}  // namespace engine::testing
