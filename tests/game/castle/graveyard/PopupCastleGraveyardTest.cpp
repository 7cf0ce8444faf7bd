// Covers the graveyard popup headlessly over a real save file: pointer presses and releases mapped to the
// 6 x 6 board (with and without the home battle's camera), the TNT highlight, the cell views' drawing and
// flying counts, the first show's tool and the not-enough offer, the new-day reset, the refill timer, the
// research and hero level-up nudges, the tool effects' pool, the cell's own button, the tool ads, a stale TNT
// follow-up after the gate, the refused close while quick mining, and a screenshot of a generated floor.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/pool/ObjectPools.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/ads/AdStandIn.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/GameFeature.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/HomeSceneFixture.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/rules/GraveyardBoard.h"
#include "game/screens/castle/graveyard/GraveyardItemFX.h"
#include "game/screens/castle/graveyard/PopupCastleGraveyard.h"
#include "game/screens/shop/PopupNotEnoughResource2.h"
#include "game/server/MyTimeManager.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/PopupMessage.h"

namespace {

using Cell = CastleGraveyardItemType;

// What a test wants in one cell. The defaults describe a covered plain grave, so a placement names
// just what differs.
struct GraveCell {
    Cell type = Cell::Grave;
    bool dug = false;
    bool doubleGrave = false;
};

// A floor of covered plain graves with the given cells placed.
std::shared_ptr<CastleGraveyardData> graveyardPopupFloor(
    int32_t level, const std::vector<std::pair<int32_t, GraveCell>>& placed) {
    auto floor = std::make_shared<CastleGraveyardData>();
    floor->level = level;
    // The list is cleared before it is filled, so the board ends up with exactly 36 cells whatever
    // the constructor put there.
    floor->board_data->clear();
    // Cells are stored row by row, six to a row: index 14 is row 2, column 2, since 2 x 6 + 2 =
    // 14.
    for (int32_t i = 0; i < 36; ++i)
        floor->board_data->push_back(std::make_shared<CastleGraveyardItemData>(Cell::Grave, false, false));
    // Each placement replaces the plain grave made above. The index is not checked, so it must lie
    // between 0 and 35, and a repeated index keeps its last cell.
    for (const auto& [index, cell] : placed)
        (*floor->board_data)[static_cast<size_t>(index)] =
            std::make_shared<CastleGraveyardItemData>(cell.type, cell.dug, cell.doubleGrave);
    return floor;
}

// A reward row of the tool-use event: 50 rubies.
std::shared_ptr<DBGraveyardReward> graveyardPopupRewardRow() {
    auto row = std::make_shared<DBGraveyardReward>();
    JsonForm::ReadTextInto(R"({"rewards":[{"item_type":"ruby","amount":50}]})", *row);
    row->id = 1;
    // A player who has not claimed yet stands at index 0, so this row is the next reward the event
    // bar offers.
    row->index = 0;
    row->category = "GraveyardEvent_UseTools";
    return row;
}

// Accepts null as not shown, because some views may not have been created. An active object under
// a hidden parent is not shown either.
bool graveyardPopupShown(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

// Opens the popup over a real save and drives it by pointer, key or direct calls. The helpers read
// the progress record and the popup's own views, so a test can compare the two.
class PopupCastleGraveyardTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // Installing returns the answer that was there, which TearDown needs to put it back.
        shippedGuideShowing_ = PopupCastleGraveyard::GuideShowing.install(nullptr);
        // Without souls and hero material the research and level-up nudges have no reason to start
        // and cover the popup in the middle of another test.
        progressData().hero_material = 0;
        progressData().research_material = 0;
    }
    void TearDown() override {
        PopupCastleGraveyard::GuideShowing.install(shippedGuideShowing_);
        // The mask flag is static, so a test that set it would otherwise change how the next
        // test's popup reacts.
        PopupTutorialMask::m_IsShowing = false;
        if (PopupCastleGraveyard* popup = PopupCastleGraveyard::Instance()) {
            // Hide is refused while quick mining runs, so the flag is dropped before the popup is
            // taken down.
            popup->IS_AUTO_MINING = false;
            popup->RemovePopup();
        }
        // The offer is a popup of its own and outlives the graveyard's, so it is removed
        // separately if a test brought it up.
        if (PopupNotEnoughResource2* offer = PopupNotEnoughResource2::Instance()) offer->RemovePopup();
        HomeSceneFixture::TearDown();
    }

    // Fetches the record anew on each call, so no test holds on to a reference from an earlier
    // game data object.
    static DBUserProperty& progressData() { return *DBHelper::GetGameData()->data; }
    static void storeFloor(std::shared_ptr<CastleGraveyardData> floor) {
        // The level is read before the pointer is moved away on the next line; the other way round
        // it would be read from an empty pointer. A null floor stores level 1.
        progressData().graveyard_current_level = floor ? floor->level : 1;
        progressData().graveyard_data = std::move(floor);
        DBHelper::SaveGameData(DBHelper::GetGameData(), false);
    }

