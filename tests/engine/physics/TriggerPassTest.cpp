// Trigger contacts whatever the body types: enter once, stay each step, exit once, after the step, in
// collider-id order, and the same every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/PhysicsFixture.h"
#include "engine/random/Random.h"

namespace engine {
namespace {

using testing::ContactRecorder;
using testing::Lines;
using testing::PhysicsTest;

// An engine with a physics world; the ticker marks each fixed step in the journal before physics runs and
// lets a case move things by code there, as a script's fixed update would.
class Stage {
public:
    class Ticker : public Component {
    public:
        explicit Ticker(Stage& stage) : stage_(stage) {}
        // Writes the marker that parse later reads to date the contact lines. Contacts journalled
        // after this marker and before the next one belong to step n.
        void fixedUpdate() override {
            const auto n = static_cast<int>(stage_.engine.clock().fixedStepCount);
            stage_.journal.push_back("step " + std::to_string(n));
            // drive is empty unless a case sets it, and calling an empty std::function throws.
            if (stage_.drive) stage_.drive(n);
        }

    private:
        Stage& stage_;
    };

    Stage() { GameObject::create("Ticker")->addComponent<Ticker>(*this); }

    // The one name serves as object name and recorder label, so the receiver and other parts of a
    // journal line are both keys that ids can look up.
    GameObject* make(const std::string& name, Vec2 at, int32_t layer = 0) {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition(at);
        o->setLayer(layer);
        o->addComponent<ContactRecorder>(journal, name);
        return o;
    }
    // Gravity is switched off, so a body with a velocity covers the same distance in each step: 5
    // units a second at 0.02 seconds a step is 0.1 a step.
    Rigidbody2D* body(GameObject* o, BodyType type, Vec2 velocity = {}) {
        auto* rb = o->addComponent<Rigidbody2D>();
        rb->setBodyType(type);
        rb->setGravityScale(0.0f);
        rb->setVelocity(velocity);
        return rb;
    }
    // Files the collider's id under the object's name. A second collider on the same object would
    // overwrite the first one's entry, so cases give each object one collider. The order of box
    // and circle calls in a case settles which name stands first in its "A|B" pairs.
    BoxCollider2D* box(GameObject* o, Vec2 size, bool trigger) {
        auto* c = o->addComponent<BoxCollider2D>();
        c->setSize(size);
        c->setTrigger(trigger);
        ids[o->name()] = c->colliderId();
        return c;
    }
    CircleCollider2D* circle(GameObject* o, float radius, bool trigger) {
        auto* c = o->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        c->setTrigger(trigger);
        ids[o->name()] = c->colliderId();
        return c;
    }

