// Covers the quest popup: the reset and login on opening, the daily rows' states, the partial and full
// refreshes on the quest update, the sorting of the three panels, the bonus quest claimed by an ad, the
// weekly countdown, token bar, chests and claims, the achievement tiers, and the tabs.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "game/ads/AdStandIn.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperQuests.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/QuestTables.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/screens/QuestScreenFixture.h"
#include "game/rules/ConfigRowsSupport.h"
#include "game/screens/quests/PopupDailyQuest.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/services/SentAnalytics.h"
#include "platform/reachability/Reachability.h"

namespace {

using questscreens::rewardOf;

// Builds one configuration row for the daily, weekly and achievement tables alike, which works
// because the three record types share these field names. The reward list is taken by value and
// moved into the row, and an empty list gives a quest without rewards.
template <class Row>
std::shared_ptr<Row> questRowOf(int32_t id, const std::string& questId, const std::string& type,
                                const std::string& variable, int32_t value,
                                std::vector<ItemRewardDataConfig> rewards) {
    auto row = std::make_shared<Row>();
    row->id = id;
    row->questId = questId;
    row->type = type;
    row->variable = variable;
    row->value = value;
    row->rewards = std::move(rewards);
    return row;
}

// Runs the popup on a player who has the DailyMission feature unlocked. The tests write progress
// straight into the saved data, open the popup and read its rows back through the static helpers
// below.
class PopupDailyQuestTest : public questscreens::QuestScreenTest {
protected:
    // The base set-up comes first because the next lines work on the inherited gameData. The
    // unlocked feature is saved, not just set in memory.
    void SetUp() override {
        QuestScreenTest::SetUp();
        gameData->data->SetUnlockedFeature(GameFeature::DailyMission);
        DBHelper::SaveGameData(gameData, true);
        // eventCount compares totals for the whole list, so events left by an earlier test would
        // break the exact counts of 1.
        sentanalytics::Clear();
    }
    // Instance() may give null, so a popup that a test did not open is skipped. The popups go
    // before the base tear-down, and the network state is put back because PopupDailyQuestAdTest
    // switches it on for the whole process.
    void TearDown() override {
        if (PopupDailyQuest* live = PopupDailyQuest::Instance()) live->ReleaseInstance();
        if (PopupChestOpen2* live = PopupChestOpen2::Instance()) live->ReleaseInstance();
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        QuestScreenTest::TearDown();
    }

    static void saveDaily(const RecordList<DBDailyQuest>& rows) { DBHelper::SaveConfigs(rows); }
    // The id sets both the quest id and the ruby reward: id 1 becomes "dq1" with 10 ruby, id 3
    // becomes "dq3" with 30. A test can therefore tell rows apart by their amounts.
    static std::shared_ptr<DBDailyQuest> daily(int32_t id, const std::string& variable, int32_t value,
                                               const std::string& type = "DailyQuest") {
        return questRowOf<DBDailyQuest>(id, "dq" + std::to_string(id), type, variable, value,
                                        {rewardOf("ruby", 10 * id)});
    }
    // Each weekly row pays 20 tokens and as many ruby as its id, so the claims of rows 1 and 2
    // together add 1 + 2 = 3 ruby. Chest rows are built the same way and differ in their type.
    static std::shared_ptr<DBWeeklyQuest> weekly(int32_t id, const std::string& variable, int32_t value,
                                                 const std::string& type = "WeeklyQuest") {
        return questRowOf<DBWeeklyQuest>(id, "wq" + std::to_string(id), type, variable, value,
                                         {rewardOf("weekly_quest_token", 20), rewardOf("ruby", id)});
    }

