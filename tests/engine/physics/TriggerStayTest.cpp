// Trigger stays reach the handlers that override onTriggerStay2D (themselves or through a base class), in
// component order among every handler's enters and exits; handlers that keep ContactHandler's version only
// hear enters and exits, on the collider's object and on its body's, also when added mid-contact.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::ContactRecorder;
using testing::Lines;
using testing::PhysicsTest;

// Hears enters and exits only.
class Quiet : public Component, public ContactHandler {
public:
    Quiet(Lines& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void onTriggerEnter2D(Collider2D& other) override { note("enter", other); }
    void onTriggerExit2D(Collider2D& other) override { note("exit", other); }

private:
    void note(const char* what, const Collider2D& other) {
        journal_.push_back(label_ + ":" + what + ":" + other.gameObject().name());
    }

    Lines& journal_;
    std::string label_;
};

// Hears stays through the recorder's override.
class Inherited : public ContactRecorder {
public:
    using ContactRecorder::ContactRecorder;
};

class TriggerStayTest : public PhysicsTest {};

TEST_F(TriggerStayTest, StaysReachOnlyOverridesAmongEveryHandlerInComponentOrder) {
    // Zone: a trigger; Ship: a kinematic body whose collider sits on a child.
    GameObject* zone = object("Zone", {0, 0});
    box(zone, {2, 2}, true);
    zone->addComponent<Quiet>(journal, "Z1");
    record(zone);
    zone->addComponent<Quiet>(journal, "Z3");
    zone->addComponent<Inherited>(journal, "Z4");
    GameObject* ship = object("Ship", {0.5f, 0});
    body(ship, BodyType::Kinematic);
    ship->addComponent<Quiet>(journal, "S1");
    GameObject* hull = object("Hull", {0.5f, 0}, &ship->transform());
    circle(hull, 0.3f);
    hull->addComponent<Quiet>(journal, "H1");

    step();
    EXPECT_EQ(take(), (Lines{"Z1:enter:Hull", "Zone:enter:Hull", "Z3:enter:Hull", "Z4:enter:Hull",
                             "H1:enter:Zone", "S1:enter:Zone"}));
    step();
    EXPECT_EQ(take(), (Lines{"Zone:stay:Hull", "Z4:stay:Hull"}));
    step();
    EXPECT_EQ(take(), (Lines{"Zone:stay:Hull", "Z4:stay:Hull"}));

    // Added mid-contact: a recorder on the hull and one on the ship hear the next stays, after the others.
    hull->addComponent<ContactRecorder>(journal, "H2");
    ship->addComponent<Quiet>(journal, "S2");
    ship->addComponent<ContactRecorder>(journal, "S3");
    step();
    EXPECT_EQ(take(), (Lines{"Zone:stay:Hull", "Z4:stay:Hull", "H2:stay:Zone", "S3:stay:Zone"}));

    ship->transform().setPosition({20, 0});
    step();
    EXPECT_EQ(take(), (Lines{"Z1:exit:Hull", "Zone:exit:Hull", "Z3:exit:Hull", "Z4:exit:Hull", "H1:exit:Zone",
                             "H2:exit:Zone", "S1:exit:Zone", "S2:exit:Zone", "S3:exit:Zone"}));
}

}  // namespace
}  // namespace engine
