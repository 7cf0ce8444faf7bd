// Covers the season event's claims: quest goals paid once each, the one chest, tokens bought for ruby, a
// gift at a named source and event-achievement rewards; and the running event's lookups they read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBService.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/QuestTables.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/services/SentAnalytics.h"

namespace {

// Runs season event claims for a local guest and checks the reply, the balance, the claim state
// and the reports sent. Tests store the event, quest or chest rows they need themselves, because a
// claim with no running event is one of the cases. Refusals here often carry error code 0, so the
// success flag, the unchanged balance and the empty upload queue show that nothing was paid. The
// claim state is read from the player's live record, and one test also reads it back from the
// database.
ItemRewardDataConfig rubyReward(int32_t amount) {
    ItemRewardDataConfig reward;
    reward.item_type = "ruby";
    reward.amount = amount;
    return reward;
}

class SeasonEventClaimRulesTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // From a balance of 0, the ruby held afterwards is exactly what the claims have paid.
        gameData->ruby = 0;
        // Drops events recorded during the set-up, so that a search by name finds only those the
        // test caused.
        sentanalytics::Clear();
    }

    // The running event "summer", started four days before the test clock's local date.
    static void runEvent() {
        auto event = std::make_shared<DBSeasonEventConfig>();
        event->id = 1;
        event->event_code = "summer";
        event->event_name = "Summer";
        // The start date counts as day 0. The test clock stands four days later, on 2024-03-05,
        // which is why the tests expect day 4.
        event->start_date = "2024-03-01";
        event->end_date = "2024-03-20 23:59:59";
        DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{event});
    }

    // The variable holds the quest type by name, such as "OpenChest", and the lookup by type
    // depends on it. A name that belongs to another type leaves the requested type without a row.
    static void storeQuest(const char* variable, int32_t goal, int32_t ruby) {
        auto quest = std::make_shared<DBSeasonEventQuest>();
        quest->id = 1;
        quest->questId = "q1";
        quest->event_code = "summer";
        quest->variable = variable;
        quest->value = goal;
        quest->rewards = std::vector<ItemRewardDataConfig>{rubyReward(ruby)};
        DBHelper::SaveConfigs(RecordList<DBSeasonEventQuest>{quest});
    }

    static void storeChest() {
        auto row = std::make_shared<DBGachaBox>();
        row->id = 1;
        row->boxId = "SeasonEventSummerChest";
        row->item = "Gold";
        // Equal bounds leave the roll no room, so the chest pays 500 gold whatever the random
        // stream gives.
        row->min = row->max = 500;
        DBHelper::SaveConfigs(RecordList<DBGachaBox>{row});
    }

    // Returns the live record, so a test can also change the claim state through it. The pointer
    // is not checked, so the guest must exist first.
    static SeasonEventData& state() { return *DBHelper::GetSeasonEventData(false); }

    static sentanalytics::Event sent(const std::string& name) {
        for (const auto& event : sentanalytics::Events())
            if (event.name == name) return event;
        // A helper that returns a value cannot use ASSERT, so a missing event is recorded as a
        // failure and an empty event is returned for the caller to go on with.
        ADD_FAILURE() << "no event " << name;
        return {};
    }
};

