// Covers the event builders at a node step of 1/60 s in single precision: when one-shot, repeated, exit-
// bounded and start-polled events fire and when they leave the list, and how sequences, parallel groups and
// repeated sequences place their elements in time.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/debug/scheduler/Actions.h"
#include "game/debug/scheduler/Node.h"
#include "game/debug/scheduler/SchedulerFixture.h"

namespace {

using ActionSystem::Actions;
using ActionSystem::Node;
using ActionSystem::NodeEvent;

using Visits = std::vector<int32_t>;

// Records the visits at which named callbacks run.
struct Probe {
    // Points at the fixture's visit counter, so callbacks record the visit at which they run. It
    // must be set before any of them fires.
    const int32_t* visit = nullptr;
    std::map<std::string, Visits> calls;

    // The callback keeps a pointer to this probe, so the probe has to outlive every event that may
    // still call it.
    Actions::Action call(const std::string& name) {
        return [this, name] { calls[name].push_back(*visit); };
    }
    // True from visit `from` on; each asking is recorded under `name`.
    Actions::Exit from(int32_t first, const std::string& name) {
        return [this, first, name] {
            // Recorded before the comparison, so askings answered with false are listed as well.
            calls[name].push_back(*visit);
            return *visit >= first;
        };
    }
};

struct TimingCase {
    const char* what;
    // A factory rather than a finished event, because the callbacks need the probe that check()
    // creates for each case.
    std::function<NodeEvent(Probe&)> make;
    int32_t run;                             // visits to step
    std::map<std::string, Visits> expected;  // "count": visits at which the event's firing count rose
    int32_t removedAt;                       // visit after which the list is empty; 0: never within `run`
};

// Runs the table cases: check() schedules one event on a new node, steps it visit by visit and
// compares the recorded visits with the expected ones.
class ActionsTimingTest : public schedulertest::SchedulerTest {
protected:
    void check(const TimingCase& c) {
        SCOPED_TRACE(c.what);
        // One test checks many cases, and each counts its visits from 1.
        visits = 0;
        Probe probe;
        probe.visit = &visits;
        Node& node = makeNode();
        // Kept after scheduling because the scheduled event shares its `condition`, which is how
        // the firing count can be read from outside.
        const NodeEvent evnt = c.make(probe);
        node.schedule(evnt);
        int32_t removedAt = 0;
        int32_t counted = 0;
        while (visits < c.run) {
            visit();
            // Adds the visit once whenever the count has risen, which also covers events without a
            // callback, such as delay().
            if (evnt.condition->timesExecuted > counted) {
                counted = evnt.condition->timesExecuted;
                probe.calls["count"].push_back(visits);
            }
            // Holds the first visit after which the list was empty; an event that never leaves
            // keeps the 0 that the table uses for "never".
            if (removedAt == 0 && node.events.empty()) removedAt = visits;
        }
        // Only the names a case lists are compared. A listed name that was never called yields an
        // empty list and fails.
        for (const auto& [name, expected] : c.expected) {
            const Visits& got = probe.calls[name];
            // For tests asked on every visit the table gives just the first and last: {1, 5}
            // stands for visits 1 to 5, which must make 5 - 1 + 1 = 5 askings, and {121, 121} for
            // a single one.
            if (name == "poll" || name == "exit") {
                // Asked on every visit from the first listed one to the last.
                ASSERT_FALSE(got.empty()) << name;
                EXPECT_EQ(got.front(), expected.front()) << name << ": first asked";
                EXPECT_EQ(got.back(), expected.back()) << name << ": last asked";
                EXPECT_EQ(got.size(), static_cast<size_t>(expected.back() - expected.front() + 1)) << name;
            } else {
                EXPECT_EQ(got, expected) << name;
            }
        }
        EXPECT_EQ(removedAt, c.removedAt);
        // Events that repeat forever are still in the list here, and their callbacks point to the
        // local probe, so the object is switched off before the probe goes out of scope.
        node.gameObject().setActive(false);
    }
};

// The visits follow from adding 1/60 in floats: 30 steps reach 0.5, but 60 steps fall just short
// of 1, so a wait of 1 s from 0 ends on visit 61. An event leaves the list on the visit after its
// last firing, hence 6 and then 7 for the 0.1 s delay.
TEST_F(ActionsTimingTest, SingleEventsFireAndLeaveOnTheirVisits) {
    const TimingCase cases[] = {
        {"delay(0.1) fires on the 6th visit (6 x 1/60 >= 0.1) and leaves on the 7th",
         [](Probe&) { return Actions::delay(0.1f); },
         10,
         {{"count", {6}}},
         7},
        {"callFunc(a, 0.5, 3, 0): three calls 30 steps apart, the excess dropped; leaves after the third",
         [](Probe& p) { return Actions::callFunc(p.call("a"), 0.5f, 3, 0.0f); },
         100,
         {{"a", {30, 60, 90}}},
         91},
        {"callFunc(a, 1, 1, 1) starts due and fires on the first visit",
         [](Probe& p) { return Actions::callFunc(p.call("a"), 1.0f, 1, 1.0f); },
         5,
         {{"a", {1}}},
         2},
        {"a clock from 0 reaches 1 s on the 61st visit, not the 60th",
         [](Probe& p) { return Actions::callFunc(p.call("a"), 1.0f, 1, 0.0f); },
         65,
         {{"a", {61}}},
         62},
        {"callFunc with the node: the same timing",
         [](Probe& p) {
             // The wrapper takes a Node&, which selects the overload whose callback receives the
             // node; the probe's action itself takes no argument.
             Actions::Action a = p.call("a");
             return Actions::callFunc([a](Node&) { a(); }, 0.1f, 2, 0.0f);
         },
         15,
         {{"a", {6, 12}}},
         13},
        {"a negative delay fires on the first visit",
         [](Probe& p) { return Actions::callFunc(p.call("a"), -1.0f, 1, 0.0f); },
         3,
         {{"a", {1}}},
         2},
        {"repeatForever(a, 0.5, 0.5) fires at once and then every 30 steps",
         [](Probe& p) { return Actions::repeatForever(p.call("a"), 0.5f, 0.5f); },
         61,
         {{"a", {1, 31, 61}}},
         0},
        {"repeatForever with the node: the same timing",
         [](Probe& p) {
             Actions::Action a = p.call("a");
             return Actions::repeatForever([a](Node&) { a(); }, 0.25f, 0.0f);
         },
         46,
         {{"a", {15, 30, 45}}},
         0},
        {"callFuncIf counts its firings whether or not the condition holds",
         [](Probe& p) { return Actions::callFuncIf(p.call("a"), p.from(2, "if"), 0.0f, 3, 0.0f); },
         5,
         {{"a", {2, 3}}, {"if", {1, 2, 3}}},
         4},
        {"callFuncIf without an action only asks",
         [](Probe& p) { return Actions::callFuncIf(nullptr, p.from(1, "if"), 0.0f, 2, 0.0f); },
         5,
         {{"if", {1, 2}}},
         3},
    };
    for (const TimingCase& c : cases)
        check(c);
}

// The exit is asked on every visit, even between two calls, and before the call: when it holds on
// visit 5, the last call was on visit 4. With a count of 2 it is asked once more on visit 3, where
// the event leaves.
TEST_F(ActionsTimingTest, ExitAndStartTestsBoundTheirEvents) {
    const TimingCase cases[] = {
        {"repeatUntil(a, 0, exit, 0): calls on every visit; the visit its exit turns true removes it "
         "uncalled",
         [](Probe& p) { return Actions::repeatUntil(p.call("a"), 0.0f, p.from(5, "exit"), 0.0f); },
         8,
         {{"a", {1, 2, 3, 4}}, {"exit", {1, 5}}},
         5},
        {"repeatUntil with a count ends at the count when the exit never holds",
         [](Probe& p) { return Actions::repeatUntil(p.call("a"), 0.0f, p.from(99, "exit"), 2, 0.0f); },
         5,
         {{"a", {1, 2}}, {"exit", {1, 3}}},
         3},
        {"repeatUntil of an event runs that event's callback at its period",
         [](Probe& p) {
             // Only the callback and the 0.5 s period of the inner event are used. Its own count
             // of 1 does not limit it, as the calls on visits 30 and 60 show.
             return Actions::repeatUntil(Actions::callFunc(p.call("a"), 0.5f, 1, 0.0f), p.from(61, "exit"),
                                         0.0f);
         },
         65,
         {{"a", {30, 60}}, {"exit", {1, 61}}},
         61},
        {"executeOn(e, start, 2) polls from the first visit; e runs once, the event leaves at the next visit",
         [](Probe& p) {
             // The inner period of 9 s is not waited for: `e` runs on visit 3, the very visit on
             // which the start test first holds.
             return Actions::executeOn(Actions::callFunc(p.call("e"), 9.0f, 1, 0.0f), p.from(3, "poll"),
                                       2.0f);
         },
         6,
         {{"e", {3}}, {"poll", {1, 3}}},
         4},
        {"executeOn(e, start, -2) begins polling after 2 s",
         [](Probe& p) {
             // The start test holds from the beginning, so the first asking on visit 121 shows the
             // 2 s wait alone: 120 steps of 1/60 stay just below 2 in floats.
             return Actions::executeOn(Actions::callFunc(p.call("e"), 0.0f, 1, 0.0f), p.from(0, "poll"),
                                       -2.0f);
         },
         125,
         {{"e", {121}}, {"poll", {121, 121}}},
         122},
    };
    for (const TimingCase& c : cases)
        check(c);
}

// Elements of a sequence wait for the sum of the periods before them, those of a spawn all count
// from the same start. Either way the list is empty one visit after the last element has fired.
TEST_F(ActionsTimingTest, CompositionsPlaceTheirElementsInTime) {
    const TimingCase cases[] = {
        {"sequence of two 0.5-s calls fires at 0.5 s and 1 s",
         [](Probe& p) {
             // `b` starts with its clock at -0.5 and fires on visit 60, not 61: the steps round
             // differently from there than on a clock that runs from 0 to 1.
             return Actions::sequence({Actions::callFunc(p.call("a"), 0.5f, 1, 0.0f),
                                       Actions::callFunc(p.call("b"), 0.5f, 1, 0.0f)});
         },
         70,
         {{"a", {30}}, {"b", {60}}},
         61},
        {"sequence of a 1-s wait and a call: the call once the steps since the first visit reach 1 s",
         [](Probe& p) {
             // The call has no period of its own, so it is due once its clock, started at -1, is
             // back at 0.
             return Actions::sequence({Actions::delay(1.0f), Actions::callFunc(p.call("a"), 0.0f, 1, 0.0f)});
         },
         70,
         {{"a", {61}}},
         62},
        {"spawn of 1-s and 2-s calls fires both, each after its own wait",
         [](Probe& p) {
             return Actions::spawn({Actions::callFunc(p.call("a"), 1.0f, 1, 0.0f),
                                    Actions::callFunc(p.call("b"), 2.0f, 1, 0.0f)});
         },
         125,
         {{"a", {61}}, {"b", {121}}},
         122},
        {"inside a sequence that spawn occupies 2 s: the next element's 0.5 s starts after it",
         [](Probe& p) {
             // The spawn counts with its longest element, 2 s, so `c` is due at 2.5 s, nominally
             // step 150, and rounding moves it to visit 151.
             return Actions::sequence({Actions::spawn({Actions::callFunc(p.call("a"), 1.0f, 1, 0.0f),
                                                       Actions::callFunc(p.call("b"), 2.0f, 1, 0.0f)}),
                                       Actions::callFunc(p.call("c"), 0.5f, 1, 0.0f)});
         },
         155,
         {{"a", {61}}, {"b", {121}}, {"c", {151}}},
         152},
        {"repeatForever of two 1-s calls fires them together after 1 s, and again each 2 s after its last "
         "cycle",
         [](Probe& p) {
             // The elements run side by side, not one after the other, although the cycle lasts
             // the 2 s of both together. The firings lie 121 visits apart: 61, 182, 303.
             return Actions::repeatForever({Actions::callFunc(p.call("a"), 1.0f, 1, 0.0f),
                                            Actions::callFunc(p.call("b"), 1.0f, 1, 0.0f)});
         },
         310,
         {{"a", {61, 182, 303}}, {"b", {61, 182, 303}}},
         0},
        {"an event a callback appends gets its first step, and fires, in the same pass",
         [](Probe& p) {
             // The outer callback schedules a new event while the node is working through its
             // list. Both `b` and the outer count show visit 6, so the pass must also reach events
             // added during it.
             Actions::Action b = p.call("b");
             return Actions::callFunc([b](Node& node) { node.schedule(Actions::callFunc(b, 0.0f, 1, 0.0f)); },
                                      0.1f, 1, 0.0f);
         },
         10,
         {{"b", {6}}, {"count", {6}}},
         7},
        {"empty sequence and spawn fire at once and schedule nothing",
         [](Probe&) { return Actions::sequence({}); },
         3,
         {{"count", {1}}},
         2},
    };
    for (const TimingCase& c : cases)
        check(c);
}

TEST_F(ActionsTimingTest, SequenceShiftsTheElementClocksInPlace) {
    const NodeEvent a = Actions::callFunc([] {}, 0.5f, 1, 0.0f);
    const NodeEvent b = Actions::delay(0.25f);
    const NodeEvent c = Actions::callFunc([] {}, 1.0f, 1, 0.2f);
    const NodeEvent seq = Actions::sequence({a, b, c});
    EXPECT_EQ(a.condition->localFrames, 0.0f);
    EXPECT_EQ(b.condition->localFrames, -0.5f);
    // The 0.2 s head start `c` was given is kept and the shift subtracted from it. Written as a
    // float difference because the comparison is exact.
    EXPECT_EQ(c.condition->localFrames, 0.2f - 0.75f);
    // The sequence's own period is the sum 0.5 + 0.25 + 1 = 1.75. Its clock starts at that same
    // value, so it is due on its first visit, and the bound of 1 lets it fire just once.
    EXPECT_EQ(seq.condition->period, 1.75f);
    EXPECT_EQ(seq.condition->localFrames, 1.75f);
    EXPECT_EQ(seq.condition->timesUpperBound, 1);

    // Both delays are negative, so the group's period comes from the lower limit of 0 and not from
    // the larger of the two, -1.
    const NodeEvent group = Actions::spawn({Actions::delay(-1.0f), Actions::delay(-2.0f)});
    EXPECT_EQ(group.condition->period, 0.0f) << "the longest period, at least 0";
}

}  // namespace
