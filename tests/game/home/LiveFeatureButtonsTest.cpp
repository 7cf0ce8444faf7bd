// Covers the home buttons of the live features by widget name: the battle pass under its connection
// rule, the piggy bank's open count, the season event's end refund against the loopback server, the
// beginner challenge on its eighth day and behind an unsynced clock; and the ruby-for-ads timing.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/time/Clock.h"
#include "engine/ui/UiDriver.h"
#include "game-server/GameServer.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/ShopTables.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeServerFixture.h"
#include "game/home/HomeUtils.h"
#include "game/home/SceneHome.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/screens/liveops/LiveOpsPopups.h"
#include "game/screens/quests/PopupChallenge7Days.h"
#include "game/server/APIService.h"
#include "game/server/MyTimeManager.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/ServerSettings.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/Toast.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

using GF = GameFeature;

// Drives the home buttons of the live features from the tap to what the player sees: a popup, a
// message box or a toast. Each scene test saves config records and player data first, sets the
// connection, taps, and then reads the screen through small static helpers. Answers from the
// loopback server arrive only while frames run, so those steps wait with pumpUntil. The connection
// state is global to the process, which is why the fixture sets it before and after each test. The
// ruby tests at the end need no scene and run on a clock moved by hand.
void setOnline(bool online) {
    platform::reachabilityStandIn().set(online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                               : platform::NetworkReachability::NotReachable);
}

class LiveFeatureButtonsTest : public hometest::HomeServerFixture {
protected:
    void SetUp() override {
        HomeServerFixture::SetUp();
        setOnline(true);
    }
    void TearDown() override {
        // A test may end offline, and the reachability setting outlives the fixture, so it is put
        // back before the next test can see it.
        setOnline(true);
        HomeServerFixture::TearDown();
    }

    // Taps the feature button of that name, shown for the tap.
    void tap(const engine::Handle<engine::GameObject>& button, const char* name) {
        // A failed ASSERT here leaves only this helper. The calling test goes on with its next
        // line, with the failure recorded.
        ASSERT_TRUE(button);
        // The button is forced visible, so a tap tests what the button does and not whether home
        // would show it at that moment.
        button->setActive(true);
        run(0.05);
        ASSERT_TRUE(driver.click(name)) << name;
        run(0.05);
    }
    // Returns an empty string when there is no box, when it is hidden or when it has no label.
    // Callers can therefore compare with "" for no message, or poll until the text is not empty.
    static std::string shownMessage() {
        PopupMessage* box = PopupMessage::getInstance();
        return box != nullptr && box->gameObject().activeSelf() && box->m_LbMsg ? box->m_LbMsg->text()
                                                                                : std::string();
    }
    static void closeMessage() {
        // Waiting messages are dropped along with the visible one, so the next shownMessage does
        // not pick up an older text.
        PopupMessage::ClearPending();
        if (PopupMessage* box = PopupMessage::getInstance()) box->gameObject().setActive(false);
    }
    static std::string shownToast() {
        Toast* toast = Toast::getInstance();
        if (toast == nullptr || !toast->IsShowing()) return {};
        // The text is copied before the toast is hidden. Reading also uses the toast up, so one
        // toast cannot satisfy two checks.
        const std::string text = toast->txt->text();
        toast->forceHideToast();
        return text;
    }
    // A popup instance can exist while inactive, so existing is not enough to count as shown.
    template <class P>
    static bool shows() {
        P* popup = P::Instance();
        return popup != nullptr && popup->gameObject().activeSelf();
    }
    // The season reaches a full day to either side of now. No time zone offset is that large, so
    // the season is running whether the dates are read as UTC or as local time.
    static void runningSeason() {
        auto season = std::make_shared<DBBattlePassSeason>();
        season->id = 1;
        season->season = 4;
        season->show = 1;
        season->name_code = "season_4";
        season->start_date = engine::Clock::UtcNow().AddDays(-1);
        season->end_date = engine::Clock::UtcNow().AddDays(1);
        DBHelper::SaveConfigs<DBBattlePassSeason>(RecordList<DBBattlePassSeason>{season});
    }
};

