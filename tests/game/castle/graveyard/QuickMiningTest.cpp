// Covers quick mining on the graveyard popup over a real save file: the walk over a floor with a double
// grave, a floor finished by the last shovel (the gate, then the end), the button's stop, lock and
// not-enough paths, a refused ad, a close refused while mining (with a screenshot of the running state), the
// popup destroyed mid-run, a floor replaced mid-run, and a damaged floor that ends mining at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiDriver.h"
#include "game/ads/AdStandIn.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/core/LanguageCategory.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/HomeSceneFixture.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/castle/graveyard/PopupCastleGraveyard.h"
#include "game/screens/shop/PopupNotEnoughResource2.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/Toast.h"

namespace {

using MineCell = CastleGraveyardItemType;

// A 6 x 6 floor of covered plain graves; `doubles` are double graves, `dug` are uncovered.
std::shared_ptr<CastleGraveyardData> quickMiningFloor(int32_t level, const std::vector<int32_t>& doubles,
                                                      const std::vector<int32_t>& dug = {}) {
    // Builds the floor in three passes: plain covered graves, then the doubles, then the uncovered
    // cells. The item arguments are the type, whether it is dug, and whether it is a double grave.
    auto floor = std::make_shared<CastleGraveyardData>();
    floor->level = level;
    // Drops any cells a new record starts with, so the indexes below run over exactly 36.
    floor->board_data->clear();
    for (int32_t i = 0; i < 36; ++i)
        floor->board_data->push_back(
            std::make_shared<CastleGraveyardItemData>(MineCell::Grave, false, false));
    for (const int32_t index : doubles)
        (*floor->board_data)[static_cast<size_t>(index)] =
            std::make_shared<CastleGraveyardItemData>(MineCell::Grave, false, true);
    // Flips the flag on the existing cell instead of replacing it, so an index given in both lists
    // stays a double grave.
    for (const int32_t index : dug)
        (*floor->board_data)[static_cast<size_t>(index)]->is_dig = true;
    return floor;
}

// Fixture for tests that run in a fixed order: store() puts a floor and shovels in the record,
// open() shows the popup on it, and startByAd() starts mining. The tests then advance time and
// compare the live record, the popup and the saved copy.
class QuickMiningTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        progress().hero_material = 0;
        progress().research_material = 0;
        // Starts from an empty unlock list, so quick mining is the one feature this set-up
        // unlocks; the locked case empties the list again.
        progress().list_features_unlock.emplace();
        progress().SetUnlockedFeature(GameFeature::GraveyardQuickMining);
        // No refill during the test: the interval has only just started.
        CastleGraveyardUtils::SaveLastGraveyardShovelTime(engine::Clock::Now());
        MyTimeManager::getInstance()->m_IsSyncTimeWithServer = true;
        adtest::startAds();
    }
    void TearDown() override {
        if (PopupCastleGraveyard* popup = PopupCastleGraveyard::Instance()) {
            // A test cut short by a failed ASSERT can leave mining on, and the popup refuses to
            // close in that state, so the flag is cleared before removal.
            popup->IS_AUTO_MINING = false;
            popup->RemovePopup();
        }
        // The test without shovels leaves this offer open.
        if (PopupNotEnoughResource2* offer = PopupNotEnoughResource2::Instance()) offer->RemovePopup();
        HomeSceneFixture::TearDown();
    }

    static DBUserProperty& progress() { return *DBHelper::GetGameData()->data; }
    // The level is copied before the pointer is moved out, since floor is null afterwards. Level,
    // floor and shovels are set together and then saved, so the file and the live record start out
    // equal.
    static void store(std::shared_ptr<CastleGraveyardData> floor, int32_t shovels) {
        progress().graveyard_current_level = floor->level;
        progress().graveyard_data = std::move(floor);
        progress().graveyard_shovel = shovels;
        DBHelper::SaveGameData(DBHelper::GetGameData(), false);
    }
    // Returns null when there is no popup, so callers assert on the result before using it.
    PopupCastleGraveyard* open() {
        PopupCastleGraveyard* popup = PopupCastleGraveyard::getInstance();
        if (popup == nullptr) return nullptr;
        popup->Show();
        run(0.2);
        return popup;
    }
    // Taps the quick-mining button and lets a watched ad close.
    void startByAd(bool watched = true) {
        // The result is queued before the tap, because the tap is what asks for the ad. On return
        // the ad has closed and, if it was watched and there was something to dig, the first hit
        // has been made.
        adtest::queueRewarded({watched});
        ASSERT_TRUE(driver.click("btnQuickMining"));
        run(adtest::kRewardedCloseSeconds);
    }
    // Lists the uncovered cells in ascending order, so a test can compare it directly with the
    // expected walk. Null cells are skipped.
    static std::vector<int32_t> dugCells(const CastleGraveyardData& floor) {
        std::vector<int32_t> dug;
        for (size_t i = 0; i < floor.board_data->size(); ++i)
            if ((*floor.board_data)[i] && (*floor.board_data)[i]->is_dig)
                dug.push_back(static_cast<int32_t>(i));
        return dug;
    }
    // Gives an empty string when no toast is showing, so a match on the text also proves that the
    // toast is visible.
    static std::string toastText() {
        Toast* toast = Toast::getInstance();
        return toast != nullptr && toast->IsShowing() && toast->txt.get() != nullptr ? toast->txt->text()
                                                                                     : std::string();
    }
    // Removes an earlier toast, so that the next text read comes from the step under test.
    static void clearToast() {
        if (Toast* toast = Toast::getInstance()) toast->forceHideToast();
    }
    static bool shownNow(const engine::GameObject* object) {
        return object != nullptr && object->activeInHierarchy();
    }

    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(QuickMiningTest, FiveShovelsUncoverTheFirstFourCellsWithBothHitsOfTheDoubleGraveThenMiningEnds) {
    // Cell 1 takes two shovels, so the five go 1 + 2 + 1 + 1 over cells 0 to 3 and cell 4 stays
    // covered.
    store(quickMiningFloor(2, {1}), 5);
    const int64_t minedBefore = progress().graveyard_total_mined;
    const int32_t adsBefore = progress().ad_watched;
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    startByAd();
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              std::vector<std::string>{"graveyard_quick_mining"});
    EXPECT_EQ(progress().ad_watched, adsBefore + 1) << "the ad is tracked";
    EXPECT_TRUE(popup->IS_AUTO_MINING);
    EXPECT_TRUE(shownNow(popup->txtAutoMiningGroup.get()));
    EXPECT_FALSE(shownNow(popup->txtQuickMiningGroup.get()));
    EXPECT_LT(progress().graveyard_shovel, 5) << "the first hit comes at once";

    // The first hit came as the ad closed, so the other four need about 0.4 s; the rest of the
    // time lets mining end.
    run(0.6);  // five hits, 0.1 s apart
    EXPECT_EQ(dugCells(*progress().graveyard_data), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(progress().graveyard_shovel, 0);
    EXPECT_FALSE(popup->IS_AUTO_MINING);
    // Zero means that no mining routine is held, so the next tap can start a new one.
    EXPECT_EQ(popup->quickMiningRoutine, 0u);
    EXPECT_EQ(toastText(), "Auto Mining Finish");
    EXPECT_TRUE(shownNow(popup->txtQuickMiningGroup.get()));
    EXPECT_EQ(progress().graveyard_current_level, 2) << "the floor was not finished";

    // Reads back the stored record, to show that the hits were saved and not just applied in
    // memory.
    const std::shared_ptr<DBUserProperty> saved = storedProgress();
    EXPECT_EQ(saved->graveyard_shovel, 0);
    // The total counts hits, not cells: five hits for four uncovered graves.
    EXPECT_EQ(saved->graveyard_total_mined, minedBefore + 5);
    ASSERT_TRUE(saved->graveyard_data);
    EXPECT_EQ(dugCells(*saved->graveyard_data), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(QuickMiningTest, TheLastShovelOnTheLastCoveredCellStillPassesTheGateThenMiningEnds) {
    // Only cell 20 is covered: the cells after it need no shovel to count as uncovered.
    std::vector<int32_t> dug;
    // Leaves 35 of the 36 cells uncovered, so one shovel is enough to finish the floor.
    for (int32_t i = 0; i < 36; ++i)
        if (i != 20) dug.push_back(i);
    auto floor = quickMiningFloor(3, {}, dug);
    (*floor->board_data)[7] = std::make_shared<CastleGraveyardItemData>(MineCell::Gate, true, false);
    (*floor->board_data)[9] = std::make_shared<CastleGraveyardItemData>(MineCell::Enemy, true, false);
    store(floor, 1);
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    clearToast();
    // The only shovel is spent on cell 20 by the time this returns, which is why the checks below
    // need no further run.
    startByAd();
    EXPECT_EQ(progress().graveyard_shovel, 0);
    EXPECT_TRUE((*progress().graveyard_data->board_data)[20]->is_dig);
    // Read after the last hit and before the gate is passed, so the later difference is the gate's
    // reward alone.
    const double rubies = DBHelper::GetGameData()->ruby;
    // Long enough for the gate message, but shorter than the wait at the gate, so the level must
    // still be 3.
    run(0.2);
    EXPECT_EQ(toastText(), "Finished mining this floor. Going into the next floor...");
    EXPECT_TRUE(popup->IS_AUTO_MINING) << "waiting at the gate";
    EXPECT_EQ(progress().graveyard_current_level, 3);
    EXPECT_EQ((*progress().graveyard_data->board_data)[9]->type(), MineCell::Enemy) << "the monster stays";

    run(2.0);
    EXPECT_EQ(progress().graveyard_current_level, 4);
    // For floor 3 the reward comes to 25 * 3 + 25 = 100 rubies.
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->ruby, rubies + 25 * 3 + 25);
    // Compares pointers: the popup must hold the same floor object as the record, not the finished
    // one.
    EXPECT_EQ(popup->data, progress().graveyard_data) << "the new floor is shown";
    EXPECT_EQ(popup->txtLevel->text(), "Floor 4");
    // The new floor must have something left to dig, so mining ends for lack of shovels and not
    // for lack of graves.
    EXPECT_TRUE(dugCells(*progress().graveyard_data).size() < 36u);
    EXPECT_FALSE(popup->IS_AUTO_MINING) << "no shovel for the new floor";
    run(0.5);  // the finish toast waits for the gate's
    EXPECT_EQ(toastText(), "Auto Mining Finish");
}

TEST_F(QuickMiningTest, TheButtonStopsMiningAtOnceAndAClosedPopupKeepsMining) {
    // Ten single graves last about a second at 0.1 s a hit. The waits before the stopping tap add
    // up to 0.65 s, so some shovels are still left when it lands.
    store(quickMiningFloor(2, {}), 10);
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    startByAd();
    run(0.15);
    ASSERT_TRUE(popup->IS_AUTO_MINING);
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "graveyard-auto-mining.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;

    // A close is refused with the message, and mining goes on.
    driver.pressKey(engine::Key::Escape);
    run(0.2);
    EXPECT_TRUE(shownNow(&popup->gameObject()));
    ASSERT_NE(PopupMessage::getInstance(), nullptr);
    EXPECT_EQ(PopupMessage::getInstance()->m_LbMsg->text(),
              "You can't exit the graveyard while auto mining. Please stop auto mining before quitting!");
    // The message has to go before the button is tapped again below.
    PopupMessage::HidePopup();
    run(0.3);
    EXPECT_TRUE(popup->IS_AUTO_MINING);

    // Read right before the tap, so that the difference after one frame shows how quickly mining
    // stops.
    const int32_t left = progress().graveyard_shovel;
    ASSERT_GT(left, 0);
    ASSERT_TRUE(driver.click("btnQuickMining"));
    engine.step(kFrame);
    EXPECT_FALSE(popup->IS_AUTO_MINING);
    EXPECT_TRUE(shownNow(popup->txtQuickMiningGroup.get()));
    const int32_t stopped = progress().graveyard_shovel;
    EXPECT_LE(left - stopped, 1) << "at most the hit of the frame the tap landed in";
    run(1.0);
    EXPECT_EQ(progress().graveyard_shovel, stopped);
    // Every grave here takes one hit, so the uncovered cells equal the shovels spent: with 3 left,
    // 7 cells are open.
    EXPECT_EQ(static_cast<int32_t>(dugCells(*progress().graveyard_data).size()), 10 - stopped);
    // The one placement is the ad that started the run.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 1u) << "stopping shows no ad";
}

TEST_F(QuickMiningTest, LockedRefusedPendingAndShovelLessTapsStartNothing) {
    store(quickMiningFloor(2, {}), 6);
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);

    // Locked: the Mastery requirement, no ad.
    progress().list_features_unlock.emplace();
    clearToast();
    ASSERT_TRUE(driver.click("btnQuickMining"));
    run(0.5);
    EXPECT_EQ(toastText(), LanguageUtils::GetLocalizeString("gamefeature_require_Mastery", "require_Mastery",
                                                            LanguageCategory::GameFeatures));
    EXPECT_TRUE(adtest::shownPlacements(adtest::AdFormat::Rewarded).empty());
    progress().SetUnlockedFeature(GameFeature::GraveyardQuickMining);

    // An ad closed early starts nothing; a second tap while the ad shows is ignored.
    adtest::queueRewarded({false});
    ASSERT_TRUE(driver.click("btnQuickMining"));
    // Calls the handler directly, since a driver tap could not reach the button now. The count of
    // one placement below shows that the second call asked for no other ad.
    popup->OnClickQuickMining();  // the ad's overlay covers the button
    run(adtest::kRewardedCloseSeconds + 0.5);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 1u);
    EXPECT_FALSE(popup->IS_AUTO_MINING);
    EXPECT_EQ(progress().graveyard_shovel, 6);
    EXPECT_TRUE(dugCells(*progress().graveyard_data).empty());

    // No shovel: the shovel offer, which refreshes only the popup after its ad.
    progress().graveyard_shovel = 0;
    ASSERT_TRUE(driver.click("btnQuickMining"));
    run(0.3);
    const PopupNotEnoughResource2* offer = PopupNotEnoughResource2::Instance();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->Current().has_value());
    EXPECT_EQ(offer->Current()->resourceType, RewardType::graveyard_shovel);
    EXPECT_EQ(offer->Current()->rewardCount, 10);
    EXPECT_EQ(offer->Current()->targetGameFeature, "Graveyard");
    // The test grants the shovels itself and then runs the callback by hand. The callback's part
    // is to redraw, so the popup's count moving to 10 shows that it ran.
    progress().graveyard_shovel = 10;
    offer->Current()->onFinishWatchAd();
    EXPECT_EQ(popup->itemShovel->currentCount, 10);
    EXPECT_EQ(progress().GetGraveyardAdsTime("Shovel"), 0) << "no tool ad is counted";
    // Still the one ad refused earlier: a tap without shovels leads to the offer and not to the
    // mining ad.
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 1u);
}