TEST_F(SeasonEventClaimRulesTest, TheLookupsReadTheFirstEventRowAndItsDay) {
    EXPECT_EQ(DBHelper::GetSeasonEventInfo(), nullptr);
    // The answer is 0 without an event and also on an event's first day, so the day alone does not
    // tell whether an event runs.
    EXPECT_EQ(DBHelper::GetCurrentSeasonEventDay(), 0) << "no event";
    runEvent();
    const auto info = DBHelper::GetSeasonEventInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->_EventCode.value_or(""), "summer");
    EXPECT_EQ(info->_EventName.value_or(""), "Summer");
    ASSERT_TRUE(info->_StartDate && info->_EndDate);
    EXPECT_EQ(*info->_EndDate, engine::DateTime(2024, 3, 20, 23, 59, 59));
    EXPECT_FALSE(info->_ShowDate) << "an absent text has no date";
    EXPECT_EQ(DBHelper::GetCurrentSeasonEventDay(), 4) << "the start day is day 0";

    storeQuest("OpenChest", 10, 5);
    EXPECT_TRUE(DBHelper::GetDBSeasonEventQuestByType(SeasonEventQuestType::OpenChest));
    EXPECT_FALSE(DBHelper::GetDBSeasonEventQuestByType(SeasonEventQuestType::Login));
    EXPECT_FALSE(DBHelper::IsClaimSeasonEventQuest(SeasonEventQuestType::OpenChest, 10));
    // Marks goal 10 as claimed directly in the state, without a claim. The lookups then report
    // goal 10 as claimed and goal 20 as still open.
    state().UpdateQuestClaim(SeasonEventQuestType::OpenChest, 10);
    EXPECT_TRUE(DBHelper::IsClaimSeasonEventQuest(SeasonEventQuestType::OpenChest, 10));
    EXPECT_FALSE(DBHelper::IsClaimSeasonEventQuest(SeasonEventQuestType::OpenChest, 20));
}

TEST_F(SeasonEventClaimRulesTest, AQuestGoalPaysOnceAndTheNextGoalThenPays) {
    runEvent();
    storeQuest("OpenChest", 10, 5);
    const auto openChest = static_cast<int32_t>(SeasonEventQuestType::OpenChest);

    auto first = OfflineLogic::ClaimSeasonEventQuest(openChest, 10);
    ASSERT_EQ(first->success, 1);
    ASSERT_TRUE(first->data);
    EXPECT_EQ(first->data->ruby, 5);
    // The state keeps the goal last paid, not a yes or no, which is how a later goal of the same
    // quest stays claimable.
    EXPECT_EQ(state().GetQuestClaimPoint(SeasonEventQuestType::OpenChest), 10);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    const auto event = sent("season_event_claim_quest");
    EXPECT_EQ(sentanalytics::Param(event, "event_code"), "summer");
    EXPECT_EQ(sentanalytics::Param(event, "quest_type"), "OpenChest");
    EXPECT_EQ(sentanalytics::Param(event, "quest_goal"), "10");
    EXPECT_EQ(sentanalytics::Param(event, "current_day"), "4");
    EXPECT_EQ(sentassets::Flush()[0].location, "claim_season_event_quest");

    // Asking for a paid goal again is refused without an error code, so a caller has to look at
    // the success flag.
    auto again = OfflineLogic::ClaimSeasonEventQuest(openChest, 10);
    EXPECT_EQ(again->success, 0);
    EXPECT_EQ(again->error_code, 0);
    EXPECT_EQ(gameData->ruby, 5) << "the goal pays once";

    // The stored row names goal 10, yet goal 20 pays its 5 ruby as well, bringing the total from 5
    // to 10.
    ASSERT_EQ(OfflineLogic::ClaimSeasonEventQuest(openChest, 20)->success, 1);
    EXPECT_EQ(gameData->ruby, 10);
    EXPECT_EQ(state().GetQuestClaimPoint(SeasonEventQuestType::OpenChest), 20);
    // The checks above read memory; this one shows that point 20 has also reached the database.
    EXPECT_EQ(storedGameData()->data->season_event_data->GetQuestClaimPoint(SeasonEventQuestType::OpenChest),
              20);
}

TEST_F(SeasonEventClaimRulesTest, AQuestWithoutAnEventOrARowPaysNothing) {
    // The quest row is stored before the event, so the first refusal can only come from the
    // missing event. The second claim has an event but asks for a type without a row.
    storeQuest("OpenChest", 10, 5);
    const auto openChest = static_cast<int32_t>(SeasonEventQuestType::OpenChest);
    EXPECT_EQ(OfflineLogic::ClaimSeasonEventQuest(openChest, 10)->success, 0) << "no event";
    runEvent();
    const auto login = static_cast<int32_t>(SeasonEventQuestType::Login);
    auto noRow = OfflineLogic::ClaimSeasonEventQuest(login, 1);
    EXPECT_EQ(noRow->success, 0);
    EXPECT_EQ(noRow->error_code, 0);
    EXPECT_EQ(gameData->ruby, 0);
    EXPECT_EQ(queuedGameDataUploads(), 0u);
}

