// Covers the dice board's rules over a real save file: the die table (default weights, a single face, one
// weight, unreadable weights), the landing (wrapping past 19, a special step back from 0, the jackpot rate at
// 0 and 1, boards of jackpots and specials that must still end), the token roll with its refill start,
// reminder and analytics, the ad roll (the last one of the day, a failed ad, a press while the ad is
// pending), the grant stored with the roll and a grant that cannot be stored undoing the roll, a reward slot
// without a displayable item, and the board that
// hides itself with fewer than 20 rows.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/ads/AdStandIn.h"
#include "game/core/EconomyRandom.h"
#include "game/core/GameFeature.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/HomeSceneFixture.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventManager.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/rules/CommitFaults.h"
#include "game/screens/modes/monopoly/MonopolySlot.h"
#include "game/screens/modes/monopoly/MonopolySpinPanel.h"
#include "game/screens/modes/monopoly/MonopolyUtils.h"
#include "game/screens/modes/monopoly/PopupMonopoly.h"
#include "game/services/SentAnalytics.h"
#include "game/services/SentAssetChanges.h"
#include "game/ui/Toast.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

using Direction = MonopolySpinPanel::SpinMoveDirection;

// A row of the given kind; reward, lucky and jackpot slots pay `gold` gold.
std::shared_ptr<DBMiniEventMonopolySpin> monopolyRollRow(int32_t id, const std::string& kind,
                                                         int32_t gold = 100) {
    // Filled through the JSON reader rather than field by field, so the slot type and rewards pass
    // through the same text form that a row is read from. Ids start at 1 and slot numbers at 0: id
    // 4 is slot 3.
    auto row = std::make_shared<DBMiniEventMonopolySpin>();
    // Exact names: a kind such as "reward" or "Special" gets an empty reward list.
    const bool pays = kind == "Reward" || kind == "Lucky" || kind == "Jackpot";
    const std::string rewards =
        pays ? R"([{"item_type":"gold","amount":)" + std::to_string(gold) + "}]" : std::string("[]");
    JsonForm::ReadTextInto(R"({"id":)" + std::to_string(id) + R"(,"slot_number":)" + std::to_string(id - 1) +
                               R"(,"slot_type":")" + kind + R"(","rewards":)" + rewards + "}",
                           *row);
    return row;
}

// The position in the list is the slot: kinds[0] becomes id 1 on slot 0. The rows are saved as
// configuration, so a popup has to be opened afterwards to show them.
void saveMonopolyRollBoard(const std::vector<std::string>& kinds) {
    RecordList<DBMiniEventMonopolySpin> rows;
    for (size_t i = 0; i < kinds.size(); ++i)
        rows.push_back(monopolyRollRow(static_cast<int32_t>(i) + 1, kinds[i]));
    DBHelper::SaveConfigs(rows);
}

// Twenty plain slots with these kinds placed.
std::vector<std::string> monopolyRollKinds(const std::vector<std::pair<int32_t, std::string>>& placed) {
    // Twenty is the smallest number of rows with which the board shows itself. The slot numbers
    // given must lie in 0 to 19, as they index the list unchecked.
    std::vector<std::string> kinds(20, "None");
    for (const auto& [slot, kind] : placed)
        kinds[static_cast<size_t>(slot)] = kind;
    return kinds;
}

