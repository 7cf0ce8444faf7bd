// Colliders leaving inside contact callbacks (returned to their pool, disabled, deactivated, destroyed):
// each side that heard an enter hears one exit, nothing after, and a collider that comes back enters anew
// with its old id.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/pool/ObjectPools.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

using testing::ContactRecorder;
using testing::Lines;
using testing::PhysicsTest;

// Moves a pooled bullet onto a trigger zone, takes it away from inside an enter callback and
// compares the recorded contact lines, in order, with those expected. Each row of the table says
// which side hears first, which one acts, how the bullet leaves and how it returns, and one
// parameterized test runs the same steps for each row. A ContactRecorder writes its line before it
// calls its onEvent hook, whose index 0 is the enter. Two more tests cover a handler that throws
// and a bullet removed while other zones are still due to hear.
struct ContactCase {
    const char* name;
    bool bulletFirst;  // the bullet has the lower collider id, so its side hears first
    bool bulletActs;   // the bullet's own enter does it, else the zone's
    std::function<void(GameObject& bullet)> leave;
    // Brings it back and returns it; null: gone for good.
    std::function<GameObject*(GameObject& bullet, const Template& source)> comeBack;
    Lines expected;  // the step it meets the zone
};

// The pools are looked up at the time of the call, because the table is built before a test has
// made its engine.
void despawn(GameObject& bullet) {
    ObjectPools::current()->despawn(&bullet);
}

// The bullet passed in is ignored: the instance comes from the pool, and the test asserts that it
// is the same one.
GameObject* respawn(GameObject&, const Template& source) {
    return ObjectPools::current()->spawn(source, {0, 0});
}

// The expected lines follow one rule: a side hears an exit only if it heard the enter. In
// ReturnedToPoolBeforeItHeard the zone hears first and despawns the bullet, so the bullet hears
// neither.
const ContactCase kCases[] = {
    {"ReturnedToPoolByTheZone",
     true,
     false,
     despawn,
     respawn,
     {"Bullet:enter:Zone", "Zone:enter:Bullet", "Bullet:exit:Zone", "Zone:exit:Bullet"}},
    {"ReturnedToPoolBeforeItHeard",
     false,
     false,
     despawn,
     respawn,
     {"Zone:enter:Bullet", "Zone:exit:Bullet"}},
    {"ReturnsItselfToPool", true, true, despawn, respawn, {"Bullet:enter:Zone", "Bullet:exit:Zone"}},
    {"ColliderDisabled",
     true,
     false,
     [](GameObject& b) { b.getComponent<CircleCollider2D>()->setEnabled(false); },
     [](GameObject& b, const Template&) {
         b.getComponent<CircleCollider2D>()->setEnabled(true);
         return &b;
     },
     {"Bullet:enter:Zone", "Zone:enter:Bullet", "Bullet:exit:Zone", "Zone:exit:Bullet"}},
    {"ObjectDeactivated",
     true,
     false,
     [](GameObject& b) { b.setActive(false); },
     [](GameObject& b, const Template&) {
         b.setActive(true);
         return &b;
     },
     {"Bullet:enter:Zone", "Zone:enter:Bullet", "Bullet:exit:Zone", "Zone:exit:Bullet"}},
    {"BodyNoLongerSimulated",
     true,
     false,
     [](GameObject& b) { b.getComponent<Rigidbody2D>()->setSimulated(false); },
     [](GameObject& b, const Template&) {
         b.getComponent<Rigidbody2D>()->setSimulated(true);
         return &b;
     },
     {"Bullet:enter:Zone", "Zone:enter:Bullet", "Bullet:exit:Zone", "Zone:exit:Bullet"}},
    // A destroyed object hears nothing more; the zone hears the exit when the destroy happens.
    {"DestroyedAtTheEndOfTheFrame",
     true,
     false,
     [](GameObject& b) { destroy(&b); },
     nullptr,
     {"Bullet:enter:Zone", "Zone:enter:Bullet", "Zone:exit:Bullet"}},
    {"DestroyedAtOnce",
     true,
     false,
     [](GameObject& b) { destroyImmediate(&b); },
     nullptr,
     {"Bullet:enter:Zone", "Zone:enter:Bullet", "Zone:exit:Bullet"}},
};

class ContactLifetimeTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ContactLifetimeTest, ExitOnceNothingAfterAndEnterAnewWithTheOldId) {
    const ContactCase& c = GetParam();
    Engine engine;
    PhysicsWorld physics(engine);
    Lines journal;
    Template bulletTemplate("Prefabs/Gameplay/Bullet", [&journal] {
        GameObject* root = GameObject::create();
        auto* rb = root->addComponent<Rigidbody2D>();
        rb->setBodyType(BodyType::Kinematic);
        root->addComponent<CircleCollider2D>()->setTrigger(true);
        root->addComponent<ContactRecorder>(journal, "Bullet");
        return root;
    });
    // One instance is made ahead, and the spawn after a despawn must hand that same one back.
    engine.pools().createPool(bulletTemplate, {.prewarm = 1});

    auto makeZone = [&] {
        GameObject* zone = GameObject::create("Zone");
        auto* box = zone->addComponent<BoxCollider2D>();
        box->setSize({2, 2});
        box->setTrigger(true);
        return zone->addComponent<ContactRecorder>(journal, "Zone");
    };
    ContactRecorder* zone = nullptr;
    // The prewarmed bullet already exists, so it is the order of spawning it and making the zone
    // that settles which collider has the lower id.
    if (!c.bulletFirst) zone = makeZone();
    // At x -5 the bullet is clear of the zone, which reaches only to -1, so the first step must
    // record nothing.
    GameObject* bullet = engine.pools().spawn(bulletTemplate, {-5, 0});
    if (c.bulletFirst) zone = makeZone();
    const int32_t id = bullet->getComponent<CircleCollider2D>()->colliderId();
    ASSERT_GT(id, 0);

    // The bullet enters again after it comes back. Without this flag the hook would take it away a
    // second time and no stay would follow.
    bool armed = true;
    ContactRecorder* actor = c.bulletActs ? bullet->getComponent<ContactRecorder>() : zone;
    actor->onEvent[0] = [&](Collider2D&) {
        if (!armed) return;
        armed = false;
        // This runs inside the enter callback, while the other side may still be waiting for its
        // own.
        c.leave(*bullet);
    };

    engine.step(0.02);
    EXPECT_TRUE(journal.empty());
    bullet->transform().setPosition({0, 0});
    engine.step(0.02);
    // Enter and exit both belong to this one step, also for the destroy that waits for the end of
    // the frame. The exchange empties the journal for the next check.
    EXPECT_EQ(std::exchange(journal, {}), c.expected);
    for (int i = 0; i < 5; ++i)
        engine.step(0.02);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // journal.
    EXPECT_TRUE(journal.empty()) << "nothing after the exit: " << journal.front();

    // Rows without a return have destroyed the bullet, so its pointer must not be used beyond this
    // point.
    if (!c.comeBack) return;
    ASSERT_EQ(c.comeBack(*bullet, bulletTemplate), bullet) << "the same instance comes back";
    EXPECT_EQ(bullet->getComponent<CircleCollider2D>()->colliderId(), id);
    engine.step(0.02);
    const Lines anew = std::exchange(journal, {});
    ASSERT_FALSE(anew.empty());
    // The id is unchanged, so the side that heard first at the first meeting does so again.
    EXPECT_EQ(anew.front(), c.bulletFirst ? "Bullet:enter:Zone" : "Zone:enter:Bullet");
    engine.step(0.02);
    EXPECT_EQ(journal, (Lines{c.bulletFirst ? "Bullet:stay:Zone" : "Zone:stay:Bullet",
                              c.bulletFirst ? "Zone:stay:Bullet" : "Bullet:stay:Zone"}));
}

