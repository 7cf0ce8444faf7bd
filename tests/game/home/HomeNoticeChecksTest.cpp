// Covers the home buttons down the right edge by widget name over the headless home: shown by their
// features, their dots by the stored state (piggy bank, growth fund, daily reward, daily event, ad rewards,
// season event, mail), the season-event button's name, the home offer, the patrol day check, and the mail
// dot and the season-end refund against the loopback game server.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "game-server/GameServer.h"
#include "game/ads/FavourManager.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/ProgressRecords.h"
#include "game/database/records/ShopTables.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeServerFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/mail/PopupMailbox.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/liveops/GrowthFundUtils.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/screens/liveops/LiveOpsPopups.h"
#include "game/screens/shop/PopupOffer.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/MyTimeManager.h"
#include "game/server/RequestRecords.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/services/ServerSettings.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupMessage.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

using GF = GameFeature;
using Button = engine::Handle<engine::GameObject> HomeNotices::*;

// Fixture for the notices of a running home. The tests follow one path: they write state into the
// player's record, the config tables, the remote values, the clock or the loopback server, call a
// check on the notices, then read a button's active flag or its badge's. Several checks also
// change what they read, for example by counting a day, refilling plays or moving a bank on, so
// the order of calls and the date at each call are part of what is tested. Answers from the server
// arrive later, and a test has to pump the loop until they do.
class HomeNoticeChecksTest : public hometest::HomeServerFixture {
protected:
    void TearDown() override {
        // The remote values and the player token are reached through static calls and are not
        // members of the fixture, so they are emptied here before the base shuts down. Otherwise a
        // token from a sign-in or a switched-on gift code button could carry over into the next
        // test.
        platform::remoteConfigStandIn().activate({});
        APIHelper::SetPlayerToken("");
        HomeServerFixture::TearDown();
    }

    // Looks the record up again at each call, so a write lands in the record DBHelper hands out at
    // that moment, even after the database was reopened. Neither pointer is checked: game data
    // must already be loaded.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    // Reads the button's own flag and not its parents'. An unset or destroyed object also answers
    // false, so a false result alone does not prove that the object exists.
    bool shown(Button button) const {
        const engine::Handle<engine::GameObject>& object = notices->*button;
        return object && object->activeSelf();
    }
    // The dot is a child object found under the button by its name. A missing button, a missing
    // badge and an inactive badge all read as no dot, and the button's own visibility plays no
    // part: a hidden button can still count as dotted.
    bool dotted(Button button) const {
        engine::GameObject* live = (notices->*button).get();
        engine::Transform* badge =
            live != nullptr ? live->transform().find(MyUtils::kNoticeIconName) : nullptr;
        return badge != nullptr && badge->gameObject().activeSelf();
    }
    // Id and code are fixed, so a second call describes the same event with other dates. The dates
    // are stored as SQL text, and callers pass them relative to the current time.
    static void checksSeasonEvent(engine::DateTime start, engine::DateTime end) {
        auto event = std::make_shared<DBSeasonEventConfig>();
        event->id = 1;
        event->event_code = "spring";
        event->event_name = "Spring";
        event->start_date = start.ToSqlText();
        event->end_date = end.ToSqlText();
        DBHelper::SaveConfigs<DBSeasonEventConfig>(RecordList<DBSeasonEventConfig>{event});
        // The player's record belongs to the configured event from its first read.
        DBHelper::GetSeasonEventData(false);
    }
    // Asking has a side effect: a popup found open is told to hide, so that it does not stay over
    // the buttons clicked next. P needs a static Instance(), which may be null, and a Hide().
    template <class P>
    static bool checksOpened() {
        P* popup = P::Instance();
        if (popup == nullptr || !popup->gameObject().activeSelf()) return false;
        popup->Hide();
        return true;
    }
    // Stores an empty list in place of the mails, so that a dot read afterwards can come only from
    // mails added later.
    static void checksClearMails() { DBHelper::ReplaceItems(RecordList<DBMail>{}); }
    // A player the server knows, its token the client's.
    bool checksSignIn(const std::string& uid) {
        DataServices::APIV2::Request::CreatePlayerData request;
        request.uid = uid;
        request.name = "Tester";
        bool answered = false;
        std::string token;
        APIService::getInstance()->V2_CreatePlayer(
            request, [&](bool ok, int32_t /*code*/,
                         std::shared_ptr<DataServices::APIV2::Response::V2_CreatePlayerResponse> reply) {
                // Set for a refused request as well, so the wait below ends at the reply and not
                // at its time limit. A refusal leaves the token empty, and that is what tells the
                // two apart.
                answered = true;
                if (ok && reply && reply->data && reply->data->token) token = *reply->data->token;
            });
        // No reply in time and a reply without a token both answer false, and the client's token
        // stays as it was.
        if (!pumpUntil([&] { return answered; }) || token.empty()) return false;
        APIHelper::SetPlayerToken(token);
        return true;
    }
    static void checksHomeOffer(const char* category, int32_t maxBuy) {
        auto offer = std::make_shared<DBShopItem>();
        offer->id = 1;
        offer->name_code = HomeNotices::kHomeOfferName;
        offer->category = category;
        // The optional data block has to be created before its purchase limit can be set.
        offer->data.emplace();
        offer->data->max_buy = maxBuy;
        DBHelper::SaveConfigs<DBShopItem>(RecordList<DBShopItem>{offer});
    }
};

