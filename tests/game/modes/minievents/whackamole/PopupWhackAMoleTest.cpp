// Covers the whack-a-mole popup on a real save file: a token play off the cap storing the reload time and
// starting the refill (and one below the cap doing neither), the ad play once the tokens are gone (its mark,
// background, a second tap while pending, a failed ad, the day's limit), the rules on the first visit only,
// the refused close during a game, the reset of an unfinished game on the next show, and a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/ads/AdStandIn.h"
#include "game/core/GameFeature.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGameConfig.h"
#include "game/modes/minievents/MiniEventManager.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/modes/minievents/whackamole/WhackAMoleTestSupport.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/screens/modes/whackamole/PopupWhackAMole.h"
#include "game/server/MyTimeManager.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/Toast.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

using whackamoletest::MoleRow;

// Plays the popup as a player would, by opening it, tapping play and letting frames run, then
// checks the saved progress, the panel's icons, the toast and the reminder. SetUp stores two mole
// rows and unlocks the event before any popup opens. Event and Progress give the live saved
// records, so a test can also set up a state by writing to them. The rules popup opens over the
// first visit, which is why most tests hide it before they play.
class PopupWhackAMoleTest : public whackamoletest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // The rows go in after the base SetUp, which prepares the save they are stored in. At each
        // position the two spawn rates add up to 1, as in 0.6 and 0.4.
        DBHelper::SaveConfigs(
            RecordList<DBMiniEventWhackAMoleHole>{MoleRow(1, "Normal", 1, 5, "1|1|1|1", "0.6|0.5|0.4"),
                                                  MoleRow(2, "Hat", 2, 10, "1|1|1|1", "0.4|0.5|0.6")});
        GameFeaturesUtils::SetUnlockFeature(GameFeature::WhackAMole);
        MyTimeManager::getInstance()->m_IsSyncTimeWithServer = true;
    }
    // A test may end in mid-game, so the unfinished game is cleared while the panel still exists.
    // Both popups are then removed before the base class takes its part down.
    void TearDown() override {
        if (PopupWhackAMole* popup = PopupWhackAMole::Instance()) {
            if (WhackAMolePlayPanel* panel = popup->whackAMolePlayPanel.get())
                panel->moleHolePlayField->ClearUnFinishGameIfExits();
            popup->RemovePopup();
        }
        if (PopupWhackAMoleRule* rules = PopupWhackAMoleRule::Instance()) rules->RemovePopup();
        FieldTest::TearDown();
    }

    PopupWhackAMole* Open() {
        // ShowPopup's result is passed on unchecked, so each test asserts it before use. The ten
        // frames let the opening settle.
        PopupWhackAMole* popup = PopupWhackAMole::ShowPopup();
        Run(0.2);
        return popup;
    }
    static MiniEventData& Event() {
        // Both pointers are followed without a check, so the event's record must already exist.
        return **Progress().mini_event_data->get(WhackAMolePlayPanel::kEventName);
    }
    static WhackAMolePlayPanel& Panel(PopupWhackAMole* popup) { return *popup->whackAMolePlayPanel; }
    static bool Shown(const engine::GameObject* object) {
        // Asks for the whole chain of parents: a button whose own flag is on still counts as
        // hidden under an inactive panel.
        return object != nullptr && object->activeInHierarchy();
    }
    static std::string ToastText() {
        Toast* toast = Toast::getInstance();
        return toast != nullptr && toast->IsShowing() ? toast->txt->plainText() : "<none>";
    }
    bool Refilling() {
        return MiniEventManager::getInstance()->IsReloadingMiniEventToken[MiniEventType::WhackAMole];
    }
};