    // Shows the popup and lets 0.2 seconds pass, time that tests with delays have to count in.
    // With the home wanted, it is loaded unless it is already there. The result is null if the
    // home or the popup could not be made, so callers check it first.
    PopupCastleGraveyard* open(bool withHome = false) {
        if (withHome && SceneHome::Instance() == nullptr && loadHome() == nullptr) return nullptr;
        PopupCastleGraveyard* popup = PopupCastleGraveyard::getInstance();
        if (popup == nullptr) return nullptr;
        popup->Show();
        run(0.2);
        return popup;
    }
    // Dereferences the board directly, so it may be called just with a popup that opened. The same
    // goes for view, which also needs an index on the board.
    static GraveyardBoardUI& board(PopupCastleGraveyard* popup) { return *popup->graveyardBoard; }
    static GraveyardGameplayItem& view(PopupCastleGraveyard* popup, int32_t index) {
        return *board(popup).ItemAt(index);
    }
    // The screen point at the centre of a column and row of the board area (rows from the top).
    static engine::Vec2 cellPoint(const engine::ui::Rect& cells, float column, float row) {
        // Adding 0.5 lands in the middle of a cell: column 2 lies at 2.5 sixths of the width.
        // Screen y grows upwards while rows count from the top, so the row's share is taken off
        // the upper edge.
        return {cells.x + cells.width * (column + 0.5f) / 6.0f,
                cells.yMax() - cells.height * (row + 0.5f) / 6.0f};
    }
    static engine::ui::Rect cellsRect(PopupCastleGraveyard* popup) {
        // The hover rectangle is what pointer positions are measured against, not the rectangles
        // of the single cells.
        return board(popup).hoverRect->screenRect();
    }
    // Counts in the stored floor and not in the views, so it tells what a tool really did.
    static int32_t dugCount() {
        int32_t dug = 0;
        for (const auto& cell : *progressData().graveyard_data->board_data)
            dug += cell->is_dig ? 1 : 0;
        return dug;
    }
    // Lists the cells whose highlight is visible and has exactly the wanted colour, in rising
    // index order, so a test can compare it with a sorted list.
    static std::vector<int32_t> boxesShown(PopupCastleGraveyard* popup, bool green) {
        std::vector<int32_t> shown;
        for (int32_t i = 0; i < 36; ++i) {
            const engine::ui::Image* box = view(popup, i).selectedBox.get();
            if (graveyardPopupShown(&box->gameObject()) &&
                box->color() == (green ? view(popup, i).colorSelectedGreen : view(popup, i).colorSelectedRed))
                shown.push_back(i);
        }
        return shown;
    }
    // Counts the icons in flight by how many objects of this kind are out of their pool. Zero
    // means no count is running.
    int32_t flyingIcons(const char* kind) {
        return engine.pools().spawnedCount(std::string("CoinMoveFX_") + kind);
    }

    engine::ui::UiDriver driver{engine, input, kFrame};
    // The guide's own answer, taken out for the test (an empty slot: the guide never shows) and put back.
    decltype(PopupCastleGraveyard::GuideShowing)::Answer shippedGuideShowing_ = nullptr;
};

// Releases over the board with the home battle's camera and without any battle (the interface canvas).
class GraveyardPointerTest : public PopupCastleGraveyardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GraveyardPointerTest, AReleaseUsesTheToolOnTheCellUnderThePointerAndNowhereElse) {
    storeFloor(graveyardPopupFloor(3, {}));
    // More than the two shovels the hits below need, so running out cannot be the reason a release
    // does nothing.
    progressData().graveyard_shovel = 10;
    PopupCastleGraveyard* popup = open(GetParam());
    ASSERT_NE(popup, nullptr);
    // Without a home battle there is no camera, and the pointer is mapped through the interface
    // canvas instead. Both ways must give the same cells.
    EXPECT_EQ(board(popup).mainCamera.get() != nullptr, GetParam());
    ASSERT_EQ(board(popup).listItem.size(), 36u);
    EXPECT_EQ(popup->current_type, Cell::Shovel);

    // The board area reaches one row further down than its cells.
    engine::ui::RectTransform& area = *board(popup).hoverRect;
    // The rectangle is taken before the area grows, because it still matches the six drawn rows
    // and serves as the reference for the cell points.
    const engine::ui::Rect before = area.screenRect();
    const engine::Vec2 size = area.sizeDelta();
    // Growing by a sixth adds one row's height, half of it at each edge. Moving the area down by a
    // twelfth of the old height brings the upper edge back, so the whole extra row lies at the
    // bottom.
    area.setSizeDelta({size.x, size.y + size.y / 6.0f});
    area.setAnchoredPosition(area.anchoredPosition() - engine::Vec2{0.0f, size.y / 12.0f});
    run(0.1);
    ASSERT_NEAR(area.screenRect().yMax(), before.yMax(), 0.5f) << "the top edge stays";