TEST_F(HomeNoticeChecksTest, TheRightEdgeButtonsShowByTheirFeaturesAndOpenTheirPopups) {
    // A null `opened` marks a button that is tested for being shown but is not clicked.
    struct Case {
        GF feature;
        Button button;
        const char* name;
        // Whether the button's popup opened; it closes again.
        bool (*opened)();
    };
    const Case cases[] = {
        {GF::GrowthFund, &HomeNotices::btnGrowthFund, "btnGrowthFund", &checksOpened<PopupGrowthFund>},
        {GF::DailyReward, &HomeNotices::btnDailyReward, "btnDailyReward", &checksOpened<PopupDailyReward>},
        {GF::Mail, &HomeNotices::btnMail, "btnMail", &checksOpened<PopupMailbox>},
        {GF::DailyEvent, &HomeNotices::btnDailyEvent, "btnDailyEvent", nullptr},
        {GF::AdRewards, &HomeNotices::btnAdRewads, "btnAdRewads", nullptr},
        {GF::RemoveAds, &HomeNotices::btnRemoveAds, "btnRemoveAds", nullptr},
    };
    // Taken before anything is unlocked, so that the buttons shown later are known to come from
    // the unlocks and not from the scene's starting state.
    notices->CheckGameFeaturesUnlockStatus();
    for (const Case& c : cases)
        EXPECT_FALSE(shown(c.button)) << c.name << " while locked";
    for (const Case& c : cases)
        GameFeaturesUtils::SetUnlockFeature(c.feature);
    notices->CheckGameFeaturesUnlockStatus();
    run(0.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(shown(c.button));
        if (c.opened == nullptr) continue;
        ASSERT_TRUE(driver.click(c.name));
        run(0.1);
        EXPECT_TRUE(c.opened());
        // Leaves the hidden popup half a second to go away before the next button is clicked.
        run(0.5);
    }
}

TEST_F(HomeNoticeChecksTest, TheGiftCodeAndRubyButtonsFollowTheirRemoteValues) {
    notices->CheckGameFeaturesUnlockStatus();
    EXPECT_FALSE(shown(&HomeNotices::btnGiftCode)) << "off by default";
    EXPECT_FALSE(shown(&HomeNotices::btnAdsRuby)) << "no minutes configured";
    // Remote values are text, here a switch and a number of minutes. The check has to run again
    // after the activation, as the assertions read the buttons and not the values.
    platform::remoteConfigStandIn().activate(
        {{MyFirebase::SHOW_BUTTON_GIFTCODE, "1"}, {"home_ads_ruby", "30"}});
    notices->CheckGameFeaturesUnlockStatus();
    EXPECT_TRUE(shown(&HomeNotices::btnGiftCode));
    EXPECT_TRUE(shown(&HomeNotices::btnAdsRuby));
}