// Fixture for rolls on a real popup over saved configuration. A test writes a board with
// openBoard, fixes the die through the configured weights, rolls, and compares the cached data,
// the stored row and what was logged.
class MonopolyRollTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        adtest::startAds();
        for (const GameFeature feature : {GameFeature::SpecialEvent, GameFeature::Monopoly})
            GameFeaturesUtils::SetUnlockFeature(feature);
        // The event has just been unlocked and has no active day, so this check counts as a new
        // day. It fills the tokens to the cap of 2 and stamps the refill time, giving the tests
        // their common starting point.
        DBHelper::CheckNewDayMiniEvent(MiniEventType::Monopoly);
        // Emptied last, so that nothing logged by the set-up is mistaken for part of a roll;
        // logged() returns the first match.
        sentanalytics::Clear();
        sentassets::Discard();
    }
    // The popup goes before the scene is torn down, and a running movement is finished before the
    // popup goes. Tests that never open a popup find none here and skip both steps.
    void TearDown() override {
        if (PopupMonopoly* popup = PopupMonopoly::Instance()) {
            if (MonopolySpinPanel* board = popup->monopolySpinPanel.get()) board->SkipMovement();
            popup->RemovePopup();
        }
        HomeSceneFixture::TearDown();
    }

    // The popup shown over a board of these kinds; its board, built.
    MonopolySpinPanel* openBoard(const std::vector<std::string>& kinds) {
        // The rows must be saved before the popup is shown, since the slots take their kinds and
        // rewards from them. The short run gives the board its frames to build.
        saveMonopolyRollBoard(kinds);
        PopupMonopoly* popup = PopupMonopoly::getInstance();
        if (popup == nullptr) return nullptr;
        popup->Show();
        run(0.1);
        return popup->monopolySpinPanel.get();
    }
    // Reaches through the cached game data at each call instead of keeping a reference, so a test
    // still sees the current record if a roll or its undoing replaces it.
    static MonopolyData& board() { return *DBHelper::GetGameData()->data->mini_event_monopoly_data; }
    // Needs the event entry to exist, which the daily check in SetUp sees to.
    static MiniEventData& tokens() {
        return **DBHelper::GetGameData()->data->mini_event_data->get("mini_event_monopoly");
    }
    static std::string toastText() {
        Toast* toast = Toast::getInstance();
        if (toast == nullptr || !toast->IsShowing() || !toast->txt) return "";
        return toast->txt->text();
    }
    // Reads the row through the database service, not the cache, so it shows what was really
    // written. Anything but exactly one row with data gives a text that no real record equals.
    static std::string storedJson() {
        const auto rows = DBService::getInstance().GetList<DBGameData>();
        return rows.size() == 1 && rows[0]->data ? JsonForm::ToText(*rows[0]->data) : "<none>";
    }
    static sentanalytics::Event logged(const char* name) {
        for (const sentanalytics::Event& event : sentanalytics::Events())
            if (event.name == name) return event;
        // Fails without stopping and returns an empty event, so the checks on its parameters still
        // run and report.
        ADD_FAILURE() << "no " << name;
        return {};
    }
};