TEST_F(PopupWhackAMoleTest, APlayOffTheCapStoresTheReloadTimeAndStartsTheRefillAndOneBelowItDoesNeither) {
    PopupWhackAMole* popup = Open();
    ASSERT_NE(popup, nullptr);
    if (PopupWhackAMoleRule* rules = PopupWhackAMoleRule::Instance()) rules->Hide();
    ASSERT_EQ(Event().mini_event_token, 2);  // the day's reset filled the cap
    EXPECT_TRUE(Panel(popup).btnPlay->gameObject().findDescendant("icon_notice")->activeSelf());
    EXPECT_TRUE(Panel(popup).iconToken->activeSelf());
    // The stored time is put 100 s back so that a rewrite can be seen: a fresh time is well past
    // the 50 s mark checked below, while an untouched one stays short of it.
    const engine::DateTime longAgo = engine::Clock::Now().AddSeconds(-100);
    MiniEventUtils::SaveLastMiniEventReloadTokenTime(MiniEventType::WhackAMole, longAgo);
    // The refill must be off beforehand, or finding it on after the play would prove nothing.
    ASSERT_FALSE(Refilling());
    // Drops what was logged while the popup opened, so the search below sees just this play.
    sentanalytics::Clear();

    Panel(popup).OnClickPlayButton();
    EXPECT_EQ(Event().mini_event_token, 1);
    EXPECT_EQ(Progress().mini_event_whackamole_data->total_play_time, 1);
    EXPECT_TRUE(Panel(popup).IsPlaying());
    EXPECT_GT(MiniEventUtils::GetLastMiniEventReloadTokenTime(MiniEventType::WhackAMole),
              longAgo.AddSeconds(50));
    EXPECT_TRUE(Refilling());
    // The reminder: the refill interval of 1800 s in whole minutes.
    const auto reminder = platform::localNotificationsStandIn().pendingOf(1031);
    ASSERT_TRUE(reminder);
    EXPECT_NEAR((reminder->notification.fireTime - engine::Clock::Now()).TotalMinutes(), 30.0, 0.1);
    EXPECT_FALSE(Shown(&Panel(popup).btnPlay->gameObject()));
    EXPECT_FALSE(Shown(&Panel(popup).btnClose->gameObject()));
    // The loop skips other events, so without this flag its checks would pass even if the play
    // event were never logged.
    bool logged = false;
    for (const auto& event : sentanalytics::Events()) {
        if (event.name != WhackAMolePlayPanel::kPlayEvent) continue;
        logged = true;
        EXPECT_EQ(sentanalytics::Param(event, "whackamole_before_token"), "2");
        EXPECT_EQ(sentanalytics::Param(event, "whackamole_after_token"), "1");
        EXPECT_EQ(sentanalytics::Param(event, "total_play"), "1");
    }
    EXPECT_TRUE(logged);

    // A second tap during the game does nothing; the next show resets the unfinished game.
    Panel(popup).OnClickPlayButton();
    EXPECT_EQ(Event().mini_event_token, 1);
    // The object is switched off directly because Hide is refused while a game is running.
    popup->gameObject().setActive(false);
    popup->Show();
    EXPECT_FALSE(Panel(popup).IsPlaying());

    // From 1 to 0: neither the reload time nor the refill.
    MiniEventManager::getInstance()->IsReloadingMiniEventToken[MiniEventType::WhackAMole] = false;
    const engine::DateTime before =
        MiniEventUtils::GetLastMiniEventReloadTokenTime(MiniEventType::WhackAMole);
    // The count stands at 1 with a cap of 2, so this play does not leave the cap and the stored
    // time must stay as it was.
    Panel(popup).OnClickPlayButton();
    EXPECT_EQ(Event().mini_event_token, 0);
    EXPECT_EQ(MiniEventUtils::GetLastMiniEventReloadTokenTime(MiniEventType::WhackAMole), before);
    EXPECT_FALSE(Refilling());
}

