// Covers the graveyard board's rules on fixture floors over a real database file: the tap dispatch with its
// flashes and toasts, the busy flag, the shovel (a double grave's two hits), the sword, TNT (its square at a
// corner, an edge and the middle, monsters in it, its payment before the follow-up), the gate, a missing
// tool, the event points per use, the main-quest count and the shovel-full notice.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/models/CastleRecords.h"
#include "game/database/records/DBUserProperty.h"
#include "game/rules/GraveyardBoard.h"
#include "game/rules/RulesTestSupport.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/Toast.h"
#include "platform/notifications/LocalNotifications.h"
#include "support/TestFolders.h"

namespace {

using Cell = CastleGraveyardItemType;

// What the rules asked of the screen, in order.
class RecordingBoardView : public GraveyardBoardView {
public:
    Cell tool = Cell::Shovel;
    bool autoMining = false;
    // Every drawing request leaves one line of text here, such as "flash 7 green". Tests compare
    // the whole vector when order and completeness matter, and clear it before a step so that
    // earlier calls don't count.
    std::vector<std::string> calls;

    // The two queries answer from the fields above and leave no trace in calls, so an exact
    // comparison of calls lists only what the board asked to show.
    Cell CurrentTool() const override { return tool; }
    bool IsAutoMining() const override { return autoMining; }
    void OpenPopupNotEnoughResource(Cell item) override { calls.push_back("offer " + EnumToString(item)); }
    void UpdateUI() override { calls.push_back("ui"); }
    void UpdateBoard() override { calls.push_back("board"); }
    void UpdateEventBar() override { calls.push_back("bar"); }
    void FlashCell(int32_t index, bool accepted) override {
        calls.push_back(fmt::format("flash {} {}", index, accepted ? "green" : "red"));
    }
    void PlayToolEffect(Cell item, int32_t index) override {
        calls.push_back(fmt::format("effect {} {}", EnumToString(item), index));
    }
    void RedrawCell(int32_t index) override { calls.push_back(fmt::format("redraw {}", index)); }
    void PlayUncoverEffect(int32_t index) override { calls.push_back(fmt::format("uncover {}", index)); }
    void PlayFlyingCount(int32_t index) override { calls.push_back(fmt::format("count {}", index)); }

    // Order and repeats are ignored: this proves only that the call came at least once since calls
    // was last cleared.
    bool saw(const std::string& call) const {
        for (const std::string& c : calls)
            if (c == call) return true;
        return false;
    }
};

// Filled by position, so the field order matters: {Cell::Enemy} is a covered monster,
// {Cell::Enemy, true} an uncovered one, and {Cell::Soul2, false, true} a covered double grave.
struct Placed {
    Cell type;
    bool dug = false;
    bool doubleGrave = false;
};

class GraveyardBoardTest : public rulestest::RulesTest {
protected:
    GraveyardBoardTest() { engine::Screen::setSize(720, 1280); }
    // The screen size outlives the fixture, so it is put back here to keep it from reaching tests
    // that run later in the same process.
    ~GraveyardBoardTest() override { engine::Screen::reset(); }

    void SetUp() override {
        RulesTest::SetUp();
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        GameUiTemplates::EnsureRegistered(engine.resources());
        // A fixed seed gives the same piles for killed monsters on each run, so checks on random
        // results don't pass one time and fail the next.
        engine::random().reseed(42);
        // Known stocks let the tests expect plain numbers: one shovel use from here leaves 9.
        // placeFloor does not restore them, so a test that places several floors sets again what
        // it measures.
        progress().graveyard_shovel = 10;
        progress().graveyard_sword = 3;
        progress().graveyard_TNT = 3;
        progress().research_material = 0;
        gameData->ruby = 0;
    }

    DBUserProperty& progress() { return *gameData->data; }