TEST(MonopolyDiceTest, TheWeightsCoverTheDrawsFaceByFace) {
    struct Case {
        const char* weights;
        int32_t firstFaceOf[7];  // index: face; the first draw giving it, 0: none
        int32_t lastFaceOf[7];
    };
    // Weights are shares of 100 draws, laid out face after face. The default row gives face 1 the
    // draws 1 to 40, face 2 the draws 41 to 70, and so on to face 6 with 99 and 100. In the last
    // row face 1 has 1 to 10 and then 21 to 100, so its first and last draw enclose those of face
    // 2.
    const Case cases[] = {
        {MonopolyUtils::dice_number_rate_default, {0, 1, 41, 71, 91, 96, 99}, {0, 40, 70, 90, 95, 98, 100}},
        {"0|0|0|0|0|1", {0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 100}},
        {"1", {0, 1, 0, 0, 0, 0, 0}, {0, 100, 0, 0, 0, 0, 0}},
        // Weights summing below 1 leave the last draws to face 1.
        {"0.1|0.1", {0, 1, 11, 0, 0, 0, 0}, {0, 100, 20, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weights);
        int32_t first[7] = {};
        int32_t last[7] = {};
        // Every possible draw is tried, so the table is checked exactly and no random numbers are
        // involved.
        for (int32_t draw = 1; draw <= 100; ++draw) {
            const int32_t face = MonopolyUtils::DiceNumberForRoll(c.weights, draw);
            // Asserted before the face is used, as it indexes arrays of seven.
            ASSERT_GE(face, 1);
            ASSERT_LE(face, 6);
            // Draws start at 1, so 0 can stand for a face not seen yet.
            if (first[face] == 0) first[face] = draw;
            last[face] = draw;
        }
        for (int32_t face = 1; face <= 6; ++face) {
            EXPECT_EQ(first[face], c.firstFaceOf[face]) << "face " << face;
            EXPECT_EQ(last[face], c.lastFaceOf[face]) << "face " << face;
        }
    }
}

TEST(MonopolyDiceTest, UnreadableWeightsGiveFaceOneWithAnErrorLine) {
    // One bad part spoils the whole text: "0|x|1" would give 3 for draw 60 if the x were just
    // skipped. "0|0" can be read but covers no draw at all, and is reported in the same way.
    for (const char* weights : {"a|b", "", "0|x|1", "0|0"}) {
        SCOPED_TRACE(weights);
        // A new capture for each text, so an error line from one cannot satisfy the check for the
        // next.
        engine::log::Capture capture;
        EXPECT_EQ(MonopolyUtils::DiceNumberForRoll(weights, 60), 1);
        bool error = false;
        for (const std::string& line : capture.lines())
            error = error || line.find("die weight") != std::string::npos;
        EXPECT_TRUE(error);
    }
}

TEST_F(MonopolyRollTest, TheConfiguredWeightsDecideTheDieOfARoll) {
    // Only face 6 has a weight, so the result is certain although the draws are random. The other
    // tests fix their die in the same way.
    setConfig({{"mini_game_monopoly_dice_rate", "0|0|0|0|0|1"}});
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(MonopolyUtils::GetRandomDiceNumber(), 6);
    setConfig({{"mini_game_monopoly_dice_rate", "a|b"}});
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(MonopolyUtils::GetRandomDiceNumber(), 1);
    // Without a row the default weights hold: every face comes up, face 1 most often.
    setConfig({});
    // With the default shares of 40, 30 and 20 percent, 2000 rolls give about 800, 600 and 400.
    // These gaps are far wider than chance, while faces 4 to 6 have small shares whose counts may
    // come close, so they are only required to appear.
    int32_t counts[7] = {};
    for (int i = 0; i < 2000; ++i)
        ++counts[MonopolyUtils::GetRandomDiceNumber()];
    for (int32_t face = 1; face <= 6; ++face)
        EXPECT_GT(counts[face], 0) << face;
    EXPECT_GT(counts[1], counts[2]);
    EXPECT_GT(counts[2], counts[3]);
}

TEST_F(MonopolyRollTest, ARollPastTheLastSlotWrapsAndAStepBackFromZeroLandsOnNineteen) {
    // The die is always 4, and the first special rate of 0 sends a special slot's step backwards.
    setConfig({{"mini_game_monopoly_dice_rate", "0|0|0|1"}, {"monopoly_special_rate", "0|0"}});
    MonopolySpinPanel* panel = openBoard(monopolyRollKinds({}));
    ASSERT_NE(panel, nullptr);
    // 18 + 4 = 22, which wraps to slot 2. The points grow by the die's 4, not by the new position.
    board().current_slot = 18;
    panel->DoRollDice();
    EXPECT_EQ(board().current_slot, 2);
    EXPECT_EQ(board().total_dice_point, 4);
    EXPECT_EQ(tokens().mini_event_token, 1);
    // Finishes the movement, so the next board does not start while the steps of this roll are
    // still queued.
    panel->SkipMovement();

    // A special slot at 0 that steps back (a first rate of 0 never steps forward).
    setConfig({{"mini_game_monopoly_dice_rate", "0|1"}, {"monopoly_special_rate", "0|0"}});
    saveMonopolyRollBoard(monopolyRollKinds({{0, "Special"}}));
    // The open popup was built from the old rows. Removing it makes openBoard build a new one with
    // the special slot in place.
    PopupMonopoly::Instance()->RemovePopup();
    panel = openBoard(monopolyRollKinds({{0, "Special"}}));
    ASSERT_NE(panel, nullptr);
    // The die is now always 2: 18 + 2 = 20 wraps to slot 0, and the special slot there steps back
    // to 19 rather than to -1. The points go from 4 to 6, the die's 2 alone.
    board().current_slot = 18;
    panel->DoRollDice();
    EXPECT_EQ(board().current_slot, 19);
    EXPECT_EQ(board().total_dice_point, 6) << "a step adds no points";
    // The landing's two steps on top of the step back's two.
    EXPECT_EQ(panel->actionStack.size(), 4u) << "the steps wait for the die";
}

TEST_F(MonopolyRollTest, TheJackpotRateDecidesWhetherARollMayEndOnAJackpot) {
    // Five jackpots spread out so that from every slot some face still avoids them. From slot 1,
    // for example, faces 1 and 4 end on jackpots while 2, 3, 5 and 6 do not.
    MonopolySpinPanel* panel = openBoard(monopolyRollKinds(
        {{2, "Jackpot"}, {5, "Jackpot"}, {9, "Jackpot"}, {13, "Jackpot"}, {17, "Jackpot"}}));
    ASSERT_NE(panel, nullptr);
    const std::set<int32_t> jackpots{2, 5, 9, 13, 17};
    setConfig({{"monopoly_jackpot_rate", "0"}});
    for (int i = 0; i < 1000; ++i) {
        // Takes the starting slot as an argument, so the board's own position plays no part. The
        // 1000 rolls start 50 times from each of the 20 slots.
        const auto [dice, target] = panel->ChooseLanding(i % 20);
        ASSERT_EQ(target, (i % 20 + dice) % 20);
        ASSERT_EQ(jackpots.count(target), 0u) << "roll " << i << " from " << i % 20;
    }
    // Rate 1: the first roll always stands, so the die follows the draws one for one.
    setConfig({{"monopoly_jackpot_rate", "1"}});
    engine::random().reseed(7);
    std::vector<int32_t> firstRolls;
    for (int i = 0; i < 1000; ++i) {
        // Stands in for the draw that ChooseLanding spends on the jackpot rate before its die. The
        // two loops match only while each roll takes exactly this draw and then one die; an extra
        // or missing draw would shift every later roll.
        EconomyRandom::Stream().Range(1, 101);
        firstRolls.push_back(MonopolyUtils::GetRandomDiceNumber());
    }
    // The same seed again, so that ChooseLanding sees the sequence just recorded.
    engine::random().reseed(7);
    int32_t onJackpot = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto [dice, target] = panel->ChooseLanding(i % 20);
        ASSERT_EQ(dice, firstRolls[static_cast<size_t>(i)]) << "roll " << i;
        onJackpot += static_cast<int32_t>(jackpots.count(target));
    }
    // Without at least one landing on a jackpot, the loop above would not show that such a roll is
    // allowed to stand.
    EXPECT_GT(onJackpot, 0);
}

