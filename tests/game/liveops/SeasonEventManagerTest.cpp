// Covers the season event's rules over the record cache: rows that do not read, repeating quest goals and
// the notice, login days by the device's date, the two countdowns, the button window, the offer check and
// the table readers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game/database/DBHelper.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/DBHelperSeasonEvent.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/liveops/SeasonEventUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/RewardResponses.h"
#include "game/shop/SeasonEventOffers.h"
#include "game/shop/ShopCounters.h"

namespace {

using Q = SeasonEventQuestType;

// The test clock reads 2024-03-05 14:00 local time.
class SeasonEventManagerTest : public gamerules::GameRulesTest {
protected:
    // The guest must exist before a test touches seManagerState, which dereferences the player's
    // season state. Keeping the record in gameData also lets a test look at the stored state
    // without calling the DBHelper getter.
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest();
    }

    // Replaces the event table with one row. The dates are optional so that a case can leave a
    // column without a value, which is a different input from text that is no date. The id stays
    // 1, so two events made here differ by code and dates and not by id.
    static void seManagerEvent(const std::string& code, std::optional<std::string> start,
                               std::optional<std::string> end,
                               std::optional<std::string> show = std::nullopt) {
        auto event = std::make_shared<DBSeasonEventConfig>();
        event->id = 1;
        event->event_code = code;
        event->event_name = "Summer";
        event->start_date = std::move(start);
        event->end_date = std::move(end);
        event->show_date = std::move(show);
        DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{event});
    }
    // The window holds the test clock's 5 March 14:00, and its end carries a time of day so that
    // 20 March still belongs to the event.
    static void seManagerRunning() { seManagerEvent("summer", "2024-03-01", "2024-03-20 23:59:59"); }
    // Ids follow the order of the rows. The size is read before the push, so the first row gets id
    // 1 and questId "q1", the second id 2 and "q2".
    static void seManagerQuests(std::initializer_list<std::pair<const char*, int32_t>> rows) {
        RecordList<DBSeasonEventQuest> list;
        for (const auto& [variable, value] : rows) {
            auto quest = std::make_shared<DBSeasonEventQuest>();
            quest->id = static_cast<int32_t>(list.size()) + 1;
            quest->questId = "q" + std::to_string(quest->id);
            quest->variable = variable;
            quest->value = value;
            list.push_back(quest);
        }
        DBHelper::SaveConfigs(list);
    }
    // Asks the getter afresh on each use, so a test does not hold a reference across a change of
    // event. The result is dereferenced unchecked, so a player record must be in place.
    static SeasonEventData& seManagerState() { return *DBHelper::GetSeasonEventData(false); }
    // Takes local time and sets the clock in UTC. Midnight of 7 March local, for example, is
    // stored as 6 March 22:00 UTC, so the date the clock holds and the date the rules see can
    // differ.
    void setLocal(int year, int month, int day, int hour) {
        // The fixture's zone is two hours ahead of UTC.
        clock->setUtcNow(
            engine::DateTime(year, month, day, hour, 0, 0, 0, engine::DateTimeKind::Utc).AddHours(-2));
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(SeasonEventManagerTest, ARowWhoseDatesDoNotReadIsNoEventAndKeepsTheRecord) {
    seManagerRunning();
    EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), SeasonEventStatus::Available);
    EXPECT_TRUE(SeasonEventManager::_OnSeasonEvent);
    // Tokens and a claim are put into the summer record as marks. The cases below must leave them
    // untouched, and the readable autumn row at the end must clear them.
    seManagerState().season_event_token = 9;
    seManagerState().UpdateQuestClaim(Q::OpenChest, 5);

    struct Case {
        const char* name;
        bool row;
        std::optional<std::string> start;
        std::optional<std::string> end;
    } cases[] = {
        {"an empty table", false, "", ""},
        {"a start that is no date", true, "31/02/x", "2024-03-20"},
        {"an end that is no date", true, "2024-03-01", "soon"},
        {"no start", true, std::nullopt, "2024-03-20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad rows carry the code "autumn" on purpose: if the code were compared before the
        // dates were read, the summer record would be lost. The empty table has no row to write,
        // so its dates go unused.
        if (c.row)
            seManagerEvent("autumn", c.start, c.end);
        else
            DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{});
        // A new capture in each pass starts the count from nothing. CheckSeasonEvent and
        // GetSeasonEventInfo both run before the count is taken, so a bad row is reported once
        // across the two reads, and an empty table is not reported.
        engine::log::Capture capture;
        EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), SeasonEventStatus::ComingSoon);
        EXPECT_FALSE(SeasonEventManager::_OnSeasonEvent);
        EXPECT_EQ(DBHelper::GetSeasonEventInfo(), nullptr);
        EXPECT_EQ(capture.count("does not read"), c.row ? 1u : 0u) << "logged once";
        // With no event there is no login day to count and no time to run down. Neither call may
        // touch the stored record, which is checked next.
        EXPECT_FALSE(DBHelper::CheckDailyLoginSeasonEvent());
        EXPECT_EQ(DBHelper::GetSeasonEventTimeRemainInSeconds(), 0);
        EXPECT_EQ(seManagerState().event_code, "summer");
        EXPECT_EQ(seManagerState().season_event_token, 9);
        EXPECT_EQ(seManagerState().GetQuestClaimPoint(Q::OpenChest), 5);
    }

    // A readable row of another code starts a fresh record at the next check.
    seManagerEvent("autumn", "2024-03-01", "2024-03-20");
    EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), SeasonEventStatus::Available);
    // The record is read straight from gameData here. That shows CheckSeasonEvent itself started
    // the new record, and not a later call to the getter.
    EXPECT_EQ(gameData->data->season_event_data->event_code, "autumn");
    EXPECT_EQ(gameData->data->season_event_data->season_event_token, 0);
    EXPECT_EQ(gameData->data->season_event_data->GetQuestClaimPoint(Q::OpenChest), 0);
    EXPECT_EQ(gameData->data->season_event_data->last_day_login, -1);
}