    Engine engine;
    // Built from engine, so it has to be declared after it.
    PhysicsWorld physics{engine};
    Lines journal;
    std::map<std::string, int32_t> ids;
    // Kept in the stage, so a callback may capture the stage or its objects by reference or
    // pointer.
    std::function<void(int)> drive;
};

// The step count has to carry each pair through contact and out again, because the test demands an
// exit for every pair in met.
struct Case {
    const char* name;
    std::function<void(Stage&)> build;
    int steps;
    std::set<std::string> met;  // "A|B", names in ascending collider id
};

const Case kCases[] = {
    {"DynamicAgainstStaticTrigger",
     [](Stage& s) {
         GameObject* runner = s.make("Runner", {-3, 0});
         // 0.1 a step from x = -3: the unit boxes overlap between x = -1 and x = 1, so contact
         // spans roughly steps 20 to 40 of the 60.
         s.body(runner, BodyType::Dynamic, {5, 0});
         s.box(runner, {1, 1}, false);
         s.box(s.make("Zone", {0, 0}), {1, 1}, true);
     },
     60,
     {"Runner|Zone"}},
    {"KinematicCameraBoxAgainstStaticTrigger",
     [](Stage& s) {
         GameObject* cam = s.make("CamBox", {-5, 0});
         cam->setTag("CamBox");
         // The half widths add up to 2.5, so at 0.1 a step from x = -5 the contact runs from about
         // step 25 to step 75, leaving a few of the 80 steps for the exit.
         s.body(cam, BodyType::Kinematic, {5, 0});
         s.box(cam, {4, 3}, true);
         GameObject* part = s.make("MapPart", {0, 1});
         s.body(part, BodyType::Static);
         s.box(part, {1, 1}, true);
     },
     80,
     {"CamBox|MapPart"}},
    {"TwoStaticTriggersMovedByCode",
     [](Stage& s) {
         GameObject* left = s.make("Left", {-2, 0});
         s.body(left, BodyType::Static);
         s.circle(left, 0.5f, true);
         s.circle(s.make("Right", {2, 0}), 0.5f, true);
         // Neither side has a velocity; the contact comes from setting the position. The radii add
         // up to 1 around x = 2, so Left touches from x = 1 to x = 3, about steps 30 to 50.
         s.drive = [left](int) {
             left->transform().setPosition(left->transform().position() + Vec3{0.1f, 0});
         };
     },
     70,
     {"Left|Right"}},
    {"KinematicBulletAcrossFrozenStaticAndDynamicHitBox",
     [](Stage& s) {
         GameObject* enemy = s.make("Enemy", {0, 0});
         enemy->setTag("Enemy");
         s.body(enemy, BodyType::Dynamic)->setBodyType(BodyType::Static);  // frozen
         s.box(enemy, {1, 1}, true);
         GameObject* bullet = s.make("Bullet", {-2, 0});
         // 0.2 a step from x = -2. With radius 0.2 against a half width of 0.5, the bullet is
         // within reach of a box while 0.7 or less from its centre: first around x = 0, later
         // around x = 3. Enemy and HitBox stand 3 apart and do not meet.
         s.body(bullet, BodyType::Kinematic, {10, 0});
         s.circle(bullet, 0.2f, true);
         GameObject* hero = s.make("HitBox", {3, 0});
         hero->setTag("HeroHitBox");
         s.body(hero, BodyType::Dynamic);
         s.box(hero, {1, 1}, true);
     },
     70,
     {"Enemy|Bullet", "Bullet|HitBox"}},
    {"LayerPairSwitchedOff",
     [](Stage& s) {
         s.physics.layers().define(8, "Enemy");
         s.physics.layers().define(9, "Bullet");
         s.box(s.make("Enemy", {0, 0}, 8), {1, 1}, true);
         s.circle(s.make("Bullet", {0.5f, 0}, 9), 0.3f, true);
         // The two overlap from the start, 0.5 apart with a reach of 0.8, and nothing moves. The
         // exit can therefore come only from the layer pair being switched off.
         s.drive = [&s](int n) {
             if (n == 6) s.physics.layers().setCollision("Enemy", "Bullet", false);
         };
     },
     15,
     {"Enemy|Bullet"}},
};

struct Seen {
    int step;
    std::string receiver, kind, other;
};

// Turns "receiver:kind:other" lines into records dated by the last marker above them. Lines before
// the first marker get step 0, which the test rejects. Object names must not contain a colon, or
// the split would shift.
std::vector<Seen> parse(const Lines& journal) {
    std::vector<Seen> seen;
    int step = 0;
    for (const std::string& line : journal) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        if (line.rfind("step ", 0) == 0) {
            step = std::stoi(line.substr(5));
            continue;
        }
        std::stringstream in(line);
        Seen s{step, {}, {}, {}};
        std::getline(in, s.receiver, ':');
        std::getline(in, s.kind, ':');
        std::getline(in, s.other, ':');
        seen.push_back(s);
    }
    return seen;
}

class TriggerPassTest : public ::testing::TestWithParam<Case> {};

// Plays the case twice on fresh stages and compares the whole journals, then checks the first
// journal for who met, the sequence of events per direction and the order within a step.
TEST_P(TriggerPassTest, EnterOnceStayEachStepExitOnceInIdOrderEveryRunAlike) {
    const Case& c = GetParam();
    Lines first;
    Lines second;
    std::map<std::string, int32_t> ids;
    for (Lines* out : {&first, &second}) {
        Stage stage;
        c.build(stage);
        for (int i = 0; i < c.steps; ++i)
            stage.engine.step(0.02);
        *out = stage.journal;
        // The second run's ids replace the first's. The checks below use them only to compare one
        // with another.
        ids = stage.ids;
    }
    EXPECT_EQ(first, second) << "a second run differs";

    const std::vector<Seen> seen = parse(first);
    std::set<std::string> met;
    for (const Seen& s : seen) {
        // Puts both directions of a contact under one key: "Zone hears Runner" and "Runner hears
        // Zone" both become "Runner|Zone". The at call throws for a name that has no collider.
        const bool ordered = ids.at(s.receiver) < ids.at(s.other);
        met.insert(ordered ? s.receiver + "|" + s.other : s.other + "|" + s.receiver);
    }
    EXPECT_EQ(met, c.met);

    // Per receiver and other: one enter, a stay on each following step, one exit, nothing else.
    std::map<std::string, std::vector<Seen>> byDirection;
    for (const Seen& s : seen)
        byDirection[s.receiver + ">" + s.other].push_back(s);
    EXPECT_EQ(byDirection.size(), 2 * c.met.size()) << "both sides hear of each contact";
    for (const auto& [direction, events] : byDirection) {
        SCOPED_TRACE(direction);
        // An assert rather than an expect, since the check of the last stay below indexes size() -
        // 2.
        ASSERT_GE(events.size(), 3u) << "enter, at least one stay, exit";
        EXPECT_EQ(events.front().kind, "enter");
        EXPECT_EQ(events.back().kind, "exit");
        for (size_t i = 1; i + 1 < events.size(); ++i) {
            EXPECT_EQ(events[i].kind, "stay");
            // With an enter at step 20, event 3 has to be dated 23. A skipped stay, or two in one
            // step, breaks the count.
            EXPECT_EQ(events[i].step, events.front().step + static_cast<int>(i));
        }
        EXPECT_EQ(events.back().step, events[events.size() - 2].step + 1);
        EXPECT_GT(events.front().step, 0) << "only after a physics step";
    }

    // Within a step: ascending pair of ids, the lower id's side first.
    for (size_t i = 1; i < seen.size(); ++i) {
        if (seen[i].step != seen[i - 1].step) continue;
        // Sorts by lower id, then higher id, then receiver. For ids 1 and 2 the keys are (1, 2, 1)
        // and then (1, 2, 2), so both sides of a pair stay together. Comparing neighbours is
        // enough to prove the whole step sorted.
        auto key = [&](const Seen& s) {
            const int32_t a = ids.at(s.receiver);
            const int32_t b = ids.at(s.other);
            return std::make_tuple(std::min(a, b), std::max(a, b), a);
        };
        EXPECT_LE(key(seen[i - 1]), key(seen[i])) << seen[i - 1].receiver << " then " << seen[i].receiver;
    }
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TriggerPassTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

TEST(TriggerPassTimingTest, CallbacksSeeTheStepAlreadyMadeAndTheOtherSideTrigger) {
    Stage stage;
    GameObject* runner = stage.make("Runner", {-1.6f, 0});
    stage.body(runner, BodyType::Dynamic, {5, 0});
    stage.box(runner, {1, 1}, false);
    stage.box(stage.make("Zone", {0, 0}), {1, 1}, true);
    float seenAt = 0.0f;
    bool otherIsTrigger = false;
    auto* recorder = runner->getComponent<ContactRecorder>();
    recorder->onEvent[0] = [&](Collider2D& other) {
        seenAt = runner->transform().position().x;
        otherIsTrigger = other.isTrigger();
    };
    // Zero stands for "not called yet", which works because the runner is still left of the origin
    // when it enters.
    stage.engine.runUntil([&] { return seenAt != 0.0f; }, 20, 0.02);
    // The box reaches the zone at x = -1; the callback comes once the body has moved there.
    EXPECT_GE(seenAt, -1.0f);
    // From -1.6 at 0.1 a step, the runner is at about -1.0 after six steps and -0.9 after seven.
    // The bound admits those positions and no later step.
    EXPECT_LT(seenAt, -0.89f);
    EXPECT_TRUE(otherIsTrigger);
}

class TriggerLayerPairsTest : public PhysicsTest {};

TEST_F(TriggerLayerPairsTest, TriggersOfManyLayersMeetExactlyWhereTheirLayersCollide) {
    // "Swarm" meets itself and "Hunter"; "Hunter" meets "Swarm" only; "Loner" meets nothing; the unnamed
    // layer 0 meets everything. Circles crowd one spot so the sweep sees every kind of pair, and none
    // touches another within 0.01 so rounding decides nothing.
    PhysicsLayers& layers = physics.layers();
    layers.define(8, "Swarm");
    layers.define(9, "Hunter");
    layers.define(10, "Loner");
    // Clears every pairing among the three named layers, so the two switched on next are the only
    // ones left. Layer 0 is not touched.
    for (const char* a : {"Swarm", "Hunter", "Loner"})
        for (const char* b : {"Swarm", "Hunter", "Loner"})
            layers.setCollision(a, b, false);
    layers.setCollision("Swarm", "Swarm", true);
    layers.setCollision("Swarm", "Hunter", true);
    const int32_t kLayers[] = {8, 9, 10, 0};
    struct Placed {
        std::string name;
        int32_t layer = 0;
        Vec2 at;
        float radius = 0.0f;
    };
    std::vector<Placed> placed;
    // The fixed seed gives the same layout in every run.
    Random random(11);
    while (placed.size() < 80) {
        Placed p{"T" + std::to_string(placed.size()),
                 kLayers[random.Range(0, 4)],
                 {random.Range(0.0f, 6.0f), random.Range(0.0f, 3.0f)},
                 random.Range(0.1f, 0.6f)};
        const bool clear = std::ranges::none_of(placed, [&](const Placed& q) {
            // Negative when the circles overlap, positive when they are apart. Radii 0.4 and 0.595
            // at distance 1 leave 0.005, too close to call, so that candidate is dropped.
            const float gap = std::hypot(p.at.x - q.at.x, p.at.y - q.at.y) - p.radius - q.radius;
            return std::abs(gap) < 0.01f;
        });
        // Nothing has been created yet, so a rejected candidate uses up neither a name nor a
        // collider id. Index in placed, number in the name and id order stay in step.
        if (!clear) continue;
        GameObject* o = object(p.name, p.at);
        o->setLayer(p.layer);
        circle(o, p.radius, true);
        record(o);
        placed.push_back(p);
    }
    // Made in id order: each pair whose layers collide and whose circles overlap, the lower id's side first.
    Lines expected;
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            if (!layers.layersCollide(a.layer, b.layer)) continue;
            if (std::hypot(a.at.x - b.at.x, a.at.y - b.at.y) >= a.radius + b.radius) continue;
            expected.push_back(a.name + ":enter:" + b.name);
            expected.push_back(b.name + ":enter:" + a.name);
        }
    // Two lines per pair, so this asks for more than 50 contacts and keeps a sparse layout from
    // passing with little tested.
    ASSERT_GT(expected.size(), 100u);

    step();
    EXPECT_EQ(take(), expected);
    step();
    // Nothing moved between the steps, so the same pairs must report in the same order, with only
    // the kind changed.
    for (std::string& line : expected)
        line.replace(line.find(":enter:"), 7, ":stay:");
    EXPECT_EQ(take(), expected);
}

}  // namespace
}  // namespace engine
