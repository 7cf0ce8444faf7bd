// Covers the twinkle: group opacity 0 to 1 and back in real time from its first frame, stopped for good by
// disabling, and the error when the group is missing.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiFixture.h"
#include "game/core/Constants.h"
#include "game/ui/TwinklingEffect.h"

namespace {

using namespace engine::ui;

// A power of two has an exact binary value, so adding up many frames brings no rounding error.
constexpr double kFrame = 1.0 / 64.0;

class TwinklingEffectTest : public engine::ui::testing::UiTest {
protected:
    void SetUp() override { engine::log::setStderrEnabled(false); }
    // The time scale and the log switches are global and would carry over into later tests.
    // TearDown also runs after a failed assertion, so they are put back here and not at the end of
    // a test.
    void TearDown() override {
        engine::log::setStderrEnabled(true);
        engine::Time::setTimeScale(1.0f);
        Constants::SHOW_LOG = false;
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame: 0.5 s becomes 32 frames.
    void run(double seconds) { engine.runFrames(static_cast<int64_t>(seconds / kFrame + 0.5), kFrame); }
};

TEST_F(TwinklingEffectTest, TwinklesInRealTimeUntilDisabled) {
    engine::GameObject* star = createElement("Star", &canvas()->gameObject());
    auto* group = star->addComponent<CanvasGroup>();
    auto* twinkle = star->addComponent<TwinklingEffect>();
    // Game time stands still from here on, so any change of the opacity must come from real time.
    engine::Time::setTimeScale(0.0f);
    run(kFrame);
    run(0.5);
    // One frame and then 32 more have passed, so the opacity is 33/64, which is 0.5 + 1/64.
    EXPECT_NEAR(group->alpha(), 0.5f + 1.0f / 64.0f, 1e-3f);
    run(0.5);
    EXPECT_NEAR(group->alpha(), 1.0f, 1.0f / 32.0f);
    run(1.0);
    EXPECT_NEAR(group->alpha(), 0.0f, 1.0f / 32.0f);
    twinkle->setEnabled(false);
    const float stopped = group->alpha();
    twinkle->setEnabled(true);  // does not start again
    run(1.0);
    EXPECT_EQ(group->alpha(), stopped);
}

TEST_F(TwinklingEffectTest, AMissingGroupIsReportedWhenLogging) {
    const engine::log::TestModeLog testModeLog;
    Constants::SHOW_LOG = true;
    engine::log::Capture capture;
    createElement("Bare", &canvas()->gameObject())->addComponent<TwinklingEffect>();
    run(kFrame);
    EXPECT_TRUE(capture.contains("CanvasGroup is missing"));
}

}  // namespace
