// Covers the mini-event reward track: the chest flags and the claimable check (category letter case, goals
// reached exactly), the bar's chest positions and fill headless (also for a last goal of 0), the chest
// states, a claim stored in the file with its rows and uploads before the reward display opens, a second
// tap, a process killed right after the claim, the day's reset making a chest claimable again, and a
// screenshot of the bar.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameFeature.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/modes/SpecialEventUtils.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/rules/MiniEventChestClaim.h"
#include "game/rules/RulesTestSupport.h"
#include "game/screens/modes/minievents/MiniEventRewardChest.h"
#include "game/screens/modes/minievents/MiniEventRewardProgressBar.h"
#include "game/screens/modes/minievents/MiniEventWidgets.h"
#include "game/services/SentAnalytics.h"
#include "game/services/SentAssetChanges.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupTooltip.h"
#include "game/ui/PopupTooltipItemReward.h"
#include "support/KillLoop.h"
#include "support/TestFolders.h"

namespace {

// Each call fills a row of its own, so a test can build rows by hand without touching those of
// trackRows.
std::shared_ptr<DBMiniEventReward> trackRow(const char* json) {
    auto row = std::make_shared<DBMiniEventReward>();
    JsonForm::ReadTextInto(json, *row);
    return row;
}

// Chests at 100, 300 and 500 points of the dice board (the last one closed), a smash tier of the mole
// game that is no chest, and a mole chest written in capitals.
RecordList<DBMiniEventReward> trackRows() {
    // For the dice board, id and index are the same number (1, 2, 3), so the chest numbers passed
    // in the tests fit either field. The mole chest differs, with id 5 and index 7.
    return {
        trackRow(R"({"id":1,"index":1,"mini_event_name_code":"mini_event_monopoly","category":"progress",)"
                 R"("show_reward_item":1,"goal":100,"rewards":[{"item_type":"ruby","amount":50}]})"),
        trackRow(R"({"id":2,"index":2,"mini_event_name_code":"mini_event_monopoly","category":"Progress",)"
                 R"("show_reward_item":1,"goal":300,"rewards":[{"item_type":"gold","amount":2000},)"
                 R"({"item_type":"ruby","amount":5}]})"),
        trackRow(R"({"id":3,"index":3,"mini_event_name_code":"mini_event_monopoly","category":"PROGRESS",)"
                 R"("show_reward_item":0,"goal":500,"rewards":[{"item_type":"gold","amount":5000},)"
                 R"({"item_type":"equipment","name_code":"sword",)"
                 R"("amount":1,"level":1,"rarity":2}]})"),
        trackRow(
            R"({"id":4,"index":1,"mini_event_name_code":"mini_event_whackamole",)"
            R"("category":"whackamolesmashpoint","goal":10,"rewards":[{"item_type":"gold","amount":9}]})"),
        trackRow(R"({"id":5,"index":7,"mini_event_name_code":"mini_event_whackamole","category":"PROGRESS",)"
                 R"("goal":40,"rewards":[{"item_type":"gold","amount":9}]})"),
    };
}

class MiniEventRewardTrackTest : public rulestest::RulesTest {
protected:
    // The screen size is static state that outlives the fixture, so the destructor has to put it
    // back for the tests that run afterwards.
    MiniEventRewardTrackTest() { engine::Screen::setSize(640, 1280); }
    ~MiniEventRewardTrackTest() override { engine::Screen::reset(); }