TEST_F(HomeNoticeChecksTest, ThePiggyBankShowsWhileALevelIsLeftAndDotsWhenFull) {
    GameFeaturesUtils::SetUnlockFeature(GF::PiggyBank);
    notices->CheckStatusFeature_PiggyBank();
    EXPECT_FALSE(shown(&HomeNotices::btnPiggyBank)) << "the shop sells no bank";
    RecordList<DBShopItem> banks;
    // Names run from PiggyBank1 to PiggyBank6 while levels count from 0, so level 0 belongs to
    // PiggyBank1 and level 6 has no bank left.
    for (int32_t i = 1; i <= 6; ++i) {
        auto item = std::make_shared<DBShopItem>();
        item->id = i;
        item->name_code = "PiggyBank" + std::to_string(i);
        item->category = "PiggyBank";
        banks.push_back(item);
    }
    DBHelper::SaveConfigs<DBShopItem>(banks);
    // A bank is full at one point more than its level: level 0 needs 1 point and level 2 needs 3,
    // so 2 points at level 2 give no dot. At level 6 the button itself goes.
    struct Case {
        const char* name;
        int32_t level, points;
        bool shown, dot;
    } cases[] = {
        {"level 0, empty", 0, 0, true, false},
        {"level 0, full", 0, 1, true, true},
        {"level 2, short of its 3", 2, 2, true, false},
        {"past the last of six levels", 6, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().piggy_bank_level = c.level;
        data().piggy_bank_point = c.points;
        notices->CheckStatusFeature_PiggyBank();
        EXPECT_EQ(shown(&HomeNotices::btnPiggyBank), c.shown);
        EXPECT_EQ(dotted(&HomeNotices::btnPiggyBank), c.dot);
    }
    // A bought bank of the level moves it on before the dot is read.
    data().piggy_bank_level = 0;
    // Level 0 with 1 point is the full bank of the second case and would dot. The recorded
    // purchase of PiggyBank1 moves the level to 1 first, where the same point is short of the 2
    // needed.
    data().piggy_bank_point = 1;
    data().shop_buy->set("PiggyBank1", 1);
    notices->CheckStatusFeature_PiggyBank();
    EXPECT_EQ(data().piggy_bank_level, 1);
    EXPECT_FALSE(dotted(&HomeNotices::btnPiggyBank));

    // The opening that moves a full bank on refreshes its button.
    data().piggy_bank_point = 2;
    notices->CheckStatusFeature_PiggyBank();
    ASSERT_TRUE(dotted(&HomeNotices::btnPiggyBank));
    // The bank is now at level 1 with its 2 points, so it is full. This stored value has to be in
    // place before the click, which then moves the level from 1 to 2.
    GamePlayerPrefs::SetInt("piggy_delay", 4);
    home->OnClickPiggyBank();
    EXPECT_EQ(data().piggy_bank_level, 2);
    EXPECT_FALSE(dotted(&HomeNotices::btnPiggyBank));
    // The click may have left the popup open; it is closed if there is one.
    if (PopupPiggyBank* popup = PopupPiggyBank::Instance()) popup->Hide();
}

TEST_F(HomeNoticeChecksTest, TheGrowthFundDotsForAReachedUnclaimedRewardOfAnOwnedTrack) {
    GameFeaturesUtils::SetUnlockFeature(GF::GrowthFund);
    RecordList<DBGrowthFund> steps;
    // The first tuple fixes the element type of the list, which lets the second be written as bare
    // braces. Step 1 is reached at level 1 and has a paid reward only; step 2 is reached at level
    // 5 and has a free one too.
    for (const auto& [id, level, free] : {std::tuple{1, 1, false}, {2, 5, true}}) {
        auto step = std::make_shared<DBGrowthFund>();
        step->id = id;
        step->fundId = id;
        step->pack = "GrowthFund1";
        step->level = level;
        // A track's list needs a reward: an empty one counts as no reward there.
        ItemRewardDataConfig gold;
        gold.item_type = "gold";
        gold.amount = 10;
        if (free) step->reward_free = std::vector{gold};
        step->reward_fund1 = std::vector{gold};
        steps.push_back(step);
    }
    DBHelper::SaveConfigs<DBGrowthFund>(steps);
    // At level 1 only step 1 is reached, so nothing can be claimed until the fund is owned. At
    // level 5 the free reward of step 2 is open to everyone; once it is claimed, the paid rewards
    // still open do not dot, because the fund is not owned.
    struct Case {
        const char* name;
        int32_t level;
        bool fundOwned, freeClaimed;
        bool dot;
    } cases[] = {
        {"level 1: the first step has no free reward, the fund is not owned", 1, false, false, false},
        {"level 1 with the fund owned", 1, true, false, true},
        {"level 5: the free reward of the second step", 5, false, false, true},
        {"level 5, that reward claimed", 5, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DBHelper::GetGameData()->level = c.level;
        // Purchases and claims start empty in each case, so the fund owned in the second case does
        // not count in the third.
        data().growth_fund_purchase.emplace();
        if (c.fundOwned) data().growth_fund_purchase->set("Fund1", true);
        data().growth_fund_items.emplace();
        // Index 1 is the second step, the one with a free reward.
        if (c.freeClaimed) GrowthFundUtils::SetClaim(*steps[1], GrowthFundType::Free);
        notices->CheckStatusFeature_GrowthFund();
        EXPECT_EQ(dotted(&HomeNotices::btnGrowthFund), c.dot);
    }
}

TEST_F(HomeNoticeChecksTest, TheDailyRewardCountsOneDayPerNewDateAndDotsForAnUnclaimedDayOrChest) {
    GameFeaturesUtils::SetUnlockFeature(GF::DailyReward);
    // This check also does the counting: the first call on a date raises the day total, and
    // further calls on that date leave it alone.
    notices->CheckStatusFeature_DailyReward();
    EXPECT_EQ(data().daily_reward_total_day, 1) << "the first check counts day 1";
    EXPECT_TRUE(dotted(&HomeNotices::btnDailyReward));
    notices->CheckStatusFeature_DailyReward();
    EXPECT_EQ(data().daily_reward_total_day, 1) << "the same date counts nothing";
    EXPECT_FALSE(UserData::GetDataString("daily_reward_start_time", "").empty());

    // `day` is the running total, `days` are claims numbered within the current week, and `chests`
    // are numbered by running total on even days. On day 9 the week began with day 8, so day 9 is
    // the week's day 2: claiming {1} leaves it open, and chests 2, 4, 6 and 8 are due. On day 12
    // the week's days 1 to 5 are claimed, so the dot comes from the chest.
    struct Case {
        const char* name;
        int32_t day;
        std::vector<int32_t> days, chests;
        bool dot;
    } cases[] = {
        {"day 1 claimed", 1, {1}, {}, false},
        {"day 2, its chest unclaimed", 2, {1, 2}, {}, true},
        {"day 2, all claimed", 2, {1, 2}, {2}, false},
        {"day 3, a day of the week unclaimed", 3, {1, 3}, {2}, true},
        {"day 9: the week from day 8, its second day unclaimed", 9, {1}, {2, 4, 6, 8}, true},
        {"day 9: chest 8 unclaimed", 9, {1, 2}, {2, 4, 6}, true},
        {"day 9 claimed", 9, {1, 2}, {2, 4, 6, 8}, false},
        {"day 12: block 11 to 20, its chest of day 12", 12, {1, 2, 3, 4, 5}, {}, true},
    };
    // The date was already counted above, so the checks in this loop do not add a day and the
    // total set by each case stands.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().daily_reward_total_day = c.day;
        // Both claim lists are created anew, so that a case holds just the claims it names.
        data().listRewardedDailyReward.emplace();
        data().listRewardedChest.emplace();
        for (const int32_t day : c.days)
            data().SetDailyReward(day, true);
        for (const int32_t chest : c.chests)
            data().SetDailyRewardChest(chest, true);
        notices->CheckStatusFeature_DailyReward();
        EXPECT_EQ(dotted(&HomeNotices::btnDailyReward), c.dot);
    }

    // The next date counts one day, whatever the gap; day 15 begins a week and clears its claims.
    data().daily_reward_total_day = 14;
    // A claim on the week's first day is planted so that its clearing can be seen: the total goes
    // from 14 to 15, which is two full weeks plus one day.
    data().SetDailyReward(1, true);
    clock->setUtcNow(engine::Clock::UtcNow().AddDays(5));
    notices->CheckStatusFeature_DailyReward();
    EXPECT_EQ(data().daily_reward_total_day, 15);
    // A missing entry counts as unclaimed too, so this holds whether the claims are removed or set
    // to false.
    EXPECT_FALSE(mapValue(data().listRewardedDailyReward, 1, false));
    EXPECT_TRUE(dotted(&HomeNotices::btnDailyReward));
}

TEST_F(HomeNoticeChecksTest, TheDailyEventRefillsOncePerDateAndDotsWhilePlaysAreLeft) {
    GameFeaturesUtils::SetUnlockFeature(GF::DailyEvent);
    // The row's daily_key is the number of plays a refill gives, seen below as 3 gold mine plays.
    auto row = std::make_shared<DBDungeon>();
    row->id = 1;
    row->name_code = "GoldRush";
    row->daily_key = 3;
    DBHelper::SaveConfigs<DBDungeon>(RecordList<DBDungeon>{row});
    // The raid step below relies on this: if the guest could raid, its stored raid plays would
    // rightly light the dot.
    ASSERT_FALSE(GameFeaturesUtils::CanUnlockFeature(GF::BossRaid)) << "a fresh guest cannot raid yet";

    notices->CheckStatusFeature_DailyEvent();
    EXPECT_EQ(data().gold_mine_play_time, 3) << "the first check refills";
    EXPECT_TRUE(dotted(&HomeNotices::btnDailyEvent));

    // Stands for a player who used up the day's plays. A check that refilled at every call would
    // put them back to 3.
    data().gold_mine_play_time = 0;
    notices->CheckStatusFeature_DailyEvent();
    EXPECT_EQ(data().gold_mine_play_time, 0) << "the same date refills nothing";
    EXPECT_FALSE(dotted(&HomeNotices::btnDailyEvent));

    // No gold mine plays are left, so these 2 raid plays are the one thing that could raise the
    // dot.
    data().boss_raid_play_time = 2;
    notices->CheckStatusFeature_DailyEvent();
    EXPECT_FALSE(dotted(&HomeNotices::btnDailyEvent)) << "boss raid plays need its unlock rule";

    clock->setUtcNow(engine::Clock::UtcNow().AddDays(1));
    notices->CheckStatusFeature_DailyEvent();
    EXPECT_EQ(data().gold_mine_play_time, 3);
    EXPECT_TRUE(dotted(&HomeNotices::btnDailyEvent));
}

TEST_F(HomeNoticeChecksTest, TheAdRewardsDotWhileAStepIsLeftAndResetOnANewDate) {
    GameFeaturesUtils::SetUnlockFeature(GF::AdRewards);
    RecordList<DBAdRewards> rows;
    // current_level is the step to be claimed next and counts from 1. With three rows, 3 still
    // leaves a step and 4, one past the last row, means finished.
    for (int32_t i = 1; i <= 3; ++i) {
        auto row = std::make_shared<DBAdRewards>();
        row->id = i;
        row->goal = i;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs<DBAdRewards>(rows);
    notices->CheckStatusFeature_AdRewards();
    EXPECT_TRUE(dotted(&HomeNotices::btnAdRewads)) << "step 1 of 3";
    data().GetAdRewards()->current_level = 3;
    notices->CheckStatusFeature_AdRewards();
    EXPECT_TRUE(dotted(&HomeNotices::btnAdRewads)) << "the last step is left";
    data().GetAdRewards()->current_level = 4;
    notices->CheckStatusFeature_AdRewards();
    EXPECT_FALSE(dotted(&HomeNotices::btnAdRewads)) << "all claimed today";

    // The level stands at 4 here, so both the return to step 1 and the dot come from the new date.
    clock->setUtcNow(engine::Clock::UtcNow().AddDays(1));
    notices->CheckStatusFeature_AdRewards();
    EXPECT_EQ(data().GetAdRewards()->current_level, 1);
    EXPECT_TRUE(dotted(&HomeNotices::btnAdRewads));
}

TEST_F(HomeNoticeChecksTest, TheSeasonEventDotsForASpinTokenOrAnUnclaimedQuestAndRecordsTheDayOnce) {
    const engine::DateTime now = engine::Clock::Now();
    checksSeasonEvent(now.AddDays(-3), now.AddDays(3));
    // A quest that pays for every 5 chests. It decides the last two cases below: 12 chests make
    // two full fives, so 10 can be claimed, and with those 10 claimed the remaining 2 are too few
    // for another dot.
    auto quest = std::make_shared<DBSeasonEventQuest>();
    quest->id = 1;
    quest->event_code = "spring";
    quest->questId = "se_chest";
    quest->variable = "OpenChest";
    quest->value = 5;
    DBHelper::SaveConfigs<DBSeasonEventQuest>(RecordList<DBSeasonEventQuest>{quest});
    notices->CheckGameFeaturesUnlockStatus();
    EXPECT_TRUE(shown(&HomeNotices::_BtnSeasonEvent));
    EXPECT_TRUE(shown(&HomeNotices::btnSeasonEventOffer));
    run(0.1);
    auto* seasonButton = notices->_BtnSeasonEvent->getComponent<engine::ui::Button>();
    EXPECT_EQ(PopupBuilder::CaptionOf(seasonButton)->text(), "Spring") << "the button names the event";
    // Held by reference, so the values written by the cases go straight into the player's record
    // that the check reads.
    SeasonEventData& state = *data().season_event_data;
    EXPECT_EQ(state.last_day_login, 3) << "the event's day 3 recorded";
    EXPECT_EQ(state.login_count, 1);
    notices->CheckStatusFeature_SeasonEvent();
    EXPECT_EQ(state.login_count, 1) << "once a day";

    // A token dots only while spins are left for the day: 100 spins today silence it. Quest
    // progress dots without any token.
    struct Case {
        const char* name;
        int32_t tokens, spins, progress, claimed;
        bool dot;
    } cases[] = {
        {"nothing", 0, 0, 0, 0, false},
        {"a token", 1, 0, 0, 0, true},
        {"a token, 100 spins today", 1, 100, 0, 0, false},
        {"12 chests, nothing claimed", 0, 0, 12, 0, true},
        {"12 chests, 10 claimed", 0, 0, 12, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.season_event_token = c.tokens;
        state.today_spin = c.spins;
        state.UpdateQuestPoint(SeasonEventQuestType::OpenChest, c.progress);
        state.UpdateQuestClaim(SeasonEventQuestType::OpenChest, c.claimed);
        notices->CheckStatusFeature_SeasonEvent();
        EXPECT_EQ(dotted(&HomeNotices::_BtnSeasonEvent), c.dot);
    }

    // The end instant itself is still the event's; after it the buttons go.
    checksSeasonEvent(now.AddDays(-3), now);
    EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), SeasonEventStatus::Available);
    // The end is compared inclusively: at the end instant the status is still Available, and one
    // second later the next check hides both buttons.
    clock->setUtcNow(engine::Clock::UtcNow().AddSeconds(1));
    notices->CheckGameFeaturesUnlockStatus();
    EXPECT_FALSE(shown(&HomeNotices::_BtnSeasonEvent));
    EXPECT_FALSE(shown(&HomeNotices::btnSeasonEventOffer));
}

TEST_F(HomeNoticeChecksTest, TheHomeOfferShowsFromItsLevelWhileItCanBeBoughtAndPopsUpOnce) {
    notices->CheckShowHomeOffer();
    EXPECT_FALSE(shown(&HomeNotices::btnHomeOffer)) << "no shop row: nothing";
    checksHomeOffer(HomeNotices::kHomeOfferCategory, 1);
    // One level short of the offer's, with the shop row already in place, so the level alone keeps
    // the button hidden.
    DBHelper::GetGameData()->level = 3;
    notices->CheckShowHomeOffer();
    EXPECT_FALSE(shown(&HomeNotices::btnHomeOffer)) << "below level 4";

    DBHelper::GetGameData()->level = 4;
    notices->CheckShowHomeOffer();
    EXPECT_TRUE(shown(&HomeNotices::btnHomeOffer));
    PopupOffer* popup = PopupOffer::Instance();
    // Nothing was clicked, so the check itself opened the popup. The assertion ends the test on
    // failure because the popup is dereferenced from here on.
    ASSERT_TRUE(popup != nullptr && popup->gameObject().activeSelf());
    ASSERT_TRUE(popup->_shopItem);
    EXPECT_EQ(popup->_shopItem->name_code, HomeNotices::kHomeOfferName);
    EXPECT_EQ(notices->autoShowHomeOffer, 1);
    popup->Hide();
    notices->CheckShowHomeOffer();
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "by itself once per scene";
    ASSERT_TRUE(driver.click("btnHomeOffer"));
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "the button opens it";
    popup->Hide();

    // One recorded purchase uses up the max_buy of 1 the offer was saved with.
    data().shop_buy->set(HomeNotices::kHomeOfferName, 1);
    notices->CheckShowHomeOffer();
    EXPECT_FALSE(shown(&HomeNotices::btnHomeOffer)) << "bought up";

    // The limit is raised to 2 with one purchase on record, so the offer could be bought again and
    // the category is the one reason left for refusing it.
    checksHomeOffer("Shop", 2);
    EXPECT_FALSE(notices->ShowHomeOffer(std::string(HomeNotices::kHomeOfferName))) << "another category";
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(HomeNoticeChecksTest, APatrolDayBeginsWithALaterDate) {
    PatrolData& patrol = *data().patrol_data;
    const engine::DateTime now = MyTimeManager::GetTimeNow().second;
    // A new day is reported once: the call that finds the older stamp replaces it with the current
    // time, which makes the following call answer false.
    patrol.last_receive_bonus_patrol = now.AddDays(-1);
    EXPECT_TRUE(PatrolUtils::CheckPatrol());
    EXPECT_EQ(patrol.last_receive_bonus_patrol, now);
    EXPECT_FALSE(PatrolUtils::CheckPatrol()) << "the same day";
    // The dates differ here too, but the stamp lies ahead of the clock. Testing for a different
    // date instead of a later one would start a new day each time the clock was set back.
    patrol.last_receive_bonus_patrol = now.AddDays(1);
    EXPECT_FALSE(PatrolUtils::CheckPatrol()) << "a clock set back a day";
    // Same day number, earlier month: comparing only the day of the month would miss this new day.
    patrol.last_receive_bonus_patrol = now.AddMonths(-1);
    EXPECT_TRUE(PatrolUtils::CheckPatrol()) << "a later date on the same day of the month";
    // The refresh runs it; the new stamp is on disk.
    patrol.last_receive_bonus_patrol = now.AddDays(-2);
    notices->CheckNotiFeatures();
    // Reopening the database makes the next read come from the file. The stamp is then fetched
    // through DBHelper again and not through the `patrol` reference taken before.
    openDatabase();
    EXPECT_EQ(DBHelper::GetGameData()->data->patrol_data->last_receive_bonus_patrol, now);
}

TEST_F(HomeNoticeChecksTest, TheMailDotFollowsTheStoredMailsAndTheServersAnswer) {
    const engine::DateTime utc = engine::Clock::UtcNow();
    // Type 0 is a plain message and dots while unread; type 1 carries a gift and dots until
    // claimed, even when read. An expired or deleted mail does not dot, whatever its flags say.
    struct Case {
        const char* name;
        int32_t type, read, claimed;
        double expiresInDays;
        bool deleted;
        bool dot;
    } cases[] = {
        {"an unread message", 0, 0, 0, 1, false, true},
        {"a read message", 0, 1, 0, 1, false, false},
        {"a read gift, unclaimed", 1, 1, 0, 1, false, true},
        {"a read gift, claimed", 1, 1, 1, 1, false, false},
        {"an expired unread message", 0, 0, 0, -1, false, false},
        {"an unread message, deleted", 0, 0, 0, 1, true, false},
    };
    GameFeaturesUtils::SetUnlockFeature(GF::Mail);
    int32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checksClearMails();
        auto mail = std::make_shared<DBMail>();
        // Raised before use, so the ids run from 101 and none repeats. Deletion is remembered by
        // id in the player prefs, apart from the mail rows, so a reused id could inherit a
        // deletion mark.
        mail->id = ++id;
        mail->email_type = c.type;
        mail->is_read = c.read;
        mail->is_claimed = c.claimed;
        mail->expire_time = utc.AddDays(c.expiresInDays);
        DBHelper::AddNewItems(RecordList<DBMail>{mail});
        if (c.deleted) GamePlayerPrefs::SetMailDelete(mail->id);
        notices->CheckGameFeaturesUnlockStatus();
        EXPECT_TRUE(shown(&HomeNotices::btnMail));
        EXPECT_EQ(dotted(&HomeNotices::btnMail), c.dot);
    }

    // The server's mail arrives with the answer: hidden until then, dotted after.
    checksClearMails();
    // The mail below is addressed to this uid, so the client has to hold this player's token when
    // it asks.
    ASSERT_TRUE(checksSignIn("p-notices"));
    server->addMail("p-notices", {{"email_type", 0},
                                  {"is_read", 0},
                                  {"expire_time", utc.AddDays(3).ToIsoText()},
                                  {"title", {{"en", "Hello"}}}});
    notices->CheckMail();
    // Read before the loop is pumped, so the request cannot have been answered yet.
    EXPECT_FALSE(dotted(&HomeNotices::btnMail));
    ASSERT_TRUE(pumpUntil([&] { return dotted(&HomeNotices::btnMail); }));

    // A failed request still answers: the dot then reads the stored mails.
    server->injectFault("/mail/get_mail", gameserver::Fault::httpStatus(500));
    // The unread mail stored by the previous answer is still there, so the dot can return although
    // this request ends in a 500.
    notices->CheckMail();
    ASSERT_TRUE(pumpUntil([&] { return dotted(&HomeNotices::btnMail); }));

    // The button gone before the answer: nothing is left to mark, and nothing fails.
    const int32_t asked = server->receivedCount("/mail/get_mail");
    notices->CheckMail();
    // A copy of the handle, kept to show after the destruction that it no longer refers to a live
    // object.
    const engine::Handle<engine::GameObject> button = notices->btnMail;
    engine::destroy(button.get());
    run(0.1);
    EXPECT_FALSE(button);
    // The server's count shows that the request got through. The half second after it lets the
    // answer reach the client, whose callback then finds no button.
    ASSERT_TRUE(pumpUntil([&] { return server->receivedCount("/mail/get_mail") > asked; }));
    run(0.5);
}

TEST_F(HomeNoticeChecksTest, AnEndedSeasonRefundsItsTokensThroughTheServerTimeOnce) {
    const engine::DateTime now = engine::Clock::Now();
    checksSeasonEvent(now.AddDays(-20), now.AddDays(-2));
    // Tokens left over from a season that ended two days ago; the refund pays 1000 gold for each,
    // so 7 become 7000.
    data().season_event_data->season_event_token = 7;
    const double gold = DBHelper::GetGameData()->gold;
    // Switched on by hand, so that finding it hidden at the end is the work of the check.
    notices->_BtnSeasonEvent->setActive(true);
    // Answers the text of the open message box. No box, a hidden box or a box without a label
    // gives an empty string, so empty stands for no message shown.
    const auto message = [] {
        PopupMessage* box = PopupMessage::getInstance();
        return box != nullptr && box->gameObject().activeSelf() && box->m_LbMsg ? box->m_LbMsg->text()
                                                                                : std::string();
    };
    // The season's end is judged by the server's time, so the refund happens when that answer
    // arrives and not within this call.
    notices->CheckEventStatus();
    ASSERT_TRUE(pumpUntil([&] { return !message().empty(); }));
    EXPECT_EQ(message(), "Your 7 unused event tokens is now converted into 7000 gold");
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold, gold + 7000);
    // Emptying the token count is what makes the refund happen once: the second check below finds
    // nothing to convert.
    EXPECT_EQ(data().season_event_data->season_event_token, 0);
    EXPECT_FALSE(shown(&HomeNotices::_BtnSeasonEvent));
    // Queued messages are dropped and the box is hidden, so any text read after the second check
    // would have to be a new message.
    PopupMessage::ClearPending();
    PopupMessage::getInstance()->gameObject().setActive(false);

    const int32_t asked = server->receivedCount(APIService::SERVER_TIME);
    notices->CheckEventStatus();
    // An unchanged screen proves nothing until the server has been asked. The test therefore waits
    // for the request to be counted, then gives the answer half a second to arrive.
    ASSERT_TRUE(pumpUntil([&] { return server->receivedCount(APIService::SERVER_TIME) > asked; }));
    run(0.5);
    EXPECT_EQ(message(), "") << "nothing left to convert";
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold, gold + 7000);
}

