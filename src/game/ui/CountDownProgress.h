// A timed fill that charges up (0 to 1) or counts down (from a start fraction to 0) in game time,
// optionally tinting the fill, reporting the remaining seconds every frame and the moment it completes.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

class CountDownProgress : public engine::Component {
public:
    engine::Handle<engine::ui::Image> m_ProgressBar;
    float m_TimeCount = 2.0f;
    float currentTimeCount = 0.0f;
    bool COUNTING = false;
    bool CAN_USE = true;
    bool TINT_COLOR = false;
    engine::Color colorStart = engine::Color::white();
    engine::Color colorEnd = engine::Color::white();
    std::function<void()> OnCountDownFinish;
    std::function<void(float)> OnCounting;
    bool INCREASE = true;

    // Ignored while counting. A total of 0 (or less) completes on the next frame.
    void StartCountDown(float totalTime, float percentStart);
    void SetProgress(float prg);
    void UpdateProgress();

protected:
    void start() override { SetProgress(INCREASE ? 1.0f : 0.0f); }
    void update() override;
};
