// Covers the special-event hub over the loaded home scene: cards of unlocked events only, the token text, the
// countdown's three texts and its real-time tick, the refill post observed only while shown, the new-day
// check on show, the dice board and whack-a-mole opened with the hub closing, the ball game asked of the
// scene loader by name (a scene nobody registered gives a clear error), a hide undone by a quick show, and
// a screenshot of the three cards; with the interface animations off a hide leaves nothing faded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/core/GameFeature.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/UIHeader.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameSetting.h"
#include "game/scene/SceneConfig.h"
#include "game/screens/modes/minievents/PopupSpecialEvent.h"
#include "game/screens/modes/monopoly/PopupMonopoly.h"
#include "game/screens/modes/whackamole/PopupWhackAMole.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/MyUtilsObjects.h"

namespace {

namespace fs = std::filesystem;

// The tests write mini-event states straight into the game data, show the real hub popup over the
// home scene and read the cards' widgets back. seOpenEvent seeds an event, seShowHub shows the hub
// and waits out its animation, and the small static readers turn a card into plain strings and
// flags. Seeding comes before the show, because the show runs the new-day check and refreshes the
// cards; a later change of the data reaches a shown card through a refill post or UpdateUI. The
// popups, the game settings and the analytics log are shared instances, so SetUp and TearDown put
// them back around each test.
class PopupSpecialEventTest : public hometest::HomeLoadedFixture {
protected:
    // SpecialEvent is the hub's own feature; each event is unlocked separately in seOpenEvent, so
    // a test starts with the hub allowed. The log is cleared last so that whatever loading the
    // home scene sends is not counted by seLogged.
    void SetUp() override {
        HomeLoadedFixture::SetUp();
        GameFeaturesUtils::SetUnlockFeature(GameFeature::SpecialEvent);
        sentanalytics::Clear();
    }
    // Instance() may be null here, so a popup the test never opened is passed over. ANIM_UI sits
    // on a shared settings object and one test switches it off, so it is turned back on even when
    // that test fails halfway. The popups go before the base fixture takes the scene down.
    void TearDown() override {
        GameSetting::getInstance()->ANIM_UI = true;
        if (PopupMonopoly* board = PopupMonopoly::Instance()) board->RemovePopup();
        if (PopupWhackAMole* field = PopupWhackAMole::Instance()) field->RemovePopup();
        if (PopupWhackAMoleRule* rules = PopupWhackAMoleRule::Instance()) rules->RemovePopup();
        if (PopupSpecialEvent* hub = PopupSpecialEvent::Instance()) hub->RemovePopup();
        HomeLoadedFixture::TearDown();
    }

