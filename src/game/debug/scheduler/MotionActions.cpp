// The motion builders: events that set a node's motion when they fire, and the timed turns, scale changes,
// shakes, tweens, moves, dashes and slides built on them.
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "game/debug/scheduler/Actions.h"
#include "game/debug/scheduler/Node.h"

namespace ActionSystem {

namespace {

using engine::Vec3;

engine::Vec3 zeroVelocity(float) {
    return {};
}

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 over(Vec3 v, float divisor) {
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}

// Fires once, `delay` after its first visit; occupies `delay` in a sequence.
std::shared_ptr<Condition> afterDelay(float delay) {
    return std::make_shared<Condition>(delay, 1, 0.0f);
}

// Fires once, `delay` after its first visit; occupies `time` in a sequence.
std::shared_ptr<Condition> timed(float time, float delay) {
    return std::make_shared<Condition>(time, 1, time - delay);
}

// A builder's arguments made safe once, at building: a non-finite delay reads 0, a non-finite time 0 and a
// non-finite vector no change (the zero vector for a displacement, the start value for a target). A
// `time` of 0 or less makes the motion instant: its end state is applied at the firing.
class Arguments {
public:
    Arguments(const char* builder, float time, float delay) : builder_(builder) {
        time_ = finiteOr(time, 0.0f);
        delay_ = finiteOr(delay, 0.0f);
    }
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    ~Arguments() {
        if (replaced_)
            engine::log::warn("Actions::{}: a non-finite argument, applied as no change", builder_);
    }

    float time() const { return time_; }
    float delay() const { return delay_; }
    // Occupied in a sequence; never negative.
    float span() const { return time_ > 0.0f ? time_ : 0.0f; }

    // False when the vector is not finite; the motion then changes nothing along it.
    bool vector(Vec3 value) {
        if (finite(value)) return true;
        replaced_ = true;
        return false;
    }