    // A release point and the cell it should hit, with -1 for a release that must not use the
    // tool.
    struct Case {
        const char* what;
        engine::Vec2 release;
        int32_t index;  // -1: nothing happens
    };
    const engine::ui::Rect shown = area.screenRect();
    // A row's height comes from the old rectangle; a sixth of the grown one would be too tall.
    const float rowHeight = before.height / 6.0f;
    // Index 20 is row 3, column 2, since 3 x 6 + 2 = 20. Its drawn centre is compared with the
    // calculated one, so a grid that laid out its cells differently could not pass unnoticed.
    const engine::ui::Rect drawn =
        board(popup).ItemAt(20)->gameObject().getComponent<engine::ui::RectTransform>()->screenRect();
    EXPECT_NEAR(drawn.center().x, cellPoint(before, 2, 3).x, 0.5f) << "the grid draws cell 20 at column 2";
    EXPECT_NEAR(drawn.center().y, cellPoint(before, 2, 3).y, 0.5f) << "and row 3";
    // The four misses lie just 6 pixels outside an edge or in the added row. That last point is
    // inside the area, but dividing by row would give a seventh row, which the board does not
    // have.
    const Case cases[] = {
        {"column 2, row 3", cellPoint(before, 2, 3), 20},
        {"left of the area", {shown.x - 6.0f, shown.center().y}, -1},
        {"above the area", {shown.center().x, shown.yMax() + 6.0f}, -1},
        {"right of the area", {shown.xMax() + 6.0f, shown.center().y}, -1},
        {"inside the area below the last row", {shown.center().x, shown.y + rowHeight * 0.5f}, -1},
        {"column 5, row 0", cellPoint(before, 5, 0), 5},
    };
    for (const Case& c : cases) {
        // The mapping is checked on its own first, so a failure tells whether the mapping or the
        // release handling is at fault.
        EXPECT_EQ(board(popup).IndexAtScreenPoint(c.release), c.index) << c.what;
        const int32_t shovels = progressData().graveyard_shovel;
        const int32_t dug = dugCount();
        // The press lands on index 30, and this cell must stay covered: the tool works where the
        // pointer is released, not where it went down.
        driver.press(cellPoint(before, 0, 5));  // on a cell: the press holds the tool
        driver.frames(2);
        driver.moveTo(c.release);
        driver.frames(2);
        driver.release(c.release);
        driver.frames(1);
        // Letting go ends the hover wherever it happens, on a cell or beside the board.
        EXPECT_FALSE(popup->IS_ACTIVE_HOVER) << c.what;
        if (c.index < 0) {
            EXPECT_EQ(progressData().graveyard_shovel, shovels) << c.what;
            EXPECT_EQ(dugCount(), dug) << c.what;
        } else {
            // One shovel is spent and exactly one more cell is dug, so neighbours stay untouched.
            EXPECT_EQ(progressData().graveyard_shovel, shovels - 1) << c.what;
            EXPECT_TRUE(progressData().graveyard_data->Cell(c.index)->is_dig) << c.what;
            EXPECT_EQ(dugCount(), dug + 1) << c.what;
        }
        // Until then the board is busy with the last tool, and the next round's release would be
        // ignored.
        run(0.6);  // the effect's follow-up frees the board
    }

    // A press that starts on no cell and no tool button uses nothing where it ends.
    const int32_t dug = dugCount();
    // Starts 40 pixels above the area and ends on a covered cell, so the release alone would be
    // enough if the press did not have to pick up the tool first.
    driver.press({shown.center().x, shown.yMax() + 40.0f});
    driver.frames(2);
    driver.release(cellPoint(before, 1, 1));
    driver.frames(2);
    EXPECT_EQ(dugCount(), dug);
}

INSTANTIATE_TEST_SUITE_P(CameraOrCanvas, GraveyardPointerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& camera) {
                             // Gives the two runs readable names in place of 0 and 1.
                             return camera.param ? std::string("HomeBattleCamera") : std::string("NoBattle");
                         });

TEST_F(PopupCastleGraveyardTest, DraggingTntOverACellLightsItsSquareGreenAndRedWhileQuickMining) {
    storeFloor(graveyardPopupFloor(2, {}));
    progressData().graveyard_shovel = 5;
    progressData().graveyard_TNT = 2;
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    // The press has to start on the TNT button itself, as that both selects the tool and begins
    // the hover.
    const std::optional<engine::Vec2> tnt = driver.centerOf(popup->itemTNT->gameObject());
    ASSERT_TRUE(tnt.has_value());

    driver.press(*tnt);
    driver.frames(2);
    EXPECT_EQ(popup->current_type, Cell::TNT);
    EXPECT_TRUE(popup->IS_ACTIVE_HOVER);
    const engine::ui::Rect cells = cellsRect(popup);
    driver.moveTo(cellPoint(cells, 2, 2));  // index 14
    driver.frames(3);
    // The blast covers the 3 x 3 square around 14: one column to each side and one row, or 6
    // indices, up and down. That gives 7 to 9, 13 to 15 and 19 to 21.
    EXPECT_EQ(boxesShown(popup, true), (std::vector<int32_t>{7, 8, 9, 13, 14, 15, 19, 20, 21}));
    EXPECT_TRUE(boxesShown(popup, false).empty());

    // Switched on in the middle of the drag, so the same hover goes on under the other rule.
    popup->IS_AUTO_MINING = true;
    // The pointer moves to column 3 and back, so the highlight is drawn anew over the same square
    // with quick mining on.
    driver.moveTo(cellPoint(cells, 3, 2));
    driver.frames(3);
    driver.moveTo(cellPoint(cells, 2, 2));
    driver.frames(3);
    EXPECT_EQ(boxesShown(popup, false), (std::vector<int32_t>{7, 8, 9, 13, 14, 15, 19, 20, 21}));
    // The green boxes have to be gone, not just joined by red ones.
    EXPECT_TRUE(boxesShown(popup, true).empty());

    // The release while quick mining runs uses nothing; the highlight goes.
    driver.release(cellPoint(cells, 2, 2));
    driver.frames(2);
    // No TNT is spent, because quick mining has the board to itself while it runs.
    EXPECT_EQ(progressData().graveyard_TNT, 2);
    run(0.3);
    EXPECT_TRUE(boxesShown(popup, true).empty());
    EXPECT_TRUE(boxesShown(popup, false).empty());
}

