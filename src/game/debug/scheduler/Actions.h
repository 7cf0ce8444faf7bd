// Builders of scheduled events (calls, waits, repeats, conditional starts, sequences, parallel groups, the
// removal of the node), the motion builders that change a node's velocity, turn, scale or position when
// they fire, and the plane geometry the nodes turn and aim with. No state of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Vector.h"
#include "game/debug/scheduler/NodeEvent.h"

namespace ActionSystem {

class Actions {
public:
    using Action = std::function<void()>;
    using Exit = Condition::Exit;
    using Move = std::function<engine::Vec3(float)>;   // node time in, velocity out
    using Scale = std::function<engine::Vec3(float)>;  // node time in, local scale out
    using Rotate = std::function<float(float)>;        // node time in, degrees per node step out

    Actions() = delete;

    // Each builder makes a new condition (period, count, start offset); a count below 1 is unbounded. An
    // event first fires once its clock, starting at the offset, reaches the period, then every period.
    static NodeEvent callFunc(Action action, float delay, int32_t times, float offSet);
    static NodeEvent callFunc(NodeCallback func, float delay, int32_t times, float offSet);
    // Asks `condition` at each firing and runs `action` when it holds; the firing counts either way.
    static NodeEvent callFuncIf(Action action, Exit condition, float delay, int32_t times, float offSet);
    static NodeEvent delay(float time);
    // The node's removeSelf(0) after `delay`.
    static NodeEvent removeSelf(float delay);
    static NodeEvent repeatForever(Action action, float delay, float offSet);
    static NodeEvent repeatForever(NodeCallback func, float delay, float offSet);
    // Ends at the first visit on which `exit` returns true, without firing on it.
    static NodeEvent repeatUntil(Action action, float delay, Exit exit, float offSet);
    static NodeEvent repeatUntil(Action action, float delay, Exit exit, int32_t times, float offSet);
    // Runs `evnt0`'s callback at the period of its condition; nothing else of that condition is used.
    static NodeEvent repeatUntil(const NodeEvent& evnt0, Exit exit, float offSet);
    // Polls `start` from the first visit (a negative `delay` waits its magnitude first); once it holds,
    // runs `evnt0`'s callback and ends at the next visit.
    static NodeEvent executeOn(const NodeEvent& evnt0, Exit start, float delay);
    // Shifts the element clocks in place, one slot after another, and schedules them all at its first
    // visit; it occupies the sum of their periods.
    static NodeEvent sequence(const std::vector<NodeEvent>& Actionevents);
    // Schedules the elements together at its first visit; it occupies the longest of their periods.
    static NodeEvent spawn(const std::vector<NodeEvent>& Actionevents);
    // Replays the elements every sum of their periods; each cycle starts them together.
    static NodeEvent repeatForever(const std::vector<NodeEvent>& Actionevents);

    // ---- motion ----
    // Each fires once. "After delay" builders fire `delay` after their first visit and occupy `delay` in a
    // sequence; timed ones (scaleTo, tweens, moveBy, dashBy, slides) fire `delay` after their first visit
    // and occupy `time`. Each firing keeps its start values in a record of its own, so a repeated event
    // starts afresh. A `time` of 0 or less, or any non-finite argument, applies the end state at the
    // firing (a non-finite vector counts as no change; a non-finite delay as 0), with one log line.

    // The shared callback that returns the zero velocity.
    static const Move& zeroMove();

    static NodeEvent setVelocity(Move move, bool resetTick, float delay);
    static NodeEvent setVelocity(engine::Vec3 velocity, float delay);
    static NodeEvent setAcceleration(engine::Vec3 accelaration, float delay);
    static NodeEvent setRotation(Rotate rotate, float delay);
    static NodeEvent setScale(Scale move, float delay);
    // Zero velocity and acceleration, the move callback off.
    static NodeEvent stop(float delay);
    // Adds `rotation` to the local Euler angles over `time` of node clock, stepping by the frame length;
    // the turning starts a further `delay` after the firing.
    static NodeEvent rotateBy(engine::Vec3 rotation, float time, float delay);
    // Turns the heading by `rotation` at a constant rate and lands exactly on the end angle after `time`.
    static NodeEvent rotateBy(float rotation, float time, float delay);
    static NodeEvent scaleTo(engine::Vec3 scale, float time, float delay);
    // Out by `dis` and back over `time`; back exactly on the start unless `additive`.
    static NodeEvent shake(engine::Vec3 dis, float time, float delay, bool additive);
    // Triangular speed profile, placed exactly on the target at the end.
    static NodeEvent tweenBy(engine::Vec3 dis, float time, float delay);
    static NodeEvent tweenTo(engine::Vec3 pos, float time, float delay);
    // Constant velocity dis / time; with `bStop` the node stops after `time`.
    static NodeEvent moveBy(engine::Vec3 dis, float time, bool bStop, float delay);
    // Accelerates from rest, placed exactly on start + dis after `time`, then stopped.
    static NodeEvent dashBy(engine::Vec3 dis, float time, float delay);
    // Uniform deceleration to rest over `time`; the distance to `pos` is taken from the world position.
    static NodeEvent slideTo(engine::Vec3 pos, float time, float delay);
    static NodeEvent slideBy(engine::Vec3 dis, float time, float delay);

    // Length in the plane (z ignored).
    static float getLength(engine::Vec3 vec);
    // The unit vector at `angle` degrees from +x.
    static engine::Vec3 getDirection(float angle);
    // The heading of `vec`: 0 is +y, positive turns toward -x.
    static float getRotation(engine::Vec3 vec);
    // About the z axis; a positive angle turns +x toward +y. The first form turns `*vec` in place (null:
    // nothing), the second returns the turned vector.
    static void rotate(engine::Vec3* vec, float angle);
    static engine::Vec3 rotate(engine::Vec3 vec, float angle);
    // Mirrors the heading of `*vec` about the heading `angle`, in place (null: nothing).
    static void flip(engine::Vec3* vec, float angle);
};

}  // namespace ActionSystem
