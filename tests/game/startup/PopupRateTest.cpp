// Covers the rating prompt: which chapter codes prompt, what each prompt records, a player who skipped
// thresholds, a player who has rated; the rate button's feedback mail for fewer than five stars, the review
// flow for five (the store page when a step fails), the escape of the mail subject, and a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "game/database/GameRulesFixture.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/startup/PopupRate.h"
#include "game/ui/GameUiFixture.h"
#include "platform/device/DeviceInfo.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/review/Review.h"
#include "platform/url/UrlOpener.h"

namespace {

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.vexbolt.siege";

class PopupRateTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        platform::urlOpenerStandIn().clear();
        platform::reviewStandIn().reset();
    }
    void TearDown() override {
        platform::urlOpenerStandIn().clear();
        platform::reviewStandIn().reset();
        GameUiTest::TearDown();
    }

    // Prompts as the story start does; true when it prompted.
    bool spawnChapter(int32_t code) {
        // CheckShow answers true when there is nothing to prompt, so a true here means that no
        // prompt is shown.
        if (PopupRate::CheckShow(code)) return false;
        PopupRate::getInstance()->ShowRate(code, nullptr);
        return true;
    }
    static std::string recorded() { return GamePlayerPrefs::GetString(PopupRate::kPrefShowRate, ""); }
    static std::vector<std::string> opened() { return platform::urlOpenerStandIn().opened(); }

    // Shows the prompt, taps `stars` stars (none for 0) and the rate button.
    void rate(int32_t stars) {
        // The count starts at zero for each prompt, so a test that rates in a loop can expect
        // exactly one close each time.
        closes = 0;
        PopupRate::getInstance()->ShowRate(121, [this] { ++closes; });
        run(0.1);
        if (stars > 0) {
            ASSERT_TRUE(driver.click("Star_" + std::to_string(stars)));
            run(0.1);
        }
        // Star_3, for example, must light three stars and not just the third; with no star tapped
        // the count stays 0.
        EXPECT_EQ(PopupRate::Instance()->star->GetNumActive(), stars);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
        // checks still run.
        ASSERT_TRUE(driver.click("BtnRate"));
        run(0.1);
    }

    int closes = 0;  // runs of the close action of the last prompt
};

TEST_F(PopupRateTest, ANewPlayerIsPromptedAtEachThresholdOnce) {
    struct Step {
        int32_t code;
        bool prompts;
        // The whole record after the step, with codes joined by a bar. A step without a prompt
        // must leave it unchanged, as 122 does after 121.
        const char* recordedAfter;
    } steps[] = {
        {111, false, ""},       {121, true, "121"},      {122, false, "121"},
        {131, true, "121|131"}, {135, false, "121|131"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.code);
        EXPECT_EQ(spawnChapter(step.code), step.prompts);
        EXPECT_EQ(recorded(), step.recordedAfter);
    }
}

TEST_F(PopupRateTest, APlayerPastSkippedThresholdsIsPromptedAtEverySpawnUntilTheRecordCatchesUp) {
    // The prompt records the lowest threshold still open, not the chapter reached: 141 records
    // 121, then 142 records 131 and 143 records 141. At 144 no open threshold is left at or below
    // the chapter, so nothing is shown.
    EXPECT_TRUE(spawnChapter(141));
    EXPECT_EQ(recorded(), "121");
    EXPECT_TRUE(spawnChapter(142));
    EXPECT_EQ(recorded(), "121|131");
    EXPECT_TRUE(spawnChapter(143));
    EXPECT_EQ(recorded(), "121|131|141");
    EXPECT_FALSE(spawnChapter(144));
}