TEST_F(HomeNoticeChecksTest, TheRightEdgeButtonsAndTheirDotsAreDrawn) {
    for (const GF feature : {GF::PiggyBank, GF::GrowthFund, GF::DailyReward, GF::DailyEvent, GF::AdRewards,
                             GF::RemoveAds, GF::Mail, GF::DailyMission, GF::Patrol})
        GameFeaturesUtils::SetUnlockFeature(feature);
    auto bank = std::make_shared<DBShopItem>();
    bank->id = 1;
    bank->name_code = "PiggyBank1";
    bank->category = "PiggyBank";
    DBHelper::SaveConfigs<DBShopItem>(RecordList<DBShopItem>{bank});
    // The bank level is 0 on a fresh guest, so a single point fills the bank and earns its dot.
    data().piggy_bank_point = 1;
    // The read flag is left at its default, which counts as unread; the expiry has to lie ahead or
    // the mail would not dot.
    auto mail = std::make_shared<DBMail>();
    mail->id = 1;
    mail->expire_time = engine::Clock::UtcNow().AddDays(1);
    DBHelper::AddNewItems(RecordList<DBMail>{mail});
    platform::remoteConfigStandIn().activate(
        {{MyFirebase::SHOW_BUTTON_GIFTCODE, "1"}, {"home_ads_ruby", "30"}});
    notices->CheckGameFeaturesUnlockStatus();
    notices->CheckNotiFeatures();
    run(0.5);
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "home-right-buttons.png";
    std::string error;
    // Only the writing of the picture is asserted, not its content. It stays in the test's temp
    // folder for looking at; the flags below are what the test judges.
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 360, 640, error)) << error;
    // These four were given a reason to dot by the state above or by the day's first check. For
    // the second group only visibility is asserted.
    for (const Button button : {&HomeNotices::btnPiggyBank, &HomeNotices::btnDailyReward,
                                &HomeNotices::btnDailyEvent, &HomeNotices::btnMail}) {
        EXPECT_TRUE(shown(button));
        EXPECT_TRUE(dotted(button)) << (notices->*button)->name();
    }
    for (const Button button :
         {&HomeNotices::btnGrowthFund, &HomeNotices::btnAdRewads, &HomeNotices::btnRemoveAds,
          &HomeNotices::btnGiftCode, &HomeNotices::btnAdsRuby})
        EXPECT_TRUE(shown(button)) << (notices->*button)->name();
}