    // The base set-up runs first because the folder and the database used below come from it.
    // Templates, configs and unlocks follow, and a test adds its bars to the canvas made at the
    // end.
    void SetUp() override {
        RulesTest::SetUp();
        // Assets are read from the source tree, while data goes under the test's own folder.
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        // Both registrations must come before placeBar, which instantiates the bar by its template
        // path.
        GameUiTemplates::EnsureRegistered(engine.resources());
        MiniEventWidgets::RegisterTemplates(engine.resources());
        // The third chest grants a "sword" of rarity 2, so an equipment config with the same name
        // code and rarity is stored for it.
        auto gear = std::make_shared<DBEquipment>();
        gear->id = 1;
        gear->name_code = "sword";
        gear->type = "weapon";
        gear->rarity = 2;
        DBHelper::SaveConfigs(RecordList<DBEquipment>{gear});
        DBHelper::SaveConfigs(trackRows());
        for (const GameFeature feature :
             {GameFeature::SpecialEvent, GameFeature::Monopoly, GameFeature::WhackAMole})
            GameFeaturesUtils::SetUnlockFeature(feature);
        // Run before a test sets its points, because a day's reset brings them back to zero. When
        // these steps are done the dice board holds 2 tokens, the number the claim test finds in
        // roll_left.
        DBHelper::CheckNewDayAllMiniEvent();
        canvas = engine::ui::createCanvas("Canvas");
        engine.step(0.02);
    }

    // Changes the points in memory and nothing else: no save and no redraw. A bar that is already
    // placed shows them after UpdateUI or another setup.
    static void setPoints(int32_t points) {
        DBHelper::GetGameData()->data->mini_event_monopoly_data->total_dice_point = points;
    }
    // Builds a bar under the canvas as a screen would. The type is set before the setup, since the
    // chests made there carry the event in their names, as in "Monopoly_RewardChest_0".
    MiniEventRewardProgressBar* placeBar(MiniEventType type, const RecordList<DBMiniEventReward>& rows,
                                         engine::Vec2 at = {}) {
        engine::GameObject* made =
            engine.resources().instantiate(MiniEventRewardProgressBar::kTemplatePath, &canvas->transform());
        // An ASSERT can't be used in a function that returns a value, so the failure is recorded
        // here and the null goes back to the caller.
        EXPECT_NE(made, nullptr);
        if (made == nullptr) return nullptr;
        made->getComponent<engine::ui::RectTransform>()->setAnchoredPosition(at);
        auto* bar = made->getComponent<MiniEventRewardProgressBar>();
        bar->type = type;
        bar->SetupProgressBar(rows);
        return bar;
    }
    // Takes the position in the bar's list, counted from 0, while claims take the chest number:
    // position 2 is chest 3. A position past the end gives null instead of reading outside the
    // list.
    static MiniEventRewardChest* chestOf(MiniEventRewardProgressBar& bar, size_t i) {
        return i < bar._listRewardChest.size() ? bar._listRewardChest[i].get() : nullptr;
    }
    static float xOf(const MiniEventRewardChest& chest) {
        return chest.gameObject().getComponent<engine::ui::RectTransform>()->anchoredPosition().x;
    }
    // An empty or dead handle counts as hidden, so a part that a chest does not have reads the
    // same as one that is switched off.
    static bool shown(const engine::Handle<engine::GameObject>& part) { return part && part->activeSelf(); }
    // Searches by name through all levels below the chest, as the notice has no handle that the
    // test reads. No such object counts as no notice.
    static bool noticeShown(const MiniEventRewardChest& chest) {
        const engine::GameObject* notice = chest.gameObject().findDescendant("icon_notice");
        return notice != nullptr && notice->activeSelf();
    }
    // Asks the database service for the rows, so an item granted twice would show as a count of 2.
    static size_t equipmentRows() { return DBService::getInstance().GetList<DBPlayerEquipmentItem>().size(); }

