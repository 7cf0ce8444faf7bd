// Many pairs touching at once keep the delivery order of a few: by the lower collider id, then the higher,
// the lower one's side first; colliders leaving one by one, or in the middle of a delivery, exit each of
// their pairs once and hear nothing more of the ones they left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

// A letter and a number ("M3"); built by appending, as g++ 12 at -O3 warns falsely on "M" + to_string.
std::string numbered(char letter, int number) {
    std::string text(1, letter);
    text += std::to_string(number);
    return text;
}

using testing::Lines;
using testing::PhysicsTest;

class ContactOrderTest : public PhysicsTest {};

TEST_F(ContactOrderTest, HundredsOfPairsEnterStayAndExitInIdOrder) {
    physics.layers().define(8, "Marker");
    physics.layers().define(9, "Bullet");
    physics.layers().setCollision("Marker", "Marker", false);
    physics.layers().setCollision("Bullet", "Bullet", false);
    constexpr int kMarkers = 12;
    constexpr int kBullets = 15;  // 180 pairs
    std::vector<std::string> markers;
    std::vector<std::string> bullets;
    for (int i = 0; i < kMarkers; ++i) {
        // Spread along x so the sweep meets them out of id order.
        GameObject* o = object(numbered('M', i), {static_cast<float>((i * 7) % kMarkers) * 0.05f, 0});
        o->setLayer(8);
        box(o, {2, 2}, true);
        record(o);
        markers.push_back(o->name());
    }
    std::vector<GameObject*> flying;
    for (int j = 0; j < kBullets; ++j) {
        GameObject* o = object(numbered('B', j), {static_cast<float>((j * 11) % kBullets) * -0.04f, 0.1f});
        o->setLayer(9);
        body(o, BodyType::Kinematic);
        circle(o, 0.2f, true);
        record(o);
        bullets.push_back(o->name());
        flying.push_back(o);
    }
    auto expected = [&](const std::string& what) {
        Lines lines;
        for (const std::string& m : markers)
            for (const std::string& b : bullets) {
                lines.push_back(m + ":" + what + ":" + b);
                lines.push_back(b + ":" + what + ":" + m);
            }
        return lines;
    };

    step();
    EXPECT_EQ(take(), expected("enter"));
    step();
    EXPECT_EQ(take(), expected("stay"));
    step();
    EXPECT_EQ(take(), expected("stay"));
    for (GameObject* o : flying)
        o->transform().setPosition({50, 0});
    step();
    EXPECT_EQ(take(), expected("exit"));
    step();
    EXPECT_TRUE(take().empty());
}

// Four markers (the lower ids) and five bullets, each marker over each bullet.
class ContactLeaveTest : public PhysicsTest {
protected:
    void SetUp() override {
        physics.layers().define(8, "Marker");
        physics.layers().define(9, "Bullet");
        physics.layers().setCollision("Marker", "Marker", false);
        physics.layers().setCollision("Bullet", "Bullet", false);
        for (int i = 0; i < 4; ++i) {
            GameObject* o = object(numbered('M', i), {static_cast<float>(i) * 0.01f, 0});
            o->setLayer(8);
            box(o, {2, 2}, true);
            record(o);
            markers.push_back(o);
        }
        for (int j = 0; j < 5; ++j) {
            GameObject* o = object(numbered('B', j), {static_cast<float>(j) * -0.01f, 0.1f});
            o->setLayer(9);
            body(o, BodyType::Kinematic);
            circle(o, 0.2f, true);
            record(o);
            bullets.push_back(o);
        }
    }

    // What each pair of a marker and a bullet in `in` hears in key order; `what` names it by the pair.
    template <class What>
    Lines pairsOf(const std::vector<GameObject*>& in, What what) const {
        Lines lines;
        for (GameObject* m : markers)
            for (GameObject* b : bullets) {
                if (std::find(in.begin(), in.end(), m) == in.end() ||
                    std::find(in.begin(), in.end(), b) == in.end())
                    continue;
                const std::string event = what(m, b);
                if (event.empty()) continue;
                lines.push_back(m->name() + ":" + event + ":" + b->name());
                lines.push_back(b->name() + ":" + event + ":" + m->name());
            }
        return lines;
    }
    std::vector<GameObject*> all() const {
        std::vector<GameObject*> everyone = markers;
        everyone.insert(everyone.end(), bullets.begin(), bullets.end());
        return everyone;
    }

