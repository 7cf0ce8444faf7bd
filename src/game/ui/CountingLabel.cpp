// The counting label's steps.
#include "game/ui/CountingLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tasks/Awaitables.h"

namespace {
// Counts by a routine that adds a fixed step to countValue and redraws after each addition.
// CountTo sets up the target, direction and clock and then starts CountSequence, which reads them
// as it runs, so they must be set first. The counting_ flag tells onDisable whether there is an
// unfinished count to settle.
constexpr float kMinCountTime = 0.1f;
constexpr float kPulseScale = 1.1f;
}  // namespace

void CountingLabel::awake() {
    if (!lbCount) lbCount = gameObject().getComponent<engine::ui::Text>();
    originScale = transform().localScale();
}

void CountingLabel::onDisable() {
    if (!counting_) return;
    counting_ = false;
    countValue = static_cast<float>(targetValue);
    countTime = totalCountTime;
    transform().setLocalScale(originScale);
    Show();
}

bool CountingLabel::IsCounting() const {
    return counting_;
}

void CountingLabel::SetValue(int32_t value) {
    targetValue = value;
    countValue = static_cast<float>(value);
    Show();
}

void CountingLabel::Show() {
    // The fraction is cut off toward zero, so 12.9 shows as 12 and -12.9 as -12.
    if (engine::ui::Text* label = lbCount.get())
        label->setText(std::to_string(static_cast<int64_t>(std::trunc(countValue))));
}

void CountingLabel::CountTo(int32_t target, float timeCount, std::function<void()> onFinish) {
    if (!gameObject().activeInHierarchy()) {
        SetValue(target);
        return;
    }
    if (routine_ != 0) stopRoutine(routine_);
    onCountFinish = std::move(onFinish);
    totalCountTime = std::max(timeCount, kMinCountTime);
    countTime = 0.0f;
    isGrow = targetValue < target;
    targetValue = target;
    counting_ = true;
    routine_ = startRoutine(CountSequence());
}

engine::Task<void> CountingLabel::CountSequence() {
    // The step is fixed once from the value shown at the start: 0 to 100 over 1 s with 0.1 s steps
    // adds 10 each time.
    const float step = (static_cast<float>(targetValue) - countValue) / (totalCountTime / stepTime);
    const double halfStep = static_cast<double>(stepTime) / 2.0;
    transform().setLocalScale(originScale);
    co_await engine::delay(halfStep, engine::TimeKind::Game);
    while (true) {
        if (step != 0.0f) transform().setLocalScale(originScale * kPulseScale);
        countTime += stepTime;
        countValue += step;
        const auto target = static_cast<float>(targetValue);
        const bool reached = isGrow ? countValue >= target : countValue <= target;
        const bool finished = reached || countTime >= totalCountTime;
        // Whichever comes first, value or time, ends the count. Assigning the target exactly
        // removes overshoot and float drift from the repeated additions.
        if (finished) {
            countValue = target;
            countTime = totalCountTime;
        }
        Show();
        co_await engine::delay(halfStep, engine::TimeKind::Game);
        if (finished) break;
        transform().setLocalScale(originScale);
        co_await engine::delay(halfStep, engine::TimeKind::Game);
    }
    // The last step ends enlarged; a finished label rests at its own size.
    transform().setLocalScale(originScale);
    // The state is cleared before the callback, so a callback that calls CountTo starts afresh
    // instead of stopping the routine it is running in.
    counting_ = false;
    routine_ = 0;
    if (onCountFinish) onCountFinish();
}