    // Must stay the first of these members: input, ui and driver are built from it, and members
    // are destroyed in reverse order, so it also outlives them.
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    engine::ui::UiDriver driver{engine, input};
    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(MiniEventRewardTrackTest, ChestsSitAtTheirGoalsAndThePointsFillTheBar) {
    setPoints(250);
    MiniEventRewardProgressBar* bar =
        placeBar(MiniEventType::Monopoly, DBHelper::GetListMiniEventRewards("mini_event_monopoly"));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->_listRewardChest.size(), 3u) << "progress, Progress and PROGRESS all count";
    // The bar is 500 wide and the last goal is 500, so one point is one unit and each chest's x
    // equals its goal: 300 / 500 * 500 = 300.
    EXPECT_EQ(bar->fillerRecTransform->size().x, 500.0f);
    const float expected[] = {100.0f, 300.0f, 500.0f};
    for (size_t i = 0; i < 3; ++i) {
        MiniEventRewardChest* chest = chestOf(*bar, i);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(xOf(*chest), expected[i]);
        EXPECT_EQ(chest->gameObject().getComponent<engine::ui::RectTransform>()->anchoredPosition().y, 46.0f);
        EXPECT_EQ(chest->gameObject().name(), "Monopoly_RewardChest_" + std::to_string(i));
        EXPECT_EQ(shown(chest->splitBar), i < 2) << "no divider after the last chest";
    }
    // 250 points of a last goal of 500 fill half of the bar.
    EXPECT_FLOAT_EQ(bar->rewardProgressBar->fillAmount(), 0.5f);

    // Reached and unclaimed: glow and notice; below the goal: neither. The closed chest hides its item.
    EXPECT_TRUE(chestOf(*bar, 0)->isCompleted);
    EXPECT_TRUE(shown(chestOf(*bar, 0)->glowAnim));
    EXPECT_TRUE(noticeShown(*chestOf(*bar, 0)));
    EXPECT_FALSE(chestOf(*bar, 1)->isCompleted);
    EXPECT_FALSE(shown(chestOf(*bar, 1)->glowAnim));
    EXPECT_FALSE(noticeShown(*chestOf(*bar, 1)));
    // What decides is show_reward_item, not the number of rewards: the second row lists two
    // rewards with the flag at 1 and shows an item, the third has the flag at 0 and shows the
    // chest picture.
    EXPECT_TRUE(chestOf(*bar, 1)->itemReward->gameObject().activeSelf());
    EXPECT_FALSE(chestOf(*bar, 2)->itemReward->gameObject().activeSelf());
    EXPECT_TRUE(chestOf(*bar, 2)->imgChest->gameObject().activeSelf());
    // A tap on a locked closed chest lists all of its rewards.
    chestOf(*bar, 2)->OnClickClaim();
    const PopupTooltipItemReward* rewards = PopupTooltipItemReward::Instance();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->gameObject().activeSelf());
    // One that shows its item gives the item's own text.
    chestOf(*bar, 1)->OnClickClaim();
    const UI::Common::PopupTooltip* text = UI::Common::PopupTooltip::Instance();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->gameObject().activeSelf());

    // A second setup replaces the chests.
    bar->SetupProgressBar(DBHelper::GetListMiniEventRewards("mini_event_monopoly"));
    // A frame runs before the children are counted. If the chests of the first setup stayed in the
    // holder, the count would be 6.
    engine.step(0.02);
    EXPECT_EQ(bar->rewardHolder->gameObject().transform().children().size(), 3u);
}

