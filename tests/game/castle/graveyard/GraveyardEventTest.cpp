// Covers the graveyard's tool-use event: claims that carry the points above the goal over and run the
// reward cycle, the refusals in their order (no rows, no row of the index, below the goal), a configured goal
// below 1, a claim in the file before the reward display, and the event bar (text, glow, next reward,
// the claim button, the Other kind) with its screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Folders.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/rules/RulesTestSupport.h"
#include "game/screens/castle/graveyard/GraveyardEvent.h"
#include "game/screens/castle/graveyard/GraveyardProgressBar.h"
#include "game/server/ErrorCode.h"
#include "game/server/ErrorMgr.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupMessage.h"
#include "support/TestFolders.h"

namespace {

// A row of the tool-use event granting `rubies`.
std::shared_ptr<DBGraveyardReward> toolRewardRow(int32_t id, int32_t index, int32_t rubies,
                                                 const char* category = "GraveyardEvent_UseTools") {
    // Each row grants its rubies plus one graveyard TNT, so a claim that stopped at the first
    // reward would show up in the TNT count.
    auto row = std::make_shared<DBGraveyardReward>();
    JsonForm::ReadTextInto(R"({"rewards":[{"item_type":"ruby","amount":)" + std::to_string(rubies) +
                               R"(},{"item_type":"graveyard_TNT","amount":1}]})",
                           *row);
    // The JSON text holds just the rewards. The id, index and category are set by hand afterwards,
    // and the event finds its row by category and index together.
    row->id = id;
    row->index = index;
    row->category = category;
    return row;
}

// Builds a headless engine with input and interface on top of the rules fixture, so the event
// object and its bar run against the same game data.
class GraveyardEventTest : public rulestest::RulesTest {
protected:
    // The size is fixed before a bar is laid out, so positions, clicks and the screenshot are the
    // same on each machine. The destructor undoes it, because the screen size is static and would
    // reach the next test.
    GraveyardEventTest() { engine::Screen::setSize(720, 1280); }
    ~GraveyardEventTest() override { engine::Screen::reset(); }

    void SetUp() override {
        RulesTest::SetUp();
        // Assets are read from the source tree, while data goes into this test's own folder.
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        GameUiTemplates::EnsureRegistered(engine.resources());
        // Indices 0, 1 and 2 form the cycle. The fourth row shares index 0 under another category
        // and grants 999 rubies, so a lookup that ignored the category would spoil the ruby
        // totals.
        DBHelper::SaveConfigs(RecordList<DBGraveyardReward>{
            toolRewardRow(1, 0, 10), toolRewardRow(2, 1, 20), toolRewardRow(3, 2, 30),
            toolRewardRow(4, 0, 999, "GraveyardEvent_Other")});
        // Rubies and TNT start at zero, so the tests can compare whole balances instead of
        // differences.
        gameData->ruby = 0;
        gameData->data->graveyard_TNT = 0;
    }

    // A reference into the live record. What a test writes here is what the event reads next, and
    // a claim's changes are seen through it at once.
    DBUserProperty& progress() { return *gameData->data; }

    // Builds the bar from its template under a fresh canvas and runs one frame before handing it
    // out. The bar shows no event yet, so the caller still has to call SetupGraveyardEvent.
    GraveyardProgressBar* placeBar() {
        canvas = engine::ui::createCanvas("Canvas");
        engine::GameObject* made = GraveyardProgressBar::BuildTemplate();
        made->transform().setParent(&canvas->gameObject().transform(), false);
        engine.step(0.02);
        return made->getComponent<GraveyardProgressBar>();
    }
    // A missing part counts as hidden, and so does an active part whose parent is inactive.
    static bool shown(const engine::Handle<engine::GameObject>& part) {
        return part && part->activeInHierarchy();
    }

