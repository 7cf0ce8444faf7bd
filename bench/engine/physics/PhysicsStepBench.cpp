// Cost of one physics step of a battle-sized scene with its queries (targets, release build, medians:
// a crowd of 300 bodies with 500 static triggers, the camera box and 200 queries under 1 ms; 200 enemies,
// 300 trigger bullets and 50 buffered queries under 0.25 ms), and of volleys into a packed crowd where
// each bullet is taken out by its first hit.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"

namespace {

using engine::BodyType;
using engine::GameObject;
using engine::Vec2;

// Counts the contacts it hears, as a bullet's or an enemy's handler would look at them.
struct Counter : engine::Component, engine::ContactHandler {
    int hits = 0;
    void onTriggerEnter2D(engine::Collider2D&) override { ++hits; }
    void onTriggerExit2D(engine::Collider2D&) override { ++hits; }
};

GameObject* place(const char* name, Vec2 at, int32_t layer) {
    GameObject* o = GameObject::create(name);
    o->transform().setPosition(at);
    o->setLayer(layer);
    return o;
}

engine::Rigidbody2D* addBody(GameObject* o, BodyType type) {
    auto* rb = o->addComponent<engine::Rigidbody2D>();
    rb->setBodyType(type);
    rb->setGravityScale(0.0f);
    rb->setConstraints(engine::BodyConstraints::FreezeRotation);
    return rb;
}

void defineBattleLayers(engine::PhysicsLayers& layers) {
    layers.define(8, "Enemy");
    layers.define(9, "Bullet");
    layers.define(10, "Hero");
    layers.define(11, "CamBox");
    layers.define(12, "MapPart");
    layers.setCollision("Enemy", "Enemy", false);
    layers.setCollision("Bullet", "Bullet", false);
    layers.setCollision("MapPart", "MapPart", false);
}

// 300 bodies drifting in loops, 500 static triggers on a grid, the camera box sweeping over them, and 200
// overlap queries (radius 4, into 50-slot buffers) at scattered points.
void BM_PhysicsStepCrowd(benchmark::State& state) {
    engine::Engine engine;
    engine::PhysicsWorld physics(engine);
    defineBattleLayers(physics.layers());
    engine::Random random(11);
    std::vector<engine::Rigidbody2D*> bodies;
    for (int i = 0; i < 300; ++i) {
        GameObject* o = place("Body", {random.Range(0.0f, 60.0f), random.Range(-10.0f, 10.0f)}, 10);
        bodies.push_back(addBody(o, BodyType::Dynamic));
        o->addComponent<engine::CircleCollider2D>()->setRadius(0.3f);
        o->addComponent<Counter>();
    }
    for (int i = 0; i < 500; ++i) {
        GameObject* o = place(
            "Marker", {static_cast<float>(i % 50) * 1.2f, static_cast<float>(i / 50) * 2.0f - 10.0f}, 12);
        auto* box = o->addComponent<engine::BoxCollider2D>();
        box->setSize({0.8f, 0.8f});
        box->setTrigger(true);
    }
    GameObject* cam = place("CamBox", {10, 0}, 11);
    cam->setTag("CamBox");
    engine::Rigidbody2D* camBody = addBody(cam, BodyType::Kinematic);
    auto* camBox = cam->addComponent<engine::BoxCollider2D>();
    camBox->setSize({20, 11.25f});
    camBox->setTrigger(true);

    std::vector<Vec2> points;
    for (int i = 0; i < 200; ++i)
        points.push_back({random.Range(0.0f, 60.0f), random.Range(-10.0f, 10.0f)});
    std::array<engine::Collider2D*, 50> buffer{};
    const engine::QueryFilter filter{physics.layers().mask("Hero"), true};
    float t = 0.0f;
    int64_t found = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t i = 0; i < bodies.size(); ++i) {
            const float phase = t + static_cast<float>(i) * 0.37f;
            bodies[i]->setVelocity({2.0f * std::cos(phase), 2.0f * std::sin(phase)});
        }
        camBody->setVelocity({std::sin(t * 0.5f) * 8.0f, 0});
        physics.step(0.02f);
        for (Vec2 p : points)
            found += physics.overlapCircle(p, 4.0f, buffer, filter);
    }
    benchmark::DoNotOptimize(found);
    state.counters["found/step"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStepCrowd)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 200 enemies walking left, 300 kinematic trigger bullets flying right through them (wrapped around by code),