    // The event open with this state, its last refill `secondsAgo` before now and its day today.
    static void seOpenEvent(MiniEventType type, int32_t tokens, int32_t fill, double secondsAgo = 0) {
        // The feature is found by the event type's own name and the result is dereferenced
        // unchecked, so a type passed here needs a GameFeature of the same name.
        GameFeaturesUtils::SetUnlockFeature(*EnumFromName<GameFeature>(EnumToString(type)));
        const auto gameData = DBHelper::GetGameData();
        // A fresh record replaces the earlier one, which lets a loop reopen the same event with
        // other numbers without leftovers from the previous case.
        auto state = std::make_shared<MiniEventData>();
        state->mini_event_token = tokens;
        state->mini_event_daily_fill = fill;
        gameData->data->mini_event_data->set(MiniEventNameCode(type), state);
        // With today as its active day the event passes the new-day check on show untouched;
        // otherwise the seeded tokens and fills would be reset before the test reads them.
        DBHelper::SetMiniEventActiveDay(type);
        // The countdown is set through the age of the last refill: 1800 - 90 = 1710 seconds ago
        // leaves 90 s of the 1800 s interval, which the card writes as 1m30s.
        MiniEventUtils::SaveLastMiniEventReloadTokenTime(type, engine::Clock::Now().AddSeconds(-secondsAgo));
    }
    // Gives the live record, so a write through the reference changes the game data but tells no
    // card about it. The event must have been opened first, as a missing record is dereferenced
    // here.
    static MiniEventData& seState(MiniEventType type) {
        return **DBHelper::GetGameData()->data->mini_event_data->get(MiniEventNameCode(type));
    }
    // ASSERT macros return void and cannot be used in a function with a result, hence the EXPECT
    // with an early null return; each caller asserts on the pointer itself.
    PopupSpecialEvent* seShowHub() {
        PopupSpecialEvent* hub = PopupSpecialEvent::getInstance();
        EXPECT_NE(hub, nullptr);
        if (hub == nullptr) return nullptr;
        hub->Show();
        run(0.5);  // the show animation plays in real time
        return hub;
    }
    // Looks at the whole parent chain, so a card whose own flag is on still reads as not shown
    // while the hub is hidden.
    static bool seShown(const engine::Component* component) {
        return component != nullptr && component->gameObject().activeInHierarchy();
    }
    static std::string seTimeText(const MiniEventButton* card) { return card->txtTimeLeft->text(); }
    static std::string seTokenText(const MiniEventButton* card) { return card->txtToken->text(); }
    // The badge is looked up by name under the play button. A button without a badge and one whose
    // badge is switched off both read as no notice.
    static bool seNotice(const MiniEventButton* card) {
        engine::Transform* badge = card->playButton->transform().find(MyUtils::kNoticeIconName);
        return badge != nullptr && badge->gameObject().activeSelf();
    }
    static size_t seLogged(const std::string& name) {
        // The events are held in one local so that begin and end belong to the same container.
        const auto events = sentanalytics::Events();
        return static_cast<size_t>(std::count_if(events.begin(), events.end(),
                                                 [&](const auto& event) { return event.name == name; }));
    }
    // Clicks by the button's name through the input driver instead of calling the handler, so the
    // button has to be reachable on screen. A failed ASSERT leaves only this helper; the calling
    // test goes on to its own checks.
    void seTap(const MiniEventButton* card) {
        engine::ui::UiDriver driver{engine, input, kFrame};
        ASSERT_TRUE(driver.click(card->playButton->name())) << card->playButton->name();
    }
};

TEST_F(PopupSpecialEventTest, OnlyUnlockedEventsHaveACard) {
    seOpenEvent(MiniEventType::Monopoly, 2, 0);
    seOpenEvent(MiniEventType::PunBall, 2, 0);
    PopupSpecialEvent* hub = seShowHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(seShown(hub->monopoly.get()));
    EXPECT_FALSE(seShown(hub->whackAMole.get()));
    EXPECT_TRUE(seShown(hub->punBall.get()));
    // The event that was never opened answers with the sentinel instead of a number of seconds.
    EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::WhackAMole),
              MiniEventUtils::kRefillDepleted);

    // Unlocked later: the next show has its card.
    hub->Hide();
    // Lets the hide finish, so that the next Show starts from a closed hub and has to decide anew
    // which cards to show.
    run(0.2);
    seOpenEvent(MiniEventType::WhackAMole, 2, 0);
    hub->Show();
    run(0.1);
    EXPECT_TRUE(seShown(hub->whackAMole.get()));
}

TEST_F(PopupSpecialEventTest, TheCardShowsTokensCountdownAndNotice) {
    struct Case {
        const char* name;
        int32_t tokens;
        int32_t fill;
        double secondsAgo;
        const char* tokenText;
        const char* timeText;
        bool notice;
    };
    // The notice follows the tokens in hand, not the countdown: with 1 token and 4 fills the day
    // is used up, yet the badge stays on because a game can still be played. In the last row 12
    // tokens are written as they are, not cut down to the cap of 2.
    const Case cases[] = {
        {"0 of 2 with 90 s left", 0, 0, 1800 - 90, "0/2", "Next token in 1m30s", false},
        {"at the cap", 2, 0, 0, "2/2", "Play now!", true},
        {"the day's refills used up", 1, 4, 600, "1/2", "Out of tokens for today", true},
        {"a grant above the cap", 12, 0, 0, "12/2", "Play now!", true},
    };
    for (const MiniEventType type : {MiniEventType::Monopoly, MiniEventType::WhackAMole}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(EnumToString(type) + ": " + c.name);
            seOpenEvent(type, c.tokens, c.fill, c.secondsAgo);
            PopupSpecialEvent* hub = seShowHub();
            ASSERT_NE(hub, nullptr);
            // The two cards are of different classes, so the cast gives both arms of the
            // conditional one common pointer type.
            const MiniEventButton* card = type == MiniEventType::Monopoly
                                              ? static_cast<const MiniEventButton*>(hub->monopoly.get())
                                              : hub->whackAMole.get();
            ASSERT_TRUE(seShown(card));
            EXPECT_EQ(card->MaxRefillToken(), 2);
            EXPECT_EQ(seTokenText(card), c.tokenText);
            EXPECT_EQ(seTimeText(card), c.timeText);
            EXPECT_EQ(seNotice(card), c.notice);
            hub->Hide();
            run(0.2);
        }
    }
}