TEST_F(PopupCastleGraveyardTest, CellViewsDrawTheirStateAndStartTheirFlyingCounts) {
    storeFloor(graveyardPopupFloor(2, {{0, {Cell::Grave, false, true}},
                                       {1, {Cell::Grave, true, false}},
                                       {2, {Cell::HeroMaterial, false, false}},
                                       {3, {Cell::Soul1, false, false}}}));
    progressData().graveyard_shovel = 10;
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    // The tools are used through the rules directly, without a pointer, so just the drawing of the
    // result is under test.
    GraveyardBoard& rules = *popup->Rules();
    const auto shownPart = [&](int32_t index, GraveyardCellPart part) {
        return graveyardPopupShown(view(popup, index).PartObject(part));
    };

    // A double grave: grave3, then grave4 with a half bar after one hit.
    GraveyardGameplayItem& doubleGrave = view(popup, 0);
    EXPECT_TRUE(shownPart(0, GraveyardCellPart::Grave));
    EXPECT_EQ(doubleGrave.imgGrave->sprite(), doubleGrave.grave3);
    // The bar appears after the first hit; an untouched double grave looks whole.
    EXPECT_FALSE(graveyardPopupShown(doubleGrave.hpbar.get()));
    rules.UseShovel(0);
    // The view changes in the tool effect's follow-up and not at the call, so the checks wait for
    // it.
    run(0.6);
    EXPECT_EQ(doubleGrave.imgGrave->sprite(), doubleGrave.grave4);
    EXPECT_TRUE(graveyardPopupShown(doubleGrave.hpbar.get()));
    // One of two hits is left, so the bar stands at 1/2.
    EXPECT_FLOAT_EQ(doubleGrave.filler->fillAmount(), 0.5f);

    // An uncovered plain grave shows nothing at all.
    for (const GraveyardCellPart part :
         {GraveyardCellPart::Grave, GraveyardCellPart::Soul, GraveyardCellPart::Reward,
          GraveyardCellPart::Item, GraveyardCellPart::Enemy, GraveyardCellPart::Gate})
        EXPECT_FALSE(shownPart(1, part)) << static_cast<int>(part);
    // The cell was dug before the popup opened, so its view is drawn from the stored state and no
    // tool was used on it.
    EXPECT_FALSE(graveyardPopupShown(view(popup, 1).hpbar.get()));

    // Hero material: its picture, no flying count.
    rules.UseShovel(2);
    run(0.6);
    EXPECT_TRUE(shownPart(2, GraveyardCellPart::Reward));
    EXPECT_EQ(view(popup, 2).imgReward->sprite(), view(popup, 2).xp_shard);
    EXPECT_FALSE(shownPart(2, GraveyardCellPart::Grave));
    // No count flies for hero material, and none for souls either, which keeps the soul check
    // below from counting an earlier one.
    EXPECT_EQ(flyingIcons("HeroMaterial"), 0);
    EXPECT_EQ(flyingIcons("GraveyardSoul"), 0);

    // A soul pile: its picture and a soul count flying to the souls icon.
    CountFXManager* counts = CountFXManager::Instance();
    ASSERT_NE(counts, nullptr);
    // The popup registers its souls icon as the place where soul counts land. Closing it takes the
    // entry out again.
    EXPECT_EQ(counts->lisRectTransform[CountFXManager::CountType::GraveyardSoul].get(),
              popup->iconSoul.get());
    rules.UseShovel(3);
    // Long enough for the cell to open and the icons to leave, but short of their arrival.
    run(0.7);
    EXPECT_TRUE(shownPart(3, GraveyardCellPart::Soul));
    EXPECT_EQ(view(popup, 3).imgSoul->sprite(), view(popup, 3).soul1);
    EXPECT_GT(flyingIcons("GraveyardSoul"), 0);
    EXPECT_TRUE(graveyardPopupShown(&view(popup, 3).dirt->gameObject()));
    // The dirt outlasts the opening by several seconds, so the test has to wait well beyond the
    // tool effect.
    run(4.5);
    EXPECT_FALSE(graveyardPopupShown(&view(popup, 3).dirt->gameObject())) << "the dirt fades and hides";
}

TEST_F(PopupCastleGraveyardTest, TheFirstShowSelectsTheShovelWithoutTheOfferAndALaterPressOffersIt) {
    storeFloor(graveyardPopupFloor(1, {}));
    // No shovel and no refill due.
    CastleGraveyardUtils::SaveLastGraveyardShovelTime(engine::Clock::Now());
    // With the refill clock just started and no shovels held, opening the popup cannot add one, so
    // the count is still 0 when the tool is chosen.
    progressData().graveyard_shovel = 0;
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(progressData().graveyard_shovel, 0);
    // The first selection happens although there is no shovel to use. An offer at this point would
    // greet the player before anything was tapped.
    EXPECT_EQ(popup->current_type, Cell::Shovel);
    EXPECT_TRUE(graveyardPopupShown(popup->itemShovel->activeBorder.get()));
    const PopupNotEnoughResource2* offer = PopupNotEnoughResource2::Instance();
    // The offer may not exist yet or may exist hidden; either is fine.
    EXPECT_TRUE(offer == nullptr || !graveyardPopupShown(&offer->gameObject()));

    const std::optional<engine::Vec2> shovel = driver.centerOf(popup->itemShovel->gameObject());
    ASSERT_TRUE(shovel.has_value());
    // The shovel is already selected, so this shows that a press on the button brings up the offer
    // even without a change of tool.
    driver.clickAt(*shovel);
    driver.frames(2);
    offer = PopupNotEnoughResource2::Instance();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->Current().has_value());
    EXPECT_EQ(offer->Current()->resourceType, RewardType::graveyard_shovel);
    // The amount offered when nothing is configured for it.
    EXPECT_EQ(offer->Current()->rewardCount, 10);
    EXPECT_EQ(offer->Current()->targetGameFeature, "Graveyard");

    // The sword with none: its own offer, its reward count configured.
    PopupNotEnoughResource2::Instance()->RemovePopup();
    setConfig({{"not_enough_graveyard_sword_reward_count", "3"}});
    progressData().graveyard_sword = 0;
    // The count was changed directly in the record, so the buttons are refreshed before the sword
    // is chosen.
    popup->UpdateUI();
    popup->SetActiveItem(Cell::Sword);
    offer = PopupNotEnoughResource2::Instance();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->Current().has_value());
    EXPECT_EQ(offer->Current()->resourceType, RewardType::graveyard_sword);
    EXPECT_EQ(offer->Current()->rewardCount, 3);
    // Exactly one tool is framed at a time, even when the newly chosen one has run out.
    EXPECT_FALSE(graveyardPopupShown(popup->itemShovel->activeBorder.get()));
    EXPECT_TRUE(graveyardPopupShown(popup->itemSword->activeBorder.get()));

    // Reopened: the tool chosen before stays selected.
    popup->Hide();
    // The popup gets time to hide before it is shown again.
    run(0.1);
    popup->Show();
    run(0.1);
    // The shovel default belongs to the first show; a reopened popup keeps the player's choice.
    EXPECT_EQ(popup->current_type, Cell::Sword);
}