TEST_F(PopupWhackAMoleTest, TheReminderIsDueAfterItsOwnDelayNotTheRefillInterval) {
    using Row = std::pair<std::string, const char*>;
    // Two settings with different values show which one the reminder follows: 600 s gives 10
    // minutes, while the 2400 s refill interval would give 40.
    for (const auto& [key, seconds] :
         {Row{"last_mini_event_whackamole_reload_token_time", "600"},
          Row{MiniEventUtils::ReloadTokenTimeKey(MiniEventType::WhackAMole), "2400"}}) {
        auto row = std::make_shared<DBGameConfig>();
        row->name = key;
        row->value = seconds;
        DBHelper::AddNewItem(row);
    }
    // Proves that the second row really is read as the refill interval; otherwise the 10 minutes
    // below would not tell the two apart.
    ASSERT_EQ(MiniEventUtils::GetRefillIntervalSeconds(MiniEventType::WhackAMole), 2400);
    PopupWhackAMole* popup = Open();
    ASSERT_NE(popup, nullptr);
    if (PopupWhackAMoleRule* rules = PopupWhackAMoleRule::Instance()) rules->Hide();
    Panel(popup).OnClickPlayButton();
    ASSERT_TRUE(Panel(popup).IsPlaying());
    const auto reminder = platform::localNotificationsStandIn().pendingOf(1031);
    ASSERT_TRUE(reminder);
    EXPECT_NEAR((reminder->notification.fireTime - engine::Clock::Now()).TotalMinutes(), 10.0, 0.1);
}