TEST_F(PopupSpecialEventTest, TheCountdownTicksInRealTimeWhileShownEvenWithTheGamePaused) {
    seOpenEvent(MiniEventType::Monopoly, 0, 0, 1800 - 90);
    PopupSpecialEvent* hub = seShowHub();
    ASSERT_NE(hub, nullptr);
    MiniEventMonopoly* card = hub->monopoly.get();
    ASSERT_TRUE(seShown(card));
    // At scale 0 the game's scaled time stands still, so only a ticker running on real time can
    // still change the text.
    engine::Time::setTimeScale(0.0f);
    // 90 s were left at the seeding, so 30 s later the card must read 60 s, written 1m0s. The 1.1
    // s that follow are long enough for the ticker to tick at least once.
    clock->advanceSeconds(30);
    run(1.1);
    EXPECT_EQ(seTimeText(card), "Next token in 1m0s");
    // Hidden, the ticker stops: the text keeps its last value.
    hub->Hide();
    run(0.2);
    // Another 30 s would bring the countdown to 30 s; a ticker still alive would write that during
    // the next 2 s.
    clock->advanceSeconds(30);
    run(2.0);
    EXPECT_EQ(seTimeText(card), "Next token in 1m0s");
}

TEST_F(PopupSpecialEventTest, ARefillPostRefreshesTheTokensOnlyWhileShown) {
    seOpenEvent(MiniEventType::Monopoly, 0, 0, 60);
    PopupSpecialEvent* hub = seShowHub();
    ASSERT_NE(hub, nullptr);
    MiniEventMonopoly* card = hub->monopoly.get();
    ASSERT_EQ(seTokenText(card), "0/2");
    EXPECT_FALSE(seNotice(card));
    // The text is checked right after the post with no frame run in between, so the card has to
    // refresh inside the post itself.
    const auto post = [] {
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_MINI_EVENT_REFILL_TOKEN);
    };
    seState(MiniEventType::Monopoly).mini_event_token = 1;
    post();
    EXPECT_EQ(seTokenText(card), "1/2");
    EXPECT_TRUE(seNotice(card));

    hub->Hide();
    run(0.2);
    // The data now says 2 but the hidden card must keep "1/2", which shows that it stopped
    // observing on hide.
    seState(MiniEventType::Monopoly).mini_event_token = 2;
    post();
    EXPECT_EQ(seTokenText(card), "1/2");
}

TEST_F(PopupSpecialEventTest, WithoutTheEventsStateTheTokenTextStaysAndTheNoticeIsOff) {
    seOpenEvent(MiniEventType::Monopoly, 1, 0, 60);
    PopupSpecialEvent* hub = seShowHub();
    ASSERT_NE(hub, nullptr);
    MiniEventMonopoly* card = hub->monopoly.get();
    ASSERT_EQ(seTokenText(card), "1/2");
    ASSERT_TRUE(seNotice(card));
    // The record goes away under a shown card. UpdateUI then has no count to write and leaves the
    // old text, while the notice goes off.
    DBHelper::GetGameData()->data->mini_event_data->erase(MiniEventNameCode(MiniEventType::Monopoly));
    card->UpdateUI();
    EXPECT_EQ(seTokenText(card), "1/2");
    EXPECT_FALSE(seNotice(card));
}