    // The engine is declared first because the systems below take a reference to it. Members are
    // destroyed in reverse order, so it also outlives them.
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    engine::ui::UiDriver driver{engine, input};
    // Null until placeBar runs.
    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(GraveyardEventTest, ClaimsSpendTheGoalCarryTheRestAndRunTheCycle) {
    EXPECT_EQ(CastleGraveyardUtils::GetGraveyardEventName(GraveyardEventType::UseTools),
              "GraveyardEvent_UseTools");
    EXPECT_EQ(CastleGraveyardUtils::GetGraveyardEventName(GraveyardEventType::Other), "GraveyardEvent_Other");
    // Created after SetUp stored the rows, since the event counts its rows when it is made.
    GraveyardEventUseTools event;
    EXPECT_EQ(event.eventName, "GraveyardEvent_UseTools");
    // No goal is configured in this test, so this is the default.
    EXPECT_EQ(event.goal, 60);
    EXPECT_EQ(event.totalRewardCount, 3) << "the other event's row is not counted";
    EXPECT_EQ(event.PointsOf(CastleGraveyardItemType::Shovel), 1);
    EXPECT_EQ(event.PointsOf(CastleGraveyardItemType::Sword), 1);
    EXPECT_EQ(event.PointsOf(CastleGraveyardItemType::TNT), 3);
    // The gate is not a tool, so it earns no points.
    EXPECT_EQ(event.PointsOf(CastleGraveyardItemType::Gate), 0);

    // 130 points pay for two claims of 60: 130 goes to 70, then to 10, and the third would be
    // refused.
    progress().graveyard_total_tools_point = 130;
    auto reply = event.GetReward();
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(reply->error_code, 0);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(progress().graveyard_total_tools_point, 70);
    EXPECT_TRUE(event.CanClaim());
    reply = event.GetReward();
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(progress().graveyard_total_tools_point, 10);
    EXPECT_FALSE(event.CanClaim());
    // Index 0 gave 10 rubies and index 1 gave 20. The 999 of the other event's row must not appear
    // here.
    EXPECT_EQ(gameData->ruby, 30) << "rows 0 and 1";
    EXPECT_EQ(progress().graveyard_TNT, 2) << "every reward of a row is granted";

    // Rows 2, then 0 again.
    const double expected[] = {60, 70};
    // Index 2 adds 30 to the 30 already held, which makes 60. The index then wraps from 2 to 0,
    // and that row adds 10 for 70.
    for (double ruby : expected) {
        progress().graveyard_total_tools_point = 60;
        ASSERT_EQ(event.GetReward()->success, 1);
        EXPECT_EQ(gameData->ruby, ruby);
        EXPECT_EQ(progress().graveyard_total_tools_point, 0) << "exactly the goal claims";
    }
    // Four claims moved the index 0, 1, 2, 0, 1, which is 4 modulo the 3 rows.
    EXPECT_EQ(progress().graveyard_event_usetools_reward_index, 1);
}

TEST_F(GraveyardEventTest, RefusalsComeInOrderAndChangeNothing) {
    // Each case but the second and the last breaks two conditions at once, so the expected code
    // tells which check comes first. In the first case 10 points are below the goal too, yet the
    // missing rows are reported.
    struct Case {
        const char* name;
        RecordList<DBGraveyardReward> rows;
        int32_t points;
        int32_t error;
    } cases[] = {
        {"no rows, and below the goal", {}, 10, ErrorCode::GRAVEYARD_PROGRESS_REWARD_EMPTY},
        {"only another event's rows",
         {toolRewardRow(9, 0, 5, "GraveyardEvent_Other")},
         100,
         ErrorCode::GRAVEYARD_PROGRESS_REWARD_EMPTY},
        {"rows numbered from 1, and below the goal",
         {toolRewardRow(1, 1, 10), toolRewardRow(2, 2, 20), toolRewardRow(3, 3, 30)},
         10,
         ErrorCode::GRAVEYARD_PROGRESS_REWARD_NOT_FOUND},
        {"below the goal", {toolRewardRow(1, 0, 10)}, 59, ErrorCode::GRAVEYARD_PROGRESS_REWARD_NOT_CLAIMABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reward table is emptied first, so rows of the case before do not take part in this
        // one.
        DBHelper::SaveConfigs(RecordList<DBGraveyardReward>{});
        DBHelper::SaveConfigs(c.rows);
        progress().graveyard_total_tools_point = c.points;
        progress().graveyard_event_usetools_reward_index = 0;
        // Made inside the loop, after the rows are stored, because an older object would keep the
        // row count of an earlier case.
        GraveyardEventUseTools event;
        const auto reply = event.GetReward();
        EXPECT_EQ(reply->success, 0);
        EXPECT_EQ(reply->error_code, c.error);
        // A refusal must leave points, index and rubies as they were; otherwise a player could
        // lose progress without a reward.
        EXPECT_EQ(progress().graveyard_total_tools_point, c.points);
        EXPECT_EQ(progress().graveyard_event_usetools_reward_index, 0);
        EXPECT_EQ(gameData->ruby, 0);
    }
    // The cycle is the row count at creation: a row added later is reached by the next event object.
    DBHelper::SaveConfigs(RecordList<DBGraveyardReward>{toolRewardRow(1, 0, 10)});
    // This object sees one row and keeps a cycle of 1, although a second row is stored on the next
    // line.
    GraveyardEventUseTools single;
    DBHelper::SaveConfigs(RecordList<DBGraveyardReward>{toolRewardRow(1, 0, 10), toolRewardRow(2, 1, 20)});
    // Enough for exactly two claims of 60, one through each event object.
    progress().graveyard_total_tools_point = 120;
    ASSERT_EQ(single.GetReward()->success, 1);
    // With a cycle of 1 the index goes from 0 to 1 and wraps straight back to 0.
    EXPECT_EQ(progress().graveyard_event_usetools_reward_index, 0);
    GraveyardEventUseTools both;
    ASSERT_EQ(both.GetReward()->success, 1);
    // The newer object counted two rows, so the same step from 0 now stays at 1.
    EXPECT_EQ(progress().graveyard_event_usetools_reward_index, 1);
}

TEST_F(GraveyardEventTest, AGoalBelowOneIsTheDefault) {
    struct Case {
        const char* configured;
        int32_t goal;
    } cases[] = {{"0", 60}, {"-5", 60}, {"ten", 60}, {"1", 1}, {"30", 30}};
    // Zero, a negative number and a text that is no number fall back to 60, while 1 is the lowest
    // goal that is taken as configured.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configured);
        setConfig({{GraveyardEventUseTools::kGoalKey, c.configured}});
        GraveyardEventUseTools event;
        EXPECT_EQ(event.goal, c.goal);
        progress().graveyard_total_tools_point = 0;
        // This is why a goal below 1 is not accepted: with a goal of 0, a player holding 0 points
        // would already have reached it and could claim without end.
        EXPECT_FALSE(event.CanClaim()) << "no claim without points";
        EXPECT_EQ(event.GetReward()->error_code, ErrorCode::GRAVEYARD_PROGRESS_REWARD_NOT_CLAIMABLE);
    }
}

TEST_F(GraveyardEventTest, AClaimIsInTheFileBeforeTheRewardShows) {
    // One claim leaves 75 - 60 = 15, which is too little for the second tap further down.
    progress().graveyard_total_tools_point = 75;
    GraveyardProgressBar* bar = placeBar();
    bar->SetupGraveyardEvent(GraveyardEventType::UseTools);
    bar->OnClickClaim();
    // No frame has run: the stored row holds the claim already, and its upload is queued.
    const auto rows = DBService::getInstance().GetList<DBGameData>();
    // These rows come from the database service and not from the live record, so they prove that
    // the claim was stored.
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0]->data);
    EXPECT_EQ(rows[0]->data->graveyard_total_tools_point, 15);
    // The advanced index has to be stored together with the spent points and the rubies; a restart
    // would otherwise offer the same row again.
    EXPECT_EQ(rows[0]->data->graveyard_event_usetools_reward_index, 1);
    EXPECT_EQ(rows[0]->ruby, 10);
    EXPECT_GE(queuedGameDataUploads(), 1u);
    // A successful claim raises no message, so the one counted after the second tap comes from the
    // refusal.
    EXPECT_TRUE(PopupMessage::Pending().empty());

