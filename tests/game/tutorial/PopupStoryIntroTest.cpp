// Covers the story intro over the shipped skeleton data, headless: a whole play with its events, the two
// play counters on disk, the one home load and the intro's end; the skip control as a table; and a
// screenshot of the first page while its second frame plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonData.h"
#include "engine/input/Screen.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBUserProperty.h"
#include "game/scene/SceneConfig.h"
#include "game/services/SentAnalytics.h"
#include "game/tutorial/PopupStoryIntro.h"
#include "game/ui/GameUiFixture.h"
#include "platform/analytics/Analytics.h"

namespace {

// Whole milliseconds, so the wall clock moves exactly with the frames.
constexpr double kFrame = 0.02;

// The home scene is replaced by a counter and the wall clock moves in step with the frames, so a
// test can run the intro from start() to the home load and compare times exactly. Tests that need
// the recorded completions go through start(), which attaches the recorder.
class PopupStoryIntroTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        // Loading home only raises the counter, so a second load by the intro shows up as 2 and no
        // home screen has to be built.
        engine.scenes().registerScene(SceneConfig::SCENE_HOME, [this] { ++homeLoads; });
        OfflineMgr::InitData("player-1");
        // Cleared last, so the log holds only what the test itself causes.
        sentanalytics::Clear();
    }
    void TearDown() override {
        sentanalytics::Clear();
        GameUiTest::TearDown();
    }

    // Frames of real time with the wall clock moving along.
    void play(double seconds) {
        // The sum of 0.02 steps drifts a little, and the margin of 1e-9 keeps a sum just short of
        // the target from adding a frame. 0.5 s is thus 25 frames, not 26.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            // The clock moves before the step, so code that reads the wall time within this frame
            // already sees the frame's full length.
            clock->advanceSeconds(kFrame);
            engine.step(kFrame);
        }
    }
    // Plays until `done` holds; false after `limit` seconds.
    template <class F>
    bool playUntil(F done, double limit = 40.0) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last frame.
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            play(kFrame);
        }
        return done();
    }
    bool playUntilFrame(int32_t frame) {
        // The intro destroys itself at its end, so it is looked up again on each frame and a
        // missing one simply counts as not there yet.
        return playUntil([&] { return intro() != nullptr && intro()->current_frame == frame; });
    }
    bool playToTheEnd() {
        // Both are needed: the home load and the removal of the intro need not fall in the same
        // frame.
        return playUntil([&] { return homeLoads > 0 && intro() == nullptr; });
    }

    // Reads the running intro without making one, so null means that it has ended. start() uses
    // getInstance() to create it.
    static PopupStoryIntro* intro() { return PopupStoryIntro::Instance(); }
    static engine::SkeletonGraphic* figure() { return intro() ? intro()->m_Anim.get() : nullptr; }

    // Starts the intro and records which frames complete, in order.
    void start() {
        PopupStoryIntro* shown = PopupStoryIntro::getInstance();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->m_Anim.get(), nullptr);
        // Attached before ShowIntro so that the completion of the first frame cannot be missed.
        shown->m_Anim->state().onComplete([this](engine::TrackEntry entry) {
            // Empty animations reach this listener too, and they are no story frames, so they stay
            // out of the list.
            if (!entry.isEmptyAnimation()) completed.push_back(entry.animationName());
        });
        shown->ShowIntro();
    }

    static std::vector<std::string> eventNames() {
        std::vector<std::string> names;
        for (const sentanalytics::Event& event : sentanalytics::Events())
            names.push_back(event.name);
        return names;
    }
    static int count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    static std::vector<std::string> allFrames() {
        std::vector<std::string> frames;
        for (int32_t frame = 1; frame <= 9; ++frame)
            frames.push_back(PopupStoryIntro::FrameName(frame));
        return frames;
    }
    // The counters as the database file holds them, read as a new start would.
    void expectCountedOnceOnDisk() {
        openDatabase();
        std::shared_ptr<DBGameData> game = DBHelper::GetGameData();
        ASSERT_TRUE(game && game->data);
        // One play raises two numbers, the total for the story mode and the count for its stage 1,
        // and both must have reached the file.
        EXPECT_EQ(game->data->play_story_mode_count, 1);
        ASSERT_NE(game->data->GetGamePlayCount(GameMode::StoryMode, 1), nullptr);
        EXPECT_EQ(game->data->GetGamePlayCount(GameMode::StoryMode, 1)->m_PlayCount, 1);
    }
    // The first page is frames 1 to 4, and each plays on the track of its own number. It is clear
    // only when the track has no entry and the slot of that name shows no picture.
    static bool pageOneCleared(engine::SkeletonGraphic& anim) {
        for (int32_t frame = 1; frame <= 4; ++frame) {
            if (anim.state().getCurrent(frame)) return false;
            if (!anim.skeleton().attachment(PopupStoryIntro::FrameName(frame)).empty()) return false;
        }
        return true;
    }

    int homeLoads = 0;
    std::vector<std::string> completed;
};

