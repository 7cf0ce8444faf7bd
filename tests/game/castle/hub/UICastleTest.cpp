// Covers the castle hub of the home scene: the first showing's shovel refill and cell refresh, the cells'
// lock overlays, taps on a locked cell that name its requirement and open nothing, taps that open the
// popups once unlocked, a cell without a mode, the refresh on
// closing the research popup, cells without lock or icon objects, the research cell's ticker, the feature
// shortcuts to the castle's popups, and a screenshot of the hub.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "game/castle/graveyard/CastleGraveyardUtils.h"
#include "game/core/LanguageCategory.h"
#include "game/database/DBHelper.h"
#include "game/database/records/CastleTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/FeatureNavigation.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/castle/CastleFeaturePopups.h"
#include "game/screens/castle/PopupCastleResearch.h"
#include "game/screens/castle/UICastle.h"
#include "game/screens/castle/UICastleResearchItem.h"
#include "game/ui/Toast.h"

namespace {

// Needs the parents active as well, so an object inside a hidden tab or popup counts as not shown.
// Null counts as not shown too.
bool castleHubShown(const engine::GameObject* part) {
    return part != nullptr && part->activeInHierarchy();
}

// A missing label reads as text that no expectation matches.
std::string castleHubText(const engine::Handle<engine::ui::Text>& label) {
    return label.get() != nullptr ? label->text() : std::string("<none>");
}

// The tests open the hub through the home scene and reach its cells either by simulated taps,
// which meet the lock overlay, or by calling the hub directly, which passes the lock by.
class UICastleTest : public hometest::HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // Two levels of one perk give the research cell something to show. The ticker and
        // screenshot tests refer to them by the name codes built here, ImprovedCooking_1 and
        // ImprovedCooking_2.
        RecordList<DBResearch> rows;
        for (int32_t level = 1; level <= 2; ++level) {
            auto row = std::make_shared<DBResearch>();
            row->id = level;
            row->namecode = "ImprovedCooking_" + std::to_string(level);
            row->type = "ImprovedCooking";
            row->boost = "HP";
            row->level = level;
            row->value = 0.1f * static_cast<float>(level);
            row->value_type = "percent";
            row->cost = 100;
            row->research_time = 10;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    void TearDown() override {
        // These popups are reached through static instances, so they are removed while the scene
        // still exists and before the next test looks for them.
        if (PopupCastleResearch* popup = PopupCastleResearch::Instance()) popup->RemovePopup();
        if (PopupCastleGraveyard* popup = PopupCastleGraveyard::Instance()) popup->RemovePopup();
        if (PopupCastleAlchemy* popup = PopupCastleAlchemy::Instance()) popup->RemovePopup();
        HomeSceneFixture::TearDown();
    }

    // Looks up the current game data on each call instead of keeping a reference.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    // Loads the home scene if needed and switches to the castle tab, which also shows a hidden hub
    // again. Returns null if loading fails.
    UICastle* openHub() {
        if (SceneHome::Instance() == nullptr && loadHome() == nullptr) return nullptr;
        SceneHome::Instance()->OnClickCastle();
        run(0.1);
        return UICastle::Live();
    }
    // Searches by mode and not by position, so the order of the cells does not matter. Null if no
    // cell has the mode.
    static CastleItem* cell(UICastle* hub, CastleMode mode) {
        for (const auto& item : hub->listCastleItem)
            if (item && item->castleMode == mode) return item.get();
        return nullptr;
    }
    static UICastleResearchItem* researchCell(UICastle* hub) {
        // A cell that was not found stays null through the cast.
        return dynamic_cast<UICastleResearchItem*>(cell(hub, CastleMode::Research));
    }
    static std::string castleText(const char* key) {
        return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Castle);
    }

    // The base fixture's engine and input are constructed before this member, so they exist when
    // the driver binds to them.
    engine::ui::UiDriver driver{engine, input, kFrame};
};