TEST_F(QuickMiningTest, DestroyingThePopupMidRunStopsMiningWithAConsistentRecord) {
    store(quickMiningFloor(2, {4}), 8);
    const int64_t minedBefore = progress().graveyard_total_mined;
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    startByAd();
    run(0.25);
    ASSERT_TRUE(popup->IS_AUTO_MINING);
    popup->IS_AUTO_MINING = false;  // RemovePopup goes past the refused hide
    popup->RemovePopup();
    // Gives the removal time to finish, so that Instance() is null and the shovel count read next
    // is final.
    run(0.1);
    ASSERT_EQ(PopupCastleGraveyard::Instance(), nullptr);
    const int32_t left = progress().graveyard_shovel;
    run(1.0);
    EXPECT_EQ(progress().graveyard_shovel, left) << "nothing mines after the popup is gone";
    EXPECT_GT(left, 0);

    const std::shared_ptr<DBUserProperty> saved = storedProgress();
    EXPECT_EQ(saved->graveyard_shovel, left);
    // Shovels and the mined total must move together: with 5 of 8 left, the total has grown by 3.
    EXPECT_EQ(saved->graveyard_total_mined, minedBefore + (8 - left)) << "every hit spent a shovel";
    ASSERT_TRUE(saved->graveyard_data);
    const std::vector<int32_t> dug = dugCells(*saved->graveyard_data);
    // The dug cells run from 0 without a gap; a double grave hit once is still covered.
    for (size_t i = 0; i < dug.size(); ++i)
        EXPECT_EQ(dug[i], static_cast<int32_t>(i));
    // One hit at the start and 0.25 s of mining at 0.1 s a hit open at least two plain graves,
    // well before the double grave at cell 4.
    EXPECT_GE(dug.size(), 2u);
    // Every hit took one from a cell's durability: 2 for the double grave, 1 for the others.
    int32_t hits = 0;
    // Counts hits from the durability lost. A double grave down to 1 adds 2 - 1 = 1, an opened
    // plain one adds 1 - 0 = 1 and an untouched one adds 1 - 1 = 0. The clamp keeps a value below
    // zero from counting as extra hits.
    for (const auto& cell : *saved->graveyard_data->board_data)
        hits += (cell->is_double_grave ? 2 : 1) - std::max(cell->durable, 0);
    EXPECT_EQ(hits, 8 - left);
}

