// The frame-rate overlay: bands and counts of the readings, pauses, the test-mode gate on showing, fresh
// counts at every start, its labels and its single instance.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/loop/TimeSmoothing.h"
#include "game/core/Constants.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/MyMiniProfiler.h"

namespace {

using Status = MyMiniProfiler::FPSStatus;

// Test mode is a static setting that decides whether the overlay may show, so its value is saved
// and restored around tests that switch it.
class MyMiniProfilerTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        savedTestMode = static_cast<bool>(Constants::TEST_MODE);
    }
    void TearDown() override {
        Constants::TEST_MODE = savedTestMode;
        GameUiTest::TearDown();
    }

    // ASSERT_NE needs a function returning void, so this only records the failure and may return
    // null. Callers assert again before they use the pointer.
    MyMiniProfiler* profiler() {
        MyMiniProfiler* live = MyMiniProfiler::getInstance();
        EXPECT_NE(live, nullptr);
        return live;
    }
    // One measurement after a steady `fps` has filled the smoothed frame time (frames it does not count).
    void measure(MyMiniProfiler& overlay, double fps) {
        // The filling frames would each be counted through the engine's update, so collecting is
        // off meanwhile. The earlier value is put back, not simply true: after EndCollectData the
        // call to UpdateFPS then runs with collecting off.
        const bool collecting = overlay.COLLECTING;
        overlay.COLLECTING = false;
        // A full window of equal frames pushes out older times, so the mean is exactly this rate:
        // 25 fps means 0.04 s per frame.
        engine.runFrames(engine::FrameTimeAverage::kFrames, 1.0 / fps);
        overlay.COLLECTING = collecting;
        overlay.UpdateFPS();
    }
    // An empty handle gives a marker text, so a missing label shows up as a readable mismatch and
    // not as a null access.
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label ? label->text() : "<no label>";
    }

    bool savedTestMode = false;
};

// Up to 30 is Bad, up to 40 Warning, up to 50 Medium, and above that Good. The bounds are tried on
// the static function first, then through live readings that also set the colour and the counts.
TEST_F(MyMiniProfilerTest, ReadingsAreBandedWithInclusiveUpperBoundsAndTheTwoSlowBandsCounted) {
    struct Case {
        float fps;
        Status status;
    } bounds[] = {{30.0f, Status::Bad},     {30.01f, Status::Warning}, {40.0f, Status::Warning},
                  {40.01f, Status::Medium}, {50.0f, Status::Medium},   {50.1f, Status::Good},
                  {0.5f, Status::Bad},      {240.0f, Status::Good}};
    for (const Case& c : bounds)
        EXPECT_EQ(MyMiniProfiler::BandOf(c.fps), c.status) << c.fps;

    // Set before the start, because starting shows the overlay only under test mode.
    Constants::TEST_MODE = true;
    MyMiniProfiler* overlay = profiler();
    ASSERT_NE(overlay, nullptr);
    // Starting zeroes both counts, so the last two columns below are running totals: 25 and 30
    // raise low to 2, 40 raises warning to 1, 50 and 50.1 raise neither, and 35 raises warning to
    // 2.
    overlay->StartCollectData();
    struct Frame {
        double fps;
        Status status;
        engine::Color color;
        int low, warning;
    } readings[] = {
        {25.0, Status::Bad, overlay->colorBad, 1, 0},
        {30.0, Status::Bad, overlay->colorBad, 2, 0},
        {40.0, Status::Warning, overlay->colorWarning, 2, 1},
        {50.0, Status::Medium, overlay->colorMedium, 2, 1},
        {50.1, Status::Good, overlay->colorGood, 2, 1},
        {35.0, Status::Warning, overlay->colorWarning, 2, 2},
    };
    for (const Frame& f : readings) {
        measure(*overlay, f.fps);
        EXPECT_EQ(overlay->m_Status, f.status) << f.fps;
        EXPECT_EQ(overlay->m_ColorFPS, f.color) << f.fps;
        EXPECT_EQ(overlay->m_CountLowFPS, f.low) << f.fps;
        EXPECT_EQ(overlay->m_CountWarningFPS, f.warning) << f.fps;
    }
    // The reading comes from a mean of rounded frame times, so it is compared with a tolerance.
    EXPECT_NEAR(overlay->m_CurFPS, 35.0f, 1e-3f);
    // The labels are checked only outside release builds, where the overlay can show. They hold
    // the last reading, 35, and the totals from the table.
    if (!Constants::IS_RELEASE_BUILD) {
        EXPECT_EQ(text(overlay->m_LbFPS), "35/60");
        EXPECT_EQ(overlay->m_LbFPS->color(), overlay->colorWarning);
        EXPECT_EQ(text(overlay->m_LbCountLow), "Low: 2");
        EXPECT_EQ(text(overlay->m_LbCountWarning), "Warning: 2");
    }
}