TEST_F(PopupRateTest, ARatedPlayerIsNeverPromptedAndTheCloseActionRuns) {
    gamerules::writeConfig({{"show_rate_chapter", "5|x|9"}});
    // A part that is not a number becomes 0 and keeps its place, so "5|x|9" gives 5, 0 and 9.
    EXPECT_EQ(PopupRate::Thresholds(), (std::vector<int32_t>{5, 0, 9}));
    int closed = 0;
    PopupRate::getInstance()->ShowRate(9, [&closed] { ++closed; });
    run(0.1);
    ASSERT_TRUE(driver.click("BtnClose"));
    run(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(PopupRate::Instance()->IsShowing());
    EXPECT_EQ(GamePlayerPrefs::GetInt(PopupRate::kPrefClickRate, 0), 0) << "closing is not rating";
    GamePlayerPrefs::SetInt(PopupRate::kPrefClickRate, 1);
    // 999 lies above all the configured thresholds, so it is the rated mark that holds the prompt
    // back.
    EXPECT_TRUE(PopupRate::CheckShow(999));
}

TEST_F(PopupRateTest, FewerThanFiveStarsOpenTheFeedbackMailAndNeverPromptAgain) {
    const std::string mail = "mailto:support@vexbolt.invalid?subject=Feedback%20game%20Vexbolt%20Siege";
    // Zero is included: the rate button works without a star and leads to the mail as well.
    for (int32_t stars = 0; stars <= 4; ++stars) {
        SCOPED_TRACE(stars);
        // The previous round left the player marked as rated. Without this reset the CheckShow
        // test below would pass even if this round set nothing.
        GamePlayerPrefs::SetInt(PopupRate::kPrefClickRate, 0);
        platform::urlOpenerStandIn().clear();
        rate(stars);
        EXPECT_EQ(opened(), std::vector<std::string>{mail});
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(PopupRate::Instance(), nullptr) << "removed";
        EXPECT_TRUE(PopupRate::CheckShow(151));
        // The review service must not be asked at all for a low rating.
        EXPECT_TRUE(platform::reviewStandIn().requestCall.calls().empty());
    }
    // The remote address wins over the built-in one.
    GamePlayerPrefs::SetInt(PopupRate::kPrefClickRate, 0);
    platform::urlOpenerStandIn().clear();
    platform::remoteConfigStandIn().activate({{"mail_feedback", "care@studio.example"}});
    rate(2);
    EXPECT_EQ(opened(), std::vector<std::string>{
                            "mailto:care@studio.example?subject=Feedback%20game%20Vexbolt%20Siege"});
}

TEST_F(PopupRateTest, FiveStarsWhoseReviewFailsOpenTheStorePage) {
    struct Case {
        const char* what;
        // True leaves the request without a prepared answer, so the flow stops at its first step;
        // false lets the request succeed and makes the launch fail.
        bool requestFails;
        std::string remoteStore;
        std::string page;
    } cases[] = {
        {"no review on this device", true, "", kStorePage},
        {"the launch fails", false, "", kStorePage},
        {"a remote store page", true, "https://store.example/vexbolt", "https://store.example/vexbolt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamePlayerPrefs::SetInt(PopupRate::kPrefClickRate, 0);
        platform::urlOpenerStandIn().clear();
        platform::reviewStandIn().reset();
        platform::remoteConfigStandIn().activate({{MyFirebase::KEY_STORE_URL(), c.remoteStore}});
        if (!c.requestFails) {
            // The request needs an answer here, because the launch is reached only with the ticket
            // it returns.
            platform::reviewStandIn().requestCall.answer({"ticket-1"});
            platform::reviewStandIn().launchCall.fail("closed by the store");
        }
        rate(5);
        EXPECT_EQ(opened(), std::vector<std::string>{c.page});
        EXPECT_TRUE(PopupRate::CheckShow(151)) << "never prompted again";
        // One request is expected even when the launch fails, so the flow must not try again
        // before it opens the page.
        EXPECT_EQ(platform::reviewStandIn().requestCall.calls().size(), 1u);
        // The ticket must be gone after a failure. This reads the prompt itself, so it has to
        // exist still, unlike after the mail, where it is already removed.
        EXPECT_EQ(PopupRate::Instance()->_playReviewInfo, std::nullopt);
    }
}

TEST_F(PopupRateTest, AFinishedReviewRemovesThePromptAQuarterSecondLater) {
    platform::reviewStandIn().requestCall.answer({"ticket-7"});
    rate(5);
    // The launch must receive the very ticket that the request returned, so ticket-7 shows up in
    // the recorded call.
    EXPECT_EQ(platform::reviewStandIn().launchCall.calls(),
              std::vector<std::string>{"launchReviewFlow ticket-7"});
    EXPECT_TRUE(opened().empty());
    // rate() has already run 0.1 s after the tap, so 0.4 s have passed in all, more than the
    // quarter second before the removal.
    run(0.3);
    EXPECT_EQ(PopupRate::Instance(), nullptr);
}

TEST_F(PopupRateTest, TheSubjectIsEscapedWithSpacesAsPercentTwenty) {
    // A space becomes %20 and not a plus sign, so a real plus must be escaped as %2B. & and =
    // would otherwise split the mail link's query. Text outside ASCII is escaped byte by byte: the
    // UTF-8 bytes C3 AB become %C3%AB.
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {{"Feedback game Vexbolt Siege", "Feedback%20game%20Vexbolt%20Siege"},
                 {"a+b c", "a%2Bb%20c"},
                 {"x&y=z?", "x%26y%3Dz%3F"},
                 {"Zo\xC3\xAB", "Zo%C3%AB"}};
    for (const Case& c : cases)
        EXPECT_EQ(PopupRate::MyEscapeURL(c.text), c.escaped) << c.text;
    EXPECT_EQ(PopupRate::GetStoreURL(), kStorePage);
}

TEST_F(PopupRateTest, ScreenshotShowsTheStarRowAndTheRateButton) {
    PopupRate::getInstance()->ShowRate(121, nullptr);
    run(0.1);
    ASSERT_TRUE(driver.click("Star_4"));
    // Time runs on after the tap, so the picture is taken from a settled prompt.
    run(0.5);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-rate.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    // The point is (220, 780) in the 640 by 1280 picture. The shift drops the lowest byte of the
    // pixel, so the other three are compared as one colour value.
    EXPECT_EQ(image->at(320 - 100, 640 + 140) >> 8, 0x4AA854u) << "the rate button";
}

}  // namespace