TEST_F(MiniEventRewardTrackTest, OnlyProgressRowsOfTheEventAreChestsAndTheCheckSeesAGoalReachedExactly) {
    // This list is chosen by name code alone, so it holds the smash tier as well as the chest.
    // Leaving out rows of another category is up to the bar, which makes one chest of the two.
    EXPECT_EQ(DBHelper::GetListMiniEventRewards("mini_event_whackamole").size(), 2u);
    EXPECT_TRUE(DBHelper::GetListMiniEventRewards("Mini_Event_Monopoly").empty()) << "the name code is exact";
    EXPECT_TRUE(DBHelper::GetListWhackAMoleSmashRewards().empty()) << "whackamolesmashpoint is no smash tier";
    MiniEventRewardProgressBar* moles =
        placeBar(MiniEventType::WhackAMole, DBHelper::GetListMiniEventRewards("mini_event_whackamole"));
    ASSERT_EQ(moles->_listRewardChest.size(), 1u);
    // With 40 as its only goal, the chest sits at 40 / 40 * 500 = 500.
    EXPECT_EQ(xOf(*chestOf(*moles, 0)), 500.0f) << "the only chest ends the bar";

    // Tokens off, so only the chests decide the notice.
    DBHelper::DecreaseMiniEventToken(DBHelper::GetGameData(), MiniEventType::Monopoly, 2, "play");
    DBHelper::DecreaseMiniEventToken(DBHelper::GetGameData(), MiniEventType::WhackAMole, 2, "play");
    // One point short of the first goal, then exactly on it: 99 gives nothing to claim and 100
    // does, so the comparison includes the goal itself.
    setPoints(99);
    EXPECT_FALSE(MiniEventUtils::CanClainAnyRewardChest(MiniEventType::Monopoly));
    EXPECT_FALSE(SpecialEventUtils::ShouldShowNotiSpecialEvent());
    setPoints(100);
    EXPECT_TRUE(MiniEventUtils::CanClainAnyRewardChest(MiniEventType::Monopoly));
    EXPECT_TRUE(SpecialEventUtils::ShouldShowNotiSpecialEvent());
    // Sets the flag without granting anything. The points stay at 100 and the other goals are 300
    // and 500, so the flag alone turns the check below back to false.
    DBHelper::SetMiniEventRewardChestClaim(MiniEventType::Monopoly, 1, true);
    EXPECT_TRUE(DBHelper::IsMiniEventRewardChestClaim(MiniEventType::Monopoly, 1));
    // Refers to the live entry in the game data, not to a copy. Claims are kept there under a text
    // key that ends in the chest number.
    const MiniEventData& state = **DBHelper::GetGameData()->data->mini_event_data->get("mini_event_monopoly");
    EXPECT_NE(state.reward_progress_claim->get("RewardProgressChest-1"), nullptr);
    EXPECT_FALSE(MiniEventUtils::CanClainAnyRewardChest(MiniEventType::Monopoly));
    EXPECT_FALSE(MiniEventUtils::CanClainAnyRewardChest(MiniEventType::PunBall)) << "closed, no rows";
}

TEST_F(MiniEventRewardTrackTest, ALastGoalOfZeroPutsEveryChestAtTheStartAndShowsTheBarFull) {
    // Neither goal is positive, so they give no scale to place chests on. Plain division by the
    // last goal would send the second chest to the far end, as -5 / -5 * 500 = 500, where 0 is
    // expected. The rows go straight to the bar without being saved as configs.
    RecordList<DBMiniEventReward> rows{
        trackRow(R"({"id":8,"index":1,"mini_event_name_code":"mini_event_monopoly","category":"Progress",)"
                 R"("goal":0})"),
        trackRow(R"({"id":9,"index":2,"mini_event_name_code":"mini_event_monopoly","category":"Progress",)"
                 R"("goal":-5})")};
    MiniEventRewardProgressBar* bar = placeBar(MiniEventType::Monopoly, rows);
    ASSERT_EQ(bar->_listRewardChest.size(), 2u);
    EXPECT_EQ(xOf(*chestOf(*bar, 0)), 0.0f);
    EXPECT_EQ(xOf(*chestOf(*bar, 1)), 0.0f);
    EXPECT_EQ(bar->rewardProgressBar->fillAmount(), 1.0f);
    // An empty list is valid input and takes away the chests of the setup before it.
    bar->SetupProgressBar({});
    EXPECT_TRUE(bar->_listRewardChest.empty());
}