TEST_F(LiveFeatureButtonsTest, TheBattlePassFollowsItsConnectionRule) {
    struct Case {
        const char* name;
        bool online;
        const char* require;
        bool opens;
    };
    // Only offline together with required keeps the popup shut. The first row shows that being
    // offline alone does not block it, the third that the requirement alone does not.
    const Case cases[] = {
        {"offline, not required", false, "0", true},
        {"offline, required", false, "1", false},
        {"online, required", true, "1", true},
    };
    runningSeason();
    GameFeaturesUtils::SetUnlockFeature(GF::BattlePass);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setOnline(c.online);
        // Rule and connection are both set before the tap, since the outcome is judged right after
        // it.
        platform::remoteConfigStandIn().activate({{"bp_require_internet", c.require}});
        tap(notices->btnBattlePass, "btnBattlePass");
        EXPECT_EQ(shows<PopupBattlePass>(), c.opens);
        EXPECT_EQ(shownMessage(), c.opens ? "" : "Please connect your device to internet and try again.");
        // The first row opens the popup and the second expects none, so a popup left over from one
        // row would fail the next.
        if (PopupBattlePass* popup = PopupBattlePass::Instance()) popup->RemovePopup();
        closeMessage();
    }
    // No season running: the toast, no popup.
    DBHelper::SaveConfigs<DBBattlePassSeason>(RecordList<DBBattlePassSeason>{});
    // Being online rules out the connection message: the last row left the requirement at "1", and
    // now the missing season must be the reason.
    setOnline(true);
    tap(notices->btnBattlePass, "btnBattlePass");
    EXPECT_FALSE(shows<PopupBattlePass>());
    EXPECT_EQ(shownToast(), "Battle Pass Ended");
}

TEST_F(LiveFeatureButtonsTest, AFullPiggyBankMovesOnAtItsFifthOpening) {
    RecordList<DBShopItem> banks;
    for (int32_t i = 1; i <= 3; ++i) {
        auto item = std::make_shared<DBShopItem>();
        item->id = i;
        item->name_code = "PiggyBank" + std::to_string(i);
        item->category = "PiggyBank";
        banks.push_back(item);
    }
    DBHelper::SaveConfigs<DBShopItem>(banks);
    GameFeaturesUtils::SetUnlockFeature(GF::PiggyBank);
    auto game = DBHelper::GetGameData();
    game->data->piggy_bank_point = 1;  // level 0 fills with one point
    DBHelper::SaveGameData(game, false);
    // Openings 1 to 4 leave the level at 0 and count 1, 2, 3, 4. The fifth raises the level to 1
    // and sets the count back to 0, and the popup still opens that time.
    for (int32_t opening = 1; opening <= 5; ++opening) {
        SCOPED_TRACE(opening);
        home->OnClickPiggyBank();
        PopupPiggyBank* popup = PopupPiggyBank::Instance();
        ASSERT_TRUE(popup != nullptr && popup->gameObject().activeSelf());
        EXPECT_TRUE(popup->homeClick);
        EXPECT_EQ(DBHelper::GetGameData()->data->piggy_bank_level, opening < 5 ? 0 : 1);
        EXPECT_EQ(GamePlayerPrefs::GetInt("piggy_delay", 0), opening < 5 ? opening : 0);
        // Hidden each round, so the active check in the next round proves a new opening.
        popup->Hide();
    }
    // Level 1 is not full: no further count, and the bank opened by home itself stays shut.
    home->HomeOpenPiggyBank();
    EXPECT_FALSE(shows<PopupPiggyBank>());
    // A click by the player still goes through the normal path, but on a bank that is not full it
    // must leave the count at 0.
    home->OnClickPiggyBank();
    EXPECT_EQ(GamePlayerPrefs::GetInt("piggy_delay", 0), 0);
}

