// Covers the selection marks over tab buttons: the saved start tab, taps reported with and without moving
// the mark, hiding the other tabs and looks that a button lacks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiFixture.h"
#include "game/ui/ButtonTabHolder.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

// Builds a bar of three tab buttons, clicks them through the UI driver and compares two records:
// the ids that the holder reports through its callback and the selection marks that are lit.
// Keeping them apart matters because a tap can be reported without moving a mark. Each test calls
// make() first, which also runs the holder's start.
class ButtonTabHolderTest : public engine::ui::testing::UiTest {
protected:
    // Tab 1 has no unselected look and no title: its missing parts are skipped.
    void make(bool changeTabOnClick) {
        GameObject* root = createElement("Bar", &canvas()->gameObject(), ElementOptions::stretch());
        // Stays off until the tabs are listed, so the holder does not wake with an empty list.
        root->setActive(false);
        holder = root->addComponent<ButtonTabHolder>();
        holder->selectedTab = 1;
        holder->changeTabOnClick = changeTabOnClick;
        holder->OnTabSelected = [this](int32_t id) { reported.push_back(id); };
        for (int32_t id = 0; id < 3; ++id) {
            // Centres lie at -150, 0 and 150 with a width of 140, so neighbours are 10 apart and
            // do not overlap.
            Button* button =
                createButton("Tab" + std::to_string(id), root,
                             ElementOptions::at({0.5f, 0.5f}, {id * 150.0f - 150.0f, 0}, {140, 80}));
            auto* tab = button->gameObject().addComponent<ButtonTab>();
            tab->tabId = id;
            tab->img_selected = createElement("On", &button->gameObject());
            if (id != 1) {
                tab->img_non_selected = createElement("Off", &button->gameObject());
                tab->txtTitle = createText("Title", &button->gameObject(), "");
            }
            holder->listButtonTabs.emplace_back(tab);
        }
        root->setActive(true);
        engine.step(1.0 / 60.0);
    }
    // One flag per tab in list order, which here equals the tab id.
    std::vector<bool> marks() const {
        std::vector<bool> on;
        for (const auto& tab : holder->listButtonTabs)
            on.push_back(tab->img_selected->activeSelf());
        return on;
    }
    ButtonTabHolder* holder = nullptr;
    std::vector<int32_t> reported;
};

TEST_F(ButtonTabHolderTest, StartsOnItsSavedTabAndMovesTheMarkOnATap) {
    make(true);
    // The start reports its tab as well, before there has been a tap.
    EXPECT_EQ(reported, (std::vector<int32_t>{1}));
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(driver.click("Tab2"));
    EXPECT_EQ(reported, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(holder->selectedTab, 2);
}

TEST_F(ButtonTabHolderTest, WithoutChangeOnClickATapIsOnlyReported) {
    make(false);
    ASSERT_TRUE(driver.click("Tab0"));
    EXPECT_EQ(reported, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false}));  // the start marked nothing either
    // A direct SetTab moves the mark even though taps may not.
    holder->SetTab(0);
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));
}

TEST_F(ButtonTabHolderTest, HideOtherTabLeavesOnlyTheShownOne) {
    make(true);
    // Whole buttons are hidden here, not just their marks.
    holder->HideOtherTab(2);
    EXPECT_FALSE(holder->listButtonTabs[0]->gameObject().activeSelf());
    EXPECT_FALSE(holder->listButtonTabs[1]->gameObject().activeSelf());
    EXPECT_TRUE(holder->listButtonTabs[2]->gameObject().activeSelf());
}

}  // namespace