    // Throws when no popup can be made, so the test fails with a message instead of using a null
    // pointer. The short run after Show lets the popup get through its first frames before a test
    // reads it.
    PopupDailyQuest& open() {
        PopupDailyQuest* popup = PopupDailyQuest::getInstance();
        if (popup == nullptr) throw std::logic_error("no quest popup");
        popup->Show();
        run(0.1);
        return *popup;
    }
    // Looks the data up on each call instead of keeping a reference, so a test that reopens the
    // database does not go on reading an old object.
    static DBUserProperty& progress() { return *DBHelper::GetGameData()->data; }
    // Puts the claimed flag straight into the player's record instead of going through a row's
    // claim, so a test can start from a claimed quest. The changed record is handed back through
    // UpdatePlayerDailyQuest.
    static void setClaimed(const std::string& questId) {
        auto record = progress().GetPlayerDailyQuest(questId);
        record->m_IsClaimed = 1;
        progress().UpdatePlayerDailyQuest(record);
    }
    // Joins the names of all the visible buttons, so a match with a single name also proves that
    // the other three are hidden. With claim and goto both visible the result is "claim+goto", and
    // with none it is empty.
    static std::string shownButton(const DailyQuestItem& row) {
        std::string shown;
        for (const auto& [name, button] :
             {std::pair{"claim", row.btnClaim}, std::pair{"goto", row.btnGoTo},
              std::pair{"ads", row.btnWatchAds}, std::pair{"claimed", row.btnClaimed}})
            if (button->gameObject().activeSelf()) shown += shown.empty() ? name : std::string("+") + name;
        return shown;
    }
    // The weekly and achievement rows have no ad button and show a check mark once claimed. Names
    // are joined without a separator, so two visible at once give "claimgoto", which equals none
    // of the expected names.
    static std::string shownButton(const QuestClaimRow& row) {
        std::string shown;
        if (row.btnClaim->gameObject().activeSelf()) shown += "claim";
        if (row.btnGoTo->gameObject().activeSelf()) shown += "goto";
        if (row.btnDoneCheck->activeSelf()) shown += "done";
        return shown;
    }
    // The quest ids of the rows in the order their holder lists them.
    template <class Item>
    static std::vector<std::string> listed(engine::GameObject& holder) {
        std::vector<std::string> ids;
        // Walks the holder's children because sorting shows in their order, while the panel's own
        // list stays in table order. Children without such an item, without a quest, or inactive
        // are left out.
        for (engine::Transform* child : holder.transform().children())
            if (Item* item = child->gameObject().getComponent<Item>();
                item != nullptr && item->quest && child->gameObject().activeSelf())
                ids.push_back(item->quest->getId());
        return ids;
    }
    // The index is the position in the configuration table, not on screen: after a sort that shows
    // dq2 first, index 0 still gives dq1. An index past the end throws.
    DailyQuestItem& dailyRow(PopupDailyQuest& popup, size_t index) {
        return *popup.dailyQuestPanel->listQuest.at(index);
    }
    static size_t eventCount(const std::string& name) {
        size_t count = 0;
        for (const auto& event : sentanalytics::Events())
            count += event.name == name ? 1 : 0;
        return count;
    }
};

TEST_F(PopupDailyQuestTest, OpeningOnANewDayResetsTheQuestsAndOnlyTheLoginRowCanBeClaimed) {
    saveDaily({daily(1, "Login", 1), daily(2, "DefeatEnemy", 5), daily(3, "ClearStage", 3),
               daily(4, "CompleteDailyQuests", 2, "DailyBonusQuest")});
    // The order matters: today becomes the active day, progress and a claim are made on it, and
    // then the clock moves on a day. The opening then finds an active day that has passed and has
    // something to reset.
    DailyQuestUtils::SetActiveDay();
    progress().UpdateDailyQuestPoint("DefeatEnemy", 9);
    progress().UpdateDailyQuestPoint("ClearStage", 3);
    // The claim belongs to the old day too, so the reset has to clear claimed flags as well as
    // counters.
    setClaimed("dq3");
    clock->advance(engine::TimeSpan::FromDays(1));

    PopupDailyQuest& popup = open();
    EXPECT_EQ(progress().GetDailyQuestPoint("DefeatEnemy"), 0) << "the new day reset the counters";
    // The opening resets first and counts the login afterwards. The other way round, the reset
    // would wipe the login and leave 0.
    EXPECT_EQ(progress().GetDailyQuestPoint("Login"), 1);
    EXPECT_FALSE(DBHelper::IsDailyQuestClaim("dq3"));
    EXPECT_EQ(popup.txtTitle->text(), "DAILY QUESTS");
    ASSERT_EQ(popup.dailyQuestPanel->listQuest.size(), 4u);
    // The bar is progress divided by goal, so 1/1 gives 1.0 and 0/5 gives 0.0. A reached goal
    // changes the text to "Complete", and the bonus row shows its ad button even at 0/2.
    const struct {
        size_t index;
        const char* button;
        const char* progress;
        float bar;
    } cases[] = {{0, "claim", "Complete (1/1)", 1.0f},
                 {1, "goto", "0/5", 0.0f},
                 {2, "goto", "0/3", 0.0f},
                 {3, "ads", "0/2", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        DailyQuestItem& row = dailyRow(popup, c.index);
        EXPECT_EQ(shownButton(row), c.button);
        EXPECT_EQ(row.txtProgress->text(), c.progress);
        EXPECT_FLOAT_EQ(row.progressBar->value(), c.bar);
    }
    EXPECT_EQ(dailyRow(popup, 0).imgMark->sprite(), dailyRow(popup, 0).spriteExclamationMark);
    EXPECT_TRUE(dailyRow(popup, 0).glowEffect->activeSelf());
    EXPECT_EQ(dailyRow(popup, 1).txtChallengeDesc->text(), "Quest: Defeat enemies");
    EXPECT_EQ(dailyRow(popup, 3).txtChallengeDesc->text(), "Bonus: Complete daily quests");
    EXPECT_FALSE(dailyRow(popup, 3).btnWatchAds->interactable()) << "the bonus quest is in progress";
    EXPECT_EQ(dailyRow(popup, 0).rubyItemReward->data.count, 10);
}

TEST_F(PopupDailyQuestTest, AStoryKillRedrawsOnlyItsRowsUnsortedAndAnUpdateWithoutDataResorts) {
    // DefeatEnemy needs two kills, so the first shows a partial count and the second completes the
    // row. OpenChest needs a single point.
    saveDaily({daily(1, "ClearStage", 3), daily(2, "DefeatEnemy", 2), daily(3, "OpenChest", 1)});
    PopupDailyQuest& popup = open();
    engine::GameObject& holder = *popup.dailyQuestPanel->questsHolder;
    ASSERT_EQ(listed<DailyQuestItem>(holder), (std::vector<std::string>{"dq1", "dq2", "dq3"}));

    // OpenChest reaches its goal of 1 in the data here, so its row goes on showing goto just as
    // long as nothing redraws it. That is how the test tells a partial refresh from a full one.
    progress().UpdateDailyQuestPoint("OpenChest", 1);  // a change no update names
    const std::shared_ptr<DBGameData> data = DBHelper::GetGameData();
    // The quest_type entry tells the panel which rows to redraw. The same bundle goes with both
    // kills.
    IngameNotificationCenter::Values bundle{{"quest_type", std::string("DefeatEnemy")}};
    DailyQuestUtils::RecordAddDailyQuest(data, DailyQuestVariable::DefeatEnemy, 1, &bundle);
    EXPECT_EQ(dailyRow(popup, 1).txtProgress->text(), "1/2");
    DailyQuestUtils::RecordAddDailyQuest(data, DailyQuestVariable::DefeatEnemy, 1, &bundle);
    EXPECT_EQ(shownButton(dailyRow(popup, 1)), "claim") << "the DefeatEnemy row is redrawn";
    EXPECT_EQ(shownButton(dailyRow(popup, 2)), "goto") << "the OpenChest row is not";
    EXPECT_EQ(listed<DailyQuestItem>(holder), (std::vector<std::string>{"dq1", "dq2", "dq3"})) << "unsorted";

    // Entries that name nothing change nothing.
    for (const IngameNotificationCenter::Values& ignored :
         {IngameNotificationCenter::Values{},
          IngameNotificationCenter::Values{{"quest_type", std::string()}}})
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::UPDATE_DAILY_QUEST, &ignored);
    // An empty set of values and an empty quest_type are not the same as no values at all: neither
    // may set off the full refresh that the next post causes.
    EXPECT_EQ(shownButton(dailyRow(popup, 2)), "goto");

    // Posted without values, the update redraws all the rows from the data and sorts them again,
    // so the OpenChest point added earlier finally shows.
    IngameNotificationCenter::DefaultCenter().PostNotification(GameConstants::GameEvent::UPDATE_DAILY_QUEST);
    EXPECT_EQ(shownButton(dailyRow(popup, 2)), "claim");
    // From dq1, dq2, dq3 the walk starts at the end: dq3 goes to the front, giving dq3, dq1, dq2,
    // and then dq2 does, giving dq2, dq3, dq1.
    EXPECT_EQ(listed<DailyQuestItem>(holder), (std::vector<std::string>{"dq2", "dq3", "dq1"}))
        << "complete rows move to the front, walked from the last, so the first in table order on top";
}

TEST_F(PopupDailyQuestTest, ClaimedRowsSinkInReverseAndCompleteWeeklyRowsRiseInReverse) {
    saveDaily({daily(1, "Login", 1), daily(2, "ClearStage", 1), daily(3, "DefeatEnemy", 1),
               daily(4, "OpenChest", 5)});
    // Marks today as active before the progress is made, so the opening does not take it for a new
    // day and clear the counters and claims set here.
    DailyQuestUtils::SetActiveDay();
    for (const char* variable : {"ClearStage", "DefeatEnemy"})
        progress().UpdateDailyQuestPoint(variable, 1);
    for (const char* id : {"dq1", "dq2", "dq3"})
        setClaimed(id);
    DBHelper::SaveConfigs(RecordList<DBWeeklyQuest>{weekly(1, "OpenChest", 9), weekly(2, "KillEnemy", 1),
                                                    weekly(3, "KillBoss", 1),
                                                    weekly(4, "MergeEquipment", 1)});
    PopupDailyQuest& popup = open();
    // Claimed rows go to the end, again walked from the last: dq3 first, then dq2, then dq1. That
    // leaves the open dq4 on top and the claimed ones in reverse table order.
    EXPECT_EQ(listed<DailyQuestItem>(*popup.dailyQuestPanel->questsHolder),
              (std::vector<std::string>{"dq4", "dq3", "dq2", "dq1"}));
    // The weekly points are added after the opening because the opening starts the weekly cycle.
    // The ShowTab call that follows draws and sorts the rows with them.
    for (const char* variable : {"KillEnemy", "KillBoss", "MergeEquipment"})
        progress().UpdateWeeklyQuestPoint(variable, 1);
    popup.ShowTab(PopupDailyQuest::kTabWeekly);
    // Here the result is that of a walk from the first row: wq2 goes to the front, then wq3 above
    // it, then wq4, and the incomplete wq1 stays last. The daily panel keeps complete rows in
    // table order instead.
    EXPECT_EQ(listed<WeeklyQuestItem>(*popup.weeklyQuestPanel->questsHolder),
              (std::vector<std::string>{"wq4", "wq3", "wq2", "wq1"}));
    shot("daily-quest-weekly.png");
}

// Adds what an ad claim needs: a network, running ads, and a bonus quest that pays equipment
// besides ruby, so one claim has to store both an item and the changed game data.
class PopupDailyQuestAdTest : public PopupDailyQuestTest {
protected:
    void SetUp() override {
        PopupDailyQuestTest::SetUp();
        // Set before startAds, so the ads start with a network present. The inherited TearDown
        // turns it off again.
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        adtest::startAds();
        // The equipment reward below names "sword" by its code, so the gear table needs a row with
        // that code.
        rulestest::saveGearRows({{"sword", "weapon", 2}});
        ItemRewardDataConfig sword = rewardOf("equipment", 1);
        sword.name_code = "sword";
        sword.level = 1;
        sword.rarity = ItemRarity::Rare;
        saveDaily({daily(1, "Login", 1),
                   questRowOf<DBDailyQuest>(2, "dq_bonus", "DailyBonusQuest", "CompleteDailyQuests", 2,
                                            {rewardOf("ruby", 50), sword})});
    }
};

TEST_F(PopupDailyQuestAdTest, AWatchedAdClaimsTheCompleteBonusQuestOnceAndAnAdClosedEarlyClaimsNothing) {
    PopupDailyQuest& popup = open();
    DailyQuestItem& bonus = dailyRow(popup, 1);
    EXPECT_EQ(shownButton(bonus), "ads");
    EXPECT_FALSE(bonus.btnWatchAds->interactable());
    EXPECT_NE(bonus.btnWatchAds->gameObject().getComponent<engine::ui::Image>()->sprite(),
              "Images/UI/btn_purple")
        << "grey while in progress";

    // Writing the counter does not redraw the row, so the panel is refreshed by hand. The goal is
    // 2, which completes the bonus quest.
    progress().UpdateDailyQuestPoint("CompleteDailyQuests", 2);
    popup.dailyQuestPanel->UpdateUI();
    ASSERT_TRUE(bonus.btnWatchAds->interactable());
    // Empties the table of upload tasks, so those found after the claim were made by the claim and
    // not by the set-up or the opening.
    DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
    const double rubyBefore = DBHelper::GetGameData()->ruby;

    // Each queued value is the outcome of one rewarded ad: false stands for an ad closed before
    // its end.
    adtest::queueRewarded({false});
    bonus.OnClickWatchAdsClaim();
    run(1.0);
    EXPECT_FALSE(DBHelper::IsDailyQuestClaim("dq_bonus")) << "an ad closed early claims nothing";
    EXPECT_TRUE(bonus.btnWatchAds->interactable());
    // An ad closed early does not count as watched either, so the WatchAds counter stays at 0 and
    // the button can be pressed again.
    EXPECT_EQ(progress().GetDailyQuestPoint("WatchAds"), 0);

    // Two finished ads are queued although one should run. If the second tap got through, it would
    // have an ad to show and would appear below as a third placement.
    adtest::queueRewarded({true, true});
    bonus.OnClickWatchAdsClaim();
    bonus.OnClickWatchAdsClaim();  // a second tap while the ad runs
    EXPECT_TRUE(bonus.IsWatchingAd());
    run(1.0);
    // Two entries in all: the ad closed early and the one watched to its end. The second tap adds
    // none.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              (std::vector<std::string>{"daily_quest_watch_ads_claim", "daily_quest_watch_ads_claim"}));
    EXPECT_TRUE(DBHelper::IsDailyQuestClaim("dq_bonus"));
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 50);
    // The counter was set to 2 and the claim of the bonus quest adds one itself, which gives 3.
    EXPECT_EQ(progress().GetDailyQuestPoint("CompleteDailyQuests"), 3);
    EXPECT_EQ(progress().GetDailyQuestPoint("WatchAds"), 1);
    EXPECT_EQ(shownButton(bonus), "claimed");
    EXPECT_EQ(eventCount("daily_claim"), 1u);
    // Called directly because the claimed row no longer shows a button to press. The claim has to
    // refuse by itself.
    bonus.ClickClaim();  // a stale tap grants nothing
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 50);

    const auto stored = DBService::getInstance().GetList<DBPlayerEquipmentItem>();
    ASSERT_EQ(stored.size(), 1u);
    // The upload task points at the new item by its uid, so it has to match the single item
    // stored. The task for the game data is checked separately, as the ruby is part of that.
    const auto uploads =
        DBService::getInstance().GetPendingTaskByNameCode("task_add_player_equipment_item", "override", 0);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]->data, stored[0]->uid);
    EXPECT_FALSE(
        DBService::getInstance().GetPendingTaskByNameCode("task_update_game_data", "override", 0).empty());

    openDatabase();  // the file as a next start reads it
    // The test saves nothing itself after the claim, so the flag and the ruby read here were
    // written by the claim.
    EXPECT_EQ(DBHelper::GetGameData()->data->GetPlayerDailyQuest("dq_bonus")->m_IsClaimed, 1);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 50);
}