// The row names become test names, so they must be unique and made of characters that GoogleTest
// accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ContactLifetimeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ContactCase>& p) { return p.param.name; });

TEST(ContactLifetimeHandlerTest, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    Engine engine;
    PhysicsWorld physics(engine);
    Lines journal;
    GameObject* a = GameObject::create("A");
    auto* ca = a->addComponent<CircleCollider2D>();
    ca->setTrigger(true);
    auto* first = a->addComponent<ContactRecorder>(journal, "A1");
    a->addComponent<ContactRecorder>(journal, "A2");
    GameObject* b = GameObject::create("B");
    b->addComponent<CircleCollider2D>();
    // A disabled recorder still hears contacts, which is why A3 appears in the expected lines.
    a->addComponent<ContactRecorder>(journal, "A3")->setEnabled(false);
    first->onEvent[0] = [](Collider2D&) { throw std::runtime_error("boom"); };
    log::Capture capture;
    engine.step(0.02);
    // A1's line is there because it is written before the hook throws; A2 and A3 show that the
    // exception did not end the delivery.
    EXPECT_EQ(journal, (Lines{"A1:enter:B", "A2:enter:B", "A3:enter:B"}));
    EXPECT_TRUE(capture.contains("onTriggerEnter2D of a component on 'A' threw: boom"));
}

class ContactLifetimeCrowdTest : public PhysicsTest {};

TEST_F(ContactLifetimeCrowdTest, TakenOutByItsFirstEnterTheColliderEntersNoneOfTheRestUntilItMeetsThemAgain) {
    // Three zones side by side under one bullet; the first zone's enter takes the bullet out and puts it
    // straight back.
    std::vector<ContactRecorder*> zones;
    // The zones stand at -0.6, 0 and 0.6 and are 0.4 wide, so a circle of radius 0.7 at 0 overlaps
    // all three at once.
    float x = -0.6f;
    for (const char* name : {"Z1", "Z2", "Z3"}) {
        GameObject* zone = object(name, {x, 0});
        box(zone, {0.4f, 0.4f}, true);
        zones.push_back(record(zone));
        x += 0.6f;
    }
    GameObject* bullet = object("Bullet", {0, 0});
    CircleCollider2D* collider = circle(bullet, 0.7f);
    record(bullet);
    bool takeOut = true;
    zones[0]->onEvent[0] = [&](Collider2D&) {
        // Only the first enter takes the bullet out; later ones find the flag cleared and let the
        // contacts run on.
        if (!std::exchange(takeOut, false)) return;
        collider->setEnabled(false);
        collider->setEnabled(true);
    };

    step();
    // The collider is enabled again at once, but that does not revive this step's contacts. Z1 had
    // heard its enter and gets the exit; the bullet had not, and the pairs with Z2 and Z3 are
    // dropped unheard.
    EXPECT_EQ(take(), (Lines{"Z1:enter:Bullet", "Z1:exit:Bullet"}));
    step();
    // The next step finds all three overlaps as new contacts. The zones were made first, so in
    // each pair the zone hears before the bullet.
    EXPECT_EQ(take(), (Lines{"Z1:enter:Bullet", "Bullet:enter:Z1", "Z2:enter:Bullet", "Bullet:enter:Z2",
                             "Z3:enter:Bullet", "Bullet:enter:Z3"}));
    step();
    EXPECT_EQ(take(), (Lines{"Z1:stay:Bullet", "Bullet:stay:Z1", "Z2:stay:Bullet", "Bullet:stay:Z2",
                             "Z3:stay:Bullet", "Bullet:stay:Z3"}));
    // Far from all three zones, each pair ends in one step, and both sides hear it since both
    // heard the enter.
    bullet->transform().setPosition({10, 0});
    step();
    EXPECT_EQ(take(), (Lines{"Z1:exit:Bullet", "Bullet:exit:Z1", "Z2:exit:Bullet", "Bullet:exit:Z2",
                             "Z3:exit:Bullet", "Bullet:exit:Z3"}));
}

}  // namespace
}  // namespace engine