TEST_F(PopupCastleGraveyardTest, OpeningOnANewLocalDayClearsTheToolAdCountsAndRefillsTheShovels) {
    storeFloor(graveyardPopupFloor(1, {}));
    // Marks today as the last active day, so the reset below can come from nothing but the clock
    // moving on.
    DBHelper::SetGraveyardActiveDay();
    CastleGraveyardUtils::SaveLastGraveyardShovelTime(engine::Clock::Now());
    progressData().graveyard_shovel = 0;
    progressData().SetGraveyardAdsTime("Shovel", 2);
    progressData().SetGraveyardAdsTime("TNT", 1);
    // A full day changes the local date at any starting hour. It also holds 180 refill intervals
    // of 480 seconds.
    clock->advanceSeconds(24 * 3600);
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(progressData().GetGraveyardAdsTime("Shovel"), 0);
    EXPECT_EQ(progressData().GetGraveyardAdsTime("TNT"), 0);
    // The refill stops at the maximum, however many intervals went by.
    EXPECT_EQ(progressData().graveyard_shovel, CastleGraveyardUtils::GetMaxShovelCount());
    EXPECT_FALSE(graveyardPopupShown(&popup->txtShovelTime->gameObject())) << "full: no countdown";
}

TEST_F(PopupCastleGraveyardTest, TheRefillTimerCountsDownAndKeepsRunningWhileHidden) {
    storeFloor(graveyardPopupFloor(1, {}));
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    // Below the maximum, since a full stock runs no countdown.
    progressData().graveyard_shovel = 3;
    CastleGraveyardUtils::SaveLastGraveyardShovelTime(engine::Clock::Now().AddSeconds(-10));
    // The popup keeps its own copy of the last refill time, so the copy is brought up to date
    // along with the stored one.
    popup->last_shovel_time = CastleGraveyardUtils::GetLastGraveyardShovelTime();
    popup->UpdateShovelTime();
    // The interval is 480 seconds and 10 of them are gone, which leaves 470, or 7 minutes 50.
    EXPECT_EQ(popup->txtShovelTime->text(), "7m50s");
    EXPECT_TRUE(graveyardPopupShown(&popup->txtShovelTime->gameObject()));

    popup->Hide();
    run(0.1);
    // The clock jumps by one interval. With the 10 seconds from before, 490 have passed, enough
    // for one shovel but not for two.
    clock->advanceSeconds(480);
    // The jump alone changes nothing; the popup's timer needs frames to notice it, and it must go
    // on while the popup is hidden.
    run(1.2);
    EXPECT_EQ(progressData().graveyard_shovel, 4) << "refilled while hidden";

    // No interval (the research's charge speed at its end): the whole time, no division.
    popup->time_get_shovel = 0;
    // With an interval of 0 the elapsed time cannot be divided into refills, so the label has to
    // fall back to a time of zero.
    popup->UpdateShovelTime();
    EXPECT_EQ(popup->txtShovelTime->text(), MyUtils::FormatTimeSecondsSimple(0));
}

TEST_F(PopupCastleGraveyardTest, TheNudgesStartHalfASecondAfterTheShowUnlessTheGuideOrAMaskCovers) {
    storeFloor(graveyardPopupFloor(1, {}));
    struct Case {
        const char* what;
        int64_t souls;
        int32_t heroMaterial;
        bool guide;
        bool mask;
        GameFeature nudged;  // unlocked by the nudge; Castle: none
    };
    // Research is nudged from 200 souls on, so 199 is the last count without it, and a single hero
    // material is enough for the level-up. The covered cases hold enough material too, so the
    // guide or the mask alone must stop the nudge.
    const Case cases[] = {
        {"199 souls", 199, 0, false, false, GameFeature::Castle},
        {"200 souls", 200, 0, false, false, GameFeature::Research},
        {"200 souls under the guide", 200, 0, true, false, GameFeature::Castle},
        {"200 souls under a tutorial mask", 200, 0, false, true, GameFeature::Castle},
        {"hero material", 0, 1, false, false, GameFeature::HeroLevelup},
        {"hero material under a tutorial mask", 0, 3, false, true, GameFeature::Castle},
    };
    const auto unlocked = [](GameFeature feature) { return GameFeaturesUtils::IsUnlockedFeature(feature); };
    for (const Case& c : cases) {
        progressData().research_material = c.souls;
        progressData().hero_material = c.heroMaterial;
        // Starts each case with an empty list of unlocked features; an unlock from the case before
        // would look like a nudge.
        progressData().list_features_unlock.emplace();
        const bool guide = c.guide;
        // The slot takes a plain function. The unary plus turns the lambda into a function
        // pointer, which the conditional needs to pair it with null, and this works because the
        // lambda captures nothing.
        PopupCastleGraveyard::GuideShowing.install(guide ? +[] { return true; } : nullptr);
        PopupTutorialMask::m_IsShowing = c.mask;
        PopupCastleGraveyard* popup = open();
        ASSERT_NE(popup, nullptr);
        // Together with the 0.2 seconds inside open, this stops just short of the half second.
        run(0.2);  // 0.4 s after the show
        EXPECT_FALSE(unlocked(GameFeature::Research) || unlocked(GameFeature::HeroLevelup))
            << c.what << ": too early";
        run(1.5);
        // Both features are checked in each case, so a nudge for the wrong one fails as well as a
        // missing one.
        for (const GameFeature feature : {GameFeature::Research, GameFeature::HeroLevelup})
            EXPECT_EQ(unlocked(feature), feature == c.nudged) << c.what << " " << EnumToString(feature);
        // The guide and the mask are cleared and the popup hidden before the next round, so its
        // delay starts with a new show.
        PopupCastleGraveyard::GuideShowing.install(nullptr);
        PopupTutorialMask::m_IsShowing = false;
        popup->Hide();
        run(0.1);
    }
}