// Walks one hub through locked taps, unlocked taps and modes that open nothing. The parts build on
// each other, so their order matters.
TEST_F(UICastleTest, TheFirstShowingRefillsShovelsAndLockedCellsTellTheirRequirementInsteadOfOpening) {
    ASSERT_NE(loadHome(), nullptr);
    // Starting from 0, the full count expected below can come from nothing but the refill that the
    // first showing runs.
    data().graveyard_shovel = 0;
    data().research_material = 250;
    data().luminous = 3;
    UICastle* hub = openHub();
    ASSERT_NE(hub, nullptr);
    // Fixes the number of cells, since the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(hub->listCastleItem.size(), 3u);
    EXPECT_TRUE(hub->Started());
    // No refill time has been stored, so the refill counts from 100 days ago and reaches the
    // maximum.
    EXPECT_EQ(data().graveyard_shovel, CastleGraveyardUtils::GetMaxShovelCount())
        << "a first refill fills up";
    for (const auto& item : hub->listCastleItem) {
        SCOPED_TRACE(item->gameObject().name());
        EXPECT_TRUE(castleHubShown(item->bgLock.get())) << "every feature is locked";
        EXPECT_FALSE(castleHubShown(item->castleIcon.get()));
    }
    // Locked cells still show their counts.
    EXPECT_EQ(castleHubText(researchCell(hub)->item_count), "250");
    EXPECT_EQ(castleHubText(cell(hub, CastleMode::Alchemy)->item_count), "3");

    // A tap on a locked cell lands on its lock, which names what unlocks the feature and opens nothing.
    struct Case {
        const char* button;
        GameFeature feature;
        std::string requirement;
        std::function<engine::Component*()> popup;
    } cases[] = {
        {"CastleItem_Research", GameFeature::Research,
         "Collect 200 Research Materials once the Graveyard is open",
         [] { return static_cast<engine::Component*>(PopupCastleResearch::Instance()); }},
        {"CastleItem_Graveyard", GameFeature::Graveyard,
         "Unlock at " + GameUtils::GetStoryModeChapterName(1, 3, 9),
         [] { return static_cast<engine::Component*>(PopupCastleGraveyard::Instance()); }},
        {"CastleItem_Alchemy", GameFeature::Alchemy,
         "Unlock at " + GameUtils::GetStoryModeChapterName(2, 2, 5),
         [] { return static_cast<engine::Component*>(PopupCastleAlchemy::Instance()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(driver.click(c.button));  // lands on the lock, which lies over the cell
        run(0.1);
        Toast* toast = Toast::getInstance();
        // Checked with an assertion because the next line reads the toast's text.
        ASSERT_TRUE(toast != nullptr && toast->IsShowing());
        EXPECT_EQ(toast->txt->text(), c.requirement);
        // Hidden at once, so that the next row cannot pass on this row's toast.
        toast->forceHideToast();
        // No instance at all: the popup was not even created, let alone hidden again.
        EXPECT_EQ(c.popup(), nullptr);
    }

    // Once unlocked, the taps open the popups.
    for (const Case& c : cases)
        GameFeaturesUtils::SetUnlockFeature(c.feature);
    // Refreshes the cells after the unlock, so that the lock overlays are gone before the taps
    // that follow.
    hub->UpdateUI();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(driver.click(c.button));
        run(0.2);
        engine::Component* popup = c.popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(castleHubShown(&popup->gameObject()));
        // Each popup is closed before the next tap, so that it does not cover the cell.
        driver.pressKey(engine::Key::Escape);
        run(0.2);
        // The popup is deactivated and not destroyed, so the pointer taken above still serves.
        EXPECT_FALSE(castleHubShown(&popup->gameObject())) << "the back key closes it";
    }

    // A cell without a mode, and modes the hub does not know, open nothing.
    PopupCastleResearch::Instance()->RemovePopup();
    CastleItem* grave = cell(hub, CastleMode::Graveyard);
    // The cell keeps its place in the hub and loses only its mode, so the click goes through the
    // usual handler.
    grave->castleMode = CastleMode::None;
    PopupCastleGraveyard::Instance()->RemovePopup();
    grave->OnClickItem();
    hub->OnClickCastleItem(static_cast<CastleMode>(9));
    run(0.1);
    EXPECT_EQ(PopupCastleGraveyard::Instance(), nullptr);
    EXPECT_EQ(PopupCastleResearch::Instance(), nullptr);
}

// Closing the research popup refreshes the whole hub, not just the research cell. Closing the
// alchemy popup does not.
TEST_F(UICastleTest, ClosingTheResearchPopupRefreshesEveryCellAndUnlocksShowTheIcons) {
    UICastle* hub = openHub();
    ASSERT_NE(hub, nullptr);
    // Called on the hub directly, this opens the popup although the feature is still locked: the
    // lock stops taps on the cell, not this call.
    hub->OnClickCastleItem(CastleMode::Research);
    run(0.2);
    // Gains made while the popup is open show once it closes, on all three cells.
    data().research_material = 420;
    data().luminous = 9;
    for (const GameFeature feature : {GameFeature::Graveyard, GameFeature::Research, GameFeature::Alchemy})
        data().SetUnlockedFeature(feature);
    // Still the old count, which shows that the new one below comes from closing the popup.
    EXPECT_EQ(castleHubText(researchCell(hub)->item_count), "0");
    PopupCastleResearch::Instance()->Hide();
    EXPECT_EQ(castleHubText(researchCell(hub)->item_count), "420");
    EXPECT_EQ(castleHubText(cell(hub, CastleMode::Alchemy)->item_count), "9");
    for (const auto& item : hub->listCastleItem) {
        SCOPED_TRACE(item->gameObject().name());
        EXPECT_FALSE(castleHubShown(item->bgLock.get()));
        EXPECT_TRUE(castleHubShown(item->castleIcon.get()));
    }
    // Closing the alchemy popup refreshes nothing.
    hub->OnClickCastleItem(CastleMode::Alchemy);
    run(0.2);
    // The cell keeps showing 9 although 11 are held, until something else refreshes it.
    data().luminous = 11;
    PopupCastleAlchemy::Instance()->Hide();
    EXPECT_EQ(castleHubText(cell(hub, CastleMode::Alchemy)->item_count), "9");
}

// Builds cells by hand, outside the hub, to show that lock and icon are optional in UpdateUI.
TEST_F(UICastleTest, CellsWithoutALockOrAnIconRefreshOnlyWhatTheyHave) {
    ASSERT_NE(loadHome(), nullptr);
    engine::GameObject* holder = engine::ui::createElement("CellHolder", nullptr);
    engine::GameObject* bare = engine::ui::createElement("Bare", holder);
    // Has neither a lock nor an icon; its UpdateUI call has to get through with both unset.
    auto* plain = bare->addComponent<CastleItem>();
    engine::GameObject* locked = engine::ui::createElement("LockOnly", holder);
    auto* lockOnly = locked->addComponent<UICastleAlchemyItem>();
    engine::GameObject* lock = engine::ui::createElement("bgLock", locked);
    // The lock is assigned and the icon left unset, so the refresh has to switch the one without
    // touching the other.
    lockOnly->bgLock = lock;
    lockOnly->gameFeature = GameFeature::Alchemy;
    plain->UpdateUI();
    lockOnly->UpdateUI();
    // Reads the lock's own flag, which is what UpdateUI switches, regardless of the parents.
    EXPECT_TRUE(lock->activeSelf());
    data().SetUnlockedFeature(GameFeature::Alchemy);
    // The same call turns the lock off once the feature is unlocked, so the state follows the data
    // in both directions.
    lockOnly->UpdateUI();
    EXPECT_FALSE(lock->activeSelf());
    // The cells were created under this holder and do not belong to the hub, so the test removes
    // them itself.
    engine::destroy(holder);
    engine.step(kFrame);
}

// The cell reports on the running research and leaves completing it to the popup.
TEST_F(UICastleTest, TheResearchCellTicksTheRunningResearchWhileShownAndNeverCompletesIt) {
    UICastle* hub = openHub();
    ASSERT_NE(hub, nullptr);
    UICastleResearchItem* research = researchCell(hub);
    EXPECT_EQ(castleHubText(research->txtTime), castleText("research_idle"));
    EXPECT_FALSE(castleHubShown(&research->researchItem->gameObject()));

    // Level 2 starts now and takes 600 s, so the cell shows 10m and, as the level being left, 2 -
    // 1 = 1.
    data().SetResearchPerk("ImprovedCooking_2", "ImprovedCooking", 2, engine::Clock::Now(), 600);
    run(1.1);
    EXPECT_TRUE(castleHubShown(&research->researchItem->gameObject()));
    EXPECT_EQ(research->researchItem->current_level, 1) << "the level being left";
    EXPECT_EQ(castleHubText(research->txtTime), "Time left: 10m");
    // One second past the end, so that the research is over without resting on the exact boundary.
    clock->advanceSeconds(601);
    run(1.1);
    EXPECT_EQ(castleHubText(research->txtTime), castleText("research_complete"));
    EXPECT_NE(data().researching_perk, nullptr) << "only the research popup completes";

    // Hidden, the cell stops; shown again, it ticks at once.
    SceneHome::Instance()->OnChangeHomeTab(HomeSubScreen::None);
    // The research disappears while the cell is hidden. The old text must stay, since a change
    // would mean that the cell still ticks.
    data().RemoveResearchPerk();
    run(1.1);
    EXPECT_EQ(castleHubText(research->txtTime), castleText("research_complete"));
    SceneHome::Instance()->OnClickCastle();
    // One frame is enough: showing the cell updates it without waiting for the next tick.
    engine.step(kFrame);
    EXPECT_EQ(castleHubText(research->txtTime), castleText("research_idle"));
}

// A shortcut has to switch the home screen to the castle tab and open the popup on top, starting
// from a home scene where the hub was not opened.
TEST_F(UICastleTest, FeatureShortcutsOpenTheCastleTabAndTheGraveyardOrResearchPopup) {
    ASSERT_NE(loadHome(), nullptr);
    for (const GameFeature feature : {GameFeature::Castle, GameFeature::Graveyard, GameFeature::Research})
        data().SetUnlockedFeature(feature);
    FeatureNavigation::GoToFeature(GameFeature::Research);
    run(0.2);
    EXPECT_EQ(SceneHome::Instance()->m_CurHomeSubScreen, HomeSubScreen::Castle);
    ASSERT_NE(UICastle::Live(), nullptr);
    EXPECT_TRUE(castleHubShown(&UICastle::Live()->gameObject()));
    ASSERT_NE(PopupCastleResearch::Instance(), nullptr);
    EXPECT_TRUE(castleHubShown(&PopupCastleResearch::Instance()->gameObject()));
    // Closed first, so that the second shortcut starts from the open castle tab without a popup in
    // front.
    PopupCastleResearch::Instance()->Hide();
    FeatureNavigation::GoToFeature(GameFeature::Graveyard);
    run(0.2);
    ASSERT_NE(PopupCastleGraveyard::Instance(), nullptr);
    EXPECT_TRUE(castleHubShown(&PopupCastleGraveyard::Instance()->gameObject()));
}

TEST_F(UICastleTest, AScreenshotShowsTheThreeCellsWithTheirCounts) {
    ASSERT_NE(loadHome(), nullptr);
    data().research_material = 1250;
    data().luminous = 40;
    // Alchemy is not unlocked here, so the picture holds a locked cell beside two open ones.
    for (const GameFeature feature : {GameFeature::Castle, GameFeature::Graveyard, GameFeature::Research})
        data().SetUnlockedFeature(feature);
    // Started before the hub opens; 480 s are the 8m checked below.
    data().SetResearchPerk("ImprovedCooking_1", "ImprovedCooking", 1, engine::Clock::Now(), 480);
    UICastle* hub = openHub();
    ASSERT_NE(hub, nullptr);
    run(1.0);
    EXPECT_EQ(castleHubText(researchCell(hub)->txtTime), "Time left: 8m");
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "castle-hub.png";
    std::string error;
    // The picture goes to the test's temporary directory; a failed write reports its reason.
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
}

}  // namespace