    float finiteOr(float value, float fallback) {
        if (std::isfinite(value)) return value;
        replaced_ = true;
        return fallback;
    }

private:
    const char* builder_;
    float time_ = 0.0f;
    float delay_ = 0.0f;
    bool replaced_ = false;
};

// The per-second rate of `distance` over `time`; false when the motion is instant (a time of 0 or less) or
// the rate overflows (a time too small for the distance).
bool rateOver(Vec3 distance, float time, Vec3* out) {
    if (!(time > 0.0f)) return false;
    *out = over(distance, time);
    return finite(*out);
}

// Zero velocity and acceleration, the move callback off.
void stopNow(Node& node) {
    node.velocity = {};
    node.setAcceleration(0.0f, 0.0f, 0.0f);
}

void addEuler(engine::Transform& own, Vec3 turn) {
    own.setLocalRotationX(own.localRotationX() + turn.x);
    own.setLocalRotationY(own.localRotationY() + turn.y);
    own.setLocalRotationZ(own.localRotationZ() + turn.z);
}

// The triangular speed profile: rises from 0 to twice the mean speed at half the time and falls back to 0
// at the time; at the first step at or past it the node is put on `target` and the callback goes still.
Actions::Move triangularTween(Node& node, Vec3 displacement, Vec3 target, float time) {
    const Vec3 mean = over(displacement, time);
    const float start = node.localTime;
    Node* self = &node;
    return [self, mean, target, start, time](float now) -> Vec3 {
        const float elapsed = now - start;
        if (static_cast<double>(elapsed) < static_cast<double>(time) * 0.5)
            return mean * (elapsed * 4.0f / time);
        if (elapsed < time)
            return mean *
                   (static_cast<float>((static_cast<double>(time) - static_cast<double>(elapsed)) * 4.0) /
                    time);
        self->transform().setLocalPosition(target);
        self->moveBy = Actions::zeroMove();
        return {};
    };
}

NodeEvent tween(const char* builder, Vec3 value, bool absolute, float time, float delay) {
    Arguments args(builder, time, delay);
    const bool valueFinite = args.vector(value);
    const float length = args.time();
    return {timed(args.span(), args.delay()), [value, valueFinite, absolute, length](Node& node) {
                const Vec3 start = node.transform().localPosition();
                Vec3 target = start;
                if (valueFinite) target = absolute ? value : start + value;
                node.moveByDelegate = true;
                Vec3 mean;
                if (!rateOver(target - start, length, &mean)) {
                    node.transform().setLocalPosition(target);
                    node.moveBy = Actions::zeroMove();
                    return;
                }
                node.moveBy = triangularTween(node, target - start, target, length);
            }};
}

NodeEvent slide(const char* builder, Vec3 value, bool toWorldPosition, float time, float delay) {
    Arguments args(builder, time, delay);
    const bool valueFinite = args.vector(value);
    const float length = args.time();
    return {timed(args.span(), args.delay()), [value, valueFinite, toWorldPosition, length](Node& node) {
                Vec3 distance;
                if (valueFinite) distance = toWorldPosition ? value - node.transform().position() : value;
                node.moveByDelegate = false;
                Vec3 speed;
                const Vec3 deceleration = over(over(distance * -2.0f, length), length);
                if (!rateOver(distance * 2.0f, length, &speed) || !finite(deceleration)) {
                    stopNow(node);
                    return;
                }
                node.velocity = speed;
                node.setAcceleration(deceleration, 0.0f);
                node.schedule(Actions::stop(length));
            }};
}

}  // namespace

const Actions::Move& Actions::zeroMove() {
    static const Move zero = zeroVelocity;
    return zero;
}

NodeEvent Actions::setVelocity(Move move, bool resetTick, float delay) {
    Arguments args("setVelocity", 0.0f, delay);
    return {afterDelay(args.delay()), [move = std::move(move), resetTick](Node& node) {
                node.moveBy = move;
                node.moveByDelegate = true;
                if (resetTick) node.localTime = 0.0f;
            }};
}

NodeEvent Actions::setVelocity(Vec3 velocity, float delay) {
    Arguments args("setVelocity", 0.0f, delay);
    const bool usable = args.vector(velocity);
    return {afterDelay(args.delay()), [velocity, usable](Node& node) {
                if (!usable) return;
                node.velocity = velocity;
                node.moveByDelegate = false;
            }};
}

NodeEvent Actions::setAcceleration(Vec3 accelaration, float delay) {
    Arguments args("setAcceleration", 0.0f, delay);
    const bool usable = args.vector(accelaration);
    return {afterDelay(args.delay()), [accelaration, usable](Node& node) {
                if (!usable) return;
                node.setAcceleration(accelaration, 0.0f);
                node.moveByDelegate = false;
            }};
}

NodeEvent Actions::setRotation(Rotate rotate, float delay) {
    Arguments args("setRotation", 0.0f, delay);
    return {afterDelay(args.delay()), [rotate = std::move(rotate)](Node& node) {
                node.rotateByDelegate = true;
                node.rotateBy = rotate;
            }};
}

NodeEvent Actions::setScale(Scale move, float delay) {
    Arguments args("setScale", 0.0f, delay);
    return {afterDelay(args.delay()), [move = std::move(move)](Node& node) {
                node.scaleByDelegate = true;
                node.scaleWith = move;
            }};
}

NodeEvent Actions::stop(float delay) {
    Arguments args("stop", 0.0f, delay);
    return {afterDelay(args.delay()), [](Node& node) { stopNow(node); }};
}

// The turning waits `delay` a second time after the firing, then steps on every visit by the engine's frame
// length (the fixed step when the node is not time sensitive), until the node clock has run `time`.
NodeEvent Actions::rotateBy(Vec3 rotation, float time, float delay) {
    Arguments args("rotateBy", time, delay);
    const Vec3 turn = args.vector(rotation) ? rotation : Vec3{};
    const float length = args.time();
    const float wait = args.delay();
    return {afterDelay(wait), [turn, length, wait](Node& node) {
                node.rotateByDelegate = false;
                Vec3 perSecond;
                if (!rateOver(turn, length, &perSecond)) {
                    addEuler(node.transform(), turn);
                    return;
                }
                const float start = node.localTime;
                Node* self = &node;
                node.schedule(repeatUntil(
                    [self, perSecond] {
                        const float frame = self->timeSlowSensitive ? engine::Time::deltaTime()
                                                                    : engine::Time::fixedDeltaTime();
                        addEuler(self->transform(), perSecond * frame);
                    },
                    0.0f, [self, start, length] { return self->localTime - start >= length; }, -wait));
            }};
}

NodeEvent Actions::rotateBy(float rotation, float time, float delay) {
    Arguments args("rotateBy", time, delay);
    rotation = args.finiteOr(rotation, 0.0f);
    const float length = args.time();
    return {afterDelay(args.delay()), [rotation, length](Node& node) {
                const float startAngle = node.angle;
                node.rotateByDelegate = false;
                const double perStep = static_cast<double>(rotation) / static_cast<double>(length) *
                                       static_cast<double>(node.nodeStep());
                if (!(length > 0.0f) || !std::isfinite(perStep)) {
                    node.angle = startAngle + rotation;
                    node.palstance = 0.0f;
                    return;
                }
                node.palstance = static_cast<float>(perStep);
                node.schedule(callFunc(
                    [startAngle, rotation](Node& turning) {
                        turning.angle = startAngle + rotation;
                        turning.palstance = 0.0f;
                    },
                    length, 1, 0.0f));
            }};
}

NodeEvent Actions::scaleTo(Vec3 scale, float time, float delay) {
    Arguments args("scaleTo", time, delay);
    const bool scaleFinite = args.vector(scale);
    const float length = args.time();
    return {timed(args.span(), args.delay()), [scale, scaleFinite, length](Node& node) {
                const Vec3 startScale = node.transform().localScale();
                const Vec3 target = scaleFinite ? scale : startScale;
                node.scaleByDelegate = true;
                Vec3 perSecond;
                if (!rateOver(target - startScale, length, &perSecond)) {
                    node.transform().setLocalScale(target);
                    node.scaleByDelegate = false;
                    return;
                }
                const float start = node.localTime;
                Node* self = &node;
                node.scaleWith = [self, startScale, perSecond, target, start, length](float now) -> Vec3 {
                    const float elapsed = now - start;
                    if (elapsed < length) return startScale + perSecond * elapsed;
                    self->scaleByDelegate = false;
                    return target;
                };
            }};
}

// The velocity falls linearly from 4 dis / time through 0 at half the time to -4 dis / time: out by `dis`
// and back. The move callback stays on afterwards, returning zero.
NodeEvent Actions::shake(Vec3 dis, float time, float delay, bool additive) {
    Arguments args("shake", time, delay);
    const Vec3 offset = args.vector(dis) ? dis : Vec3{};
    const float length = args.time();
    return {afterDelay(args.delay()), [offset, length, additive](Node& node) {
                const Vec3 startPosition = node.transform().localPosition();
                const float start = node.localTime;
                node.moveByDelegate = true;
                Vec3 peak;
                if (!rateOver(offset * 4.0f, length, &peak)) {
                    node.moveBy = zeroMove();
                    return;
                }
                node.moveBy = [peak, start, length](float now) -> Vec3 {
                    const double fall = -2.0 / static_cast<double>(length);
                    const auto k = static_cast<float>(1.0 + fall * (static_cast<double>(now) - start));
                    return peak * k;
                };
                node.schedule(callFunc(
                    [startPosition, additive](Node& shaken) {
                        shaken.moveBy = zeroMove();
                        if (!additive) shaken.transform().setLocalPosition(startPosition);
                    },
                    length, 1, 0.0f));
            }};
}

NodeEvent Actions::tweenBy(Vec3 dis, float time, float delay) {
    return tween("tweenBy", dis, false, time, delay);
}

NodeEvent Actions::tweenTo(Vec3 pos, float time, float delay) {
    return tween("tweenTo", pos, true, time, delay);
}

NodeEvent Actions::moveBy(Vec3 dis, float time, bool bStop, float delay) {
    Arguments args("moveBy", time, delay);
    const Vec3 distance = args.vector(dis) ? dis : Vec3{};
    const float length = args.time();
    return {timed(args.span(), args.delay()), [distance, length, bStop](Node& node) {
                node.moveByDelegate = false;
                Vec3 speed;
                if (!rateOver(distance, length, &speed)) {
                    node.velocity = {};
                    return;
                }
                node.velocity = speed;
                if (bStop) node.schedule(stop(length));
            }};
}

// The speed grows linearly from 0 to 2 dis / time; at `time` the node is placed on start + dis, then
// stopped, both at the same visit.
NodeEvent Actions::dashBy(Vec3 dis, float time, float delay) {
    Arguments args("dashBy", time, delay);
    const Vec3 distance = args.vector(dis) ? dis : Vec3{};
    const float length = args.time();
    return {timed(args.span(), args.delay()), [distance, length](Node& node) {
                node.moveByDelegate = true;
                node.velocity = {};
                const Vec3 startPosition = node.transform().localPosition();
                Vec3 peakRate;
                if (!rateOver(distance * 2.0f, length, &peakRate) || !finite(over(peakRate, length))) {
                    node.transform().setLocalPosition(startPosition + distance);
                    stopNow(node);
                    return;
                }
                const float start = node.localTime;
                Node* self = &node;
                node.moveBy = [self, peakRate, start, length](float) {
                    return over(peakRate * (self->localTime - start), length);
                };
                node.schedule(callFunc(
                    [startPosition, distance](Node& dashed) {
                        dashed.transform().setLocalPosition(startPosition + distance);
                    },
                    length, 1, 0.0f));
                node.schedule(stop(length));
            }};
}

NodeEvent Actions::slideTo(Vec3 pos, float time, float delay) {
    return slide("slideTo", pos, true, time, delay);
}

NodeEvent Actions::slideBy(Vec3 dis, float time, float delay) {
    return slide("slideBy", dis, false, time, delay);
}

}  // namespace ActionSystem