TEST_F(MyMiniProfilerTest, NothingIsMeasuredWhilePausedOrCollectingIsOffOrNoFrameTimeIsKnown) {
    MyMiniProfiler* overlay = profiler();
    ASSERT_NE(overlay, nullptr);
    overlay->StartCollectData();
    // At scale 0 the game time per frame is 0, which has no frame rate. Had real time been
    // measured, these 30 frames at 20 fps would have been counted as low.
    engine::Time::setTimeScale(0.0f);
    engine.runFrames(30, 1.0 / 20.0);
    overlay->UpdateFPS();
    EXPECT_EQ(overlay->m_CountLowFPS, 0);
    EXPECT_EQ(overlay->m_CurFPS, 0.0f);
    // Running again, the paused frames still fill the mean with zeros: no reading yet.
    engine::Time::setTimeScale(1.0f);
    overlay->UpdateFPS();
    EXPECT_EQ(overlay->m_CurFPS, 0.0f);
    // Stopped: counts stay as they were.
    measure(*overlay, 20.0);
    EXPECT_EQ(overlay->m_CountLowFPS, 1);
    overlay->EndCollectData();
    // measure() restores collecting to off here, so UpdateFPS itself has to refuse the reading;
    // the count stays 1.
    measure(*overlay, 20.0);
    EXPECT_EQ(overlay->m_CountLowFPS, 1);
    EXPECT_FALSE(overlay->COLLECTING);
}

// No call to UpdateFPS here: the engine's own update makes the readings, one per frame. All 25
// frames count as low, so the first ones are not diluted while the averaging window is still
// filling.
TEST_F(MyMiniProfilerTest, EveryFrameIsMeasuredAndTheReadingFollowsTheTimeScale) {
    MyMiniProfiler* overlay = profiler();
    ASSERT_NE(overlay, nullptr);
    overlay->StartCollectData();
    engine.runFrames(25, 1.0 / 25.0);  // one slow second: 25 slow frames
    EXPECT_EQ(overlay->m_CountLowFPS, 25);
    // At double speed a 50 fps frame rate reads 25: game time per frame doubles.
    engine::Time::setTimeScale(2.0f);
    // 1/50 s x 2 = 0.04 s of game time per frame, which reads as 25. A whole window is run so that
    // no frame from before the change is left in the mean.
    engine.runFrames(engine::FrameTimeAverage::kFrames, 1.0 / 50.0);
    EXPECT_NEAR(overlay->m_CurFPS, 25.0f, 1e-3f);
}

TEST_F(MyMiniProfilerTest, WithTestModeOffItCollectsButStaysHidden) {
    Constants::TEST_MODE = false;
    MyMiniProfiler* overlay = profiler();
    ASSERT_NE(overlay, nullptr);
    // Set by hand so that the reset made by the start can be seen.
    overlay->m_CountLowFPS = 4;
    overlay->StartCollectData();
    EXPECT_TRUE(overlay->COLLECTING);
    EXPECT_EQ(overlay->m_CountLowFPS, 0);
    EXPECT_FALSE(overlay->IsShown());
    // Ten frames at 20 fps are all counted while hidden: counting does not depend on showing.
    engine.runFrames(10, 1.0 / 20.0);
    EXPECT_EQ(overlay->m_CountLowFPS, 10);
    // Show() checks the test mode itself, so a direct call cannot get past it.
    overlay->Show();
    EXPECT_FALSE(overlay->IsShown());
    // Shown by hand, the next label refresh hides it again.
    overlay->m_UIInfo->setActive(true);
    // Activating the object directly skips that check; UpdateUI applies it again.
    overlay->UpdateUI();
    EXPECT_FALSE(overlay->IsShown());
}

TEST_F(MyMiniProfilerTest, StartShowsItUnderTestModeAndHideKeepsCollecting) {
    Constants::TEST_MODE = true;
    MyMiniProfiler* overlay = profiler();
    ASSERT_NE(overlay, nullptr);
    overlay->StartCollectData();
    // A release build forces the test mode off, so it never shows there.
    EXPECT_EQ(overlay->IsShown(), !Constants::IS_RELEASE_BUILD);
    // Hiding touches only what is shown. The three slow frames after it still count.
    overlay->Hide();
    EXPECT_FALSE(overlay->IsShown());
    engine.runFrames(3, 1.0 / 20.0);
    EXPECT_EQ(overlay->m_CountLowFPS, 3);
}

TEST_F(MyMiniProfilerTest, TwoStartsInARowLeaveBothCountsAtZero) {
    MyMiniProfiler* overlay = profiler();
    ASSERT_NE(overlay, nullptr);
    overlay->StartCollectData();
    // One reading for each count, 20 as low and 35 as warning, so both are above zero before the
    // restart.
    measure(*overlay, 20.0);
    measure(*overlay, 35.0);
    overlay->StartCollectData();
    // No frame runs between the two starts, so a start that acted as a toggle or kept old counts
    // would show here.
    overlay->StartCollectData();
    EXPECT_EQ(overlay->m_CountLowFPS, 0);
    EXPECT_EQ(overlay->m_CountWarningFPS, 0);
}

TEST_F(MyMiniProfilerTest, OneOverlayKeptAcrossSceneLoads) {
    MyMiniProfiler* overlay = profiler();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->gameObject().name(), "MyMiniProfiler");
    EXPECT_EQ(MyMiniProfiler::getInstance(), overlay);
    // A second one made from the template goes at the end of the frame.
    engine::GameObject* second = MyMiniProfiler::BuildTemplate();
    // The extra object is removed only at the end of a frame, so the lookup by name has to wait
    // for this step. The pointer to it must not be used afterwards.
    engine.step(1.0 / 60.0);
    EXPECT_EQ(engine::findObject("MyMiniProfiler"), &overlay->gameObject());
    EXPECT_EQ(MyMiniProfiler::getInstance(), overlay);
    (void)second;
}

}  // namespace
