// Same inputs, same result: a crowd of enemy bodies and pooled bullets stepped 1,000 times twice gives the
// same positions and the same sequence of callbacks, bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/physics/PhysicsFixture.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

// Folds the enter and exit callbacks and the final state of a crowded scene into running hashes,
// then compares them between runs. run() builds its own engine, physics world and random source
// from a seed, so two calls share no scene. The contact components write to one common digest,
// which makes the order of calls between objects count as well as their content. Their reactions
// change the scene, and the number of bullets to replace decides how many random numbers are
// drawn, so an early difference spreads.
struct Digest {
    uint64_t value = 1469598103934665603ull;
    uint64_t count = 0;

    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Multiplying after each byte makes the result depend on the order of the bytes, not just
        // on which ones occur. Unsigned overflow wraps, so it is well defined.
        for (size_t i = 0; i < size; ++i)
            value = (value ^ bytes[i]) * 1099511628211ull;
    }
    void add(float f) {
        // Hashes the bit pattern rather than the value, so 0.0 and -0.0 count as different
        // although == calls them equal.
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        add(&bits, sizeof bits);
    }
    void add(int32_t i) { add(&i, sizeof i); }
};

// Enemies are knocked back by bullets; bullets go back to their pool on a hit.
class Hits : public Component, public ContactHandler {
public:
    Hits(Digest& log, bool bullet) : log_(log), bullet_(bullet) {}
    void onTriggerEnter2D(Collider2D& other) override { note(1, other); }
    void onTriggerExit2D(Collider2D& other) override { note(2, other); }
    void onCollisionEnter2D(const Collision2D& c) override { note(3, *c.other); }
    void onCollisionExit2D(const Collision2D& c) override { note(4, *c.other); }

private:
    // The event is hashed before the reaction, so callbacks set off by that reaction come after it
    // in the digest. Receiver and other go in by position: the two sides of one contact give
    // different input.
    void note(int32_t kind, Collider2D& other) {
        ++log_.count;
        log_.add(kind);
        log_.add(gameObject().getComponent<Collider2D>()->colliderId());
        log_.add(other.colliderId());
        if (kind != 1) return;
        if (bullet_ && other.gameObject().compareTag("Enemy")) {
            ObjectPools::current()->despawn(&gameObject());
        } else if (!bullet_ && other.gameObject().compareTag("Bullet")) {
            // Over one step of 0.02 a force of 600 changes the speed by 12 / mass: 12 for mass 1,
            // 4 for mass 3.
            if (auto* rb = gameObject().getComponent<Rigidbody2D>()) rb->addForce({600, 0});
        }
    }

    Digest& log_;
    bool bullet_;
};

struct Outcome {
    uint64_t positions;
    uint64_t callbacks;
    uint64_t count;
};

Outcome run(uint64_t seed) {
    Engine engine;
    PhysicsWorld physics(engine);
    physics.layers().define(8, "Enemy");
    physics.layers().define(9, "Bullet");
    Random random(seed);
    Digest callbacks;
    std::vector<GameObject*> enemies;
    for (int i = 0; i < 200; ++i) {
        GameObject* e = GameObject::create("Enemy");
        e->setTag("Enemy");
        e->setLayer(8);
        // Braces evaluate their elements from left to right, so x takes the first draw and y the
        // second. As plain function arguments the order would be up to the compiler, and a seed
        // would no longer fix the scene.
        e->transform().setPosition({random.Range(0.0f, 20.0f), random.Range(-4.0f, 4.0f)});
        auto* rb = e->addComponent<Rigidbody2D>();
        rb->setGravityScale(0);
        rb->setConstraints(BodyConstraints::FreezeRotation);
        rb->setMass(random.Range(1.0f, 3.0f));
        e->addComponent<BoxCollider2D>()->setSize({0.6f, 0.9f});
        e->addComponent<Hits>(callbacks, false);
        enemies.push_back(e);
    }
    Template bullet("Prefabs/Gameplay/Bullet", [&callbacks] {
        GameObject* b = GameObject::create();
        b->setTag("Bullet");
        b->setLayer(9);
        auto* rb = b->addComponent<Rigidbody2D>();
        rb->setBodyType(BodyType::Kinematic);
        auto* c = b->addComponent<CircleCollider2D>();
        c->setRadius(0.15f);
        c->setTrigger(true);
        b->addComponent<Hits>(callbacks, true);
        return b;
    });
    engine.pools().createPool(bullet, {.prewarm = 300});
    physics.layers().setCollision("Bullet", "Bullet", false);

    Digest positions;
    for (int stepIndex = 0; stepIndex < 1000; ++stepIndex) {
        // Keep 300 bullets in flight from the left; enemies walk left.
        while (engine.pools().spawnedCount("Bullet") < 300) {
            // Each new bullet takes three draws: x, y and then speed.
            GameObject* b =
                engine.pools().spawn(bullet, {random.Range(-12.0f, -2.0f), random.Range(-4.0f, 4.0f)});
            b->getComponent<Rigidbody2D>()->setVelocity({random.Range(6.0f, 12.0f), 0});
        }
        for (GameObject* e : enemies) {
            auto* rb = e->getComponent<Rigidbody2D>();
            if (e->transform().position().x < -2)
                e->transform().setPosition({20, e->transform().position().y});
            // Sets x back to walking speed, which ends any knock-back, and halves y each step, so
            // a sideways push of 1 fades to 0.5, then 0.25.
            rb->setVelocity({-1.0f, rb->velocity().y * 0.5f});
        }
        engine.step(0.02);
        // Bullets that flew past come back to the pool.
        std::vector<GameObject*> far;
        // Bullets are gathered first and despawned after the walk, so the objects do not change
        // state while they are being visited.
        engine.world().forEachObject([&](const GameObject& o) {
            if (o.activeInHierarchy() && o.compareTag("Bullet") && o.transform().position().x > 24)
                far.push_back(const_cast<GameObject*>(&o));
            return true;
        });
        for (GameObject* b : far)
            engine.pools().despawn(b);
    }
    for (GameObject* e : enemies) {
        positions.add(e->transform().position().x);
        positions.add(e->transform().position().y);
        positions.add(e->getComponent<Rigidbody2D>()->velocity().x);
    }
    engine.world().forEachObject([&](const GameObject& o) {
        if (o.activeInHierarchy() && o.compareTag("Bullet")) {
            positions.add(o.transform().position().x);
            positions.add(o.transform().position().y);
        }
        return true;
    });
    return {positions.value, callbacks.value, callbacks.count};
}

TEST(PhysicsDeterminismTest, TwoRunsOfAThousandStepsMatchBitForBit) {
    const Outcome first = run(7);
    const Outcome second = run(7);
    // Guards against a match between two runs in which hardly anything touched.
    EXPECT_GT(first.count, 1000u) << "the crowd meets often";
    EXPECT_EQ(first.count, second.count);
    EXPECT_EQ(first.callbacks, second.callbacks);
    EXPECT_EQ(first.positions, second.positions);
    const Outcome other = run(8);
    EXPECT_NE(other.positions, first.positions) << "the digest does see the scene";
}

}  // namespace
}  // namespace engine