TEST_F(PopupDailyQuestTest, TheWeeklyTabShowsItsCountdownTokenBarChestsAndGreyLoginClaim) {
    // The type column splits the table: the two plain rows become quests and the three
    // WeeklyQuestChest rows become chests with 30, 60 and 100 tokens as their thresholds.
    DBHelper::SaveConfigs(RecordList<DBWeeklyQuest>{
        weekly(1, "Login", 5), weekly(2, "KillEnemy", 10), weekly(3, "WeeklyToken", 30, "WeeklyQuestChest"),
        weekly(4, "WeeklyToken", 60, "WeeklyQuestChest"), weekly(5, "WeeklyToken", 100, "WeeklyQuestChest")});
    PopupDailyQuest& popup = open();
    ASSERT_TRUE(driver.click("Tab1"));
    run(0.1);
    WeeklyQuestPanel& panel = *popup.weeklyQuestPanel;
    EXPECT_TRUE(panel.gameObject().activeInHierarchy());
    EXPECT_FALSE(popup.dailyQuestPanel->gameObject().activeInHierarchy());
    EXPECT_EQ(popup.txtTitle->text(), "WEEKLY QUESTS");
    ASSERT_EQ(panel.listChest.size(), 4u);
    // The panel has four chest slots and the table fills three, so the fourth has to be hidden.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(panel.listChest[i]->gameObject().activeSelf(), i < 3) << i;
    EXPECT_EQ(panel.listChest[2]->point->text(), "100");

    ASSERT_EQ(panel.listQuest.size(), 2u);
    WeeklyQuestItem& login = *panel.listQuest[0];
    EXPECT_EQ(login.txtProgress->text(), "0/5") << "the opening started the cycle; the next login counts";
    // An unfinished login quest shows a grey claim button, while the unfinished KillEnemy row
    // further down shows goto.
    EXPECT_EQ(shownButton(login), "claim");
    EXPECT_EQ(login.btnClaim->gameObject().getComponent<engine::ui::Image>()->sprite(),
              login.spriteBtnInactive);
    EXPECT_FALSE(login.icon_notice->activeSelf());
    EXPECT_EQ(login.txtChallengeDesc->text(), "Log in on 5 days");
    // The method is called directly, so this tests its own check of the goal and not just the look
    // of the button.
    login.ClickClaim();
    EXPECT_FALSE(DBHelper::IsWeeklyQuestClaim("wq1")) << "a grey claim button claims nothing";
    EXPECT_EQ(shownButton(*panel.listQuest[1]), "goto");
    shot("daily-quest-weekly-chests.png");

    // Shows that the countdown had time left, so the zero expected at the end comes from the moved
    // start and not from a label that was zero all along.
    EXPECT_NE(panel.timer->text(), "Time remain: 0s");
    // Moves the start of the weekly cycle nine days back, which makes the remaining time negative.
    // The label has to stop at 0 instead of showing a negative time, and the run of 1.1 seconds
    // gives it time to update.
    DBHelper::SetQuestActiveDay(DBHelper::WEEKLY_QUEST_ACTIVE, engine::Clock::Now().AddDays(-9));
    ASSERT_LT(DBHelper::GetWeeklyQuestTimeRemainInSeconds(), 0.0);
    run(1.1);
    EXPECT_EQ(panel.timer->text(), "Time remain: " + MyUtils::FormatTimeSecondsSimple(0));
}