TEST_F(PopupStoryIntroTest, AWholePlayLogsItsTimeCountsTheFirstStoryPlayAndLoadsHomeOnce) {
    double total = 0;
    for (const engine::AnimationData& animation :
         engine::SkeletonData::load(PopupStoryIntro::kSkeleton)->animations)
        total += animation.duration;
    // Guards the comparison at the end: with missing data the sum would be 0 and would say nothing
    // about the logged time.
    ASSERT_GT(total, 10.0) << "the frames' durations come from the skeleton data";
    start();
    ASSERT_EQ(intro()->current_frame, 1);
    EXPECT_EQ(intro()->gameObject().name(), "PopupStoryIntro");

    bool secondPageClean = false;
    ASSERT_TRUE(playUntilFrame(5));
    // One more frame lets the page change reach the skeleton before its pictures are read.
    play(kFrame);
    secondPageClean = pageOneCleared(*figure());
    EXPECT_EQ(figure()->skeleton().attachment("frame_5"), "frame_5_a");
    EXPECT_TRUE(secondPageClean) << "the second page draws on a clean figure";
    ASSERT_TRUE(playToTheEnd());
    EXPECT_EQ(completed, allFrames());
    EXPECT_EQ(homeLoads, 1);
    // Half a second more gives a repeated home load the time to show.
    play(0.5);
    EXPECT_EQ(homeLoads, 1);
    EXPECT_EQ(engine.scenes().activeSceneName(), SceneConfig::SCENE_HOME);

    const std::vector<sentanalytics::Event> events = sentanalytics::Events();
    std::vector<std::string> order;
    for (const sentanalytics::Event& event : events) {
        if (event.name == "tut_show_intro" || event.name == "tut_complete_intro") order.push_back(event.name);
        // A screen view is noted as the screen, a less-than sign and the screen before it, so one
        // string checks both: StoryIntro<SplashScreen is the intro opened from the splash screen.
        if (event.name == platform::AnalyticsNames::EventScreenView)
            order.push_back(sentanalytics::Param(event, platform::AnalyticsNames::ParameterScreenName) + "<" +
                            sentanalytics::Param(event, "from_screen"));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"tut_show_intro", "StoryIntro<SplashScreen",
                                               "tut_complete_intro", "StoryMode<StoryIntro"}));
    for (const sentanalytics::Event& event : events) {
        if (event.name != "tut_complete_intro") continue;
        const double seconds = std::stod(sentanalytics::Param(event, "time_complete"));
        // The end is noticed on whole frames, so the logged time may differ from the sum of
        // durations by up to two of them, 0.04 s.
        EXPECT_NEAR(seconds, total, 2 * kFrame);
    }
    expectCountedOnceOnDisk();
}

// One row of the skip table. With presses above 1 the later ones hit the frames that follow: two
// presses during frame 8 skip 8 and then 9, and the intro is over.
struct SkipCase {
    const char* name;
    int32_t during;  // the frame playing when skip is pressed
    int32_t presses;
    bool endsByItself;  // the last frame completes, with its completion event
};

class PopupStoryIntroSkipTest : public PopupStoryIntroTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(PopupStoryIntroSkipTest, SkipEndsTheFrameCarriesOnAndCountsTheIntroOnce) {
    const SkipCase& c = GetParam();
    start();
    ASSERT_TRUE(playUntilFrame(c.during));
    // Half a second in, the skip falls in the middle of the frame and not on its first step.
    play(0.5);
    // No frame runs between the presses, so a second one must already find the next story frame as
    // the current one.
    for (int32_t press = 0; press < c.presses; ++press)
        ASSERT_TRUE(driver.click("m_BtnSkip"));

    if (c.during == 2) {
        ASSERT_NE(intro(), nullptr);
        EXPECT_EQ(intro()->current_frame, 3);
        play(kFrame);
        EXPECT_EQ(figure()->skeleton().attachment("frame_2"), "frame_2_b")
            << "a skipped frame keeps its last picture";
        EXPECT_EQ(figure()->state().getCurrent(3).animationName(), "frame_3");
        ASSERT_TRUE(playUntilFrame(5));
        play(kFrame);
        EXPECT_TRUE(pageOneCleared(*figure())) << "the page ends after frame 4";
    }
    if (c.during == 4) {
        ASSERT_NE(intro(), nullptr);
        EXPECT_EQ(intro()->current_frame, 5);
        // Checked before another frame is played, which is what proves that the skip itself clears
        // the page.
        EXPECT_TRUE(pageOneCleared(*figure())) << "the page ends at once";
        play(kFrame);
        EXPECT_EQ(figure()->state().getCurrent(5).animationName(), "frame_5");
        EXPECT_EQ(figure()->skeleton().attachment("frame_5"), "frame_5_a");
    }
    if (!c.endsByItself) {
        play(kFrame);
        EXPECT_EQ(intro(), nullptr) << "the intro ends at once";
    }
    ASSERT_TRUE(playToTheEnd());
    play(0.5);
    EXPECT_EQ(homeLoads, 1);
    // A skipped frame jumps to its end without completing; every other frame completes once.
    std::vector<std::string> expected;
    // When the intro is cut off, the last frame that can complete is the one before the last
    // skipped. During 9 with one press gives 9 + 1 - 2 = 8, so 1 to 8 complete. During 8 with two
    // presses also gives 8, and the loop leaves 8 out, so 1 to 7 complete.
    const int32_t lastPlayed = c.endsByItself ? 9 : c.during + c.presses - 2;
    for (int32_t frame = 1; frame <= lastPlayed; ++frame)
        if (frame != c.during) expected.push_back(PopupStoryIntro::FrameName(frame));
    EXPECT_EQ(completed, expected);
    const std::vector<std::string> names = eventNames();
    EXPECT_EQ(count(names, "tut_show_intro"), 1);
    // The completion event belongs to a last frame that plays out. Skipping it ends the intro
    // without the event, yet the play is still counted on disk.
    EXPECT_EQ(count(names, "tut_complete_intro"), c.endsByItself ? 1 : 0);
    expectCountedOnceOnDisk();
}