TEST_F(MiniEventRewardTrackTest, AClaimAtTheGoalIsStoredBeforeTheDisplayAndPaysOnce) {
    setPoints(500);
    MiniEventRewardProgressBar* bar =
        placeBar(MiniEventType::Monopoly, DBHelper::GetListMiniEventRewards("mini_event_monopoly"));
    ASSERT_NE(bar, nullptr);
    // Emptied just before the tap, so the events looked up below come from the claim and not from
    // the set-up.
    sentanalytics::Clear();
    int updates = 0;
    // Declared after the counter that its callback refers to, so the subscription is destroyed
    // before the counter is.
    const engine::Subscription updated = engine::notifications().AddObserver(
        "OnUpdateMiniEvent", [&updates](const engine::Notification&) { ++updates; });
    // Goes through the input system and finds the chest by its object name. The name counts from
    // 0, so this is chest number 3.
    ASSERT_TRUE(driver.click("Monopoly_RewardChest_2"));
    // The display has not run a frame yet: the claim is in the file already, with the flag in the
    // game-data row.
    EXPECT_TRUE(DBHelper::IsMiniEventRewardChestClaim(MiniEventType::Monopoly, 3));
    // Takes the row from the database service instead of the game data in memory, where the flag
    // could be set without having been saved.
    const auto rows = DBService::getInstance().GetList<DBGameData>();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0]->data && rows[0]->data->mini_event_data);
    const auto* storedState = rows[0]->data->mini_event_data->get("mini_event_monopoly");
    ASSERT_TRUE(storedState != nullptr && *storedState && (*storedState)->reward_progress_claim);
    const bool* storedFlag = (*storedState)->reward_progress_claim->get("RewardProgressChest-3");
    EXPECT_TRUE(storedFlag != nullptr && *storedFlag);
    EXPECT_EQ(updates, 1);
    // Of the chest's two rewards, the sword is the one that becomes a row of its own; the gold is
    // added to the game data.
    const auto stored = DBService::getInstance().GetList<DBPlayerEquipmentItem>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->e_name_code, "sword");
    const auto uploads =
        DBService::getInstance().GetPendingTaskByNameCode("task_add_player_equipment_item", "override", 0);
    ASSERT_EQ(uploads.size(), 1u);
    // The upload task carries the uid of the stored item, which ties the two together: a task for
    // some other item would fail here.
    EXPECT_EQ(uploads[0]->data, stored[0]->uid);
    EXPECT_GE(queuedGameDataUploads(), 1u);
    EXPECT_TRUE(chestOf(*bar, 2)->isClaimed);
    EXPECT_FALSE(noticeShown(*chestOf(*bar, 2)));

    // Returns the first event of that name. If there is none it records a failure and hands back
    // an empty event, so the remaining checks still run and report.
    const auto logged = [](const char* name) {
        for (const sentanalytics::Event& event : sentanalytics::Events())
            if (event.name == name) return event;
        ADD_FAILURE() << "no " << name;
        return sentanalytics::Event{};
    };
    const sentanalytics::Event chest = logged("mini_event_progress_claim_chest");
    EXPECT_EQ(sentanalytics::Param(chest, "event_code"), "mini_event_monopoly");
    EXPECT_EQ(sentanalytics::Param(chest, "chest_id"), "3");
    const sentanalytics::Event board = logged("monopoly_event");
    EXPECT_EQ(sentanalytics::Param(board, "action"), "claim");
    EXPECT_EQ(sentanalytics::Param(board, "score"), "-1");
    // Points and goal are both 500 in this test, so these two checks can't tell which of them
    // feeds which parameter.
    EXPECT_EQ(sentanalytics::Param(board, "reward"), "500");
    EXPECT_EQ(sentanalytics::Param(board, "cumulative_score"), "500");
    // Claiming a chest spends no token: both are still there.
    EXPECT_EQ(sentanalytics::Param(board, "roll_left"), "2");
    // A claim can report several changes, here gold and a sword, so one with the track's location
    // is enough.
    bool grantedFromTheTrack = false;
    for (const sentassets::Change& change : sentassets::Flush())
        grantedFromTheTrack = grantedFromTheTrack || change.location == "mini_event_Monopoly_reward";
    EXPECT_TRUE(grantedFromTheTrack) << "the grant's source";

    // A second tap (the reward display covers the bar, so through the chest's own action), and the claim
    // asked for directly: nothing more. The file read anew holds the claim.
    chestOf(*bar, 2)->OnClickClaim();
    bar->OnClickClaimChestReward(3);
    // The bar's rows count from 0, so row 2 is chest 3. Null is the answer of ClaimChest when it
    // grants nothing.
    EXPECT_EQ(MiniEventChestClaim::ClaimChest(MiniEventType::Monopoly, *bar->_dbMiniEventRewards[2]),
              nullptr);
    EXPECT_EQ(equipmentRows(), 1u);
    ASSERT_NE(storedGameData(), nullptr);
    EXPECT_TRUE(DBHelper::IsMiniEventRewardChestClaim(MiniEventType::Monopoly, 3));
    EXPECT_EQ(equipmentRows(), 1u);
}