TEST_F(PopupCastleGraveyardTest, ToolEffectsComeFromAPoolOfTenAndGoBackFourSecondsLater) {
    storeFloor(graveyardPopupFloor(2, {}));
    progressData().graveyard_TNT = 2;
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    // The pool is filled when the popup opens, so the first tool use has an effect at hand.
    EXPECT_EQ(engine.pools().idleCount("GraveyardItemFX"), GraveyardBoardUI::kEffectPoolSize);

    popup->Rules()->UseShovel(3);
    run(0.1);
    ASSERT_EQ(engine.pools().spawnedCount("GraveyardItemFX"), 1);
    GraveyardItemFX* shovel = nullptr;
    // The search may also find effects resting in the pool, so the one in use is told by being
    // visible.
    for (GraveyardItemFX* fx : engine::findAll<GraveyardItemFX>())
        if (graveyardPopupShown(&fx->gameObject())) shovel = fx;
    ASSERT_NE(shovel, nullptr);
    EXPECT_TRUE(graveyardPopupShown(&shovel->animItem->gameObject()));
    // One object serves both tools, so the parts of the other tool have to be off each time it is
    // taken out.
    EXPECT_FALSE(graveyardPopupShown(&shovel->imgBomb->gameObject()));
    run(0.6);
    // The tool's picture goes when its animation ends, while the effect itself stays out of the
    // pool for the full 4 seconds.
    EXPECT_FALSE(graveyardPopupShown(&shovel->animItem->gameObject())) << "hidden when its animation ends";

    // Used 0.7 seconds after the shovel, so the two effects overlap and go back at different
    // times.
    popup->Rules()->UseTNT(20);
    run(0.1);
    GraveyardItemFX* bomb = nullptr;
    for (GraveyardItemFX* fx : engine::findAll<GraveyardItemFX>())
        if (graveyardPopupShown(&fx->gameObject()) && graveyardPopupShown(&fx->imgBomb->gameObject()))
            bomb = fx;
    ASSERT_NE(bomb, nullptr);
    // The bomb is drawn first and the blast follows, so the particles must still be off.
    EXPECT_FALSE(graveyardPopupShown(&bomb->bombFXParticle->gameObject()));
    run(0.5);
    EXPECT_FALSE(graveyardPopupShown(&bomb->imgBomb->gameObject()));
    // After half a second the bomb has given way to its explosion.
    EXPECT_TRUE(graveyardPopupShown(&bomb->bombFXParticle->gameObject()));
    EXPECT_TRUE(bomb->bombFXParticle->isPlaying());
    // The shovel's effect is not reused for the bomb while it is still out.
    EXPECT_EQ(engine.pools().spawnedCount("GraveyardItemFX"), 2);

    run(3.0);  // 4 s after the shovel's
    // 4.3 seconds have passed since the shovel and 3.6 since the TNT, so one effect is back and
    // one is still out.
    EXPECT_EQ(engine.pools().spawnedCount("GraveyardItemFX"), 1);
    run(0.7);
    // Now the TNT's effect is past its 4 seconds as well.
    EXPECT_EQ(engine.pools().spawnedCount("GraveyardItemFX"), 0);
    // The same number rests in the pool as at the start, so no effect was lost or left over.
    EXPECT_EQ(engine.pools().idleCount("GraveyardItemFX"), GraveyardBoardUI::kEffectPoolSize);
}

TEST_F(PopupCastleGraveyardTest, ACellsOwnButtonUsesTheToolOnlyWhileATutorialMaskShows) {
    storeFloor(graveyardPopupFloor(1, {}));
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    // Without a mask the board handles the release of the pointer itself. A cell that also reacted
    // to its own click could use the tool twice.
    view(popup, 9).OnClickItem();
    EXPECT_FALSE(progressData().graveyard_data->Cell(9)->is_dig);
    PopupTutorialMask::m_IsShowing = true;
    view(popup, 9).OnClickItem();
    // Under the mask the call goes through, which lets a tutorial lead the player to one cell.
    EXPECT_TRUE(progressData().graveyard_data->Cell(9)->is_dig);
}