TEST_F(PopupDailyQuestTest, AWeeklyClaimIsStoredBeforeItsRewardShowsAndTheTokensOpenAChest) {
    // The chest needs 20 tokens, just what one weekly quest pays, so a single claim is enough to
    // open it.
    DBHelper::SaveConfigs(RecordList<DBWeeklyQuest>{weekly(1, "KillEnemy", 10),
                                                    weekly(2, "WeeklyToken", 20, "WeeklyQuestChest")});
    PopupDailyQuest& popup = open();
    popup.ShowTab(PopupDailyQuest::kTabWeekly);
    WeeklyQuestPanel& panel = *popup.weeklyQuestPanel;
    // 12 points against a goal of 10: going past the goal still leaves the quest claimable. The
    // second ShowTab redraws the row with the new points.
    progress().UpdateWeeklyQuestPoint("KillEnemy", 12);
    popup.ShowTab(PopupDailyQuest::kTabWeekly);
    WeeklyQuestItem& row = *panel.listQuest[0];
    ASSERT_EQ(shownButton(row), "claim");
    EXPECT_TRUE(row.icon_notice->activeSelf());
    EXPECT_EQ(row.txtMedalReward->text(), "20");
    QuestChest& chest = *panel.listChest[0];
    EXPECT_FALSE(chest.hightlight->activeSelf());
    const double rubyBefore = DBHelper::GetGameData()->ruby;

    // The second call comes before any frame runs, so the first must already have stored the
    // claim. A second grant would show as 2 ruby, 40 tokens or two events.
    row.ClickClaim();
    row.ClickClaim();
    run(0.3);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 1);
    EXPECT_EQ(progress().GetWeeklyQuestPoint("WeeklyToken"), 20);
    EXPECT_EQ(panel.weekly_quest_token->text(), "20");
    // The bar is measured against 100 tokens, not against the highest chest in the table: 20 / 100
    // = 0.2, although the single chest is already reached.
    EXPECT_FLOAT_EQ(panel.progressBar->fillAmount(), 0.2f);
    EXPECT_EQ(shownButton(row), "done");
    EXPECT_EQ(eventCount("weekly_claim"), 1u);
    EXPECT_TRUE(chest.hightlight->activeSelf()) << "20 tokens reach the first chest";
    ASSERT_NE(PopupChestOpen2::Instance(), nullptr);
    EXPECT_TRUE(PopupChestOpen2::Instance()->gameObject().activeInHierarchy()) << "the reward display shows";

    chest.OnClickClaim();
    // One ruby from wq1 and two from the chest wq2 make 3 over the starting amount. The chest is
    // claimed while the reward display of the first claim is still up.
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 3);
    EXPECT_EQ(chest.imgChest->sprite(), chest.chestOpen);
    EXPECT_FALSE(chest.hightlight->activeSelf());
    EXPECT_EQ(eventCount("weekly_claim"), 1u) << "a chest claim logs nothing";
    // Sets the chest's own flag back so that it looks unclaimed. The second grant then has to be
    // refused by the player's stored record.
    chest.is_claimed = false;
    chest.OnClickClaim();  // a stale chest grants nothing
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 3);

    openDatabase();  // during the reward display, the file as a next start reads it
    EXPECT_EQ(DBHelper::GetGameData()->data->GetPlayerWeeklyQuest("wq1")->m_IsClaimed, 1);
    EXPECT_EQ(DBHelper::GetGameData()->data->GetPlayerWeeklyQuest("wq2")->m_IsClaimed, 1);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 3);
}