TEST_F(HomeNoticeChecksTest, TheLockNoticesTellTheirLevelsAndTheShopOpensOnlyWhenUnlocked) {
    // Gives the weekly event its level, so 7 in its notice is the configured value. The battle
    // pass and talent levels are not configured here.
    setConfig({{"event_level_show", "7"}});
    // The lambdas in the table capture this local by reference, so they may run only within this
    // test.
    HomeNotices& live = *notices;
    const struct {
        const char* name;
        std::function<void()> show;
        const char* text;
    } cases[] = {
        {"plain", [&] { live.ShowNoticeLock(); }, "Play more to unlock"},
        {"battle pass", [&] { live.ShowNoticeLock_Battle(); }, "Unlock at level 3"},
        {"weekly event, configured", [&] { live.ShowNoticeLock_WeeklyEvent(); }, "Unlock at level 7"},
        {"talent", [&] { live.ShowNoticeLock_Talent(); }, "Unlock at level 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        run(0.1);
        PopupMessage* box = PopupMessage::getInstance();
        ASSERT_TRUE(box != nullptr && box->gameObject().activeSelf());
        EXPECT_EQ(box->m_LbMsg->text(), c.text);
        EXPECT_FALSE(box->m_LbTitle->text().empty()) << "the notice title";
        // The queue is cleared before the box is hidden, so that the next case reads its own text
        // and not one left waiting.
        PopupMessage::ClearPending();
        box->gameObject().setActive(false);
    }

    notices->CheckShowShop("gold");
    // The call itself is allowed while the shop is locked; it simply leaves the home on no
    // sub-screen.
    EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::None) << "the shop is locked";
    GameFeaturesUtils::SetUnlockFeature(GF::Shop);
    notices->CheckShowShop("gold");
    EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::Shop);
}

TEST_F(HomeNoticeChecksTest, TheFavourStatusUpdateMarksTheFavourButtonOnceFavoursAreUnlocked) {
    // Shown by hand, so the test covers the dot alone. The update is a static call on the manager,
    // which finds the home's button by itself.
    notices->btnFavour->setActive(true);
    FavourManager::UpdateFavourStatus();
    EXPECT_FALSE(dotted(&HomeNotices::btnFavour)) << "locked: nothing";
    GameFeaturesUtils::SetUnlockFeature(GF::Favour);
    FavourManager::UpdateFavourStatus();
    EXPECT_TRUE(dotted(&HomeNotices::btnFavour)) << "a favour never used";
}

}  // namespace