    // A second tap below the goal shows the refusal's message and changes nothing.
    bar->OnClickClaim();
    EXPECT_EQ(progress().graveyard_total_tools_point, 15);
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending().front().msg,
              ErrorMgr::getErrorCodeString(ErrorCode::GRAVEYARD_PROGRESS_REWARD_NOT_CLAIMABLE));
}

TEST_F(GraveyardEventTest, TheBarShowsPointsToolAndNextRewardAndLooksRight) {
    // 45 of 60 points fill the bar to 0.75 and stay below the goal, so the glow is off.
    progress().graveyard_total_tools_point = 45;
    GraveyardProgressBar* bar = placeBar();
    // The active tool is set before the setup call because the text includes the points this tool
    // would add, 3 for TNT.
    bar->currentActiveItem = CastleGraveyardItemType::TNT;
    bar->SetupGraveyardEvent(GraveyardEventType::UseTools);
    ASSERT_TRUE(bar->offlineLogic);
    ASSERT_TRUE(bar->progressbarUpdater);
    EXPECT_EQ(bar->txtProgress->text(), "45 <color=#FFCE1F>(+3)</color> / 60");
    EXPECT_FLOAT_EQ(bar->filler->fillAmount(), 0.75f);
    EXPECT_FALSE(shown(bar->glow));
    EXPECT_EQ(bar->itemRewardLeft->data.type, RewardType::graveyard_TNT);
    EXPECT_EQ(bar->itemRewardLeft->data.count, 1);
    EXPECT_EQ(bar->itemRewardRight->data.type, RewardType::ruby) << "the row's first reward";
    EXPECT_EQ(bar->itemRewardRight->data.count, 10);
    // The badge is looked up once and checked again after UpdateUI, so the update has to switch
    // this same object on and not build a new one.
    const engine::GameObject* badge = bar->itemRewardRight->gameObject().findDescendant("icon_notice");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->activeSelf());

    // The tool and the points change behind the bar's back. UpdateUI is what brings the text,
    // glow, badge and left icon in line with them.
    bar->currentActiveItem = CastleGraveyardItemType::Sword;
    progress().graveyard_total_tools_point = 61;
    bar->UpdateUI();
    EXPECT_EQ(bar->txtProgress->text(), "61 <color=#FFCE1F>(+1)</color> / 60");
    EXPECT_TRUE(shown(bar->glow));
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(bar->itemRewardLeft->data.type, RewardType::graveyard_sword);
    // A few frames let the layout and the redrawn parts settle before the picture is taken.
    engine.runFrames(10, 0.02);
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "graveyard-event-bar.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 720, 1280, error)) << error;
    // Reading the file back shows that it holds a decodable picture, not just that something was
    // written.
    ASSERT_TRUE(engine::readImage(path, error)) << error;

    // The claim button is the next reward; the bar then shows row 1.
    ASSERT_TRUE(driver.click("ItemRewardRight"));
    // 61 - 60 leaves 1 point, so the glow goes out and the next reward becomes the 20 rubies of
    // index 1.
    EXPECT_EQ(progress().graveyard_total_tools_point, 1);
    EXPECT_FALSE(shown(bar->glow));
    EXPECT_EQ(bar->itemRewardRight->data.count, 20);
    EXPECT_EQ(bar->txtProgress->text(), "1 <color=#FFCE1F>(+1)</color> / 60");

    // An index without a row hides the bar.
    progress().graveyard_event_usetools_reward_index = 7;
    // The rows have indices 0 to 2, so index 7 finds none and there is no next reward to draw.
    bar->UpdateUI();
    EXPECT_FALSE(shown(bar->progressCommon));
}

TEST_F(GraveyardEventTest, TheOtherKindShowsNothingAndCannotClaim) {
    // Far above the goal, so it is the kind of event and not a lack of points that stops the
    // claim.
    progress().graveyard_total_tools_point = 500;
    GraveyardProgressBar* bar = placeBar();
    bar->SetupGraveyardEvent(GraveyardEventType::Other);
    EXPECT_EQ(bar->eventType, GraveyardEventType::Other);
    // This kind gets neither a logic object nor an updater, so OnClickClaim has to cope with both
    // being empty.
    EXPECT_FALSE(bar->offlineLogic);
    EXPECT_FALSE(bar->progressbarUpdater);
    EXPECT_EQ(bar->txtProgress->text(), "");
    bar->OnClickClaim();
    EXPECT_EQ(progress().graveyard_total_tools_point, 500);
    // The tap is dropped silently, unlike a tap below the goal in the tool-use event, which shows
    // a message.
    EXPECT_TRUE(PopupMessage::Pending().empty());
}

}  // namespace
