// Covers the home buttons of the features on the game server's clock ("7 Days", "Event", the season event
// and its offer): their "Online only" band by connection and clock, the message a tap gets while the clock
// cannot be had (and nothing opened), and with the server's clock the popups opening as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/LiveEventTables.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeServerFixture.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/liveops/LiveOpsPopups.h"
#include "game/screens/modes/minievents/PopupSpecialEvent.h"
#include "game/screens/quests/PopupChallenge7Days.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/OnlineOnlyCaption.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "platform/reachability/Reachability.h"

namespace {

// Checks four home buttons with one table, so the same steps run for each and only the expected
// text and clock rule differ. Two of the buttons are content with a clock synced earlier, while
// the season's two need a connection at the tap. SetUp unlocks the features, stores a running
// challenge and season and shows all four buttons. The tests then change connection and sync flag,
// run a few frames and read the band, the message box or the popups.
struct ClockButton {
    const char* name;
    engine::Handle<engine::GameObject> HomeNotices::*field;
    bool needsFreshFetch;  // the season's buttons ask the server's time at every tap
    const char* why;
};

// The names are used both to click the widget and to label failures, so they must match the widget
// names in the scene. The field is a pointer to member, which lets one constant table serve the
// new HomeNotices of each test.
const ClockButton kClockButtons[] = {
    {"btnBeginnerChallenge", &HomeNotices::btnBeginnerChallenge, false,
     "The 7-day challenge counts its days on the game server's clock. Connect to the internet to open it."},
    {"btnSpecialEvent", &HomeNotices::btnSpecialEvent, false,
     "Events run on the game server's clock. Connect to the internet to open them."},
    {"_BtnSeasonEvent", &HomeNotices::_BtnSeasonEvent, true,
     "The season event runs on the game server's clock. Connect to the internet to open it."},
    {"btnSeasonEventOffer", &HomeNotices::btnSeasonEventOffer, true,
     "Season offers run on the game server's clock. Connect to the internet to open them."},
};

class OnlineOnlyButtonsTest : public hometest::HomeServerFixture {
protected:
    void SetUp() override {
        HomeServerFixture::SetUp();
        // Comes after the base SetUp, which has loaded the scene and marked the clock as synced.
        // Each test therefore begins online and synced and changes only what it needs.
        onlineOnlyConnect(true);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::BeginnerChallenge);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::SpecialEvent);
        auto game = DBHelper::GetGameData();
        game->data->challenge_7days->active_time = engine::Clock::Now().AddDays(-2);  // day 3
        DBHelper::SaveGameData(game, false);
        // A running season, so that its offer button acts on a tap.
        auto event = std::make_shared<DBSeasonEventConfig>();
        event->id = 1;
        event->event_code = "summer";
        event->event_name = "Summer";
        event->start_date = engine::Clock::Now().AddDays(-1).ToSqlText();
        event->end_date = engine::Clock::Now().AddDays(5).ToSqlText();
        DBHelper::SaveConfigs<DBSeasonEventConfig>(RecordList<DBSeasonEventConfig>{event});
        for (const ClockButton& button : kClockButtons) {
            engine::GameObject* object = (notices->*button.field).get();
            // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
            // all four buttons being there.
            ASSERT_NE(object, nullptr) << button.name;
            object->setActive(true);
        }
        // The captions need frames after the buttons turn active before their state can be read.
        run(0.05);
    }
    void TearDown() override {
        // Restores the global connection setting, which some of these tests leave offline.
        onlineOnlyConnect(true);
        HomeServerFixture::TearDown();
    }

    static void onlineOnlyConnect(bool online) {
        platform::reachabilityStandIn().set(online
                                                ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                : platform::NetworkReachability::NotReachable);
    }
    // A button without a caption component counts as having no band, so a missing caption fails
    // the rows that expect one and passes those that do not.
    bool bandShown(const ClockButton& button) const {
        engine::GameObject* object = (notices->*button.field).get();
        const auto* caption = object != nullptr ? object->getComponent<OnlineOnlyCaption>() : nullptr;
        return caption != nullptr && caption->Shown();
    }
    static std::string onlineOnlyMessage() {
        PopupMessage* box = PopupMessage::getInstance();
        return box != nullptr && box->gameObject().activeSelf() && box->m_LbMsg ? box->m_LbMsg->text()
                                                                                : std::string();
    }
    // Each popup type keeps its own instance, which may exist while hidden, so the active state
    // decides.
    template <class P>
    static bool onlineOnlyOpen() {
        P* popup = P::Instance();
        return popup != nullptr && popup->gameObject().activeSelf();
    }
};