TEST_F(LiveFeatureButtonsTest, ASeasonThatEndedRefundsItsTokensAsGoldOnce) {
    auto event = std::make_shared<DBSeasonEventConfig>();
    event->id = 1;
    event->event_code = "spring";
    event->event_name = "Spring";
    event->start_date = engine::Clock::Now().AddDays(-20).ToSqlText();
    // The end lies two days back, far enough that a time zone difference cannot make the season
    // look as if it were still running.
    event->end_date = engine::Clock::Now().AddDays(-2).ToSqlText();
    DBHelper::SaveConfigs<DBSeasonEventConfig>(RecordList<DBSeasonEventConfig>{event});
    // The player's record belongs to the configured event from its first read.
    DBHelper::GetSeasonEventData(false);
    auto game = DBHelper::GetGameData();
    game->data->season_event_data->season_event_token = 3;
    DBHelper::SaveGameData(game, false);
    // Taken before the first tap, so both rounds compare with the same starting gold: 3 tokens
    // give 3000, that is 1000 each. The second round finds 0 tokens and must stay at the same sum,
    // not reach 6000.
    const double gold = DBHelper::GetGameData()->gold;
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        tap(notices->_BtnSeasonEvent, "_BtnSeasonEvent");
        // The busy popup must be up right after the tap, because the refund waits for an answer
        // from the server.
        EXPECT_TRUE(PopupLoading::getInstance()->IsShowing());
        ASSERT_TRUE(pumpUntil([] { return !shownMessage().empty(); }));
        // The message can appear while the busy popup is still closing, so some frames pass before
        // its absence is checked.
        run(0.5);
        EXPECT_FALSE(PopupLoading::getInstance()->IsShowing());
        EXPECT_EQ(shownMessage(), "More events are coming in the future!");
        EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 3000);
        EXPECT_EQ(DBHelper::GetGameData()->data->season_event_data->season_event_token, 0);
        // Without this the wait in the second round would end at once on the message of the first.
        closeMessage();
    }
    // Offline: at once, the message that the event needs the server's clock.
    setOnline(false);
    tap(notices->_BtnSeasonEvent, "_BtnSeasonEvent");
    EXPECT_EQ(shownMessage(),
              "The season event runs on the game server's clock. Connect to the internet to open it.");
    EXPECT_FALSE(home->_AllowShowPopup);
}

TEST_F(LiveFeatureButtonsTest, WithNoSeasonEventConfiguredTheButtonTellsANewEventIsComing) {
    DBHelper::SaveConfigs<DBSeasonEventConfig>(RecordList<DBSeasonEventConfig>{});
    tap(notices->_BtnSeasonEvent, "_BtnSeasonEvent");
    ASSERT_TRUE(pumpUntil([] { return !shownMessage().empty(); }));
    EXPECT_EQ(shownMessage(), "The New event Event will start at .");
    closeMessage();
    run(0.5);
    // With no event configured the offer button must not leave the busy popup up, as that would
    // block the home screen.
    home->OnClickSeasonEventOffer();
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing());
}