TEST_F(QuickMiningTest, AFloorReplacedMidRunIsMinedFromItsFirstCell) {
    store(quickMiningFloor(2, {}), 6);
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    startByAd();
    run(0.1);
    ASSERT_TRUE(popup->IS_AUTO_MINING);
    // Holds its own reference, so the old floor outlives its replacement in the record and can be
    // checked at the end.
    const std::shared_ptr<CastleGraveyardData> old = progress().graveyard_data;
    const size_t oldDug = dugCells(*old).size();
    // Another floor arrives (as from a reloaded record), its first two cells already open.
    store(quickMiningFloor(6, {}, {0, 1}), progress().graveyard_shovel);
    popup->UpdateBoard();
    // Read after the swap with no frame in between, so every shovel counted here is spent on the
    // new floor.
    const int32_t left = progress().graveyard_shovel;
    run(1.0);
    EXPECT_EQ(dugCells(*old).size(), oldDug) << "the old floor is left alone";
    std::vector<int32_t> expected{0, 1};
    // Cells 0 and 1 are already open and cost nothing, so the shovels go to cell 2 onwards: with 4
    // left, the result is cells 0 to 5.
    for (int32_t i = 0; i < left; ++i)
        expected.push_back(2 + i);
    EXPECT_EQ(dugCells(*progress().graveyard_data), expected);
    EXPECT_EQ(progress().graveyard_shovel, 0);
    EXPECT_FALSE(popup->IS_AUTO_MINING);
}

