// Covers the alchemy fragment tab and its craft result popup: the two prices and buttons by hero stones
// held, the crafts and their refusal toast, and the result's reveal: held until the figure's "Item" cue
// (also at time scale 0), one entry per class, the pop-in of the entries, and the reveal of a figure
// without the cue (when "fragment" completes) or without that animation (at once).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/storage/Folders.h"
#include "game/castle/alchemy/AlchemyTabsFixture.h"
#include "game/player/GameUtils.h"
#include "game/screens/castle/PanelAlchemyFragment.h"

namespace {

using alchemytest::AlchemyTabsTest;

// Adds access to the fragment tab, the revealed entries and a swappable result figure on top of
// the shared alchemy fixture. The result popup is fetched once per test and its pointer kept
// across Hide and a second Show, so these tests also rely on the popup being reused.
class PanelAlchemyFragmentTest : public AlchemyTabsTest {
protected:
    // Returns a plain pointer that owns nothing. The tests dereference it without a check, so the
    // popup has to be open and non-null first.
    static PanelAlchemyFragment* fragmentTab(PopupCastleAlchemy* popup) {
        return popup->m_PanelFragment.get();
    }

    // Collects the entries that still count as on screen. A handle that no longer resolves is
    // skipped, and so is an entry whose destruction is pending, because such an object still
    // exists until it is really removed.
    static std::vector<ItemReward*> revealedFragments(PopupAlchemyFragmentCraftResult& result) {
        std::vector<ItemReward*> shown;
        for (const auto& item : result.listItemReward)
            if (ItemReward* live = item.get(); live != nullptr && !live->gameObject().isDestroyPending())
                shown.push_back(live);
        return shown;
    }

    // The result popup with its figure on the skeleton `skeleton`, read from a package folder of this test
    // when `text` is given.
    PopupAlchemyFragmentCraftResult* resultWith(const std::string& skeleton, const std::string& text) {
        PopupAlchemyFragmentCraftResult* result = PopupAlchemyFragmentCraftResult::getInstance();
        // With an empty text the popup comes back with its figure untouched; a null popup is
        // passed on for the test's own ASSERT_NE.
        if (result == nullptr || text.empty()) return result;
        const std::filesystem::path package = folder / "figures";
        std::filesystem::create_directories(package / "animation");
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before the skeleton is read below.
        std::ofstream(package / "animation" / (skeleton + ".json")) << text;
        // The package folder has to be in place before setSkeletonName, or the name would be
        // looked up among the shipped assets. The data folder stays the same in both calls, so the
        // save location does not move.
        engine::setFolders({package, folder / "data"});
        result->animAlchemy->setSkeletonName(skeleton);
        // Puts the shipped assets back so that whatever loads after the figure is found again.
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        return result;
    }

    // Builds a grant by hand, which lets a test choose the classes and counts instead of depending
    // on what a craft yields.
    static std::shared_ptr<BaseRewardData> fragments(
        std::initializer_list<std::pair<const char*, int32_t>> counts) {
        auto grant = std::make_shared<BaseRewardData>();
        for (const auto& [heroClass, count] : counts)
            grant->alchemy_fragments.set(heroClass, count);
        return grant;
    }
};

// The cases sit on both sides of the two prices: 0 and 1 around the single craft, 9 and 10 around
// the tenfold one. 25 shows that a surplus changes nothing but the number.
TEST_F(PanelAlchemyFragmentTest, ThePricesAndButtonsFollowTheHeroStonesHeld) {
    struct Case {
        int32_t stones;
        bool one, ten;
    } cases[] = {{0, false, false}, {1, true, false}, {9, true, false}, {10, true, true}, {25, true, true}};
    progress().hero_stone = 0;
    PopupCastleAlchemy* popup = openAlchemy(2);
    ASSERT_NE(popup, nullptr);
    PanelAlchemyFragment& tab = *fragmentTab(popup);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stones);
        // The count is written straight into the progress record, so the tab is left and reopened
        // before its labels are read.
        progress().hero_stone = c.stones;
        popup->OnClickTab(3);
        popup->OnClickTab(2);  // shown again: redrawn
        // The label is held/price and is not capped at the price: 25 stones read "25/1" and
        // "25/10".
        EXPECT_EQ(textOf(tab.txtCraft1Price), std::to_string(c.stones) + "/1");
        EXPECT_EQ(textOf(tab.txtCraft10Price), std::to_string(c.stones) + "/10");
        // Each price is coloured on its own. With 9 stones the single price is white while the
        // tenfold one has the short colour.
        EXPECT_EQ(tab.txtCraft1Price->color(), c.one ? engine::Color::white() : AlchemyWidgets::kShortColor);
        EXPECT_EQ(tab.txtCraft10Price->color(), c.ten ? engine::Color::white() : AlchemyWidgets::kShortColor);
        // The "?" takes the place of an absent sprite name, so a missing button image fails the
        // comparison instead of being dereferenced.
        EXPECT_EQ(spriteOf(tab.imgBtnCraft1), GameUtils::LoadButtonGreen(c.one).value_or("?"));
        EXPECT_EQ(spriteOf(tab.imgBtnCraft10), GameUtils::LoadButtonGreen(c.ten).value_or("?"));
    }
}