// The rows cover a skip within a page, on the last frame of a page, on the last frame of all, and
// twice in a row across the end. The lambda turns each row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Frames, PopupStoryIntroSkipTest,
    ::testing::Values(SkipCase{"DuringFrame2", 2, 1, true}, SkipCase{"DuringFrame4", 4, 1, true},
                      SkipCase{"DuringFrame9", 9, 1, false}, SkipCase{"TwiceDuringFrame8", 8, 2, false}),
    [](const ::testing::TestParamInfo<SkipCase>& param) { return std::string(param.param.name); });

TEST_F(PopupStoryIntroTest, ASecondIntroObjectDestroysItselfAndTheFirstStaysRegistered) {
    PopupStoryIntro* first = PopupStoryIntro::getInstance();
    ASSERT_NE(first, nullptr);
    // Built straight from the template, since getInstance() would only return the first intro.
    const engine::Handle<engine::GameObject> second(
        engine.resources().instantiate(PopupStoryIntro::kTemplatePath));
    ASSERT_TRUE(second);
    second->setActive(true);
    play(kFrame);
    EXPECT_FALSE(second) << "a later intro destroys its own object";
    EXPECT_EQ(PopupStoryIntro::Instance(), first);
    EXPECT_EQ(PopupStoryIntro::getInstance(), first);
}

TEST_F(PopupStoryIntroTest, ScreenshotOfTheFirstPageWhileItsSecondFramePlays) {
    start();
    ASSERT_TRUE(playUntilFrame(2));
    // Far enough into frame 2 for it to have changed from its first picture, frame_2_a, to
    // frame_2_b, while frame 3 has not started.
    play(1.5);
    ASSERT_EQ(intro()->current_frame, 2);
    EXPECT_EQ(figure()->skeleton().attachment("frame_1"), "frame_1_b");
    EXPECT_EQ(figure()->skeleton().attachment("frame_2"), "frame_2_b");
    EXPECT_TRUE(figure()->skeleton().attachment("frame_3").empty());
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "story-intro-page-1.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    const uint32_t background = 0x12101CFFu;
    // These points lie where later frames will be drawn, so they must still show the plain
    // background; the points after them lie on pictures already up.
    EXPECT_EQ(image->at(472, 600), background) << "frame 3 has not begun";
    EXPECT_EQ(image->at(320, 975), background) << "frame 4 has not begun";
    EXPECT_NE(image->at(40, 300), background) << "frame 1 shows";
    EXPECT_NE(image->at(167, 700), background) << "frame 2 shows";
    // The arithmetic gives x = 530 and y = 1225, near the lower right corner of the 640 by 1280
    // picture.
    EXPECT_NE(image->at(320 + 210, 1280 - (640 - 585)), background) << "the skip control";
}

TEST_F(PopupStoryIntroTest, AScreenWiderThanTheReferenceShowsTheWholePageAndTheSkipControl) {
    // Set before the intro is made, so that its layout is worked out for this size.
    engine::Screen::setSize(720, 1280);  // the canvas matches the width: less height than the page needs
    start();
    play(0.5);
    ASSERT_NE(figure(), nullptr);
    const float scale = figure()->gameObject().transform().localScale().x;
    // Below 100 the figure has been shrunk to fit the lower canvas; the bound of 80 makes sure
    // that it is only a little smaller.
    EXPECT_LT(scale, 100.0f);
    EXPECT_GT(scale, 80.0f);
    const auto* skip = intro()->m_BtnSkip->gameObject().getComponent<engine::ui::RectTransform>();
    ASSERT_NE(skip, nullptr);
    // Measured in screen pixels, so the four checks below hold the whole control inside 720 by
    // 1280 and not just its centre.
    const auto shown = skip->screenRect();
    EXPECT_GE(shown.x, 0.0f);
    EXPECT_GE(shown.y, 0.0f);
    EXPECT_LE(shown.x + shown.width, 720.0f);
    EXPECT_LE(shown.y + shown.height, 1280.0f);
}

}  // namespace
