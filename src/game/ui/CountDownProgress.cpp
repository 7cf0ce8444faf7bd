// The countdown fill.
#include "game/ui/CountDownProgress.h"

#include <algorithm>

#include "engine/loop/Time.h"

// Runs a timed fill in either direction, chosen by INCREASE. StartCountDown sets the clock, update
// moves it by the frame's game time, and UpdateProgress limits it, reports the seconds left and
// passes the fraction to SetProgress, which draws it and sets CAN_USE. percentStart matters only
// when counting down: a total of 4 with 0.5 starts at 2 seconds.
void CountDownProgress::StartCountDown(float totalTime, float percentStart) {
    if (COUNTING) return;
    COUNTING = true;
    m_TimeCount = totalTime;
    currentTimeCount = INCREASE ? 0.0f : totalTime * percentStart;
    if (TINT_COLOR)
        if (engine::ui::Image* bar = m_ProgressBar.get()) bar->setColor(colorStart);
}

void CountDownProgress::update() {
    if (!COUNTING) return;
    const float delta = engine::Time::deltaTime();
    currentTimeCount += INCREASE ? delta : -delta;
    UpdateProgress();
}

void CountDownProgress::UpdateProgress() {
    if (currentTimeCount > m_TimeCount) {
        currentTimeCount = m_TimeCount;
        if (INCREASE) COUNTING = false;
    }
    if (currentTimeCount <= 0.0f) {
        currentTimeCount = 0.0f;
        if (!INCREASE) COUNTING = false;
    }
    // Reports time left in both directions: charging, 0.5 of 2 seconds gives 1.5.
    if (OnCounting) OnCounting(INCREASE ? m_TimeCount - currentTimeCount : currentTimeCount);
    // A total of 0 has nothing to wait for: the fill is at its finishing end at once.
    const float fraction = m_TimeCount > 0.0f ? currentTimeCount / m_TimeCount : (INCREASE ? 1.0f : 0.0f);
    if (m_TimeCount <= 0.0f) COUNTING = false;
    SetProgress(fraction);
    // SetProgress has just refreshed CAN_USE for this frame, so it has to run before this test.
    if (CAN_USE && OnCountDownFinish) OnCountDownFinish();
}

void CountDownProgress::SetProgress(float prg) {
    const float fill = std::clamp(prg, 0.0f, 1.0f);
    if (engine::ui::Image* bar = m_ProgressBar.get()) {
        bar->setFillAmount(fill);
        if (TINT_COLOR) {
            // Each channel is blended by the fill, so 0.5 lies halfway between colorStart and
            // colorEnd.
            bar->setColor(engine::Color{colorStart.r + (colorEnd.r - colorStart.r) * fill,
                                        colorStart.g + (colorEnd.g - colorStart.g) * fill,
                                        colorStart.b + (colorEnd.b - colorStart.b) * fill,
                                        colorStart.a + (colorEnd.a - colorStart.a) * fill});
        }
    }
    CAN_USE = INCREASE ? fill >= 1.0f : fill <= 0.0f;
}