TEST_F(MonopolyRollTest, BoardsThatCannotAvoidJackpotsOrSpecialsStillEndEveryRoll) {
    // 19 jackpots and one special: the re-rolls give up and the last roll stands.
    std::vector<std::string> kinds(20, "Jackpot");
    // The special slot pays nothing itself, but both of its neighbours are jackpots, so a roll
    // that lands there is paid after one step.
    kinds[7] = "Special";
    MonopolySpinPanel* panel = openBoard(kinds);
    ASSERT_NE(panel, nullptr);
    setConfig({{"monopoly_jackpot_rate", "0"}});
    for (int i = 0; i < 30; ++i) {
        // Given back before each roll, so all 30 are token rolls and none fails for want of a
        // token.
        tokens().mini_event_token = 1;
        const double gold = DBHelper::GetGameData()->gold;
        panel->DoRollDice();
        EXPECT_GT(DBHelper::GetGameData()->gold, gold) << "every slot reached pays";
        // Two queued steps for the landing, and two more if it was the special slot.
        EXPECT_LE(panel->actionStack.size(), 4u);
        panel->SkipMovement();
    }
    // Twenty specials: the chain of steps stops after 20.
    PopupMonopoly::Instance()->RemovePopup();
    panel = openBoard(std::vector<std::string>(20, "Special"));
    ASSERT_NE(panel, nullptr);
    tokens().mini_event_token = 1;
    // No slot here can end the chain, so the step limit must. The landing and 20 steps queue two
    // actions each: 2 x 21 = 42.
    panel->DoRollDice();
    EXPECT_EQ(panel->actionStack.size(), 2u * 21u) << "the landing and 20 steps";
    // After up to 20 steps in either direction the position must still have been wrapped into the
    // board.
    EXPECT_GE(board().current_slot, 0);
    EXPECT_LT(board().current_slot, 20);
}