    // A 6 x 6 floor of covered plain graves with these cells placed.
    void placeFloor(const std::map<int32_t, Placed>& cells, int32_t level = 2) {
        auto floor = std::make_shared<CastleGraveyardData>();
        floor->level = level;
        // Cells are stored row by row, index = row * 6 + column, so 14 is row 2, column 2. An
        // index absent from the map becomes a covered plain grave.
        for (int32_t i = 0; i < 36; ++i) {
            const auto found = cells.find(i);
            const Placed placed = found != cells.end() ? found->second : Placed{Cell::Grave};
            floor->board_data->push_back(
                std::make_shared<CastleGraveyardItemData>(placed.type, placed.dug, placed.doubleGrave));
        }
        // The level is held both in the floor and in the progress record. Both get the same value,
        // because the gate test expects each of them to rise by one.
        progress().graveyard_data = floor;
        progress().graveyard_current_level = level;
        DBHelper::SaveGameData(gameData, false);
    }
    // Looks the cell up afresh on each call. Tests swap in whole floors and single cell objects,
    // so a reference kept across such a swap would no longer be the board's cell.
    CastleGraveyardItemData& cell(int32_t index) { return *(*progress().graveyard_data->board_data)[index]; }
    int dugCount() {
        int dug = 0;
        for (const auto& c : *progress().graveyard_data->board_data)
            dug += c->is_dig ? 1 : 0;
        return dug;
    }
    // The text of the toast on screen; empty without one. The toast is cleared for the next case.
    static std::string takeToast() {
        Toast* toast = Toast::getInstance();
        if (toast == nullptr || !toast->IsShowing() || !toast->txt) return "";
        // The text is copied before the toast is hidden, and hiding it means a second call returns
        // an empty string unless a new toast has come up.
        std::string text = toast->txt->text();
        toast->forceHideToast();
        return text;
    }
    // Real seconds of frames at 50 a second.
    void run(double seconds) { engine.runFrames(static_cast<int64_t>(seconds * 50.0 + 0.5), 0.02); }