TEST_F(MiniEventRewardTrackTest, TheDailyResetMakesAClaimedChestClaimableOnceThePointsReturn) {
    setPoints(100);
    MiniEventRewardProgressBar* bar =
        placeBar(MiniEventType::Monopoly, DBHelper::GetListMiniEventRewards("mini_event_monopoly"));
    // Later amounts are compared with this start value, so the test does not depend on how many
    // rubies a new player has.
    const double rubies = DBHelper::GetGameData()->ruby;
    bar->OnClickClaimChestReward(1);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubies + 50);
    bar->OnClickClaimChestReward(1);
    bar->OnClickClaimChestReward(2);
    bar->OnClickClaimChestReward(42);
    // Paying the second chest by mistake would show as well, because it holds 5 rubies besides its
    // gold.
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubies + 50) << "claimed, below its goal, no such chest";

    clock->advance(engine::TimeSpan(1, 0, 0, 0));
    // An ASSERT, because everything below needs the reset to have taken place. It clears the day's
    // points as well as the claim flags.
    ASSERT_TRUE(DBHelper::CheckNewDayMiniEvent(MiniEventType::Monopoly));
    // The bar is redrawn by hand, since the reset was made directly on the data.
    bar->UpdateUI();
    EXPECT_FALSE(chestOf(*bar, 0)->isCompleted);
    EXPECT_FALSE(chestOf(*bar, 0)->isClaimed);
    EXPECT_FLOAT_EQ(bar->rewardProgressBar->fillAmount(), 0.0f);
    // The flag is gone but the points are 0, below the goal of 100, so the claim must still pay
    // nothing.
    bar->OnClickClaimChestReward(1);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubies + 50);
    setPoints(120);
    bar->UpdateUI();
    EXPECT_TRUE(noticeShown(*chestOf(*bar, 0)));
    bar->OnClickClaimChestReward(1);
    // 50 rubies from each of the two days make 100.
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubies + 100);
}

TEST_F(MiniEventRewardTrackTest, AScreenshotShowsTheBarWithItsChestsInEachState) {
    // Claimed (grey), claimable (glow and notice) and locked on the dice board; the mole track empty.
    setPoints(320);
    // With 320 points the chests show three states: 1 is flagged as claimed, 2 is claimable as 320
    // is past 300, and 3 is locked below 500. Setting the flag directly keeps a reward display
    // from opening over the bar.
    DBHelper::SetMiniEventRewardChestClaim(MiniEventType::Monopoly, 1, true);
    ASSERT_NE(placeBar(MiniEventType::Monopoly, DBHelper::GetListMiniEventRewards("mini_event_monopoly"),
                       {0.0f, 200.0f}),
              nullptr);
    ASSERT_NE(placeBar(MiniEventType::WhackAMole, DBHelper::GetListMiniEventRewards("mini_event_whackamole"),
                       {0.0f, -100.0f}),
              nullptr);
    // Ten frames of 0.02 seconds give the glow and the layout 0.2 seconds to run before the
    // picture is taken.
    engine.runFrames(10, 0.02);
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "mini-event-reward-track.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    // Reads the picture back to prove that the file can be decoded and has the right width. How
    // the bars look is left to whoever opens the image.
    const std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 640);
}