TEST_F(PopupWhackAMoleTest, WithNoTokensAnAdPaysOnePlayPerWatchedAdUpToTheDaysLimit) {
    adtest::startAds();
    PopupWhackAMole* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Four ad plays are already used, so one more watched ad brings the count to 5 and the next
    // tap must be refused. The values are written straight into the record, hence the call to
    // UpdateUI.
    Event().mini_event_token = 0;
    Event().mini_event_ad_play = 4;
    Panel(popup).UpdateUI();
    EXPECT_TRUE(Panel(popup).iconWatchAd->activeSelf());
    EXPECT_FALSE(Panel(popup).iconToken->activeSelf());
    EXPECT_EQ(Panel(popup).imgBtnRoll->sprite(), Panel(popup).sprBtnEmerald);
    EXPECT_FALSE(Panel(popup).btnPlay->gameObject().findDescendant("icon_notice")->activeSelf());

    // A failed ad changes nothing.
    adtest::queueRewarded({false});
    Panel(popup).OnClickPlayButton();
    // The ad's result arrives when it closes, so the wait goes a little beyond that.
    Run(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_EQ(Event().mini_event_ad_play, 4);
    EXPECT_FALSE(Panel(popup).IsPlaying());

    adtest::queueRewarded({true});
    Panel(popup).OnClickPlayButton();
    Panel(popup).OnClickPlayButton();  // the ad still shows
    Run(adtest::kRewardedCloseSeconds + 0.2);
    // Two in all: the failed ad and the watched one. The second tap while the ad was up added
    // none.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 2u);
    EXPECT_EQ(Event().mini_event_ad_play, 5);
    // The ad pays for the play itself; no token is added and then spent.
    EXPECT_EQ(Event().mini_event_token, 0);
    EXPECT_EQ(Progress().mini_event_whackamole_data->total_play_time, 1);
    EXPECT_TRUE(Panel(popup).IsPlaying());
    EXPECT_FALSE(platform::localNotificationsStandIn().pendingOf(1031));  // an ad play schedules no reminder

    Run(37.0);  // the countdown, the game and its time-up
    ASSERT_FALSE(Panel(popup).IsPlaying());
    // The reward display is confirmed first, so that the next tap meets the day's limit.
    Panel(popup).moleHolePlayField->whackAMoleRewardShower->OnClickOK();
    EXPECT_EQ(Panel(popup).txtTotalPoint->plainText(),
              std::to_string(Progress().mini_event_whackamole_data->total_point));
    // With the ads used up the button goes back to its token look, although there are no tokens,
    // and a tap brings just the toast.
    EXPECT_TRUE(Panel(popup).iconToken->activeSelf());
    EXPECT_EQ(Panel(popup).imgBtnRoll->sprite(), Panel(popup).sprBtnGreen);
    Panel(popup).OnClickPlayButton();
    EXPECT_EQ(ToastText(), "No more tokens left!");
    EXPECT_FALSE(Panel(popup).IsPlaying());
}

TEST_F(PopupWhackAMoleTest, TheRulesOpenOnTheFirstVisitOnlyAndAGameKeepsThePopupOpen) {
    PopupWhackAMole* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(PopupWhackAMoleRule::Instance(), nullptr);
    EXPECT_TRUE(Shown(&PopupWhackAMoleRule::Instance()->gameObject()));
    // The visit is remembered in the user data, and the second opening below must leave the rules
    // hidden because of it.
    EXPECT_EQ(UserData::GetDataInt("is_first_time_open_WhackAMole", 0), 1);
    PopupWhackAMoleRule::Instance()->Hide();
    popup->Hide();
    Run(0.5);
    EXPECT_FALSE(Shown(&popup->gameObject()));
    popup->Show();
    Run(0.2);
    // The rules object outlives its Hide, so Instance can still be followed here; it is just no
    // longer shown.
    EXPECT_FALSE(Shown(&PopupWhackAMoleRule::Instance()->gameObject()));

    Panel(popup).OnClickPlayButton();
    ASSERT_TRUE(Panel(popup).IsPlaying());
    popup->Hide();
    Run(0.2);
    EXPECT_TRUE(Shown(&popup->gameObject()));
    EXPECT_EQ(ToastText(), "Can't close this mini game while playing!");

    // Once the time is up, until the game's reward step has run, the popup stays open too.
    MoleHolePlayField& field = *Panel(popup).moleHolePlayField;
    // The limit of 3000 frames, 60 s, keeps the test from hanging if the game never ends. The loop
    // steps frame by frame to stop right when play ends, while isEnding is still set.
    for (int i = 0; i < 3000 && field.isPlaying; ++i)
        engine.step(kFrame);
    ASSERT_TRUE(field.isEnding);
    // Set by hand before the reward step reads it, so the total must be exactly 120 whatever
    // happened in the game.
    field._currentScore = 120;
    popup->Hide();
    Run(0.2);
    EXPECT_TRUE(Shown(&popup->gameObject()));
    // Long enough for the reward step to run; only after it may Hide close the popup.
    Run(1.6);
    EXPECT_FALSE(field.isEnding);
    EXPECT_EQ(Progress().mini_event_whackamole_data->total_point, 120);
    field.whackAMoleRewardShower->OnClickOK();
    popup->Hide();
    Run(0.5);
    EXPECT_FALSE(Shown(&popup->gameObject()));
}

TEST_F(PopupWhackAMoleTest, AScreenshotMidGameShowsTheNineHolesAMoleTheScoreAndTheTime) {
    PopupWhackAMole* popup = Open();
    ASSERT_NE(popup, nullptr);
    if (PopupWhackAMoleRule* rules = PopupWhackAMoleRule::Instance()) rules->Hide();
    Run(0.5);
    std::string error;
    const std::filesystem::path idle =
        std::filesystem::path(::testing::TempDir()) / "whack-a-mole-popup-idle.png";
    ASSERT_TRUE(engine::writeScreenshot(engine, idle, 640, 1280, error)) << error;
    Panel(popup).OnClickPlayButton();
    MoleHolePlayField& field = *Panel(popup).moleHolePlayField;
    // Plays at most 800 frames, 16 s, and stops early once two moles are up together and the game
    // timer is past 6.0.
    for (int i = 0; i < 800; ++i) {
        engine.step(kFrame);
        int up = 0;
        for (const auto& hole : field.moleHoles)
            up += hole->isShowing ? 1 : 0;
        if (up >= 2 && field._whackAMoleGameTimer > 6.0) break;
    }
    // Both score fields get the same 35, so the picture does not depend on which of them the text
    // is drawn from.
    field._currentScore = field._animScore = 35;
    field.UpdateUI();
    // A kill whose text is on its way to the score.
    field.OnGetMoleReward(MoleHoleType::Hat);
    field.OnMoleDie(field.moleHoles[6]->transform().position());
    Run(0.4);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "whack-a-mole-popup.png";
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    // Reading the file back shows it is a valid image of the asked height; the picture itself is
    // not compared.
    const std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->height, 1280);
}

}  // namespace