TEST_F(LiveFeatureButtonsTest, TheBeginnerChallengeOpensOnItsDaysAndNeedsASyncedClock) {
    run(1.5);  // past the story start's own check for new features
    GameFeaturesUtils::SetUnlockFeature(GF::BeginnerChallenge);
    auto game = DBHelper::GetGameData();
    // The start day counts as day 1, so a start 7 days ago gives 7 + 1 = 8, one past the last day,
    // and the start 2 days ago used below gives day 3.
    game->data->challenge_7days->active_time = engine::Clock::Now().AddDays(-7);  // day 8
    DBHelper::SaveGameData(game, false);
    tap(notices->btnBeginnerChallenge, "btnBeginnerChallenge");
    EXPECT_FALSE(shows<PopupChallenge7Days>());
    // The feature was unlocked above, yet a challenge past its days answers with the level toast.
    EXPECT_EQ(shownToast(), "Unlock at level 1");

    // Day 3 with an unsynced clock: the busy popup, the sync with the server, then the popup.
    game->data->challenge_7days->active_time = engine::Clock::Now().AddDays(-2);
    // The fixture marks the clock as synced, so the flag must be cleared for the tap to go through
    // the sync.
    MyTimeManager::getInstance()->m_IsSyncTimeWithServer = false;
    tap(notices->btnBeginnerChallenge, "btnBeginnerChallenge");
    EXPECT_TRUE(PopupLoading::getInstance()->IsShowing());
    ASSERT_TRUE(pumpUntil([] { return shows<PopupChallenge7Days>(); }));
    run(0.5);
    EXPECT_FALSE(PopupLoading::getInstance()->IsShowing());
    // The flag was cleared by hand, so finding it set shows that the tap really synced before
    // opening the popup.
    EXPECT_TRUE(MyTimeManager::getInstance()->m_IsSyncTimeWithServer);
    PopupChallenge7Days::Instance()->RemovePopup();

    // Unsynced and offline: the message that the challenge needs the server's clock.
    MyTimeManager::getInstance()->m_IsSyncTimeWithServer = false;
    // Both conditions are needed: online, the tap would sync and open the popup as it did just
    // above.
    setOnline(false);
    tap(notices->btnBeginnerChallenge, "btnBeginnerChallenge");
    EXPECT_FALSE(shows<PopupChallenge7Days>());
    EXPECT_EQ(shownMessage(),
              "The 7-day challenge counts its days on the game server's clock. Connect to the "
              "internet to open it.");
}

class RubyForAdsTest : public gamerules::GameRulesTest {
protected:
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    // Declared after the clock because members are built in order and this one takes the clock. It
    // is also destroyed first, so the clock source is released while the clock still exists.
    engine::ScopedClockSource clockScope{clock};
};

TEST_F(RubyForAdsTest, AvailableAtFirstThenThirtyMinutesAfterEachUse) {
    platform::remoteConfigStandIn().activate({{"home_ads_ruby", "0"}});
    EXPECT_FALSE(HomeUtils::CanShowBtnRuby()) << "0 minutes: never";

    platform::remoteConfigStandIn().activate({{"home_ads_ruby", "30"}});
    EXPECT_TRUE(HomeUtils::CanShowBtnRuby());
    // The second round proves that a new use starts a new wait from its own time and does not
    // reuse the first one.
    for (int use = 0; use < 2; ++use) {
        HomeUtils::TrackRubyAdsOpen();
        EXPECT_FALSE(HomeUtils::CanShowBtnRuby());
        clock->advance(engine::TimeSpan::FromMinutes(29.9));
        EXPECT_FALSE(HomeUtils::CanShowBtnRuby());
        // The limit itself counts as available: after 29.9 minutes the button is still off, and
        // 29.9 + 0.1 = 30 turns it on.
        clock->advance(engine::TimeSpan::FromMinutes(0.1));
        EXPECT_TRUE(HomeUtils::CanShowBtnRuby());
    }
    // The stored text round-trips through the binary date form.
    const std::string stored = GamePlayerPrefs::GetString("pref_last_show_ads_ruby", "");
    const auto decoded = DateFromBinary(std::stoll(stored));
    ASSERT_TRUE(decoded.has_value());
    // The clock has moved exactly 30 minutes since the last use, so the stored time must be now
    // minus 30.
    EXPECT_EQ(decoded->ToUniversalTime(), engine::Clock::UtcNow().AddMinutes(-30));

    // Text that is no valid number must count as available, not throw or lock the button. A bare
    // std::stoll would throw on the first and the last of these and would accept the leading
    // number in the other two.
    for (const char* garbage : {"garbage", "12abc", " 5", "99999999999999999999999"}) {
        GamePlayerPrefs::SetString("pref_last_show_ads_ruby", garbage);
        EXPECT_TRUE(HomeUtils::CanShowBtnRuby()) << garbage;
    }
}

}  // namespace