TEST_F(SeasonEventManagerTest, QuestGoalsRepeatByTheRowsStep) {
    seManagerRunning();
    seManagerQuests({{"OpenChest", 5}});
    const auto openChest = static_cast<int32_t>(Q::OpenChest);
    // With 12 points and a step of 5, the goals 5 and 10 are reached and 15 is not, so exactly two
    // claims can be paid.
    seManagerState().UpdateQuestPoint(Q::OpenChest, 12);

    struct Step {
        int32_t goal;
        bool notice;
    } steps[] = {{5, true}, {10, true}, {15, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.goal);
        // The claimed point is where the next goal is counted from: 0 gives 5, 5 gives 10 and 10
        // gives 15. It is read anew in each pass because the claim further down moves it.
        const int32_t claimed = seManagerState().GetQuestClaimPoint(Q::OpenChest);
        EXPECT_EQ(SeasonEventQuestNextGoal(5, claimed), step.goal);
        EXPECT_FALSE(DBHelper::IsClaimSeasonEventQuest(Q::OpenChest, step.goal));
        EXPECT_EQ(DBHelper::HasUnclaimedSeasonEventQuest(), step.notice);
        // At 15 there is nothing left to claim with 12 points, so the claim calls are skipped.
        if (!step.notice) break;
        // The next pass relies on this claim having moved the claimed point, so a failure stops
        // the test here and does not produce misleading errors later.
        ASSERT_EQ(OfflineLogic::ClaimSeasonEventQuest(openChest, step.goal)->success, 1);
        EXPECT_TRUE(DBHelper::IsClaimSeasonEventQuest(Q::OpenChest, step.goal));
        EXPECT_EQ(OfflineLogic::ClaimSeasonEventQuest(openChest, step.goal)->success, 0) << "paid once";
    }
}

