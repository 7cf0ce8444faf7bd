// Covers the castle hub's graveyard cell in the home scene: the count against the limit, the full text and
// the time to the next shovel, the refill it runs while shown and not while hidden, an interval of 0, the
// refresh when the graveyard popup closes, and a screenshot of the hub with the cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/LanguageCategory.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/castle/UICastle.h"
#include "game/screens/castle/UICastleGraveyardItem.h"
#include "game/screens/castle/graveyard/PopupCastleGraveyard.h"

namespace {

// The tests set the shovels held and the start of the interval, open the hub and read the cell's
// labels. The clock and the frames move separately: advancing the clock makes shovels due, and
// running frames lets the cell notice.
class UICastleGraveyardItemTest : public hometest::HomeSceneFixture {
protected:
    void TearDown() override {
        // The popup is reached through a static instance, so one that a test left behind is
        // removed before the home scene is taken down.
        if (PopupCastleGraveyard* popup = PopupCastleGraveyard::Instance()) popup->RemovePopup();
        HomeSceneFixture::TearDown();
    }

    static DBUserProperty& cellData() { return *DBHelper::GetGameData()->data; }
    // The shovels held and the start of the running interval, `secondsIn` ago.
    static void holdShovels(int32_t shovels, double secondsIn) {
        // Count and time are set together because the cell's text depends on both, and opening the
        // cell can already run a refill.
        cellData().graveyard_shovel = shovels;
        CastleGraveyardUtils::SaveLastGraveyardShovelTime(engine::Clock::Now().AddSeconds(-secondsIn));
    }
    // Loads the home scene if there is none, switches to the castle tab and finds the cell by its
    // mode. Returns null if a step fails, so callers assert on the result. Calling it again after
    // hiding the tab shows the hub in the same scene.
    UICastleGraveyardItem* openCell() {
        if (SceneHome::Instance() == nullptr && loadHome() == nullptr) return nullptr;
        SceneHome::Instance()->OnClickCastle();
        run(0.1);
        UICastle* hub = UICastle::Live();
        if (hub == nullptr) return nullptr;
        for (const auto& item : hub->listCastleItem)
            if (item && item->castleMode == CastleMode::Graveyard)
                return dynamic_cast<UICastleGraveyardItem*>(item.get());
        return nullptr;
    }
    // A missing label gives a readable mismatch instead of a null access.
    static std::string cellText(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    // Looked up by key, so the expectations hold whatever the wording.
    static std::string fullText() {
        return LanguageUtils::GetLocalizeShort("graveyard_shovel_full", LanguageCategory::Castle);
    }
};

// Follows one cell through full, counting down, refilling by its tick, hidden, and shown again.
TEST_F(UICastleGraveyardItemTest, AFullCellSaysSoAndAnotherCountsDownToItsNextShovel) {
    ASSERT_NE(loadHome(), nullptr);
    // 100 s of the interval have run, but a full cell shows the full text and no countdown.
    holdShovels(60, 100);
    UICastleGraveyardItem* cell = openCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->timeGetShovel, 480);
    EXPECT_EQ(cellText(cell->item_count), "60/60");
    EXPECT_EQ(cellText(cell->txtTime), fullText());

    // Hidden and shown again with 12: the time to the next one.
    SceneHome::Instance()->OnChangeHomeTab(HomeSubScreen::None);
    // 480 - 100 = 380 s, the 6m20s expected below.
    holdShovels(12, 100);
    cell = openCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cellText(cell->item_count), "12/60");
    EXPECT_EQ(cellText(cell->txtTime), "+1 shovel in 6m20s");

    // An interval later the cell's tick has refilled one.
    clock->advanceSeconds(480);
    run(1.1);
    EXPECT_EQ(cellData().graveyard_shovel, 13);
    EXPECT_EQ(cellText(cell->item_count), "13/60");
    EXPECT_EQ(cellText(cell->txtTime), "+1 shovel in 6m20s");

    // Hidden, it refills nothing; shown again, it catches up at once.
    SceneHome::Instance()->OnChangeHomeTab(HomeSubScreen::None);
    // Two intervals pass while the cell is hidden. With the 100 s already running that makes 1060
    // s: two shovels and 100 s left over.
    clock->advanceSeconds(960);
    run(2.1);
    EXPECT_EQ(cellData().graveyard_shovel, 13);
    SceneHome::Instance()->OnClickCastle();
    // A single frame, so the refill has to come from the cell being shown and not from waiting for
    // its next tick.
    engine.step(kFrame);
    EXPECT_EQ(cellData().graveyard_shovel, 15);
    EXPECT_EQ(cellText(cell->item_count), "15/60");
}

TEST_F(UICastleGraveyardItemTest, AnIntervalOfZeroShowsTheFullTextAndRefillsNothing) {
    ASSERT_NE(loadHome(), nullptr);
    // Set before the cell opens, because its interval is checked right afterwards.
    setConfig({{"graveyard_shovel_time", "0"}});
    holdShovels(12, 100);
    UICastleGraveyardItem* cell = openCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->timeGetShovel, 0);
    run(1.1);
    EXPECT_EQ(cellText(cell->item_count), "12/60");
    // The cell is not full at 12 of 60. With no interval there is no next shovel to count down to,
    // so it shows the full text.
    EXPECT_EQ(cellText(cell->txtTime), fullText());
    EXPECT_EQ(cellData().graveyard_shovel, 12);
    EXPECT_EQ(UICastleGraveyardItem::TimeText(0.0, false), fullText());
    // Fractions of a second are dropped: 65.7 s reads as 1m5s.
    EXPECT_EQ(UICastleGraveyardItem::TimeText(65.7, false), "+1 shovel in 1m5s");
}

TEST_F(UICastleGraveyardItemTest, ClosingTheGraveyardPopupRefreshesTheCount) {
    ASSERT_NE(loadHome(), nullptr);
    holdShovels(30, 10);
    UICastleGraveyardItem* cell = openCell();
    ASSERT_NE(cell, nullptr);
    UICastle::Live()->OnClickCastleItem(CastleMode::Graveyard);
    run(0.2);
    // Changed directly in the data, which the cell does not notice by itself; the next line
    // confirms the old count is still shown.
    cellData().graveyard_shovel = 21;
    EXPECT_EQ(cellText(cell->item_count), "30/60");
    // No frame runs between closing and the check, so the refresh has to happen within Hide
    // itself.
    PopupCastleGraveyard::Instance()->Hide();
    EXPECT_EQ(cellText(cell->item_count), "21/60");
}

TEST_F(UICastleGraveyardItemTest, AScreenshotShowsTheGraveyardCellWithItsCountAndTimer) {
    ASSERT_NE(loadHome(), nullptr);
    // Unlocked so that the picture shows the cell's icon and not its lock overlay.
    for (const GameFeature feature : {GameFeature::Castle, GameFeature::Graveyard, GameFeature::Research})
        cellData().SetUnlockedFeature(feature);
    cellData().research_material = 640;
    holdShovels(12, 100);
    UICastleGraveyardItem* cell = openCell();
    ASSERT_NE(cell, nullptr);
    // Lets the cell settle before the picture; the clock is not advanced, so the countdown stays
    // at 6m20s.
    run(1.0);
    EXPECT_EQ(cellText(cell->item_count), "12/60");
    EXPECT_EQ(cellText(cell->txtTime), "+1 shovel in 6m20s");
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "castle-graveyard-cell.png";
    std::string error;
    // A failed write puts its reason into the test output.
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
}

}  // namespace