TEST_F(PopupCastleGraveyardTest, ATntFollowUpPendingAtTheGateDrawsNothingOnTheNextFloor) {
    // Three kinds of soul pile lie inside the square around 14, and the gate at 35 is already dug,
    // outside the blast.
    const std::vector<std::pair<int32_t, GraveCell>> souls = {
        {7, {Cell::Soul1}}, {8, {Cell::Soul2}}, {13, {Cell::Soul3}}, {35, {Cell::Gate, true}}};
    storeFloor(graveyardPopupFloor(4, souls));
    progressData().graveyard_TNT = 3;
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    GraveyardBoard& rules = *popup->Rules();

    // On the same floor the follow-up draws the opened souls and starts their counts.
    rules.UseTNT(14);
    run(0.7);
    // The plain run comes first: it proves that the follow-up does start counts, so their absence
    // further down means something.
    EXPECT_GT(flyingIcons("GraveyardSoul"), 0);
    EXPECT_TRUE(graveyardPopupShown(&view(popup, 7).imgSoul->gameObject()));
    run(3.0);  // the counts land
    // The first blast's icons have to be back in the pool, or they would be counted against the
    // second one.
    ASSERT_EQ(flyingIcons("GraveyardSoul"), 0);

    // A new floor whose covered cells in the next blast's square hold souls too.
    storeFloor(graveyardPopupFloor(4, souls));
    popup->UpdateBoard();
    // Kept to show that changing the floor moves the generation on. That is how work started on
    // the old floor can be told apart from the new one.
    const uint64_t generation = popup->FloorGeneration();
    // The blast and the step to the next floor follow each other without a frame in between, so
    // the blast's follow-up is still pending when the floor changes.
    rules.UseTNT(14);
    rules.OnNextLevel();
    EXPECT_NE(popup->FloorGeneration(), generation);
    ASSERT_EQ(progressData().graveyard_current_level, 5);
    // The new floor gets souls in exactly the cells the old blast covered. A follow-up that went
    // by index alone would draw them and start their counts.
    for (const int32_t i : {7, 8, 9, 13, 14, 15, 19, 20, 21})
        (*progressData().graveyard_data->board_data)[static_cast<size_t>(i)]->reward_type =
            static_cast<int32_t>(Cell::Soul2);
    // The same wait that was enough for the drawing on the same floor.
    run(0.7);
    // The stale follow-up must still release the board, even though it draws nothing; otherwise no
    // tool could be used on the new floor.
    EXPECT_FALSE(rules.IS_ACTIVE_ITEM) << "the board is free again";
    EXPECT_EQ(flyingIcons("GraveyardSoul"), 0) << "no count from the new floor's cells";
    for (const int32_t i : {7, 8, 9, 13, 14, 15, 19, 20, 21}) {
        EXPECT_FALSE(graveyardPopupShown(&view(popup, i).imgSoul->gameObject())) << i;
        EXPECT_FALSE(graveyardPopupShown(&view(popup, i).dirt->gameObject())) << i;
        // Each view is bound to the new floor's own cell object, not to a copy or to the old cell.
        EXPECT_EQ(view(popup, i).data.get(), progressData().graveyard_data->Cell(i).get()) << i;
    }
    EXPECT_EQ(popup->txtLevel->text(), "Floor 5");
}

TEST_F(PopupCastleGraveyardTest, ClosingIsRefusedWhileQuickMiningRunsAndTheBackKeyClosesOtherwise) {
    storeFloor(graveyardPopupFloor(1, {}));
    // The home battle is loaded this time, because its camera is part of the check.
    PopupCastleGraveyard* popup = open(true);
    ASSERT_NE(popup, nullptr);
    const engine::Camera* camera = board(popup).mainCamera.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled()) << "the home battle's camera is off while the popup shows";
    // The flag alone is set, without starting a run, as the refusal depends on nothing else here.
    popup->IS_AUTO_MINING = true;
    // The labels do not follow the flag by themselves; the button has to be refreshed.
    popup->UpdateButton();
    EXPECT_TRUE(graveyardPopupShown(popup->txtAutoMiningGroup.get()));
    EXPECT_FALSE(graveyardPopupShown(popup->txtQuickMiningGroup.get()));
    popup->Hide();
    run(0.3);
    // The popup is still there after the time a normal close would have needed, and the message
    // below tells the player why.
    EXPECT_TRUE(graveyardPopupShown(&popup->gameObject()));
    PopupMessage* message = PopupMessage::getInstance();
    ASSERT_NE(message, nullptr);
    ASSERT_NE(message->m_LbMsg.get(), nullptr);
    EXPECT_EQ(message->m_LbMsg->text(),
              "You can't exit the graveyard while auto mining. Please stop auto mining before quitting!");
    // The message is put away first, so that it is not in front when the back key is pressed.
    PopupMessage::HidePopup();
    run(0.5);

    popup->IS_AUTO_MINING = false;
    // The Escape key stands for the back key and takes the same way out that was refused above.
    driver.pressKey(engine::Key::Escape);
    run(0.3);
    EXPECT_FALSE(graveyardPopupShown(&popup->gameObject()));
    // The souls icon goes with the popup, so its entry must go too; a later count would otherwise
    // fly to a hidden target.
    EXPECT_EQ(CountFXManager::Instance()->lisRectTransform.count(CountFXManager::CountType::GraveyardSoul),
              0u);
    // The camera has to come back on, or the home screen would stay without its battle picture.
    EXPECT_TRUE(camera->enabled());
}

TEST_F(PopupCastleGraveyardTest, TheQuickMiningButtonIsGreyWhileLockedOrWithoutShovels) {
    storeFloor(graveyardPopupFloor(1, {}));
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    struct Case {
        bool unlocked;
        int32_t shovels;
        bool yellow;
    };
    // Both conditions are needed: the feature unlocked and at least one shovel held. The first two
    // cases each miss one of them.
    for (const Case c : {Case{false, 5, false}, Case{true, 0, false}, Case{true, 5, true}}) {
        // Clears the unlock of the case before, so each case states its own condition.
        progressData().list_features_unlock.emplace();
        if (c.unlocked) progressData().SetUnlockedFeature(GameFeature::GraveyardQuickMining);
        progressData().graveyard_shovel = c.shovels;
        popup->UpdateButton();
        // The expected picture comes from the same helper with the wanted colour. The placeholder
        // makes the comparison fail if the helper finds no picture.
        EXPECT_EQ(popup->imageBtnMining->sprite(), GameUtils::LoadButtonYellow(c.yellow).value_or("?"))
            << c.unlocked << " " << c.shovels;
    }
}