TEST_F(SeasonEventManagerTest, QuestRowKindsAndStepsThatPayNothing) {
    seManagerRunning();
    // Login is the fallback kind. Text that matches no name exactly, and a missing value, both end
    // there and do not fail.
    EXPECT_EQ(SeasonEventQuestKind(std::string("OpenChest")), Q::OpenChest);
    EXPECT_EQ(SeasonEventQuestKind(std::string("openchest")), Q::Login) << "names match exactly";
    EXPECT_EQ(SeasonEventQuestKind(std::string("Dance")), Q::Login);
    EXPECT_EQ(SeasonEventQuestKind(std::nullopt), Q::Login);

    // A row naming no kind reads the Login progress.
    seManagerQuests({{"Dance", 2}});
    EXPECT_FALSE(DBHelper::HasUnclaimedSeasonEventQuest());
    // The goal is 2. Login had no progress before this line, so the notice appears only when the
    // points reach the goal.
    seManagerState().UpdateQuestPoint(Q::Login, 2);
    EXPECT_TRUE(DBHelper::HasUnclaimedSeasonEventQuest());

    // A step of 0 or less has no goal: no notice, and no division by it.
    for (int32_t value : {0, -3}) {
        SCOPED_TRACE(value);
        seManagerQuests({{"OpenChest", value}});
        // 40 points would reach a goal of any small positive step, so the missing notice comes
        // from the step itself and not from a lack of progress.
        seManagerState().UpdateQuestPoint(Q::OpenChest, 40);
        EXPECT_FALSE(DBHelper::HasUnclaimedSeasonEventQuest());
        // A next goal of 0 is the answer for a step that cannot be counted.
        EXPECT_EQ(SeasonEventQuestNextGoal(value, 0), 0);
    }
}

TEST_F(SeasonEventManagerTest, LoginDaysFollowTheDevicesDate) {
    // The start is given a time of day to show that days are counted by date and not by elapsed
    // hours.
    seManagerEvent("summer", "2024-03-05 10:00:00", "2024-03-20");
    // After a reset last_day_login is -1, so day 0 of the event still counts as a new day.
    // Starting from 0 would lose the first login.
    DBHelper::ResetSeasonEventData();
    EXPECT_EQ(seManagerState().last_day_login, -1);
    // A value other than 0 is needed to see that the daily check clears the day's spins.
    seManagerState().today_spin = 7;

    EXPECT_TRUE(DBHelper::CheckDailyLoginSeasonEvent()) << "day 0";
    EXPECT_EQ(seManagerState().last_day_login, 0);
    EXPECT_EQ(seManagerState().GetQuestPoint(Q::Login), 1);
    EXPECT_EQ(seManagerState().today_spin, 0);
    EXPECT_EQ(DBHelper::GetSeasonEventLoginDays(), 1);
    // The day is now stored as last_day_login, so a second check on the same date finds nothing
    // new.
    EXPECT_FALSE(DBHelper::CheckDailyLoginSeasonEvent()) << "once a day";

    seManagerState().today_spin = 20;
    // Midnight of 7 March is only 38 hours after the 10:00 start, which would be one full day by
    // elapsed time. By date it is day 2.
    setLocal(2024, 3, 7, 0);
    EXPECT_EQ(DBHelper::GetCurrentSeasonEventDay(), 2);
    EXPECT_TRUE(DBHelper::CheckDailyLoginSeasonEvent());
    EXPECT_EQ(seManagerState().today_spin, 0) << "a new day gives the day's spins again";
    // The 6th was skipped. The day number jumps from 0 to 2, but login progress rises by one for
    // the visit, from 1 to 2.
    EXPECT_EQ(seManagerState().GetQuestPoint(Q::Login), 2);
    EXPECT_EQ(DBHelper::GetSeasonEventLoginDays(), 2);

    seManagerState().today_spin = 4;
    // 6 March is day 1, below the stored day 2. Turning the clock back must neither count a login
    // nor give spins again, so the 4 spins and the stored day stay.
    setLocal(2024, 3, 6, 12);
    EXPECT_FALSE(DBHelper::CheckDailyLoginSeasonEvent()) << "a date moved back";
    EXPECT_EQ(seManagerState().last_day_login, 2);
    EXPECT_EQ(seManagerState().today_spin, 4);
    EXPECT_EQ(DBHelper::GetSeasonEventLoginDays(), 2);
}