TEST_F(OnlineOnlyButtonsTest, TheBandShowsWhileTheServerClockCannotBeHad) {
    struct Case {
        const char* name;
        bool online;
        bool synced;
        bool bandOnSyncedClock;  // "7 Days", "Event"
        bool bandOnFreshFetch;   // the season's buttons
    };
    // The first two buttons show the band only when offline and not synced, the season's two
    // whenever offline. The second row is the one that separates them: offline with an earlier
    // sync gives no band on "7 Days" but one on the season event.
    const Case cases[] = {
        {"offline, never synced", false, false, true, true},
        {"offline, synced earlier", false, true, false, true},
        {"online, not yet synced", true, false, false, false},
        {"online, synced", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        onlineOnlyConnect(c.online);
        // The flag is written directly, so online with an unsynced clock can be tested as a state
        // of its own, without a tap that would start a sync.
        MyTimeManager::getInstance()->m_IsSyncTimeWithServer = c.synced;
        // The band follows the new state only as frames run. Reading it at once could return the
        // result of the row before.
        run(0.05);
        for (const ClockButton& button : kClockButtons)
            EXPECT_EQ(bandShown(button), button.needsFreshFetch ? c.bandOnFreshFetch : c.bandOnSyncedClock)
                << button.name;
    }
    // The band's own text, drawn on its button: the picture to look at.
    onlineOnlyConnect(false);
    MyTimeManager::getInstance()->m_IsSyncTimeWithServer = false;
    run(0.05);
    const auto* caption = notices->btnBeginnerChallenge->getComponent<OnlineOnlyCaption>();
    // Stops here if the caption or its label is missing, since the next line reads through both.
    ASSERT_TRUE(caption != nullptr && caption->m_Label);
    EXPECT_EQ(caption->m_Label->text(), "Online only");
    const std::filesystem::path shot =
        std::filesystem::path(::testing::TempDir()) / "online-only-buttons.png";
    std::string error;
    // Only the writing of the image is checked. Its content is not compared, so a wrong drawing
    // does not fail the test.
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
}

TEST_F(OnlineOnlyButtonsTest, OfflineATapTellsWhyAndOpensNothing) {
    onlineOnlyConnect(false);
    // Needed besides being offline: with a synced clock the first two buttons would have what they
    // need and would not refuse.
    MyTimeManager::getInstance()->m_IsSyncTimeWithServer = false;
    run(0.05);
    for (const ClockButton& button : kClockButtons) {
        SCOPED_TRACE(button.name);
        ASSERT_TRUE(driver.click(button.name));
        run(0.05);
        // Each button has its own reason but they share one title, so a text taken from the wrong
        // feature shows up here.
        EXPECT_EQ(onlineOnlyMessage(), button.why);
        PopupMessage* box = PopupMessage::getInstance();
        ASSERT_TRUE(box != nullptr && box->m_LbTitle);
        EXPECT_EQ(box->m_LbTitle->text(), "ONLINE ONLY");
        EXPECT_FALSE(PopupLoading::getInstance()->IsShowing()) << "nothing was asked of the server";
        // Clears the box between buttons, so the next comparison cannot read the text of the
        // previous tap.
        PopupMessage::ClearPending();
        box->gameObject().setActive(false);
        run(0.05);
    }
    // Checked once after all taps. Nothing in the loop closes these popups, so one opened by any
    // of the taps would still be found.
    EXPECT_FALSE(onlineOnlyOpen<PopupChallenge7Days>());
    EXPECT_FALSE(onlineOnlyOpen<PopupSpecialEvent>());
    EXPECT_FALSE(onlineOnlyOpen<PopupSeasonEventSpin>());
    EXPECT_FALSE(onlineOnlyOpen<PopupSeasonEventOffer>());
}

TEST_F(OnlineOnlyButtonsTest, WithTheServerClockTheButtonsOpenTheirPopups) {
    // SetUp left the game online and synced, the state in which no button may carry the band.
    for (const ClockButton& button : kClockButtons)
        EXPECT_FALSE(bandShown(button)) << button.name;
    ASSERT_TRUE(driver.click("btnBeginnerChallenge"));
    // Waits on the condition and not for a fixed time, so the popup may open at once or only after
    // a server answer.
    ASSERT_TRUE(pumpUntil([] { return onlineOnlyOpen<PopupChallenge7Days>(); }));
    PopupChallenge7Days::Instance()->RemovePopup();
    // Gives the removed popup time to go before the next button is tapped.
    run(0.3);

    ASSERT_TRUE(driver.click("btnSpecialEvent"));
    ASSERT_TRUE(pumpUntil([] { return onlineOnlyOpen<PopupSpecialEvent>(); }));
    PopupSpecialEvent::Instance()->RemovePopup();
    run(0.3);

    // The season's buttons ask the server's time first, then open.
    ASSERT_TRUE(driver.click("_BtnSeasonEvent"));
    ASSERT_TRUE(pumpUntil([] { return onlineOnlyOpen<PopupSeasonEventSpin>(); }));
    // An open popup alone would not rule out a refusal shown as well, so the message box must also
    // be empty.
    EXPECT_TRUE(onlineOnlyMessage().empty());
}

}  // namespace