// The claim without the screen: the reward display would open after it returns.
class MiniEventChestKillTest : public rulestest::RulesTest {};

TEST_F(MiniEventChestKillTest, AProcessKilledAfterTheClaimKeepsTheChestClaimedOnce) {
    // This fixture has no set-up of its own, so the configs, the unlocks and the day check are
    // repeated here without any engine or canvas.
    auto gear = std::make_shared<DBEquipment>();
    gear->id = 1;
    gear->name_code = "sword";
    gear->type = "weapon";
    gear->rarity = 2;
    DBHelper::SaveConfigs(RecordList<DBEquipment>{gear});
    DBHelper::SaveConfigs(trackRows());
    for (const GameFeature feature : {GameFeature::SpecialEvent, GameFeature::Monopoly})
        GameFeaturesUtils::SetUnlockFeature(feature);
    DBHelper::CheckNewDayMiniEvent(MiniEventType::Monopoly);
    gameData->data->mini_event_monopoly_data->total_dice_point = 500;
    const double gold = gameData->gold;
    // The child knows only what is in the file. Without this save it would not find the 500
    // points, and the claim would be refused.
    ASSERT_TRUE(DBHelper::PersitGameData());
    DBService::Shutdown();  // the child opens the file as a start would; the parent holds it closed

    struct Report {
        std::atomic<int32_t> state{0};  // 1: claimed, the display would be open now; 2: nothing claimed
    };
    // After a fork each process has its own copy of ordinary variables, so the child's answer must
    // go through memory that both share. The state is atomic because one process writes it while
    // the other polls it.
    killtest::SharedBlock<Report> report;
    const pid_t child = killtest::forkChild([&] {
        openDatabase();
        const RecordList<DBMiniEventReward> rows = DBHelper::GetListMiniEventRewards("mini_event_monopoly");
        // The state is written after ClaimChest has returned, so the parent can't kill the child
        // halfway through a claim that it then counts as done. Either value ends the parent's
        // wait.
        report->state =
            rows.size() == 3 && MiniEventChestClaim::ClaimChest(MiniEventType::Monopoly, *rows[2]) ? 1 : 2;
        // The child never leaves this loop, so no destructor or orderly shutdown gets to save
        // anything later. What the parent finds in the file was put there by the claim itself.
        for (;;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    ASSERT_GT(child, 0);
    // Limits the wait to 30 seconds. A child that hangs leaves the state at 0 and fails the check
    // below instead of blocking the test run.
    const double giveUp = killtest::steadySeconds() + 30;
    while (report->state == 0 && killtest::steadySeconds() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that the file is not opened again while the child
    // still has it open.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An end by any other signal, or a normal exit, would mean that the child had stopped by
    // itself before the kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ASSERT_EQ(report->state, 1) << "the child claimed";

    openDatabase();
    ASSERT_NE(DBHelper::GetGameData(), nullptr);
    EXPECT_TRUE(DBHelper::IsMiniEventRewardChestClaim(MiniEventType::Monopoly, 3));
    // Exactly one payment of the chest's 5000 gold, measured from the amount noted before the
    // fork.
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 5000);
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerEquipmentItem>().size(), 1u);
    const RecordList<DBMiniEventReward> rows = DBHelper::GetListMiniEventRewards("mini_event_monopoly");
    ASSERT_EQ(rows.size(), 3u);
    // The claim is tried again as it could be after a restart. The points still reach the goal, so
    // it is the stored flag that has to refuse it, and the gold must not move.
    EXPECT_EQ(MiniEventChestClaim::ClaimChest(MiniEventType::Monopoly, *rows[2]), nullptr);
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 5000);
}

}  // namespace