TEST_F(SeasonEventManagerTest, CountdownsRunToTheEndDayAndToMidnight) {
    EXPECT_EQ(DBHelper::GetSeasonEventTimeRemainInSeconds(), 0) << "no event";
    seManagerEvent("summer", "2024-03-01", "2024-03-08 18:00:00");
    // To 00:00 of the end day, not to its time of day.
    EXPECT_DOUBLE_EQ(DBHelper::GetSeasonEventTimeRemainInSeconds(), (2 * 24 + 10) * 3600.0);
    // The spin countdown runs to the next local midnight whatever the event's end: 14:00 to 24:00
    // is 10 hours.
    EXPECT_DOUBLE_EQ(DBHelper::GetSeasonEventSpinTimeRemainInSeconds(), 10 * 3600.0);
    setLocal(2024, 3, 8, 12);
    // At noon of the end day the countdown is already 12 hours past its target and goes negative,
    // as it is not held at zero. The status compares with the full end time of 18:00, so the event
    // is still available.
    EXPECT_DOUBLE_EQ(DBHelper::GetSeasonEventTimeRemainInSeconds(), -12 * 3600.0);
    EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), SeasonEventStatus::Available);
}

TEST_F(SeasonEventManagerTest, TheButtonShowsFromTheShowDateToTheEnd) {
    // The show date has passed and the start is tomorrow: the button and the status answer
    // different questions, so a visible button does not mean a running event.
    seManagerEvent("summer", "2024-03-06", "2024-03-20", "2024-03-04");
    EXPECT_TRUE(SeasonEventManager::CanShowSeasonEventButton()) << "shown before the start";
    EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), SeasonEventStatus::ComingSoon);
    // The show date is compared with its time of day: 15:00 is an hour ahead of the clock, so the
    // button stays hidden although the date is today.
    seManagerEvent("summer", "2024-03-06", "2024-03-20", "2024-03-05 15:00:00");
    EXPECT_FALSE(SeasonEventManager::CanShowSeasonEventButton());
    seManagerEvent("summer", "2024-03-01", "2024-03-20", std::nullopt);
    EXPECT_FALSE(SeasonEventManager::CanShowSeasonEventButton()) << "no show date";
    // The end lies one second before the clock's 14:00, which is enough to hide the button even
    // though the show date has passed.
    seManagerEvent("summer", "2024-03-01", "2024-03-05 13:59:59", "2024-03-01");
    EXPECT_FALSE(SeasonEventManager::CanShowSeasonEventButton()) << "ended";
}

TEST_F(SeasonEventManagerTest, OffersRemainWhileSomeItemIsBelowItsLimit) {
    int32_t nextId = 0;
    // The counter is captured by reference, so items made by different calls in this test never
    // share an id. The data part is optional and has to be created before its limit can be
    // written.
    auto offer = [&nextId](const char* code, const char* category, int32_t maxBuy) {
        auto item = std::make_shared<DBShopItem>();
        item->id = ++nextId;
        item->name_code = code;
        item->category = category;
        item->data.emplace();
        item->data->max_buy = maxBuy;
        return item;
    };
    EXPECT_FALSE(SeasonEventOffers::CheckSeasonOfferAvailable()) << "no offers";
    // gold_pack is never bought and stays below its limit of 5. It is there to show that only
    // items of the offers category are looked at.
    DBHelper::SaveConfigs(
        RecordList<DBShopItem>{offer("pearl_pack", "SeasonEventOffers", 1), offer("gold_pack", "Gold", 5)});
    EXPECT_TRUE(SeasonEventOffers::CheckSeasonOfferAvailable());
    // One purchase reaches the limit of 1, and an item at its limit no longer counts as available.
    DBHelper::SetShopBuy("pearl_pack", 1);
    EXPECT_FALSE(SeasonEventOffers::CheckSeasonOfferAvailable())
        << "bought out; other categories do not count";
    // shell_pack has no purchase against its limit of 2, so one open item is enough for the check
    // to pass.
    DBHelper::SaveConfigs(RecordList<DBShopItem>{offer("pearl_pack", "SeasonEventOffers", 1),
                                                 offer("shell_pack", "SeasonEventOffers", 2)});
    EXPECT_TRUE(SeasonEventOffers::CheckSeasonOfferAvailable());
}