    std::vector<GameObject*> markers;
    std::vector<GameObject*> bullets;
};

TEST_F(ContactLeaveTest, LeavingOneByOneExitsTheRestOnceAndComingBackEntersAnew) {
    const auto stay = [](GameObject*, GameObject*) { return std::string("stay"); };
    step();
    take();
    // Markers and bullets in turn, so each leave reshuffles what the others keep of their pairs.
    const std::vector<GameObject*> order = {markers[2], bullets[1], bullets[4],
                                            markers[0], bullets[0], markers[3]};
    std::vector<GameObject*> in = all();
    for (GameObject* leaving : order) {
        leaving->getComponent<Collider2D>()->setEnabled(false);
        EXPECT_EQ(take(), pairsOf(in,
                                  [&](GameObject* m, GameObject* b) {
                                      return m == leaving || b == leaving ? std::string("exit")
                                                                          : std::string();
                                  }))
            << leaving->name();
        std::erase(in, leaving);
        step();
        EXPECT_EQ(take(), pairsOf(in, stay)) << "after " << leaving->name();
    }
    for (GameObject* back : order)
        back->getComponent<Collider2D>()->setEnabled(true);
    step();
    EXPECT_EQ(take(), pairsOf(all(), [&](GameObject* m, GameObject* b) {
                  const bool stayed = std::find(in.begin(), in.end(), m) != in.end() &&
                                      std::find(in.begin(), in.end(), b) != in.end();
                  return std::string(stayed ? "stay" : "enter");
              }));
    step();
    EXPECT_EQ(take(), pairsOf(all(), stay));
}

struct LeaveCase {
    const char* name;
    void (*leave)(GameObject& bullet);
    bool comesBack;  // in the same callback
};

class ContactLeaveMidDeliveryTest : public ContactLeaveTest,
                                    public ::testing::WithParamInterface<LeaveCase> {};

// B3 leaves while M1 hears its stay with B2: the stays before that were heard, those after it involving B3
// are void (even once it is back), and each side of B3's pairs still there hears one exit.
TEST_P(ContactLeaveMidDeliveryTest, LaterStaysOfTheLeaverAreVoidAndItsExitsFollow) {
    const LeaveCase& c = GetParam();
    GameObject* leaver = bullets[3];
    step();
    take();
    markers[1]->getComponent<testing::ContactRecorder>()->onEvent[1] = [&](Collider2D& other) {
        if (&other.gameObject() == bullets[2]) c.leave(*leaver);
    };
    step();
    Lines expected;
    bool left = false;
    for (GameObject* m : markers)
        for (GameObject* b : bullets) {
            if (left && b == leaver) continue;
            const std::string name = b == leaver ? "B3" : b->name();  // it may be gone
            expected.push_back(m->name() + ":stay:" + name);
            if (m == markers[1] && b == bullets[2]) left = true;
            expected.push_back(name + ":stay:" + m->name());
        }
    for (GameObject* m : markers) {
        expected.push_back(m->name() + ":exit:B3");
        if (c.comesBack) expected.push_back("B3:exit:" + m->name());
    }
    EXPECT_EQ(take(), expected);
    markers[1]->getComponent<testing::ContactRecorder>()->onEvent[1] = nullptr;
    step();
    const std::vector<GameObject*> stillHere =
        c.comesBack ? all() : std::vector<GameObject*>{markers[0], markers[1], markers[2], markers[3],
                                                       bullets[0], bullets[1], bullets[2], bullets[4]};
    EXPECT_EQ(take(), pairsOf(stillHere, [&](GameObject*, GameObject* b) {
                  return std::string(b == leaver ? "enter" : "stay");
              }));
}

const LeaveCase kLeaveCases[] = {
    {"DisabledAndEnabledAgain",
     [](GameObject& b) {
         b.getComponent<Collider2D>()->setEnabled(false);
         b.getComponent<Collider2D>()->setEnabled(true);
     },
     true},
    {"DestroyedAtOnce", [](GameObject& b) { destroyImmediate(&b); }, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContactLeaveMidDeliveryTest, ::testing::ValuesIn(kLeaveCases),
                         [](const ::testing::TestParamInfo<LeaveCase>& p) { return p.param.name; });

}  // namespace
}  // namespace engine