TEST_F(MonopolyRollTest, ATokenRollStoresTheRollStartsTheRefillOnceAndLeavesTheReminder) {
    setConfig({{"mini_game_monopoly_dice_rate", "0|0|1"}});
    MonopolySpinPanel* panel = openBoard(monopolyRollKinds({{3, "Reward"}}));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(tokens().mini_event_token, 2);
    // The event is at its cap, so no loop runs yet; it is the spend that must start it.
    ASSERT_FALSE(MiniEventManager::getInstance()->IsReloadingMiniEventToken[MiniEventType::Monopoly]);
    const double gold = DBHelper::GetGameData()->gold;
    // Moves the clock away from the refill time stamped in SetUp. The two moments could not be
    // told apart below otherwise.
    clock->advanceSeconds(100);
    const engine::DateTime firstRoll = engine::Clock::Now();
    panel->OnClickRollDice();
    // Stored in the file before any animation: the grant's commit wrote the row.
    const auto rows = DBService::getInstance().GetList<DBGameData>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->gold, gold + 100);
    ASSERT_TRUE(rows[0]->data && rows[0]->data->mini_event_monopoly_data);
    EXPECT_EQ(rows[0]->data->mini_event_monopoly_data->current_slot, 3);
    EXPECT_EQ(rows[0]->data->mini_event_monopoly_data->total_dice_point, 3);
    EXPECT_EQ(tokens().mini_event_token, 1);
    EXPECT_TRUE(panel->isPlayingAnimation);
    EXPECT_EQ(panel->_listSlotRewardData.size(), 1u);
    // The spend from a full 2 moves the refill time to the roll. If it stayed, the 100 s spent at
    // the cap would count towards the next token.
    EXPECT_EQ(MiniEventUtils::GetLastMiniEventReloadTokenTime(MiniEventType::Monopoly), firstRoll);
    EXPECT_TRUE(MiniEventManager::getInstance()->IsReloadingMiniEventToken[MiniEventType::Monopoly]);
    const auto reminder = platform::localNotificationsStandIn().pendingOf(1032);
    ASSERT_TRUE(reminder);
    // Half an hour ahead, as long as the default refill interval of 1800 s. The tolerance of 0.01
    // minutes is 0.6 s.
    EXPECT_NEAR((reminder->notification.fireTime - engine::Clock::Now()).TotalMinutes(), 30.0, 0.01);

    // The analytics of the roll and the token spend.
    const sentanalytics::Event play = logged("mini_event_monopoly_play");
    // The slots and tokens are given from before and after the roll, so the event must carry
    // values taken before the data changed: slot 0 to 3 and tokens 2 to 1.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"dice_number", "3"},     {"before_roll_slot", "0"},  {"after_roll_slot", "3"},
        {"slot_type", "Reward"},  {"before_roll_token", "2"}, {"after_roll_token", "1"},
        {"total_dice_point", "3"}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(sentanalytics::Param(play, name), value) << name;
    const sentanalytics::Event roll = logged("monopoly_event");
    EXPECT_EQ(sentanalytics::Param(roll, "action"), "roll");
    EXPECT_EQ(sentanalytics::Param(roll, "score"), "3");
    EXPECT_EQ(sentanalytics::Param(roll, "reward"), "Reward");
    EXPECT_EQ(sentanalytics::Param(roll, "cumulative_score"), "3");
    EXPECT_EQ(sentanalytics::Param(roll, "roll_left"), "1");
    const sentanalytics::Event spent = logged("asset_change");
    const std::vector<std::pair<std::string, std::string>> spend{{"asset_type", "mini_event_monopoly_token"},
                                                                 {"location", "mini_event_monopoly"},
                                                                 {"change_type", "spent"},
                                                                 {"change_value", "1"},
                                                                 {"change_before", "2"},
                                                                 {"change_after", "1"}};
    for (const auto& [name, value] : spend)
        EXPECT_EQ(sentanalytics::Param(spent, name), value) << name;
    // The gold is reported through the asset changes with a location of its own, separate from the
    // token's spend event above. The list may hold other changes, so it is searched.
    bool granted = false;
    for (const sentassets::Change& change : sentassets::Flush())
        granted = granted || (change.currency_type == "gold" && change.location == "monopoly_slot_reward");
    EXPECT_TRUE(granted);

    // The button skips while the roll plays; the next press is the second roll, which does not move the
    // refill time but schedules the reminder again.
    panel->OnClickRollDice();
    EXPECT_FALSE(panel->isPlayingAnimation);
    EXPECT_EQ(tokens().mini_event_token, 1);
    clock->advanceSeconds(50);
    panel->OnClickRollDice();
    EXPECT_EQ(tokens().mini_event_token, 0);
    EXPECT_EQ(board().current_slot, 6);
    // The token count was already below the cap, so the interval under way goes on. A move here
    // would cost the player the 50 s already waited.
    EXPECT_EQ(MiniEventUtils::GetLastMiniEventReloadTokenTime(MiniEventType::Monopoly), firstRoll);
    const auto again = platform::localNotificationsStandIn().pendingOf(1032);
    ASSERT_TRUE(again);
    // The 50 s since the first roll are over 0.8 minutes, far outside the tolerance, so a reminder
    // left from that roll would fail this check.
    EXPECT_NEAR((again->notification.fireTime - engine::Clock::Now()).TotalMinutes(), 30.0, 0.01);
}