// One stone yields 5 fragments. The test goes from 9 stones (ten refused, one crafted, 8 left) to
// 10 stones (ten crafted, 0 left, 50 fragments).
TEST_F(PanelAlchemyFragmentTest, ACraftShowsTheResultAndRedrawsOrToastsWithoutStones) {
    progress().hero_stone = 9;
    PopupCastleAlchemy* popup = openAlchemy(2);
    ASSERT_NE(popup, nullptr);
    PanelAlchemyFragment& tab = *fragmentTab(popup);

    tab.OnClickCraft10();
    EXPECT_EQ(toastText(), "Not enough hero stone");
    EXPECT_EQ(progress().hero_stone, 9);
    // A refused craft must not even create the result popup, let alone show it.
    EXPECT_EQ(PopupAlchemyFragmentCraftResult::Instance(), nullptr);
    clearToast();

    tab.OnClickCraft1();
    EXPECT_EQ(progress().hero_stone, 8);
    // Read without switching tabs, so the craft itself has to redraw the price.
    EXPECT_EQ(textOf(tab.txtCraft1Price), "8/1");
    PopupAlchemyFragmentCraftResult* result = PopupAlchemyFragmentCraftResult::Instance();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(shown(&result->gameObject()));
    ASSERT_EQ(result->listItemRewardData.size(), 1u);
    EXPECT_EQ(result->listItemRewardData[0].count, 5);
    // Long enough to pass the figure's cue at 0.8 s; before it the entry would not be there and
    // the Hide below would be ignored.
    run(1.5);
    ASSERT_EQ(revealedFragments(*result).size(), 1u);
    result->Hide();
    EXPECT_FALSE(shown(&result->gameObject()));

    progress().hero_stone = 10;
    tab.OnClickCraft10();
    EXPECT_EQ(progress().hero_stone, 0);
    EXPECT_TRUE(shown(&result->gameObject()));
    // No frame has run since the craft, so the entry of the first result must already be gone or
    // marked for destruction when the popup is shown again.
    EXPECT_TRUE(revealedFragments(*result).empty()) << "the last result's entries are gone";
    // The test does not fix how ten stones spread over the classes, so it adds up the entries: 10
    // x 5 = 50.
    int32_t total = 0;
    for (const ItemRewardData& entry : result->listItemRewardData)
        total += static_cast<int32_t>(entry.count);
    EXPECT_EQ(total, 50);

    tab.OnClickInfo();
    EXPECT_TRUE(shown(&PopupAlchemyFragmentInfo::Instance()->gameObject()));
}

TEST_F(PanelAlchemyFragmentTest, TheResultIgnoresClosesUntilTheItemCueThenPopsTheEntriesIn) {
    PopupAlchemyFragmentCraftResult* result = PopupAlchemyFragmentCraftResult::getInstance();
    ASSERT_NE(result, nullptr);
    // Guards the premise of the test: without the cue the popup would reveal by another path and
    // the timings below would prove nothing.
    ASSERT_TRUE(result->animAlchemy->skeletonData().hasEvent("Item")) << "the shipped figure has the cue";
    engine::Time::setTimeScale(0.0f);  // the reveal runs in unscaled time
    result->Show(fragments({{"Warrior", 50}}));
    EXPECT_FALSE(result->CAN_HIDE);
    EXPECT_FALSE(shown(result->txtContinue));

    // The two runs add up to 0.6 s, short of the cue at 0.8 s. Both ways of closing, the call and
    // the back key, are tried in that span; the 0.3 s that follow carry the time past the cue.
    run(0.5);
    result->Hide();
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    EXPECT_TRUE(shown(&result->gameObject())) << "a close before the cue is ignored";
    EXPECT_TRUE(revealedFragments(*result).empty());

    run(0.3);  // past the cue at 0.8 s
    EXPECT_TRUE(result->CAN_HIDE);
    EXPECT_TRUE(shown(result->txtContinue));
    // The entries appear together with the permission to close, and the full 50 stays in one entry
    // because the grant names a single class.
    const std::vector<ItemReward*> entries = revealedFragments(*result);
    ASSERT_EQ(entries.size(), 1u) << "ten stones on one class make one entry";
    EXPECT_EQ(entries[0]->data.count, 50);
    EXPECT_EQ(entries[0]->data.e_name_code.value_or(""), "Warrior");

    result->Hide();
    EXPECT_FALSE(shown(&result->gameObject()));
}