TEST_F(SeasonEventClaimRulesTest, TheChestIsTakenOnceWhileAnEventRuns) {
    // With the chest row already stored, the missing event is the only reason for the first
    // refusal.
    storeChest();
    gameData->gold = 0;
    auto noEvent = OfflineLogic::ClaimSeasonEventChest();
    EXPECT_EQ(noEvent->success, 0);
    EXPECT_EQ(noEvent->error_code, 0);
    EXPECT_EQ(gameData->gold, 0);
    // A refused attempt must not count as the one chest, or the claim made after the event starts
    // would be refused too.
    EXPECT_EQ(state().get_event_chest, 0) << "without an event nothing is counted";
    EXPECT_EQ(queuedGameDataUploads(), 0u);

    runEvent();
    auto first = OfflineLogic::ClaimSeasonEventChest();
    ASSERT_EQ(first->success, 1);
    ASSERT_TRUE(first->data);
    EXPECT_EQ(first->data->gold, 500);
    EXPECT_EQ(state().get_event_chest, 1);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    const auto event = sent("season_event_claim_chest");
    EXPECT_EQ(sentanalytics::Param(event, "event_code"), "summer");
    EXPECT_EQ(sentanalytics::Param(event, "current_day"), "4");

    // The counter now stands at 1, so the second claim is refused and both the gold and the
    // counter stay as they were.
    auto second = OfflineLogic::ClaimSeasonEventChest();
    EXPECT_EQ(second->success, 0);
    EXPECT_EQ(second->error_code, 0);
    EXPECT_EQ(gameData->gold, 500);
    EXPECT_EQ(state().get_event_chest, 1);
}

TEST_F(SeasonEventClaimRulesTest, TokensAreBoughtForTheirWholePriceWithoutAShortfall) {
    runEvent();
    // The price the caller passes has to match this configured one.
    setConfig({{"season_event_token_price", "50"}});
    // Three tokens at 50 cost 150. A holding of 149 is one short and is refused whole, with no
    // part of the order filled; exactly 150 is enough and leaves 0.
    gameData->ruby = 149;
    auto refused = OfflineLogic::BuySeasonEventToken(3, 50);
    EXPECT_EQ(refused->success, 0);
    EXPECT_EQ(refused->error_code, ErrorCode::EVENT_NOT_ENOUGH_RUBY);
    EXPECT_EQ(refused->ruby_need, 0) << "no shortfall is reported";
    EXPECT_EQ(gameData->ruby, 149);
    EXPECT_EQ(state().season_event_token, 0);

    gameData->ruby = 150;
    auto bought = OfflineLogic::BuySeasonEventToken(3, 50);
    ASSERT_EQ(bought->success, 1);
    ASSERT_TRUE(bought->data);
    EXPECT_EQ(bought->data->season_event_token, 3);
    EXPECT_EQ(gameData->ruby, 0);
    EXPECT_EQ(state().season_event_token, 3);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    const auto changes = sentassets::Flush();
    // The loop below would pass on an empty list, so the list is first required to hold something.
    ASSERT_FALSE(changes.empty());
    for (const auto& change : changes)
        EXPECT_EQ(change.location, "buy_season_event_token");
    const auto event = sent("buy_season_event_token");
    EXPECT_EQ(sentanalytics::Param(event, "event_code"), "summer");
    EXPECT_EQ(sentanalytics::Param(event, "current_day"), "4");
    EXPECT_EQ(sentanalytics::Param(event, "buy_count"), "3");
    // The event reports the price of one token beside the count, not the total of 150.
    EXPECT_EQ(sentanalytics::Param(event, "token_price"), "50");
}