TEST_F(MonopolyRollTest, TheLastAdRollOfTheDayIsAnAdRollAndThePressAfterItOnlyToasts) {
    MonopolySpinPanel* panel = openBoard(monopolyRollKinds({}));
    ASSERT_NE(panel, nullptr);
    tokens().mini_event_token = 0;
    // One ad roll is left of the day's five. With no tokens either, the next press has to take the
    // ad path.
    tokens().mini_event_ad_play = 4;
    EXPECT_TRUE(MonopolySpinPanel::IsNextRollByAd());
    adtest::queueRewarded({true});
    panel->OnClickRollDice();
    EXPECT_TRUE(panel->IsAdPending());
    // The roll waits for the ad to close with its reward, so the frames must run past that moment;
    // the extra 0.2 s is margin.
    run(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              std::vector<std::string>{"monopoly_roll_ad"});
    EXPECT_EQ(tokens().mini_event_ad_play, 5);
    EXPECT_EQ(tokens().mini_event_token, 0) << "no token spent";
    EXPECT_GT(board().total_dice_point, 0);
    // The die uses the default weights and is unknown here. Starting from slot 0 on a board of
    // plain slots, the position must equal the points wrapped at 20, whatever the face.
    EXPECT_EQ(board().current_slot, board().total_dice_point % 20);
    const sentanalytics::Event play = logged("mini_event_monopoly_play");
    // An ad roll logs the play event with the same token count before and after, but not the
    // second event, the refill reminder or a spend.
    EXPECT_EQ(sentanalytics::Param(play, "before_roll_token"), "0");
    EXPECT_EQ(sentanalytics::Param(play, "after_roll_token"), "0");
    EXPECT_FALSE(sentanalytics::Logged("monopoly_event"));
    EXPECT_FALSE(platform::localNotificationsStandIn().pendingOf(1032)) << "no reminder after an ad roll";

    panel->SkipMovement();
    const int32_t points = board().total_dice_point;
    panel->OnClickRollDice();
    EXPECT_EQ(toastText(), "No more tokens left!");
    EXPECT_EQ(board().total_dice_point, points);
    EXPECT_FALSE(panel->IsAdPending());
    // Waits as long as an ad would take, so one that started late would be counted in the next
    // line.
    run(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 1u);
}

