// Many pairs touching at once keep the delivery order of a few: by the lower collider id, then the higher,
// the lower one's side first.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
