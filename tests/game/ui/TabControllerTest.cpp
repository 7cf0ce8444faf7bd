// Covers the run-time tab strip: the tile width, the delayed first selection (also while paused), the
// selection and lock callbacks, rebuilds and an empty title list, with tab templates built in code.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/resources/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiFixture.h"
#include "game/ui/TabController.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

// Each instantiation runs the lambda and builds a new element tree, with the references TabItem
// needs set by hand. Both lock backgrounds sit inside the lock panel, so hiding the panel hides
// them too.
engine::Template tabItemTemplate() {
    return engine::Template("Prefabs/UI/Common/TabItem", [] {
        GameObject* root = createElement("TabItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {150, 80}));
        auto* tab = root->addComponent<TabItem>();
        tab->txtName = createText("Name", root, "");
        tab->imgLine = createImage("Line", root);
        GameObject* lock = createElement("Lock", root);
        tab->panelLock = lock;
        tab->bgLockNor = createElement("LockNor", lock);
        tab->bgLockLast = createElement("LockLast", lock);
        return root;
    });
}

// The root is the button itself, so a test can tap a tab through the root's object name, such as
// "TabNameItem_Pets".
engine::Template tabNameTemplate() {
    return engine::Template("Prefabs/UI/Common/TabNameItem", [] {
        Button* button =
            createButton("TabNameItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {150, 80}));
        auto* name = button->gameObject().addComponent<TabNameItem>();
        name->txtName = createText("Name", &button->gameObject(), "");
        return &button->gameObject();
    });
}

// The fixture builds a strip 600 wide with its holders, tile and templates, and records each
// callback. Tests call build() and then run(), because the first selection, the layout and the
// tile's slide need frames to happen.
class TabControllerTest : public engine::ui::testing::UiTest {
protected:
    void SetUp() override {
        GameObject* root =
            createElement("Tabs", &canvas()->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {600, 100}));
        tabs = root->addComponent<TabController>();
        tabs->m_Bg = &createImage("Bg", root, ElementOptions::stretch())->gameObject();
        for (const char* holder : {"TabItems", "TabNames"}) {
            GameObject* row = createElement(holder, root, ElementOptions::stretch());
            // The layout groups place the tabs, so a tab's position is only final once a layout
            // has run.
            row->addComponent<HorizontalLayoutGroup>();
            (std::string(holder) == "TabItems" ? tabs->m_TabItemHolder : tabs->m_TabNameItemHolder) = row;
        }
        // The starting width of 100 matches none of the widths expected below, so a tile that was
        // never resized fails.
        tabs->m_SelectedTile =
            &createImage("Tile", root, ElementOptions::at({0.5f, 0.5f}, {}, {100, 80}))->gameObject();
        tabs->m_TabItem_Pref = tabItemTemplate();
        tabs->m_TabNameItem_Pref = tabNameTemplate();
        // The ids are appended, so tests see the order of the callbacks and any repeat.
        tabs->onClickTab = [this](int32_t id) { selected.push_back(id); };
        tabs->onClickTabLock = [this](int32_t id) { locked.push_back(id); };
    }
    // The scale is reset here so that a paused test restores it even when an ASSERT ends it early.
    void TearDown() override { engine::Time::setTimeScale(1.0f); }

    // Counts 60 frames to the second, and adding 0.5 rounds to the nearest frame: 0.05 s gives 3
    // frames and 0.1 s gives 6.
    void run(double seconds) { engine.runFrames(static_cast<int64_t>(seconds * 60.0 + 0.5)); }
    void build(std::vector<std::string> titles, int32_t first) {
        // The titles have to be in place before InitTab(), which builds the tabs from them.
        tabs->m_ListTitle = std::move(titles);
        tabs->InitTab(first);
    }
    float tileWidth() const { return rectOf(*tabs->m_SelectedTile)->rect().width; }
    // The tile lies under the strip and the tabs under a holder stretched over it, so the tests
    // can compare their local positions directly.
    Vec2 tilePosition() const { return tabs->m_SelectedTile->transform().localPosition().xy(); }
    Vec2 tabPosition(int32_t id) const {
        return tabs->m_ListTabItem[static_cast<size_t>(id)]->transform().localPosition().xy();
    }
    // Only the selected tab shows its name, so a correct result holds at most one true.
    std::vector<bool> namesShown() const {
        std::vector<bool> shown;
        for (const auto& name : tabs->m_ListTabNameItem)
            shown.push_back(name->txtName->gameObject().activeSelf());
        return shown;
    }

    TabController* tabs = nullptr;
    std::vector<int32_t> selected;
    std::vector<int32_t> locked;
};

// The expected width is an equal share of the strip less 8: 600 / 3 - 8 = 192, 600 / 1 - 8 = 592
// and 600 / 4 - 8 = 142. The width is read with no frame run, so InitTab() must set it itself,
// also on a rebuild.
TEST_F(TabControllerTest, TileShareOfTheStrip) {
    struct Case {
        std::vector<std::string> titles;
        float width;
    } cases[] = {{{"Shop", "Gear", "Pets"}, 192.0f}, {{"Shop"}, 592.0f}, {{"A", "B", "C", "D"}, 142.0f}};
    for (const Case& c : cases) {
        build(c.titles, 0);
        EXPECT_FLOAT_EQ(tileWidth(), c.width) << c.titles.size();
    }
}

TEST_F(TabControllerTest, FirstSelectionArrivesAfterATenthOfARealSecondEvenWhilePaused) {
    engine::Time::setTimeScale(0.0f);
    build({"Shop", "Gear", "Pets"}, 1);
    ASSERT_EQ(tabs->m_ListTabItem.size(), 3u);
    EXPECT_EQ(tabs->m_ListTabItem[0]->gameObject().name(), "TabItem_Shop");
    EXPECT_EQ(tabs->m_ListTabNameItem[2]->gameObject().name(), "TabNameItem_Pets");
    EXPECT_EQ(tabs->m_ListTabNameItem[2]->id, 2);
    EXPECT_TRUE(tabs->m_ListTabItem[1]->imgLine->gameObject().activeSelf());
    EXPECT_FALSE(
        tabs->m_ListTabItem[2]->imgLine->gameObject().activeSelf());  // the last tab has no separator
    // The last tab takes its own lock background in place of the normal one. This is chosen even
    // though the panel around them is still hidden.
    EXPECT_TRUE(tabs->m_ListTabItem[2]->bgLockLast->activeSelf());
    EXPECT_FALSE(tabs->m_ListTabItem[2]->bgLockNor->activeSelf());
    EXPECT_FALSE(tabs->m_ListTabItem[0]->panelLock->activeSelf());

    // 0.05 s is short of the tenth of a second, and the next 0.1 s bring the total to 0.15 s.
    // Until then current_tab is -1, meaning no selection.
    run(0.05);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(tabs->current_tab, -1);
    run(0.1);
    EXPECT_EQ(selected, (std::vector<int32_t>{1}));
    EXPECT_EQ(namesShown(), (std::vector<bool>{false, true, false}));
    run(0.3);  // the slide runs in real time too
    EXPECT_NEAR(tilePosition().x, tabPosition(1).x, 0.01f);
    EXPECT_NEAR(tilePosition().y, tabPosition(1).y, 0.01f);
}

// A screen opened and told its tab in one go (the shop opened at its summon page) selects before the strip's
// first layout; the tile still ends under the tab where the layout puts it.
TEST_F(TabControllerTest, ASelectionBeforeTheFirstLayoutSlidesTheTileUnderTheLaidOutTab) {
    build({"Shop", "Gear", "Pets"}, 2);
    // No frame has run since the build, so the tabs are not laid out yet. A slide aimed at the
    // tab's position at this moment would end in the wrong place.
    tabs->ShowTab(2);  // the delayed first selection then finds it selected
    run(0.5);
    EXPECT_EQ(selected, (std::vector<int32_t>{2}));
    // Without this check the test would prove nothing if the tab lay at the centre, where an
    // unmoved tile would match it too.
    EXPECT_GT(std::abs(tabPosition(2).x), 1.0f);  // the layout moved the tab off the strip's centre
    EXPECT_NEAR(tilePosition().x, tabPosition(2).x, 0.01f);
}

TEST_F(TabControllerTest, TappingANameSelectsItsTabOnceAndOutOfRangeIdsChangeNothing) {
    build({"Shop", "Gear", "Pets"}, 0);
    run(0.2);
    ASSERT_TRUE(driver.click("TabNameItem_Pets"));
    EXPECT_EQ(selected, (std::vector<int32_t>{0, 2}));
    tabs->ShowTab(2);  // already selected: no callback
    // With three tabs the valid ids are 0 to 2, so this is the first one past the end. The next,
    // -1, must not be taken as a way to clear the selection.
    tabs->ShowTab(3);
    tabs->ShowTab(-1);
    EXPECT_EQ(selected, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(tabs->current_tab, 2);
    EXPECT_TRUE(locked.empty());
}

TEST_F(TabControllerTest, ALockedTabReportsTheTapAndKeepsTheSelection) {
    build({"Skills", "Mastery", "Relics"}, 0);
    // The lock can only be set after the build, which creates the tab items.
    tabs->m_ListTabItem[1]->SetLock(true);
    run(0.5);
    // By now the first selection and its slide are over, so the tile is at rest and can be
    // compared exactly below.
    const Vec2 tileBefore = tilePosition();
    const std::vector<bool> namesBefore = namesShown();
    EXPECT_TRUE(tabs->m_ListTabItem[1]->panelLock->activeSelf());

    tabs->ShowTab(1);
    run(0.5);
    EXPECT_EQ(locked, (std::vector<int32_t>{1}));
    // A locked tab reports through the lock callback alone; the 0 here is the first selection.
    EXPECT_EQ(selected, (std::vector<int32_t>{0}));
    EXPECT_EQ(tabs->current_tab, 0);
    EXPECT_EQ(tilePosition(), tileBefore);
    EXPECT_EQ(namesShown(), namesBefore);
}

TEST_F(TabControllerTest, ARebuildShowsItsFirstSelectionAgain) {
    build({"Shop", "Gear"}, 1);
    run(0.5);
    build({"Offers", "Chests", "Gems"}, 1);  // the same tab id as before
    // The rebuild must forget the old selection. If current_tab stayed at 1, selecting tab 1 again
    // would count as already selected and give no callback.
    EXPECT_EQ(tabs->current_tab, -1);
    run(0.5);
    EXPECT_EQ(selected, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(namesShown(), (std::vector<bool>{false, true, false}));
    // Old tabs left in the holder would make this 5, two from the first build and three from the
    // second.
    EXPECT_EQ(tabs->m_TabItemHolder->transform().childCount(), 3);  // the old tabs are gone
    EXPECT_NEAR(tilePosition().x, tabPosition(1).x, 0.01f);
}

TEST_F(TabControllerTest, AnEmptyTitleListHidesTheStripAndSelectsNothing) {
    build({"Shop", "Gear"}, 0);
    run(0.5);
    // Taken after the first build's delayed selection has run, so an equal count below shows that
    // the empty build scheduled nothing.
    const size_t pendingBefore = engine.scheduler().pendingDelayedCalls();
    build({}, 0);
    EXPECT_FALSE(tabs->gameObject().activeSelf());
    EXPECT_TRUE(tabs->m_ListTabItem.empty());
    EXPECT_EQ(engine.scheduler().pendingDelayedCalls(), pendingBefore);
    run(0.5);
    // The 0 comes from the first build. The wait is well past the selection delay, so a late
    // callback would have shown up here.
    EXPECT_EQ(selected, (std::vector<int32_t>{0}));
}

}  // namespace