TEST_F(MonopolyRollTest, AFailedAdOrAPressWhileTheAdIsPendingChangesNothing) {
    // Slots 1 to 3 pay, so a roll that slipped through would probably change the gold as well as
    // the position.
    MonopolySpinPanel* panel = openBoard(monopolyRollKinds({{1, "Reward"}, {2, "Reward"}, {3, "Reward"}}));
    ASSERT_NE(panel, nullptr);
    tokens().mini_event_token = 0;
    // Written out first, so the stored text already matches the cache and a later difference can
    // come only from the failed ad.
    ASSERT_TRUE(DBHelper::PersitGameData());
    const std::string before = storedJson();
    const std::string cachedBefore = JsonForm::ToText(*DBHelper::GetGameData()->data);

    adtest::queueRewarded({false});
    panel->OnClickRollDice();
    run(adtest::kRewardedCloseSeconds + 0.2);
    // Changes to the game data are also saved after a delay. Waiting past it makes sure that no
    // late write changes the row after the ad has failed.
    run(DBHelper::GetGameDataWriteDelay() + 0.5);
    EXPECT_EQ(storedJson(), before);
    EXPECT_EQ(JsonForm::ToText(*DBHelper::GetGameData()->data), cachedBefore);
    EXPECT_FALSE(panel->IsAdPending());

    // Two presses while one ad shows: one ad, one roll.
    adtest::queueRewarded({true});
    panel->OnClickRollDice();
    panel->OnClickRollDice();
    // Calls the ad roll directly, past the button, so the pending state has to be checked in there
    // too.
    panel->DoRollDiceByAd();
    run(adtest::kRewardedCloseSeconds + 0.2);
    // The failed ad counts as shown, so the total of 2 means one ad for the three calls above.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 2u);
    EXPECT_EQ(tokens().mini_event_ad_play, 1);
}

TEST_F(MonopolyRollTest, AGrantThatCannotBeStoredUndoesTheWholeRoll) {
    setConfig({{"mini_game_monopoly_dice_rate", "0|0|1"}});
    MonopolySpinPanel* panel = openBoard(monopolyRollKinds({{3, "Reward"}}));
    ASSERT_NE(panel, nullptr);
    // Gives the row a known content to compare with, since the failed commit must leave the file
    // exactly as it was.
    ASSERT_TRUE(DBHelper::PersitGameData());
    const std::string before = storedJson();
    const double gold = DBHelper::GetGameData()->gold;
    {
        // The game-data row cannot be written: the grant's commit fails as a whole.
        rulestest::FailingInserts<DBGameData> fault;
        panel->OnClickRollDice();
    }
    // The token is back, although a roll spends it and moves the piece before the grant is stored.
    // Cached data, queued steps, rewards and the log must all look as if no press had happened.
    EXPECT_EQ(tokens().mini_event_token, 2);
    EXPECT_EQ(board().current_slot, 0);
    EXPECT_EQ(board().total_dice_point, 0);
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold);
    EXPECT_FALSE(panel->isPlayingAnimation);
    EXPECT_TRUE(panel->actionStack.empty());
    EXPECT_TRUE(panel->_listSlotRewardData.empty());
    EXPECT_FALSE(sentanalytics::Logged("mini_event_monopoly_play"));
    // Past the delayed save: had the cache kept a part of the roll, this write would have carried
    // it into the file.
    run(DBHelper::GetGameDataWriteDelay() + 0.5);
    EXPECT_EQ(storedJson(), before);

    // Once the file takes the row again the same press rolls.
    panel->OnClickRollDice();
    // The failure must not leave the panel blocked, for example as still playing; the die of 3 now
    // moves the piece from 0 to 3 and pays its 100.
    EXPECT_EQ(board().current_slot, 3);
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 100);
}