// The figure has only an "idle" animation, so there is nothing to wait for and the entries exist
// right after Show, before a frame has run. That allows their scale to be checked from the very
// start.
TEST_F(PanelAlchemyFragmentTest, TheEntriesPopInOneAfterAnotherOnUnscaledTime) {
    PopupAlchemyFragmentCraftResult* result =
        resultWith("AlchemyNoFragment", R"({"animations": [{"name": "idle", "duration": 1}]})");
    ASSERT_NE(result, nullptr);
    engine::Time::setTimeScale(0.0f);
    result->Show(fragments({{"Archer", 10}, {"Warrior", 20}, {"Magician", 20}}));
    const std::vector<ItemReward*> entries = revealedFragments(*result);
    ASSERT_EQ(entries.size(), 3u) << "without the animation the fragments show at once";
    for (ItemReward* entry : entries)
        EXPECT_FLOAT_EQ(entry->gameObject().transform().localScale().x, 0.0f);
    // By now the first entry is at its peak, the second is on its way and the third has not
    // visibly started, which proves the stagger.
    run(0.2);  // entry 0 grown to 1.3, entry 2 still waiting its 0.2 s
    EXPECT_NEAR(entries[0]->gameObject().transform().localScale().x, 1.3f, 0.01f);
    EXPECT_GT(entries[1]->gameObject().transform().localScale().x, 0.0f);
    EXPECT_LT(entries[1]->gameObject().transform().localScale().x, 1.3f);
    EXPECT_NEAR(entries[2]->gameObject().transform().localScale().x, 0.0f, 0.01f);
    // At 0.7 s in total the overshoot is over and the entries have settled at their normal size of
    // 1.
    run(0.5);
    for (ItemReward* entry : entries)
        EXPECT_NEAR(entry->gameObject().transform().localScale().x, 1.0f, 0.01f);
    result->Hide();
    EXPECT_FALSE(shown(&result->gameObject()));
}

// The figure has an event, but it is named "spark" rather than "Item", so the reveal must wait for
// the end of "fragment" at 0.6 s.
TEST_F(PanelAlchemyFragmentTest, AFigureWithoutTheCueRevealsWhenItsAnimationCompletes) {
    PopupAlchemyFragmentCraftResult* result =
        resultWith("AlchemyNoCue", R"({"animations": [{"name": "fragment", "duration": 0.6,
                                        "events": [{"name": "spark", "time": 0.2}]}]})");
    ASSERT_NE(result, nullptr);
    ASSERT_FALSE(result->animAlchemy->skeletonData().hasEvent("Item"));
    result->Show(fragments({{"Assassin", 5}}));
    // 0.4 s lies after "spark" at 0.2 s and before the end at 0.6 s, so an event of another name
    // is shown not to reveal the fragments.
    run(0.4);
    result->Hide();
    EXPECT_TRUE(shown(&result->gameObject()));
    EXPECT_TRUE(revealedFragments(*result).empty());
    run(0.3);
    EXPECT_EQ(revealedFragments(*result).size(), 1u);
    EXPECT_TRUE(result->CAN_HIDE);
    result->Hide();
    EXPECT_FALSE(shown(&result->gameObject()));

    // Shown again, it waits for the animation again.
    result->Show(fragments({{"Assassin", 5}}));
    // The first showing left CAN_HIDE true, so Show has to reset it; otherwise the second result
    // could be closed before its reveal.
    EXPECT_FALSE(result->CAN_HIDE);
    run(0.7);
    EXPECT_TRUE(result->CAN_HIDE);
}

TEST_F(PanelAlchemyFragmentTest, AScreenshotShowsTheStonePricesAndTheRevealedFragments) {
    // The size is set before the popup opens, so its layout is made for the screenshot's
    // dimensions.
    engine::Screen::setSize(720, 1280);
    progress().hero_stone = 12;
    PopupCastleAlchemy* popup = openAlchemy(2);
    ASSERT_NE(popup, nullptr);
    run(0.5);
    screenshot("alchemy-fragment-tab.png");
    fragmentTab(popup)->OnClickCraft10();
    // Covers the cue and the pop-in, so the picture shows the entries at full size.
    run(1.5);
    ASSERT_TRUE(PopupAlchemyFragmentCraftResult::Instance()->CAN_HIDE);
    screenshot("alchemy-fragment-result.png");
}

// The same flow as above, driven through input: the buttons are found by object name and the
// closing tap lands on a bare screen position.
TEST_F(PanelAlchemyFragmentTest, APlayerCraftsByTappingAndClosesTheResultWithATapOnceRevealed) {
    progress().hero_stone = 3;
    PopupCastleAlchemy* popup = openAlchemy(2);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver.click("btnCraft1"));
    run(0.1);
    EXPECT_EQ(progress().hero_stone, 2);
    PopupAlchemyFragmentCraftResult* result = PopupAlchemyFragmentCraftResult::Instance();
    ASSERT_NE(result, nullptr);
    // Half the width and 95% of the height. The same point is tapped before and after the reveal,
    // so only the elapsed time decides whether the popup closes.
    const engine::Vec2 top{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.95f};
    driver.clickAt(top);
    run(0.1);
    EXPECT_TRUE(shown(&result->gameObject())) << "a tap before the cue";
    run(1.0);
    ASSERT_TRUE(result->CAN_HIDE);
    driver.clickAt(top);
    run(0.1);
    EXPECT_FALSE(shown(&result->gameObject())) << "a tap anywhere continues";
    // Still 2 stones: the tap that closed the result did not also buy another craft on the tab
    // behind it.
    EXPECT_EQ(textOf(fragmentTab(popup)->txtCraft1Price), "2/1");
}

}  // namespace
