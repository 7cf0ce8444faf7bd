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

TEST_F(TriggerStayTest, HandlersAddedByAnEarlierCallbackOfTheSameStepHearThatStepsStays) {
    // The first zone's pair comes first in the step; its stay adds recorders to the second probe's collider
    // object and to its body's object, which until then had only handlers that hear no stays.
    GameObject* first = object("First", {0, 0});
    box(first, {1, 1}, true);
    ContactRecorder* firstRecorder = record(first);
    GameObject* firstProbe = object("FirstProbe", {0, 0});
    circle(firstProbe, 0.2f);
    GameObject* second = object("Second", {10, 0});
    box(second, {1, 1}, true);
    second->addComponent<Quiet>(journal, "Z2");
    GameObject* ship = object("Ship", {10, 0});
    body(ship, BodyType::Kinematic);
    ship->addComponent<Quiet>(journal, "S1");
    GameObject* hull = object("Hull", {10, 0}, &ship->transform());
    circle(hull, 0.2f);
    hull->addComponent<Quiet>(journal, "H1");

    step();
    EXPECT_EQ(take(),
              (Lines{"First:enter:FirstProbe", "Z2:enter:Hull", "H1:enter:Second", "S1:enter:Second"}));
    step();
    EXPECT_EQ(take(), (Lines{"First:stay:FirstProbe"}));

    int stays = 0;
    firstRecorder->onEvent[1] = [&](Collider2D&) {
        if (++stays == 1) {
            hull->addComponent<ContactRecorder>(journal, "H2");
            ship->addComponent<ContactRecorder>(journal, "S2");
        } else if (stays == 2) {
            destroyImmediate(ship);
        }
    };
    step();
    EXPECT_EQ(take(), (Lines{"First:stay:FirstProbe", "H2:stay:Second", "S2:stay:Second"}));

    // Destroyed by an earlier callback of the step, the ship and its hull hear no stay and no exit.
    step();
    EXPECT_EQ(take(), (Lines{"First:stay:FirstProbe", "Z2:exit:Hull"}));
}

}  // namespace
}  // namespace engine