TEST_F(PopupSpecialEventTest, ShowingTheHubRunsTheNewDayCheck) {
    seOpenEvent(MiniEventType::WhackAMole, 0, 4, 60);
    // No stored day reads as days ago: the show resets the event to a full set.
    DBHelper::SetUserProperty(MiniEventNameCode(MiniEventType::WhackAMole) + "_active_day", "");
    PopupSpecialEvent* hub = seShowHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(seState(MiniEventType::WhackAMole).mini_event_token, 2);
    EXPECT_EQ(seState(MiniEventType::WhackAMole).mini_event_daily_fill, 0);
    EXPECT_EQ(seTokenText(hub->whackAMole.get()), "2/2");
}

TEST_F(PopupSpecialEventTest, PlayOpensTheDiceBoardOrWhackAMoleAndClosesTheHub) {
    seOpenEvent(MiniEventType::Monopoly, 2, 0);
    seOpenEvent(MiniEventType::WhackAMole, 2, 0);
    struct Case {
        const char* event;
        bool monopoly;
    } cases[] = {{"mini_event_monopoly_open", true}, {"mini_event_whack_a_mole_open", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Cleared for each case, so the single open event counted at the end of the round belongs
        // to this tap.
        sentanalytics::Clear();
        PopupSpecialEvent* hub = seShowHub();
        ASSERT_NE(hub, nullptr);
        seTap(c.monopoly ? static_cast<MiniEventButton*>(hub->monopoly.get()) : hub->whackAMole.get());
        // 0.02 s is enough for the tap to act but falls short of the hub's 0.1 s delay; the 0.2 s
        // after it lie well past that delay.
        run(0.02);
        EXPECT_TRUE(hub->gameObject().activeSelf()) << "the hub goes 0.1 s after the game opens";
        run(0.2);
        EXPECT_FALSE(hub->gameObject().activeSelf());
        if (c.monopoly) {
            ASSERT_NE(PopupMonopoly::Instance(), nullptr);
            EXPECT_TRUE(PopupMonopoly::Instance()->gameObject().activeSelf());
            PopupMonopoly::Instance()->RemovePopup();
        } else {
            ASSERT_NE(PopupWhackAMole::Instance(), nullptr);
            EXPECT_TRUE(PopupWhackAMole::Instance()->gameObject().activeSelf());
            PopupWhackAMole::Instance()->RemovePopup();
        }
        EXPECT_EQ(seLogged(c.event), 1u);
        run(0.1);
    }
}

TEST_F(PopupSpecialEventTest, TheBallGameAsksTheLoaderForItsSceneAndTheHubStaysOpen) {
    seOpenEvent(MiniEventType::PunBall, 2, 0);
    PopupSpecialEvent* hub = seShowHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(seShown(hub->punBall.get()));

    // A load of a scene nobody registered: a clear error, and the home scene runs on.
    {
        // The capture collects log lines only while it is in scope, so the block keeps this
        // expected error apart from the real load below.
        engine::log::Capture capture;
        SceneConfig::getInstance()->LoadSceneAsyncSimple("SceneNowhere", nullptr);
        run(0.3);
        EXPECT_TRUE(capture.contains("Scene 'SceneNowhere' is not registered")) << "no error logged";
        EXPECT_EQ(engine.scenes().activeSceneName(), SceneConfig::SCENE_HOME);
    }

    // The card loads the ball game's scene, and the hub is still open over it.
    seTap(hub->punBall.get());
    run(0.3);
    EXPECT_EQ(engine.scenes().activeSceneName(), SceneConfig::SCENE_PUN_BALL);
    EXPECT_TRUE(hub->gameObject().activeSelf());
    EXPECT_EQ(seLogged("mini_event_pun_ball_open"), 1u);
    EXPECT_EQ(seLogged("mini_event_whack_a_mole_open"), 0u);
    // The header is still there after the change of scene, but hidden over the ball game.
    UIHeader* header = UIHeader::Instance();
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->isShow);
}