TEST_F(PopupCastleGraveyardTest, AToolAdGrantsOncePerWatchedAdAndIgnoresATapWhileItsAdIsPending) {
    storeFloor(graveyardPopupFloor(1, {}));
    MyTimeManager::getInstance()->m_IsSyncTimeWithServer = true;
    adtest::startAds();
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    // Read after opening, because the show itself may refill shovels.
    const int32_t shovels = progressData().graveyard_shovel;

    // One result is queued, for an ad watched to its end.
    adtest::queueRewarded({true});
    popup->WatchAdsItem(Cell::Shovel);
    // The second tap comes before any frame has run, while the first ad is still open, and must be
    // dropped instead of being kept for later.
    popup->WatchAdsItem(Cell::Shovel);  // the ad still shows
    run(adtest::kRewardedCloseSeconds + 0.2);
    // One placement was shown for two taps. Its name ends in the tool's name, so ads are told
    // apart by tool.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              std::vector<std::string>{"graveyard_ads_Shovel"});
    // A single grant of 10 shovels, although the button was tapped twice.
    EXPECT_EQ(progressData().graveyard_shovel, shovels + 10);
    EXPECT_EQ(progressData().GetGraveyardAdsTime("Shovel"), 1);
    // The button's own count follows the grant without a call to UpdateUI from the test.
    EXPECT_EQ(popup->itemShovel->currentCount, shovels + 10);

    // Closed early: nothing; the next tap shows a new ad.
    adtest::queueRewarded({false, true});
    popup->WatchAdsItem(Cell::TNT);
    run(adtest::kRewardedCloseSeconds + 0.2);
    // An ad closed early must not use up one of the day's ads.
    EXPECT_EQ(progressData().GetGraveyardAdsTime("TNT"), 0);
    // Read after the failed ad and before the next one, so the difference below comes from the
    // second ad alone.
    const int32_t tnt = progressData().graveyard_TNT;
    // The failed ad must have cleared its pending state, or this tap would be ignored like the
    // double one above.
    popup->WatchAdsItem(Cell::TNT);
    run(adtest::kRewardedCloseSeconds + 0.2);
    // TNT comes one at a time, unlike the ten shovels.
    EXPECT_EQ(progressData().graveyard_TNT, tnt + 1);
    EXPECT_EQ(progressData().GetGraveyardAdsTime("TNT"), 1);
    popup->WatchAdsItem(Cell::Gate);  // not a tool
    run(adtest::kRewardedCloseSeconds + 0.2);
    // One shovel ad and two for TNT. The gate added none, as it asks for nothing to be shown.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 3u);
}

TEST_F(PopupCastleGraveyardTest, TheOffersAdCountsTheToolsAdOnlyWhenTheOfferPaidOne) {
    storeFloor(graveyardPopupFloor(1, {}));
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->OpenPopupNotEnoughResource(Cell::Sword);
    const PopupNotEnoughResource2* offer = PopupNotEnoughResource2::Instance();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->Current().has_value());
    // Copied out of the offer, so the test can call it as the offer would, without showing an ad.
    const std::function<void()> finished = offer->Current()->onFinishWatchAd;
    ASSERT_TRUE(finished);

    // The offer calls back after an ad closed early too: nothing is counted then.
    finished();
    // The callback itself does not say whether the ad was paid, so the popup compares the
    // resource's daily ad count with what it was before.
    EXPECT_EQ(progressData().GetGraveyardAdsTime("Sword"), 0);
    // After an ad it paid (its daily count went up): one tool ad counted.
    (*progressData().daily_resource_ad_count)["graveyard_sword"] += 1;
    finished();
    // The daily count rose by one since the offer opened, and that makes the same callback count
    // one ad for the sword.
    EXPECT_EQ(progressData().GetGraveyardAdsTime("Sword"), 1);
}

TEST_F(PopupCastleGraveyardTest, AScreenshotShowsAGeneratedFloorWithItsLabelAndThirtySixCells) {
    engine::Screen::setSize(720, 1280);
    // Without a reward row the event bar would have nothing to offer and would be missing from the
    // picture.
    DBHelper::SaveConfigs(RecordList<DBGraveyardReward>{graveyardPopupRewardRow()});
    progressData().graveyard_total_tools_point = 24;
    // No floor is stored, so the show has to generate one for level 1 and keep it in the record.
    progressData().graveyard_data = nullptr;
    progressData().graveyard_current_level = 1;
    progressData().graveyard_shovel = 12;
    progressData().research_material = 35;
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(progressData().graveyard_data);
    EXPECT_EQ(progressData().graveyard_data->board_data->size(), 36u) << "generated at the show";
    EXPECT_EQ(popup->txtLevel->text(), "Floor 1");
    ASSERT_EQ(board(popup).listItem.size(), 36u);
    // The names carry the index, so the views stand in the same order as the cells of the floor.
    for (int32_t i = 0; i < 36; ++i)
        EXPECT_EQ(view(popup, i).gameObject().name(), "GraveyardItem" + std::to_string(i));
    // One cell is opened, so the picture shows a dug cell beside the covered ones.
    popup->Rules()->UseShovel(0);
    // Gives the effect and the cell's view time to finish before the picture is taken.
    run(1.0);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "castle-graveyard.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 720, 1280, error)) << error;
}

}  // namespace
