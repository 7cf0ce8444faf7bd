// Builders of scheduled events and the plane geometry of the nodes.
#include "game/debug/scheduler/Actions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "game/debug/scheduler/Node.h"
#include "game/debug/scheduler/NodeVectors.h"

namespace ActionSystem {

namespace {

// Builds events by pairing a new timing record with a callback; nothing runs until a node fires
// the event. Sequences and groups are events too: their clock starts at the period, so they fire
// at once, and their callback schedules the elements on the node. Copies of an event share one
// record, so sequence() moves the clocks of the very events passed in. The geometry helpers take
// and return degrees and work in the x-y plane.
std::shared_ptr<Condition> timing(float period, int32_t times, float startOffset) {
    return std::make_shared<Condition>(period, times, startOffset);
}

NodeEvent withExit(NodeEvent evnt, Actions::Exit exit) {
    // The record is shared, so the exit test reaches every copy of the event. Callers here pass
    // newly built events, which keeps the test off records owned elsewhere.
    evnt.condition->setExitFunc(std::move(exit));
    return evnt;
}

// A copy taken before anything shifts the original.
std::shared_ptr<const Condition> snapshot(const Condition& source) {
    auto copy = std::make_shared<Condition>(0.0f, 0, 0.0f);
    copy->reset(source);
    return copy;
}

float periodOf(const NodeEvent& evnt) {
    return evnt.condition ? evnt.condition->period : 0.0f;
}

// An event without a callback (a default one) does nothing when its place comes.
void run(const std::shared_ptr<const NodeCallback>& func, Node& node) {
    if (func && *func) (*func)(node);
}

void scheduleAll(Node& node, const std::vector<NodeEvent>& events) {
    for (const NodeEvent& evnt : events)
        node.schedule(evnt);
}

}  // namespace

NodeEvent Actions::callFunc(Action action, float delay, int32_t times, float offSet) {
    return {timing(delay, times, offSet), [action = std::move(action)](Node&) { action(); }};
}

NodeEvent Actions::callFunc(NodeCallback func, float delay, int32_t times, float offSet) {
    return {timing(delay, times, offSet), std::move(func)};
}

NodeEvent Actions::callFuncIf(Action action, Exit condition, float delay, int32_t times, float offSet) {
    return {timing(delay, times, offSet),
            [action = std::move(action), condition = std::move(condition)](Node&) {
                if (condition() && action) action();
            }};
}

NodeEvent Actions::delay(float time) {
    return {timing(time, 1, 0.0f), [](Node&) {}};
}

NodeEvent Actions::removeSelf(float delay) {
    return {timing(delay, 1, 0.0f), [](Node& node) { node.removeSelf(0.0f); }};
}

NodeEvent Actions::repeatForever(Action action, float delay, float offSet) {
    return callFunc(std::move(action), delay, 0, offSet);
}

NodeEvent Actions::repeatForever(NodeCallback func, float delay, float offSet) {
    return callFunc(std::move(func), delay, 0, offSet);
}

NodeEvent Actions::repeatUntil(Action action, float delay, Exit exit, float offSet) {
    return withExit(callFunc(std::move(action), delay, 0, offSet), std::move(exit));
}

NodeEvent Actions::repeatUntil(Action action, float delay, Exit exit, int32_t times, float offSet) {
    return withExit(callFunc(std::move(action), delay, times, offSet), std::move(exit));
}

NodeEvent Actions::repeatUntil(const NodeEvent& evnt0, Exit exit, float offSet) {
    // A new record is made because adding the exit to evnt0's own would also end evnt0. Its firing
    // count is left behind: the repeat is unbounded.
    return withExit(
        {timing(periodOf(evnt0), 0, offSet), [func = evnt0.func](Node& node) { run(func, node); }},
        std::move(exit));
}

NodeEvent Actions::executeOn(const NodeEvent& evnt0, Exit start, float delay) {
    // With period 0 it can fire on every visit once the clock is at 0 or above; a delay of -2
    // holds it back for 2 units.
    auto own = timing(0.0f, 0, delay);
    // Weak, so the callback does not keep its own condition alive.
    std::weak_ptr<Condition> self = own;
    return {std::move(own), [func = evnt0.func, start = std::move(start), self](Node& node) {
                if (!start()) return;
                run(func, node);
                // The record has no count to end it, so an exit test that always holds is what
                // stops evnt0's callback from running again.
                if (auto condition = self.lock()) condition->setExitFunc([] { return true; });
            }};
}

NodeEvent Actions::sequence(const std::vector<NodeEvent>& Actionevents) {
    float slotStart = 0.0f;
    for (const NodeEvent& evnt : Actionevents) {
        if (!evnt.condition) continue;
        // Starting an element's clock lower delays it by the slots before it. Periods 1, 2 and 0.5
        // with clocks at 0 start at 0, -1 and -3, so they fire at 1, 3 and 3.5, and the sequence
        // occupies 3.5.
        evnt.condition->localFrames -= slotStart;
        slotStart += evnt.condition->period;
    }
    return {timing(slotStart, 1, slotStart),
            [elements = Actionevents](Node& node) { scheduleAll(node, elements); }};
}

NodeEvent Actions::spawn(const std::vector<NodeEvent>& Actionevents) {
    float longest = 0.0f;
    for (const NodeEvent& evnt : Actionevents)
        longest = std::max(longest, periodOf(evnt));
    return {timing(longest, 1, longest),
            [elements = Actionevents](Node& node) { scheduleAll(node, elements); }};
}

NodeEvent Actions::repeatForever(const std::vector<NodeEvent>& Actionevents) {
    std::vector<std::shared_ptr<const Condition>> unshifted;
    unshifted.reserve(Actionevents.size());
    for (const NodeEvent& evnt : Actionevents)
        unshifted.push_back(evnt.condition ? snapshot(*evnt.condition) : nullptr);
    const NodeEvent cycle = sequence(Actionevents);
    const std::shared_ptr<const Condition> cycleStart = snapshot(*cycle.condition);
    const float length = cycle.condition->period;
    return {timing(length, 0, length),
            [elements = Actionevents, unshifted = std::move(unshifted), cycle, cycleStart](Node& node) {
                // Undoes the shifts made by sequence() and clears the counts of the last cycle.
                // Elements of periods 1 and 2 with clocks at 0 thus fire at 1 and 2 of each cycle,
                // not at 1 and 3.
                for (size_t i = 0; i < elements.size(); ++i)
                    if (unshifted[i]) elements[i].condition->reset(*unshifted[i]);
                // The cycle event is bounded to one firing, so without this reset it would count
                // as ended from the second round on.
                cycle.condition->reset(*cycleStart);
                node.schedule(cycle);
            }};
}

// ---- geometry ----

float Actions::getLength(engine::Vec3 vec) {
    const double squares = static_cast<double>(vec.x) * vec.x + static_cast<double>(vec.y) * vec.y;
    return std::fabs(std::sqrt(static_cast<float>(squares)));
}

engine::Vec3 Actions::getDirection(float angle) {
    const float radians = angle * vectors::kDegToRad;
    return {vectors::cosf1(radians), vectors::sinf1(radians), 0.0f};
}

float Actions::getRotation(engine::Vec3 vec) {
    if (vec.x == 0.0f) return vec.y >= 0.0f ? 90.0f : -90.0f;
    const double quotient = static_cast<double>(vec.y * 100.0f) / static_cast<double>(vec.x * 100.0f);
    // The quotient is the same for opposite vectors, so the left half needs a half turn more: (1,
    // 1) gives 45 - 90 = -45, while (-1, -1) gives -45 + 180 = 135.
    const float heading = vectors::atanf1(static_cast<float>(quotient)) * vectors::kRadToDeg - 90.0f;
    return vec.x < 0.0f ? heading + 180.0f : heading;
}

engine::Vec3 Actions::rotate(engine::Vec3 vec, float angle) {
    const float radians = angle * vectors::kDegToRad;
    const float c = vectors::cosf1(radians);
    const float s = vectors::sinf1(radians);
    return {vec.x * c - vec.y * s, vec.x * s + vec.y * c, vec.z};
}

void Actions::rotate(engine::Vec3* vec, float angle) {
    if (vec != nullptr) *vec = rotate(*vec, angle);
}

void Actions::flip(engine::Vec3* vec, float angle) {
    // Turning by twice the gap lands as far beyond the axis as the vector was before it: heading
    // 30 about 50 turns by 40 to 70. The length is kept.
    if (vec != nullptr) rotate(vec, 2.0f * (angle - getRotation(*vec)));
}

}  // namespace ActionSystem