TEST_F(PopupSpecialEventTest, AShowRightAfterAHideKeepsTheHubOpen) {
    seOpenEvent(MiniEventType::Monopoly, 2, 0);
    PopupSpecialEvent* hub = seShowHub();
    ASSERT_NE(hub, nullptr);
    hub->Hide();
    // 0.04 s falls inside the hide, before its 0.1 s are over. The Show must call off the pending
    // close; the 0.6 s afterwards run past the moment at which it would have struck.
    run(0.04);
    hub->Show();
    run(0.6);
    EXPECT_TRUE(hub->gameObject().activeSelf());
    EXPECT_TRUE(seShown(hub->monopoly.get()));
    // The fade lives in the canvas group of the animated panel, so a hub that is active but left
    // half transparent is caught only here.
    const engine::ui::CanvasGroup* panel =
        hub->animShowUI->gameObject().getComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->alpha(), 1.0f) << "the panel has faded back in";
}

TEST_F(PopupSpecialEventTest, WithTheInterfaceAnimationsOffTheHubShowsAgainAfterAHide) {
    seOpenEvent(MiniEventType::Monopoly, 2, 0);
    // Set before the first show, so that the show and the hide both run without animation.
    GameSetting::getInstance()->ANIM_UI = false;
    PopupSpecialEvent* hub = seShowHub();
    ASSERT_NE(hub, nullptr);
    hub->Hide();
    run(0.5);
    ASSERT_FALSE(hub->gameObject().activeSelf());
    hub->Show();
    run(0.5);
    const engine::ui::CanvasGroup* panel =
        hub->animShowUI->gameObject().getComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
    // A panel at full alpha that lets taps through would look right and still be unusable, so the
    // raycast flag is checked as well.
    EXPECT_TRUE(panel->blocksRaycasts());
}

TEST_F(PopupSpecialEventTest, AScreenshotShowsTheThreeCards) {
    // 754 s are left of the 1800 s, and 754 = 12 * 60 + 34 gives "Next token in 12m34s". The three
    // events are seeded so that each countdown text appears on one card.
    seOpenEvent(MiniEventType::Monopoly, 1, 1, 1800 - 754);
    seOpenEvent(MiniEventType::WhackAMole, 2, 0);
    seOpenEvent(MiniEventType::PunBall, 0, 4, 60);
    PopupSpecialEvent* hub = seShowHub();
    ASSERT_NE(hub, nullptr);
    const fs::path shotFile = fs::path(::testing::TempDir()) / "special-event-hub.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shotFile, 360, 640, error)) << error;
    EXPECT_TRUE(engine::readImage(shotFile, error)) << error;
    engine::DrawList frame;
    engine::FrameRenderer::main().buildFrame(engine.world(), {360, 640}, frame);
    std::vector<std::string> texts;
    // The texts are taken from the draw commands, so they are those really drawn in the frame; an
    // alpha of 0.5 or less counts as faded out and is left out.
    for (const engine::DrawCommand& command : frame.commands())
        if (command.op == engine::DrawOp::Text && command.color.a > 0.5f)
            texts.emplace_back(frame.string(command));
    // Every card lies inside the scroll view, where the player sees it.
    const engine::ui::Rect view = engine::ui::ensureRect(hub->scrollRect->gameObject()).screenRect();
    // The list's type is spelled out because the cards are pointers to different classes, from
    // which a braced list could not deduce one type.
    for (const MiniEventButton* card : std::initializer_list<const MiniEventButton*>{
             hub->monopoly.get(), hub->whackAMole.get(), hub->punBall.get()}) {
        const engine::ui::Rect shown = engine::ui::ensureRect(card->gameObject()).screenRect();
        EXPECT_GE(shown.x, view.x) << card->eventName;
        EXPECT_GE(shown.y, view.y) << card->eventName;
        EXPECT_LE(shown.x + shown.width, view.x + view.width) << card->eventName;
        EXPECT_LE(shown.y + shown.height, view.y + view.height) << card->eventName;
    }
    for (const char* text : {"Special Events", "Dice Board", "Whack-a-Mole", "Punball", "1/2", "2/2", "0/2",
                             "Next token in 12m34s", "Play now!", "Out of tokens for today", "Play"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

}  // namespace