// the trigger pass with its callbacks, and 50 circle queries into a 30-slot buffer.
void BM_PhysicsStepBattle(benchmark::State& state) {
    engine::Engine engine;
    engine::PhysicsWorld physics(engine);
    defineBattleLayers(physics.layers());
    engine::Random random(5);
    std::vector<engine::Rigidbody2D*> enemies;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = place("Enemy", {random.Range(0.0f, 20.0f), random.Range(-4.0f, 4.0f)}, 8);
        o->setTag("Enemy");
        enemies.push_back(addBody(o, BodyType::Dynamic));
        o->addComponent<engine::BoxCollider2D>()->setSize({0.6f, 0.9f});
        o->addComponent<Counter>();
    }
    std::vector<GameObject*> bullets;
    for (int i = 0; i < 300; ++i) {
        GameObject* o = place("Bullet", {random.Range(-10.0f, 20.0f), random.Range(-4.0f, 4.0f)}, 9);
        addBody(o, BodyType::Kinematic)->setVelocity({random.Range(8.0f, 14.0f), 0});
        auto* c = o->addComponent<engine::CircleCollider2D>();
        c->setRadius(0.15f);
        c->setTrigger(true);
        o->addComponent<Counter>();
        bullets.push_back(o);
    }
    std::vector<Vec2> points;
    for (int i = 0; i < 50; ++i)
        points.push_back({random.Range(0.0f, 20.0f), random.Range(-4.0f, 4.0f)});
    std::array<engine::Collider2D*, 30> buffer{};
    const engine::QueryFilter filter{physics.layers().mask("Enemy"), true};
    int64_t found = 0;
    for (auto _ : state) {
        for (engine::Rigidbody2D* enemy : enemies) {
            enemy->setVelocity({-1.0f, 0});
            if (enemy->position().x < 0.0f) enemy->transform().setPosition({20.0f, enemy->position().y});
        }
        for (GameObject* bullet : bullets) {
            const engine::Vec3 p = bullet->transform().position();
            if (p.x > 22.0f) bullet->transform().setPosition({-10.0f, p.y});
        }
        physics.step(0.02f);
        for (Vec2 p : points)
            found += physics.overlapCircle(p, 1.0f, buffer, filter);
    }
    benchmark::DoNotOptimize(found);
    state.counters["found/step"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStepBattle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Takes its bullet out at the first enemy it enters, as a pool return would, and waits to be launched again.
struct ReturnOnHit : engine::Component, engine::ContactHandler {
    engine::Collider2D* collider = nullptr;
    bool out = false;
    void onTriggerEnter2D(engine::Collider2D&) override {
        if (out) return;
        out = true;
        collider->setEnabled(false);
    }
};

// 200 enemy hurt boxes on kinematic bodies, 40 of them packed over x = 1 to 2, the rest spread to x = 40;
// 250 trigger bullets, 60 launched from inside the packed ones each step (each meeting dozens of hurt
// boxes at once, and taken out by its first hit) and flying right until they hit or pass x = 40.
void BM_PhysicsStepVolleyIntoACrowd(benchmark::State& state) {
    engine::Engine engine;
    engine::PhysicsWorld physics(engine);
    defineBattleLayers(physics.layers());
    engine::Random random(9);
    for (int i = 0; i < 200; ++i) {
        const float x = i < 40 ? random.Range(1.0f, 2.0f) : random.Range(2.0f, 40.0f);
        GameObject* o = place("Enemy", {x, random.Range(-1.0f, 1.0f)}, 8);
        addBody(o, BodyType::Kinematic);
        auto* box = o->addComponent<engine::BoxCollider2D>();
        box->setSize({0.8f, 1.6f});
        box->setTrigger(true);
        o->addComponent<Counter>();
    }
    std::vector<GameObject*> bullets;
    std::vector<ReturnOnHit*> returns;
    for (int i = 0; i < 250; ++i) {
        GameObject* o = place("Bullet", {random.Range(2.0f, 40.0f), random.Range(-1.0f, 1.0f)}, 9);
        addBody(o, BodyType::Kinematic)->setVelocity({10.0f, 0});
        auto* c = o->addComponent<engine::CircleCollider2D>();
        c->setRadius(0.15f);
        c->setTrigger(true);
        auto* r = o->addComponent<ReturnOnHit>();
        r->collider = c;
        bullets.push_back(o);
        returns.push_back(r);
    }
    size_t next = 0;
    int64_t launched = 0;
    for (auto _ : state) {
        int launches = 0;
        for (size_t k = 0; k < bullets.size() && launches < 60; ++k, next = (next + 1) % bullets.size()) {
            GameObject* b = bullets[next];
            if (!returns[next]->out && b->transform().position().x < 40.0f) continue;
            b->transform().setPosition({random.Range(1.2f, 1.8f), random.Range(-0.5f, 0.5f)});
            returns[next]->out = false;
            returns[next]->collider->setEnabled(true);
            ++launches;
        }
        launched += launches;
        physics.step(0.02f);
    }
    state.counters["launched/step"] =
        benchmark::Counter(static_cast<double>(launched) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStepVolleyIntoACrowd)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