TEST_F(PopupDailyQuestTest, TheAchievementTabShowsEachCounterAtItsLowestUnclaimedTier) {
    const auto tier = [](int32_t id, const std::string& variable, int32_t value) {
        return questRowOf<DBGameAchievement>(id, "ga" + std::to_string(id), "GameAchievement", variable,
                                             value, {rewardOf("ruby", 5 * id)});
    };
    DBHelper::SaveConfigs(RecordList<DBGameAchievement>{tier(1, "KillEnemy", 10), tier(2, "KillEnemy", 50),
                                                        tier(3, "OpenChest", 1), tier(4, "OpenChest", 3),
                                                        tier(5, "SpentRuby", 100)});
    // 60 kills pass both KillEnemy tiers (10 and 50) and 5 chests pass both OpenChest tiers (1 and
    // 3). SpentRuby stays at 0 of 100.
    progress().UpdateGameAchievementPoint("KillEnemy", 60);
    progress().UpdateGameAchievementPoint("OpenChest", 5);
    for (const char* id : {"ga3", "ga4"}) {
        auto record = progress().GetPlayerGameAchievement(id);
        record->m_IsClaimed = 1;
        progress().UpdateGameAchievementModel(record);
    }
    PopupDailyQuest& popup = open();
    ASSERT_TRUE(driver.click("Tab2"));
    run(0.1);
    GameAchievementPanel& panel = *popup.gameAchievementPanel;
    // The five rows give three counters, in the order in which each first appears in the table.
    EXPECT_EQ(panel.listVariable, (std::vector<std::string>{"KillEnemy", "OpenChest", "SpentRuby"}));
    // The claimable ga1 comes first, the unfinished ga5 next, and the fully claimed OpenChest row
    // sinks to the end.
    EXPECT_EQ(listed<GameAchievementItem>(*panel.achievementHolder),
              (std::vector<std::string>{"ga1", "ga5", "ga4"}));
    // The panel's list keeps the counters' order, so index 1 is OpenChest although its row is
    // shown last.
    GameAchievementItem& done = *panel.listAchievementItem[1];
    EXPECT_EQ(done.quest->getId(), "ga4") << "every tier claimed: the last one shows";
    EXPECT_EQ(shownButton(done), "done");
    EXPECT_EQ(shownButton(*panel.listAchievementItem[2]), "goto");
    GameAchievementItem& kills = *panel.listAchievementItem[0];
    EXPECT_EQ(kills.txtChallengeDesc->text(), "Defeat 10 enemies");
    EXPECT_EQ(kills.itemReward->data.count, 5);
    shot("daily-quest-achievements.png");

    const double rubyBefore = DBHelper::GetGameData()->ruby;
    kills.ClickClaim();
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 5);
    // The same row object takes over the tier with goal 50. At 60 kills that is reached too, so it
    // shows claim again at once.
    EXPECT_EQ(kills.quest->getId(), "ga2") << "the row moves on to the next tier";
    EXPECT_EQ(shownButton(kills), "claim");
    EXPECT_EQ(eventCount("achievement_claim"), 1u);
    run(0.5);
}

