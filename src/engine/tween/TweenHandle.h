// A generation-checked reference to a tween or sequence of a TweenManager: once the tween is killed (or
// completes and is freed) the handle reads inactive and every call through it does nothing. A handle must
// not outlive its manager.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class TweenManager;

// Returns true while the owner (a component, an object) is alive.
using AliveCheck = std::function<bool()>;
using TweenCallback = std::function<void()>;

enum class LoopType : uint8_t {
    Restart,      // every loop plays from the start again
    Yoyo,         // every loop reverses the previous one
    Incremental,  // every loop continues from where the last ended (tweens only; sequences restart)
};

class TweenHandle {
public:
    TweenHandle() = default;

    // Live: not killed. A tween inside a sequence lives as long as its sequence.
    bool isActive() const;
    // Active, not paused and not yet complete (waiting out its delay counts as playing).
    bool isPlaying() const;
    // Reached its end; stays readable only for tweens that do not kill themselves on completion.
    bool isComplete() const;
    bool isSequence() const;

    // ---- Options. Timing options (delay, loops) are fixed once the tween starts or joins a sequence.
    // Tweens only; a sequence plays its timeline linearly.
    TweenHandle setEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    TweenHandle setDelay(float seconds) const;
    // loops: 1 plays once; -1 (any negative) loops forever; 0 counts as 1.
    TweenHandle setLoops(int32_t loops, LoopType type = LoopType::Restart) const;
    // The end value is an offset from the value the tween starts from.
    TweenHandle setRelative(bool relative = true) const;
    // Turns the tween around: the target jumps to the end value now (offset from the current value when
    // relative) and tweens back to where it was.
    TweenHandle from(bool relative = false) const;
    // The target jumps to `start` now and tweens from there to the end value.
    template <typename T>
    TweenHandle setFrom(const T& start) const {
        return setFromValue(TweenTraits<T>::kSize, TweenTraits<T>::pack(start));
    }
    // Runs on real (unscaled) time instead of game time; the tween time scale applies to both.
    TweenHandle setIgnoreTimeScale(bool ignore = true) const;
    // The key for killByTarget/completeByTarget. While `alive` returns false the tween is killed without
    // calling its setter or callbacks.
    TweenHandle setTarget(const void* target, AliveCheck alive = {}) const;
    // false: a completed tween stays (paused at its end) so it can be restarted; kill it when done.
    TweenHandle setAutoKill(bool autoKill) const;

    // Once, when the tween first leaves its delay.
    TweenHandle onStart(TweenCallback callback) const;
    // After every update that moved it.
    TweenHandle onUpdate(TweenCallback callback) const;
    // At the end of every loop.
    TweenHandle onStepComplete(TweenCallback callback) const;
    TweenHandle onComplete(TweenCallback callback) const;
    // When it is killed, by a call or after completing (not when its target died).
    TweenHandle onKill(TweenCallback callback) const;

    // ---- Sequences: building ends when the sequence first plays. A tween added is owned by the
    // sequence: it is no longer updated or controlled on its own and dies with the sequence.
    TweenHandle append(TweenHandle tween) const;
    // Starts at the same time as the tween (or interval) added last.
    TweenHandle join(TweenHandle tween) const;
    TweenHandle insert(float at, TweenHandle tween) const;
    TweenHandle appendInterval(float seconds) const;
    TweenHandle prependInterval(float seconds) const;
    TweenHandle appendCallback(TweenCallback callback) const;
    TweenHandle insertCallback(float at, TweenCallback callback) const;

    // ---- Control (top-level tweens and sequences only).
    // complete = true first jumps to the end, firing what lies on the way.
    void kill(bool complete = false) const;
    // Jumps to the end (the end of the current loop when looping forever) and completes.
    void complete() const;
    void pause() const;
    void play() const;
    // Back to the start (before its delay) and playing; values rewind to their start.
    void restart() const;

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class TweenManager;
    TweenHandle(TweenManager* manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}
    TweenHandle setFromValue(uint8_t size, const TweenValue& start) const;

    TweenManager* manager_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