TEST_F(SeasonEventManagerTest, TheTableReadersAndTheSpinLevels) {
    RecordList<DBSeasonShopItem> shop;
    // "x7" is no number, while "7" and "07" both read as 7. Putting "07" last shows that the
    // earlier row wins.
    for (const char* code : {"x7", "7", "07"}) {
        auto row = std::make_shared<DBSeasonShopItem>();
        row->id = static_cast<int32_t>(shop.size()) + 1;
        row->item_code = code;
        shop.push_back(row);
    }
    DBHelper::SaveConfigs(shop);
    ASSERT_TRUE(DBHelper::GetSeasonEventShopItem(7));
    EXPECT_EQ(DBHelper::GetSeasonEventShopItem(7)->item_code, "7") << "the first that reads as 7";
    // A code that is no number must not be taken for 0, or "x7" would be found here.
    EXPECT_FALSE(DBHelper::GetSeasonEventShopItem(0));
    EXPECT_EQ(DBHelper::GetListSeasonEventShopItem().size(), 3u);

    RecordList<DBSeasonEventReward> rewards;
    // Two rows of type 1 surround one of type 2, so the filter has to pass over a row in the
    // middle. A type without rows gives an empty list.
    for (int32_t type : {1, 2, 1}) {
        auto row = std::make_shared<DBSeasonEventReward>();
        row->id = static_cast<int32_t>(rewards.size()) + 1;
        row->reward_id = static_cast<int32_t>(rewards.size()) + 1;
        row->type = type;
        rewards.push_back(row);
    }
    DBHelper::SaveConfigs(rewards);
    EXPECT_EQ(DBHelper::GetListSeasonEventRewards(1).size(), 2u);
    EXPECT_EQ(DBHelper::GetListSeasonEventRewards(3).size(), 0u);

    // The engine is created before the manager is asked for and stays alive until the test ends.
    engine::Engine engine;
    SeasonEventManager& manager = *SeasonEventManager::getInstance();
    manager.LoadSeasonEventData();
    EXPECT_EQ(manager.m_MaxLevelSpinItem, 1) << "no rows keep the start value";
    RecordList<DBSeasonSpinItem> spins;
    // The highest level sits in the middle row, so taking the first or the last row would give the
    // wrong maximum.
    for (int32_t level : {2, 4, 0}) {
        auto row = std::make_shared<DBSeasonSpinItem>();
        row->id = static_cast<int32_t>(spins.size()) + 1;
        row->data.emplace();
        row->data->level = level;
        spins.push_back(row);
    }
    DBHelper::SaveConfigs(spins);
    // The maximum is worked out when the data is loaded, so the manager loads again after the new
    // rows are saved.
    manager.LoadSeasonEventData();
    EXPECT_EQ(manager.m_MaxLevelSpinItem, 4);
    EXPECT_EQ(DBHelper::GetListSpinItem().size(), 3u);
    // The size is asserted before front is called, because front on an empty list is undefined.
    // The row found is the second one, with level 4.
    ASSERT_EQ(DBHelper::GetListSpinItem(4).size(), 1u);
    EXPECT_EQ(DBHelper::GetListSpinItem(4).front()->id, 2);
}

}  // namespace