TEST_F(MonopolyRollTest, ARewardSlotWithoutADisplayableItemGrantsNothing) {
    // The die is always 1, so the roll from slot 0 ends on the slot under test.
    setConfig({{"mini_game_monopoly_dice_rate", "1"}});
    // Written by hand because monopolyRollRow gives every Reward row some gold.
    auto empty = std::make_shared<DBMiniEventMonopolySpin>();
    JsonForm::ReadTextInto(R"({"id":2,"slot_number":1,"slot_type":"Reward","rewards":[]})", *empty);
    std::vector<std::string> kinds = monopolyRollKinds({});
    saveMonopolyRollBoard(kinds);
    RecordList<DBMiniEventMonopolySpin> rows = DBHelper::GetListMonopolySpins();
    ASSERT_EQ(rows.size(), 20u);
    // Index 1 holds id 2, slot 1. The size is asserted first so that a short list cannot be
    // indexed past its end.
    rows[1] = empty;
    DBHelper::SaveConfigs(rows);
    // Opened by hand: openBoard would save a plain board over the edited row.
    PopupMonopoly* popup = PopupMonopoly::getInstance();
    popup->Show();
    run(0.1);
    MonopolySpinPanel* panel = popup->monopolySpinPanel.get();
    // The slot keeps its kind without any reward, so the roll does reach the paying path and has
    // to cope with an empty offer there.
    ASSERT_EQ(panel->monopolySlots[1]->slotType, MonopolySlotType::Reward);
    const double gold = DBHelper::GetGameData()->gold;
    panel->DoRollDice();
    EXPECT_EQ(board().current_slot, 1);
    EXPECT_TRUE(panel->_listSlotRewardData.empty());
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold);
    // The same case asked directly: an offer without items gives null rather than an empty reward,
    // so callers have to test for it.
    EXPECT_EQ(panel->GetRewards(OfferData{}, MonopolySlotType::Reward, 1), nullptr);
}

TEST_F(MonopolyRollTest, ABoardOfFewerThanTwentyRowsHidesItselfAndTheSlotsReadTheirRows) {
    // All 19 rows are valid reward rows, so the count alone makes the board hide.
    saveMonopolyRollBoard(std::vector<std::string>(19, "Reward"));
    PopupMonopoly* popup = PopupMonopoly::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.1);
    MonopolySpinPanel* panel = popup->monopolySpinPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "the popup stays open for closing";
    popup->Hide();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // Hiding leaves the popup in existence. It must be removed for the next getInstance to build
    // one from the new rows.
    popup->RemovePopup();

    // Kinds by exact name, anything else None; a lucky slot keeps one of its rewards.
    std::vector<std::string> kinds =
        monopolyRollKinds({{1, "Start"}, {2, "reward"}, {3, "Lucky"}, {4, "Jackpot"}});
    // Slot 2 carries "reward" in lower case, which matches no kind and must end up as None.
    saveMonopolyRollBoard(kinds);
    RecordList<DBMiniEventMonopolySpin> rows = DBHelper::GetListMonopolySpins();
    // Read over the lucky row to give it three rewards in place of one; a single reward would not
    // show that a choice is made.
    JsonForm::ReadTextInto(
        R"({"id":4,"slot_number":3,"slot_type":"Lucky","rewards":[{"item_type":"gold","amount":7},)"
        R"({"item_type":"ruby","amount":8},{"item_type":"gold","amount":9}]})",
        *rows[3]);
    DBHelper::SaveConfigs(rows);
    popup = PopupMonopoly::getInstance();
    popup->Show();
    run(0.1);
    panel = popup->monopolySpinPanel.get();
    ASSERT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(panel->monopolySlots[1]->slotType, MonopolySlotType::Start);
    EXPECT_EQ(panel->monopolySlots[1]->txtSlotName->text(), "Start");
    EXPECT_EQ(panel->monopolySlots[2]->slotType, MonopolySlotType::None);
    EXPECT_EQ(panel->monopolySlots[2]->txtSlotName->text(), "");
    EXPECT_EQ(panel->monopolySlots[3]->txtSlotName->text(), "Lucky");
    // One of three rewards is kept. Which one is left open, so the test holds for every outcome of
    // the draw.
    EXPECT_EQ(panel->monopolySlots[3]->monopolySlotOfferData->CountItems(), 1);
    EXPECT_EQ(panel->monopolySlots[4]->txtSlotName->text(), "Jackpot");
}

}  // namespace