TEST_F(SeasonEventClaimRulesTest,
       TokensAreNotSoldWithoutAnEventOrForACountOrPriceTheConfigurationDoesNotSell) {
    gameData->ruby = 500;
    setConfig({{"season_event_token_price", "50"}, {"buy_season_event_token_limit", "5"}});
    EXPECT_EQ(OfflineLogic::BuySeasonEventToken(3, 50)->error_code, 0) << "no event";
    runEvent();
    // Covers counts of zero and below, prices other than the configured 50, and 6 tokens against
    // the limit of 5. The last would cost 300 of the 500 ruby held, so it is the limit that
    // refuses it and not the balance. A negative price, if multiplied through, would add ruby
    // instead of taking it.
    for (auto [count, price] : {std::pair{0, 50}, {-2, 50}, {2, -50}, {2, 0}, {2, 10}, {6, 50}}) {
        auto reply = OfflineLogic::BuySeasonEventToken(count, price);
        EXPECT_EQ(reply->success, 0) << count << " x " << price;
        EXPECT_EQ(reply->error_code, 0) << count << " x " << price;
    }
    // At 50 each this count overflows a 32-bit total. The answer is code 0 and not the shortage of
    // ruby, so the order is refused before its cost is held against the balance.
    EXPECT_EQ(OfflineLogic::BuySeasonEventToken(INT32_MAX, 50)->error_code, 0) << "beyond the limit";
    EXPECT_EQ(gameData->ruby, 500);
    EXPECT_EQ(state().season_event_token, 0);
    EXPECT_EQ(queuedGameDataUploads(), 0u);
}

// No event is started here, so the gift is paid without one.
TEST_F(SeasonEventClaimRulesTest, AGiftIsGrantedUnderItsSource) {
    OfferData gift;
    gift.ruby = 25;
    auto reply = OfflineLogic::ClaimSeasonEventGift(gift, "checkin");
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->ruby, 25);
    EXPECT_EQ(gameData->ruby, 25);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    // The source name gets a prefix in the asset change, while the analytics event below carries
    // it plain.
    EXPECT_EQ(sentassets::Flush()[0].location, "season_gift_checkin");
    EXPECT_EQ(sentanalytics::Param(sent("Recieve_event_gift"), "location"), "checkin");
}

// The two boxes pay 7 and 3 ruby, which arrive as one sum of 10 in a single reply. Completion is
// kept per achievement, as a user property made of its id and the suffix "_rc".
TEST_F(SeasonEventClaimRulesTest, EventAchievementsPayTheirSumAndAreMarkedComplete) {
    std::vector<std::shared_ptr<DBAchievement>> done;
    for (auto [id, box] : {std::pair{"ev_a", "Ruby:7"}, {"ev_b", "Ruby:3"}}) {
        auto achievement = std::make_shared<DBAchievement>();
        achievement->achieveId = id;
        achievement->gachabox = box;
        done.push_back(achievement);
    }
    auto reply = OfflineLogic::GetEventAchievement(done);
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->ruby, 10);
    EXPECT_EQ(gameData->ruby, 10);
    EXPECT_EQ(DBHelper::GetUserProperty("ev_a_rc", ""), "1");
    EXPECT_EQ(DBHelper::GetUserProperty("ev_b_rc", ""), "1");
    EXPECT_EQ(sentassets::Flush()[0].location, "event_achivement");
    EXPECT_EQ(queuedGameDataUploads(), 0u) << "a grant without rows queues no upload";
}

TEST_F(SeasonEventClaimRulesTest, AnEventAchievementPayingGearStoresAndUploadsTheRow) {
    auto sword = std::make_shared<DBEquipment>();
    sword->id = 1;
    sword->name_code = "steel_sword";
    sword->type = "weapon";
    // The gear row has to be configured under the same name code that the box text gives, so that
    // the reward can become an equipment row.
    DBHelper::SaveConfigs(RecordList<DBEquipment>{sword});
    auto achievement = std::make_shared<DBAchievement>();
    achievement->achieveId = "ev_gear";
    achievement->gachabox = "steel_sword:1:1";
    auto reply = OfflineLogic::GetEventAchievement({achievement});
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    ASSERT_EQ(reply->data->equipments.size(), 1u);
    // Read from the database service, so the row is shown to be stored and not merely listed in
    // the reply.
    const auto rows = DBService::getInstance().GetList<DBPlayerEquipmentItem>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->e_name_code.value_or(""), "steel_sword");
    // Unlike the ruby-only grant in the test above, a grant with a gear row does queue uploads.
    EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), 2u)
        << "the game data and the gear row";
}

}  // namespace
