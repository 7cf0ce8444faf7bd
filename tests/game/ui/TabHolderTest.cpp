// Covers the tab holder over content views: it starts on tab 0, switches views and marks with taps, and
// disabling a tab hides only its button.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiFixture.h"
#include "game/ui/TabHolder.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

// Tab buttons with both looks and a title, and one view per tab.
class TabHolderTest : public engine::ui::testing::UiTest {
protected:
    // The screen stays inactive while the tabs and views are put together and is switched on only
    // when both lists are full. One frame then runs, so each test sees the holder after it has
    // started.
    void SetUp() override {
        GameObject* root = createElement("Screen", &canvas()->gameObject(), ElementOptions::stretch());
        root->setActive(false);
        holder = root->addComponent<TabHolder>();
        for (int32_t id = 0; id < 3; ++id) {
            // The buttons sit at x offsets -150, 0 and 150. With a width of 140 that leaves a gap
            // of 10, so a tap at the centre of one button cannot land on its neighbour.
            Button* button =
                createButton("Tab" + std::to_string(id), root,
                             ElementOptions::at({0.5f, 0.1f}, {id * 150.0f - 150.0f, 0}, {140, 80}));
            auto* tab = button->gameObject().addComponent<ButtonTab>();
            tab->tabId = id;
            tab->img_selected = createElement("On", &button->gameObject());
            tab->img_non_selected = createElement("Off", &button->gameObject());
            tab->txtTitle = createText("Title", &button->gameObject(), "Tab");
            tab->color_selected = engine::Color::red();
            // Buttons and views are added in id order, so the index in either list equals the
            // tabId. The tests rely on this when they read entry 0, 1 or 2.
            holder->listButtonTabs.emplace_back(tab);
            auto* view = createElement("View" + std::to_string(id), root,
                                       ElementOptions::at({0.5f, 0.6f}, {}, {400, 400}))
                             ->addComponent<TabView>();
            view->tabId = id;
            holder->listTabs.emplace_back(view);
        }
        holder->selectedTab = 2;  // a saved value: the holder starts on 0 anyway
        root->setActive(true);
        engine.step(1.0 / 60.0);
    }
    // Gives each view's own active flag in list order, so a whole switch can be checked in one
    // comparison: {false, false, true} means that only view 2 is on.
    std::vector<bool> viewsShown() const {
        std::vector<bool> shown;
        for (const auto& view : holder->listTabs)
            shown.push_back(view->gameObject().activeSelf());
        return shown;
    }
    TabHolder* holder = nullptr;
};

TEST_F(TabHolderTest, StartsOnTheFirstTabAndTapsSwitchTheView) {
    EXPECT_EQ(holder->selectedTab, 0);
    EXPECT_EQ(viewsShown(), (std::vector<bool>{true, false, false}));
    const ButtonTab& first = *holder->listButtonTabs[0];
    EXPECT_TRUE(first.img_selected->activeSelf());
    EXPECT_FALSE(first.img_non_selected->activeSelf());
    EXPECT_EQ(first.txtTitle->color(), engine::Color::red());

    ASSERT_TRUE(driver.click("Tab2"));
    EXPECT_EQ(viewsShown(), (std::vector<bool>{false, false, true}));
    // The tab that was left must go back to its plain look as well: the selected image goes off
    // and the title turns from red to white.
    EXPECT_FALSE(holder->listButtonTabs[0]->img_selected->activeSelf());
    EXPECT_EQ(holder->listButtonTabs[0]->txtTitle->color(), engine::Color::white());
    EXPECT_TRUE(holder->listButtonTabs[2]->img_selected->activeSelf());
}

TEST_F(TabHolderTest, DisablingATabHidesItsButtonButNotItsView) {
    holder->DisableTab(1);
    EXPECT_FALSE(holder->listButtonTabs[1]->gameObject().activeSelf());
    // An inactive button cannot be found by a tap, so the click reports false. The direct
    // OnClickTab call below then shows that view 1 can still be opened from code.
    EXPECT_FALSE(driver.click("Tab1"));
    holder->OnClickTab(1);
    EXPECT_EQ(viewsShown(), (std::vector<bool>{false, true, false}));
    holder->EnableAllTab();
    EXPECT_TRUE(holder->listButtonTabs[1]->gameObject().activeSelf());
}

}  // namespace