    // Declaration order matters: input is built on engine, and ui on both. Members are destroyed
    // in reverse, so neither outlives what it refers to.
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    RecordingBoardView view;
};

// Traces one double grave through two taps: shovels go 10, 9, 8, and the 100 for Soul2 arrives
// only with the second.
TEST_F(GraveyardBoardTest, ADoubleGraveTakesTwoShovelsAndPaysOnTheSecond) {
    placeFloor({{7, {Cell::Soul2, false, true}}});
    GraveyardBoard board(view);
    board.OnClickItem(7);
    EXPECT_FALSE(cell(7).is_dig);
    // The first hit takes one point of durability and leaves the cell covered; the next hit finds
    // 1 and opens it.
    EXPECT_EQ(cell(7).durable, 1);
    EXPECT_EQ(progress().graveyard_shovel, 9);
    // This total counts shovel hits, not opened graves: it rises while the grave is still covered
    // and reaches 2 for this single grave.
    EXPECT_EQ(progress().graveyard_total_mined, 1);
    EXPECT_EQ(progress().graveyard_total_tools_point, 1);
    EXPECT_EQ(progress().research_material, 0) << "nothing granted on the first hit";
    EXPECT_TRUE(view.saw("flash 7 green"));
    EXPECT_TRUE(view.saw("effect Shovel 7"));
    // The tap raises the flag and the follow-up lowers it, so it stays up for as long as no frames
    // are run.
    EXPECT_TRUE(board.IS_ACTIVE_ITEM);

    // Busy until the follow-up 0.5 s later: a tap is refused with its warning.
    view.calls.clear();
    board.OnClickItem(7);
    EXPECT_EQ(takeToast(), "Processing...");
    // The exact match shows that a refused tap asks for the red flash and nothing else: no effect,
    // no redraw.
    EXPECT_EQ(view.calls, std::vector<std::string>{"flash 7 red"});
    EXPECT_EQ(progress().graveyard_shovel, 9);
    // 0.6 s is 30 frames of 0.02 s, safely past the follow-up, which is due after 25.
    run(0.6);
    EXPECT_FALSE(board.IS_ACTIVE_ITEM);
    EXPECT_TRUE(view.saw("redraw 7")) << "the cracked grave";

    view.calls.clear();
    board.OnClickItem(7);
    EXPECT_TRUE(cell(7).is_dig);
    EXPECT_EQ(progress().graveyard_shovel, 8);
    EXPECT_EQ(progress().graveyard_total_mined, 2);
    EXPECT_EQ(progress().graveyard_total_tools_point, 2);
    // No frame has run since the tap, so the reward is paid in the tap itself and not in the
    // follow-up.
    EXPECT_EQ(progress().research_material, 100);
    run(0.6);
    EXPECT_TRUE(view.saw("uncover 7"));
    EXPECT_TRUE(view.saw("ui"));

    // An uncovered cell: the shovel is refused with its toast, and quick mining's direct call does nothing.
    view.calls.clear();
    board.OnClickItem(7);
    EXPECT_EQ(takeToast(), "This grave is already dug!");
    EXPECT_EQ(view.calls, std::vector<std::string>{"flash 7 red"});
    // The direct call goes round the checks and toasts of OnClickItem, so UseShovel itself must
    // leave an open cell and the shovel count alone.
    board.UseShovel(7);
    EXPECT_EQ(progress().graveyard_shovel, 8);
}

// The blast covers the tapped cell and its neighbours, cut at the board's edges. Index 0 keeps 2
// rows x 2 columns = 4, index 3 (row 0) 2 x 3 = 6, index 17 (column 5) 3 x 2 = 6, and index 14 all
// 9.
TEST_F(GraveyardBoardTest, TntOpensItsClippedSquareAndDealsWithMonsters) {
    struct Case {
        const char* name;
        int32_t index;
        int opened;
    } cases[] = {
        {"corner", 0, 4}, {"far corner", 35, 4}, {"edge", 3, 6}, {"side edge", 17, 6}, {"middle", 14, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new floor each round starts dugCount at 0, and the double grave sits on the tapped
        // cell to show that a blast needs no second hit.
        placeFloor({{c.index, {Cell::Grave, false, true}}});
        progress().graveyard_TNT = 1;
        progress().graveyard_total_mined = 0;
        view.tool = Cell::TNT;
        GraveyardBoard board(view);
        board.OnClickItem(c.index);
        EXPECT_EQ(dugCount(), c.opened);
        EXPECT_TRUE(cell(c.index).is_dig) << "a double grave opens in one blast";
        EXPECT_EQ(progress().graveyard_total_mined, c.opened);
        EXPECT_EQ(progress().graveyard_TNT, 0);
        // Lets the follow-up finish while this round's board still exists; the next round builds
        // its own.
        run(0.6);
    }

    // Middle cell 14 (column 2, row 2): an uncovered monster at 8 is killed and paid; a covered one at 20
    // is only uncovered, and the tapped cell's neighbours in other columns stay apart.
    placeFloor(
        {{8, {Cell::Enemy, true}}, {20, {Cell::Enemy}}, {13, {Cell::Ruby1}}, {15, {Cell::Soul1, true}}});
    progress().graveyard_TNT = 1;
    progress().graveyard_total_mined = 0;
    GraveyardBoard board(view);
    view.calls.clear();
    board.UseTNT(14);
    // A killed monster turns into a random pile, so the test can only say that the cell is no
    // longer an Enemy and is still open.
    EXPECT_NE(cell(8).type(), Cell::Enemy);
    EXPECT_TRUE(cell(8).is_dig);
    EXPECT_EQ(cell(20).type(), Cell::Enemy);
    EXPECT_TRUE(cell(20).is_dig);
    // Of the nine cells, 8 and 15 were open before the blast, which leaves seven newly opened.
    // Killing the monster at 8 adds nothing to this total.
    EXPECT_EQ(progress().graveyard_total_mined, 7) << "eight cells in the square, one was open already";
    // The pile's type is random, so its count is sorted by enum order: up to Soul3 it went to
    // research_material, from Ruby1 on to ruby. One of the two values is therefore 0.
    const int64_t pile = cell(8).type() <= Cell::Soul3 ? cell(8).reward_count : 0;
    const double pileRubies = cell(8).type() >= Cell::Ruby1 ? cell(8).reward_count : 0;
    EXPECT_EQ(progress().research_material, pile) << "the open soul pile at 15 is not paid again";
    // The 50 comes from the Ruby1 placed at 13; anything above it is the pile of the monster at 8.
    EXPECT_EQ(gameData->ruby, 50 + pileRubies);
    run(0.6);
    for (int32_t i : {7, 8, 9, 13, 14, 19, 20, 21})
        EXPECT_TRUE(view.saw(fmt::format("redraw {}", i))) << i;
    EXPECT_FALSE(view.saw("redraw 15"));

    // A square with nothing left still spends the TNT and earns its points.
    const int32_t points = progress().graveyard_total_tools_point;
    progress().graveyard_TNT = 1;
    board.UseTNT(14);
    EXPECT_EQ(progress().graveyard_TNT, 0);
    // Without a config override one TNT is worth 3 points, whatever it opens. The mined total
    // stays at 7 because every cell in the square is already dug.
    EXPECT_EQ(progress().graveyard_total_tools_point, points + 3);
    EXPECT_EQ(progress().graveyard_total_mined, 7);
}

TEST_F(GraveyardBoardTest, TntPaysBeforeItsFollowUpRuns) {
    // These four cells are exactly the clipped square of index 0. Soul1 and Soul3 together pay
    // 330, and the Shovel cell takes the stock from 10 to 11.
    placeFloor({{0, {Cell::Soul1}}, {1, {Cell::Soul3}}, {6, {Cell::Shovel}}, {7, {Cell::HeroMaterial}}});
    const int32_t heroMaterial = progress().hero_material;
    view.tool = Cell::TNT;
    GraveyardBoard board(view);
    board.OnClickItem(0);
    // The app goes now: the forced save is what the next start reads.
    DBHelper::ForceSaveGameData();
    // Opening the database again makes the next read come from what was saved. No frame has run
    // yet, so the follow-up cannot have contributed.
    openDatabase();
    const auto stored = DBHelper::GetGameData();
    ASSERT_TRUE(stored && stored->data && stored->data->graveyard_data);
    EXPECT_EQ(stored->data->research_material, 330);
    EXPECT_EQ(stored->data->graveyard_shovel, 11);
    EXPECT_EQ(stored->data->hero_material, heroMaterial + 1);
    EXPECT_EQ(stored->data->graveyard_TNT, 2);
    for (int32_t i : {0, 1, 6, 7})
        EXPECT_TRUE((*stored->data->graveyard_data->board_data)[i]->is_dig) << i;
    // The follow-up plays the effects and pays nothing more.
    run(0.6);
    EXPECT_EQ(DBHelper::GetGameData()->data->research_material, 330);
    EXPECT_TRUE(view.saw("count 1"));
}

TEST_F(GraveyardBoardTest, TheSwordKillsOnlyAnUncoveredMonster) {
    placeFloor({{4, {Cell::Enemy}}, {5, {Cell::Enemy, true}}});
    view.tool = Cell::Sword;
    GraveyardBoard board(view);
    board.OnClickItem(4);
    EXPECT_EQ(takeToast(), "Sword is only used to kill monsters!");
    EXPECT_EQ(view.calls, std::vector<std::string>{"flash 4 red"});
    EXPECT_EQ(progress().graveyard_sword, 3);
    EXPECT_FALSE(cell(4).is_dig);

    view.calls.clear();
    board.OnClickItem(5);
    EXPECT_EQ(progress().graveyard_sword, 2);
    EXPECT_EQ(progress().graveyard_total_tools_point, 1);
    const Cell pile = cell(5).type();
    EXPECT_TRUE(pile >= Cell::Soul1 && pile <= Cell::Ruby2) << EnumToString(pile);
    EXPECT_TRUE(cell(5).is_dig);
    EXPECT_FALSE(cell(5).is_double_grave);
    // The kill pays either souls or rubies. Both started at 0, so their sum equals the pile's
    // count whichever came up.
    EXPECT_EQ(progress().research_material + static_cast<int64_t>(gameData->ruby), cell(5).reward_count);
    EXPECT_TRUE(view.saw("effect Sword 5"));
    run(0.6);
    EXPECT_TRUE(view.saw("count 5"));

    // Every pile comes up over many kills.
    std::map<Cell, int> seen;
    // Each round puts a fresh uncovered monster in the cell and one sword in stock. UseSword is
    // called directly with no frames between kills, since a tap would be refused while the board
    // is busy.
    for (int kill = 0; kill < 100; ++kill) {
        (*progress().graveyard_data->board_data)[5] =
            std::make_shared<CastleGraveyardItemData>(Cell::Enemy, true, false);
        progress().graveyard_sword = 1;
        board.UseSword(5);
        ++seen[cell(5).type()];
    }
    // The five kinds are Soul1 to Soul3, Ruby1 and Ruby2.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(GraveyardBoardTest, AShovelOrTntThatUncoversAMonsterAsksForTheSword) {
    placeFloor({{4, {Cell::Enemy}}, {30, {Cell::Enemy}}});
    GraveyardBoard board(view);
    board.OnClickItem(4);
    EXPECT_TRUE(cell(4).is_dig);
    // The red flash has to come last: the dig itself is accepted, and the warning follows once the
    // monster is uncovered.
    EXPECT_EQ(view.calls.back(), "flash 4 red");
    EXPECT_EQ(takeToast(), "Use sword to kill monster!");
    // Without these frames the next tap would meet the busy flag and show "Processing..." instead
    // of the sword advice.
    run(0.6);
    // Tapping it again with the shovel only repeats the advice.
    view.calls.clear();
    board.OnClickItem(4);
    EXPECT_EQ(view.calls, std::vector<std::string>{"flash 4 red"});
    EXPECT_EQ(takeToast(), "Use sword to kill monster!");
    // Still 9 after two taps: the advice costs no shovel. It doesn't make the board busy either,
    // so the TNT tap below needs no wait.
    EXPECT_EQ(progress().graveyard_shovel, 9);

    view.tool = Cell::TNT;
    board.OnClickItem(30);
    EXPECT_TRUE(cell(30).is_dig);
    EXPECT_EQ(cell(30).type(), Cell::Enemy) << "a covered monster is only uncovered";
    EXPECT_EQ(takeToast(), "Use sword to kill monster!");
}

TEST_F(GraveyardBoardTest, AnUncoveredGateWithAnyToolGivesTheNextFloor) {
    for (Cell tool : {Cell::Shovel, Cell::Sword, Cell::TNT}) {
        SCOPED_TRACE(EnumToString(tool));
        for (int32_t level : {1, 2}) {
            placeFloor({{9, {Cell::Gate, true}}}, level);
            gameData->ruby = 0;
            // Read just before the tap, because the stocks are not reset between rounds.
            const int32_t tools[] = {progress().graveyard_shovel, progress().graveyard_sword,
                                     progress().graveyard_TNT};
            view.tool = tool;
            view.calls.clear();
            GraveyardBoard board(view);
            board.OnClickItem(9);
            EXPECT_EQ(progress().graveyard_current_level, level + 1);
            ASSERT_TRUE(progress().graveyard_data);
            EXPECT_EQ(progress().graveyard_data->level, level + 1);
            EXPECT_EQ(progress().graveyard_data->board_data->size(), 36u);
            // The ruby reward grows with the floor being left: 50 from level 1, 75 from level 2.
            EXPECT_EQ(gameData->ruby, 25 * level + 25);
            EXPECT_EQ(progress().graveyard_shovel, tools[0]) << "no tool is used";
            EXPECT_EQ(progress().graveyard_sword, tools[1]);
            EXPECT_EQ(progress().graveyard_TNT, tools[2]);
            EXPECT_TRUE(view.saw("board"));
            // No frames have run, so the gate leaves no follow-up to wait for, unlike a tool use.
            EXPECT_FALSE(board.IS_ACTIVE_ITEM);
        }
    }
    // A covered gate is dug like any cell.
    placeFloor({{9, {Cell::Gate}}});
    view.tool = Cell::Shovel;
    GraveyardBoard board(view);
    board.OnClickItem(9);
    EXPECT_TRUE(cell(9).is_dig);
    EXPECT_EQ(progress().graveyard_current_level, 2);
}

TEST_F(GraveyardBoardTest, AMissingToolOffersTheSelectedOneAndChangesNothing) {
    placeFloor({{3, {Cell::Enemy, true}}});
    progress().graveyard_shovel = 0;
    progress().graveyard_sword = 0;
    progress().graveyard_TNT = 0;
    // Comparing the whole floor as text catches a change in any cell, not just the tapped ones.
    const std::string before = JsonForm::ToJson(*progress().graveyard_data).dump();
    GraveyardBoard board(view);
    struct Case {
        Cell tool;
        int32_t index;
    } cases[] = {{Cell::Shovel, 10}, {Cell::Sword, 3}, {Cell::TNT, 10}};
    // The sword is tried on the uncovered monster at 3, the kind of cell it works on, so an empty
    // stock is the only thing in its way.
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.tool));
        view.tool = c.tool;
        view.calls.clear();
        board.OnClickItem(c.index);
        EXPECT_TRUE(view.saw("offer " + EnumToString(c.tool)));
        EXPECT_FALSE(board.IS_ACTIVE_ITEM);
    }
    EXPECT_EQ(JsonForm::ToJson(*progress().graveyard_data).dump(), before);
    EXPECT_EQ(progress().graveyard_total_tools_point, 0);
    EXPECT_EQ(progress().graveyard_total_mined, 0);

    // Quick mining makes every tap a red flash.
    progress().graveyard_shovel = 5;
    view.autoMining = true;
    view.tool = Cell::Shovel;
    view.calls.clear();
    board.OnClickItem(10);
    EXPECT_EQ(view.calls, std::vector<std::string>{"flash 10 red"});
    EXPECT_EQ(progress().graveyard_shovel, 5);
    // Off the board: nothing.
    view.autoMining = false;
    view.calls.clear();
    for (int32_t off : {-1, 36})
        board.OnClickItem(off);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(GraveyardBoardTest, ToolUsesEarnPointsAndAShovelHitCountsForTheQuestAndTheNotice) {
    // Set before the board is built, as the board carries the points in its own fields. Only the
    // TNT value is overridden; the other two keep 1.
    setConfig({{"cf_graveyard_event_use_tools_tnt_point", "5"}});
    placeFloor({{20, {Cell::Enemy, true}}});
    int questPosts = 0;
    const auto observer = IngameNotificationCenter::DefaultCenter().AddObserver(
        GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE, [&questPosts](const auto*) { ++questPosts; });
    GraveyardBoard board(view);
    EXPECT_EQ(board.graveyardShovelPoint, 1);
    EXPECT_EQ(board.graveyardSwordPoint, 1);
    EXPECT_EQ(board.graveyardTntPoint, 5);

    // The three direct calls follow each other without frames, so they don't wait for the busy
    // flag as taps do. Points run 1, then 1 + 1 = 2, then 2 + 5 = 7.
    board.UseShovel(0);
    EXPECT_EQ(progress().graveyard_total_tools_point, 1);
    EXPECT_EQ(questPosts, 1);
    const auto notice = platform::localNotificationsStandIn().pendingOf(1018);
    EXPECT_TRUE(notice) << "the shovel-full notice";
    board.UseSword(20);
    EXPECT_EQ(progress().graveyard_total_tools_point, 2);
    board.UseTNT(35);
    EXPECT_EQ(progress().graveyard_total_tools_point, 7);
    EXPECT_EQ(questPosts, 2);
    // The observer holds a reference to the local questPosts, so it must be gone before the test
    // returns.
    IngameNotificationCenter::DefaultCenter().RemoveObserver(
        GameConstants::GameEvent::EVENT_UPDATE_QUEST_QUEUE, observer);

    // A notice that fails to schedule leaves the hit standing.
    platform::localNotificationsStandIn().failNext(platform::LocalNotificationsStandIn::Call::Send,
                                                   "refused");
    // The failure armed above hits the send made by this dig. The cell still opens and the points
    // still go from 7 to 8.
    board.UseShovel(1);
    EXPECT_TRUE(cell(1).is_dig);
    EXPECT_EQ(progress().graveyard_total_tools_point, 8);
}

}  // namespace