TEST_F(PopupDailyQuestTest, TheDailyPanelIsReadableAndTheBackKeyClosesThePopup) {
    // Besides plain rows, the table holds the odd ones: a goal of 0 in dq3 and an empty reward
    // list in dq5.
    saveDaily({daily(1, "Login", 1), daily(2, "DefeatEnemy", 100), daily(3, "ClearStage", 0),
               daily(4, "OpenChest", 1), questRowOf<DBDailyQuest>(5, "dq5", "DailyQuest", "WatchAds", 2, {}),
               daily(6, "CompleteDailyQuests", 5, "DailyBonusQuest")});
    PopupDailyQuest& popup = open();
    // With a goal of 0 a plain division would be 0/0, so the bar needs a case of its own that
    // gives a full bar.
    DailyQuestItem& zero = dailyRow(popup, 2);
    EXPECT_FLOAT_EQ(zero.progressBar->value(), 1.0f) << "a goal of 0 is reached at once";
    EXPECT_EQ(shownButton(zero), "claim");
    EXPECT_FALSE(dailyRow(popup, 4).rubyItemReward->gameObject().activeSelf()) << "a row without rewards";
    // The panel is called with the quest's id, and the matching row has to show as claimed without
    // a further refresh by the test.
    popup.dailyQuestPanel->OnClaimQuest("dq1");
    EXPECT_EQ(shownButton(dailyRow(popup, 0)), "claimed");
    run(0.5);
    shot("daily-quest-daily.png");

    // Escape acts as the back key. It deactivates the popup without destroying it, so the
    // reference can still be read afterwards.
    driver.pressKey(engine::Key::Escape);
    run(0.3);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

}  // namespace