TEST_F(QuickMiningTest, ADamagedFloorWithNothingToDigEndsMiningAtOnceAndTheFrameLoopGoesOn) {
    // A short board of 20 uncovered cells, with neither a grave to dig nor a gate to pass, so the
    // walk finds nothing that could end the floor normally.
    auto floor = std::make_shared<CastleGraveyardData>();
    floor->level = 5;
    floor->board_data->clear();
    for (int32_t i = 0; i < 20; ++i)
        floor->board_data->push_back(std::make_shared<CastleGraveyardItemData>(MineCell::Soul1, true, false));
    store(floor, 7);
    PopupCastleGraveyard* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(progress().graveyard_data->board_data->size(), 20u) << "the record is kept as it is";
    clearToast();

    // Starts the routine without the button or an ad. Its first step runs inside startRoutine, so
    // the flag and the toast are checked before a single frame passes.
    popup->quickMiningRoutine = popup->startRoutine(popup->DoQuickMining());
    EXPECT_FALSE(popup->IS_AUTO_MINING) << "ended within its first step";
    EXPECT_EQ(toastText(), "Auto Mining Finish");
    run(0.5);
    // Ending this way spends no shovel and does not move on to the next floor.
    EXPECT_EQ(progress().graveyard_shovel, 7);
    EXPECT_EQ(progress().graveyard_current_level, 5);

    // Through the ad as well.
    startByAd();
    EXPECT_FALSE(popup->IS_AUTO_MINING);
    // On this path the popup starts the routine itself, and it must not keep the id of a run that
    // ended within its first step.
    EXPECT_EQ(popup->quickMiningRoutine, 0u);
    run(0.5);
    EXPECT_EQ(progress().graveyard_shovel, 7);
}

}  // namespace
