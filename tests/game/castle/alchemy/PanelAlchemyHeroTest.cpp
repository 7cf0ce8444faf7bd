// Covers the alchemy hero tab and its picker over the home scene with the real rules and save file: the
// heroes offered (owned and unknown names left out, the empty panel), the wrapping arrows and their slide in
// unscaled time, the fragments a hero needs, a craft that writes the hero and presents it, the picker's
// entries and select button, and a screenshot of the tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "game/castle/alchemy/AlchemyTabsFixture.h"
#include "game/database/DBService.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/TaskConstant.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/player/GameUtils.h"
#include "game/screens/castle/PanelAlchemyHero.h"

namespace {

using alchemytest::AlchemyTabsTest;

// Reads the tab's state as name codes, so the tests can compare heroes as plain strings. Most
// tests set the offered list through the configuration first and open the popup afterwards,
// because the tab takes its heroes when it is shown.
class PanelAlchemyHeroTest : public AlchemyTabsTest {
protected:
    static PanelAlchemyHero* heroTab(PopupCastleAlchemy* popup) { return popup->m_PanelHero.get(); }
    // Keeps the list's order, which matters because the arrows and the first selection follow it.
    static std::vector<std::string> offered(const PanelAlchemyHero& tab) {
        std::vector<std::string> codes;
        for (const auto& hero : tab.listHeroAlchemyModel)
            codes.push_back(hero->m_NameCode);
        return codes;
    }
    static std::string selectedCode(const PanelAlchemyHero& tab) {
        return tab.selectedHeroModel ? tab.selectedHeroModel->m_NameCode : std::string("<none>");
    }
    // Asks the database helper rather than the tab, so it can confirm a craft independently of
    // what the screen shows.
    static bool ownsHero(const std::string& code) {
        return DBHelper::GetDBPlayerHeroByNameCode(code) != nullptr;
    }
};

TEST_F(PanelAlchemyHeroTest, TheTabOffersTheConfiguredHeroesNotOwnedThatHaveAModel) {
    // The names are separated by "|". Of the four, Ghost and Knight drop out, and the other two
    // keep their configured order, so Pirate comes first and is the one displayed.
    setConfig({{"list_hero_alchemy", "Ghost|Pirate|Knight|Wizard"}});
    PopupCastleAlchemy* popup = openAlchemy(1);
    ASSERT_NE(popup, nullptr);
    PanelAlchemyHero& tab = *heroTab(popup);
    // The Knight has to be owned from the start; otherwise its absence from the list would not be
    // explained by ownership.
    ASSERT_TRUE(ownsHero("Knight"));
    EXPECT_EQ(offered(tab), (std::vector<std::string>{"Pirate", "Wizard"}))
        << "no hero model for Ghost; the Knight is owned";
    EXPECT_TRUE(shown(tab.panelDisplay));
    EXPECT_FALSE(shown(tab.panelEmpty));
    EXPECT_TRUE(shown(tab.btnLeft));
    EXPECT_TRUE(shown(tab.btnRight));
    EXPECT_EQ(textOf(tab.txtHeroName), "Pirate");
    EXPECT_EQ(textOf(tab.txtSkillDesc), "A ship sails along your row, piercing every enemy on its way.");
    EXPECT_EQ(spriteOf(tab.imgIconSkill), "Images/Characters/Heroes/HeroUniqueSkill/BountyShip");

    // A hero owned meanwhile leaves the list when the tab is shown again.
    DBHelper::SavePlayerHero(herotest::playerHero("p-pirate", "Pirate", 1));
    // Leaving the tab and coming back rebuilds the list. The Pirate saved just above is now owned,
    // so Wizard is left and becomes the selection.
    popup->OnClickTab(2);
    popup->OnClickTab(1);
    EXPECT_EQ(offered(tab), std::vector<std::string>{"Wizard"});
    EXPECT_EQ(selectedCode(tab), "Wizard");
    EXPECT_FALSE(shown(tab.btnLeft)) << "one hero: no arrows";
    EXPECT_FALSE(shown(tab.btnRight));
}

// The Knight is owned and Ghost has no model, so the list ends up empty although two names are
// configured.
TEST_F(PanelAlchemyHeroTest, WithEveryConfiguredHeroOwnedTheEmptyPanelShowsWithoutArrows) {
    setConfig({{"list_hero_alchemy", "Knight|Ghost"}});
    PopupCastleAlchemy* popup = openAlchemy(1);
    ASSERT_NE(popup, nullptr);
    PanelAlchemyHero& tab = *heroTab(popup);
    EXPECT_TRUE(tab.listHeroAlchemyModel.empty());
    EXPECT_FALSE(shown(tab.panelDisplay));
    EXPECT_TRUE(shown(tab.panelEmpty));
    EXPECT_FALSE(shown(tab.btnLeft));
    EXPECT_FALSE(shown(tab.btnRight));
    // The handlers are called directly, as the arrows are hidden. With an empty list there is no
    // hero to step to or to craft, and both must return quietly, without the toast about missing
    // fragments.
    tab.OnClickBtnRight();
    tab.OnClickCraftHero();
    EXPECT_EQ(toastText(), "");
}

// The tab has two figure holders that swap roles with each step: one brings the next hero in while
// the other carries the old one out. Positions run between 0 in the centre and 200 to either side,
// with the scale going from 0 to 1 on the way in.
TEST_F(PanelAlchemyHeroTest, ArrowsWrapAndSlideTheNextHeroInFromTheRightInUnscaledTime) {
    setConfig({{"list_hero_alchemy", "Wizard|Pirate"}});
    PopupCastleAlchemy* popup = openAlchemy(1);
    ASSERT_NE(popup, nullptr);
    PanelAlchemyHero& tab = *heroTab(popup);
    ASSERT_EQ(selectedCode(tab), "Wizard");
    EXPECT_EQ(tab.selectedAnim.get(), tab.animHolder1.get());

    engine::Time::setTimeScale(0.0f);
    tab.OnClickBtnRight();
    // Lets the first slide finish, so the second step starts from settled holders.
    run(0.3);
    ASSERT_EQ(selectedCode(tab), "Pirate");
    ASSERT_EQ(tab.selectedAnim.get(), tab.animHolder2.get());

    // From the second, right wraps to the first, which comes in from the right while the second leaves left.
    tab.OnClickBtnRight();
    EXPECT_EQ(selectedCode(tab), "Wizard");
    // The holders are fixed as references here, since selectedAnim points to the other one after
    // the next step.
    engine::GameObject& front = *tab.selectedAnim.get();
    engine::GameObject& back = *tab.animHolder2.get();
    ASSERT_EQ(&front, tab.animHolder1.get());
    // No frame has run since the click, so this is the starting pose: fully to the right and
    // scaled to nothing.
    EXPECT_FLOAT_EQ(front.transform().localPosition().x, 200.0f);
    EXPECT_FLOAT_EQ(front.transform().localScale().x, 0.0f);
    // A sample in the middle of the slide. At time scale 0 a scaled tween would still stand at 200
    // here.
    run(0.1);
    const float midway = front.transform().localPosition().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 200.0f) << "the slide runs while the game is paused";
    run(0.2);
    // After 0.3 s in total the slide must have landed exactly; EXPECT_FLOAT_EQ leaves practically
    // no tolerance around 0.
    EXPECT_FLOAT_EQ(front.transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(front.transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(back.transform().localPosition().x, -200.0f);
    EXPECT_FLOAT_EQ(back.transform().localScale().x, 0.0f);
    EXPECT_EQ(textOf(tab.txtHeroName), "Wizard");

    // Left from the first wraps to the last, coming in from the left.
    tab.OnClickBtnLeft();
    EXPECT_EQ(selectedCode(tab), "Pirate");
    // With two heroes, left and right lead to the same one, so the side it enters from is what
    // tells the directions apart: left starts at -200 and pushes the old figure out to 200.
    EXPECT_FLOAT_EQ(tab.selectedAnim->transform().localPosition().x, -200.0f);
    run(0.3);
    EXPECT_FLOAT_EQ(tab.selectedAnim->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(tab.animHolder1->transform().localPosition().x, 200.0f);
}

TEST_F(PanelAlchemyHeroTest, TheFragmentsAHeroNeedsFollowItsRarityWhateverTheConfiguration) {
    // The configured costs are 40 and 30, yet the Pirate still needs 125. The Wizard comes out at
    // 40, where tests that leave these keys alone see 50.
    setConfig({{"list_hero_alchemy", "Pirate|Wizard"},
               {"craft_hero_fragment_cost_5", "40"},
               {"craft_hero_fragment_cost_6", "30"}});
    // 60 would cover either configured cost but not 125, so a Pirate that followed the
    // configuration would be crafted below and fail the test.
    progress().SetAlchemyFragment("Assassin", 60);
    progress().SetAlchemyFragment("Magician", 40);
    PopupCastleAlchemy* popup = openAlchemy(1);
    ASSERT_NE(popup, nullptr);
    PanelAlchemyHero& tab = *heroTab(popup);
    ASSERT_EQ(selectedCode(tab), "Pirate");
    EXPECT_EQ(tab.fragment_require, 125) << "Legendary";
    EXPECT_EQ(textOf(tab.txtBtnCraft), "60/125");
    EXPECT_EQ(tab.txtBtnCraft->color(), AlchemyWidgets::kShortColor);
    EXPECT_EQ(spriteOf(tab.imgBtnCraft), GameUtils::LoadButtonGreen(false).value_or("?"));
    EXPECT_EQ(spriteOf(tab.imgIconFragment), "Images/UI/Alchemy/Fragments/fragment_Assassin");
    EXPECT_EQ(spriteOf(tab.imgRarity), "Images/UI/Common/Rarity_letter/Legendary");
    EXPECT_EQ(textOf(tab.txtSkillName), "Bounty Ship");

    // A refusal must leave everything as it was: no hero row, and still 60 fragments.
    tab.OnClickCraftHero();
    EXPECT_EQ(toastText(), "Not enough Fragment") << "60 of 125";
    EXPECT_FALSE(ownsHero("Pirate"));
    EXPECT_EQ(progress().GetAlchemyFragment("Assassin"), 60);
    clearToast();

    tab.OnClickBtnRight();
    ASSERT_EQ(selectedCode(tab), "Wizard");
    // Checked right after the click, so the label and its colour change at once and do not wait
    // for the slide.
    EXPECT_EQ(textOf(tab.txtBtnCraft), "40/40") << "a Mythic hero follows its configured cost";
    EXPECT_EQ(tab.txtBtnCraft->color(), engine::Color::white());
}

// The Wizard costs 50 and exactly 50 are held, so this pins the limit as inclusive: 50 - 50 leaves
// 0.
TEST_F(PanelAlchemyHeroTest, CraftingWithExactlyTheFragmentsWritesTheHeroAndDropsItFromTabAndPicker) {
    setConfig({{"list_hero_alchemy", "Wizard|Pirate"}});
    progress().SetAlchemyFragment("Magician", 50);
    PopupCastleAlchemy* popup = openAlchemy(1);
    ASSERT_NE(popup, nullptr);
    PanelAlchemyHero& tab = *heroTab(popup);
    ASSERT_EQ(selectedCode(tab), "Wizard");
    EXPECT_EQ(textOf(tab.txtBtnCraft), "50/50");
    EXPECT_EQ(tab.txtBtnCraft->color(), engine::Color::white());
    EXPECT_EQ(spriteOf(tab.imgBtnCraft), GameUtils::LoadButtonGreen(true).value_or("?"));

    // The picker lists both heroes before the craft.
    tab.OnClickSelectHero();
    run(0.1);
    // The picker is opened before the craft so that its entries already exist; the end of the test
    // looks at those same entries again.
    PopupAlchemyHeroSelect* picker = PopupAlchemyHeroSelect::Instance();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->listHeroItem.size(), 2u);
    picker->Hide();

    tab.OnClickCraftHero();
    EXPECT_EQ(progress().GetAlchemyFragment("Magician"), 0);
    // The row is checked in three places: through the helper, in the stored list and in the upload
    // queue. Its uid is used below to recognise the upload task.
    const auto row = DBHelper::GetDBPlayerHeroByNameCode("Wizard");
    ASSERT_NE(row, nullptr);
    // Searches the whole list, since other heroes such as the Knight are stored as well.
    bool inFile = false;
    for (const auto& stored : DBService::getInstance().GetList<DBPlayerHero>())
        inFile = inFile || stored->hero_name_code == "Wizard";
    EXPECT_TRUE(inFile) << "the hero row is written to the save file";
    // A matching task needs both the hero update code and the new row's uid in its data, so an
    // update queued for another hero does not count.
    bool uploaded = false;
    for (const auto& task : DBService::getInstance().GetPendingUpdateTask(0))
        uploaded = uploaded || (task->name_code.value_or("") == TaskConstant::TASK_UPDATE_HERO_ID &&
                                task->data.value_or("").find(row->uid.value_or("?")) != std::string::npos);
    EXPECT_TRUE(uploaded) << "the new hero's row is queued for upload";

    // The crafted hero leaves the list without the tab being reopened, and the selection moves on
    // to the one that remains. A single hero has no arrows.
    EXPECT_EQ(offered(tab), std::vector<std::string>{"Pirate"});
    EXPECT_EQ(selectedCode(tab), "Pirate");
    EXPECT_FALSE(shown(tab.btnLeft));
    run(0.5);
    EXPECT_TRUE(chestRevealShown()) << "the grant is presented";

    // Reopened, the picker keeps the crafted hero's entry hidden.
    tab.OnClickSelectHero();
    run(0.1);
    // The entry count stays at 2: the Wizard's entry at index 0 is switched off rather than
    // removed, so the Pirate keeps index 1.
    ASSERT_EQ(picker->listHeroItem.size(), 2u);
    EXPECT_FALSE(shown(picker->listHeroItem[0]));
    EXPECT_TRUE(shown(picker->listHeroItem[1]));
}

TEST_F(PanelAlchemyHeroTest, ACraftShortOfFragmentsToastsAndChangesNothing) {
    setConfig({{"list_hero_alchemy", "Wizard"}});
    // One fragment short of 50, the closest case that must still be refused.
    progress().SetAlchemyFragment("Magician", 49);
    PopupCastleAlchemy* popup = openAlchemy(1);
    ASSERT_NE(popup, nullptr);
    PanelAlchemyHero& tab = *heroTab(popup);
    EXPECT_EQ(tab.txtBtnCraft->color(), AlchemyWidgets::kShortColor);
    tab.OnClickCraftHero();
    EXPECT_EQ(toastText(), "Not enough Fragment");
    EXPECT_EQ(progress().GetAlchemyFragment("Magician"), 49);
    EXPECT_FALSE(ownsHero("Wizard"));
    // The same wait after which a successful craft shows its reveal, so its absence here means
    // something.
    run(0.5);
    EXPECT_FALSE(chestRevealShown());
}

TEST_F(PanelAlchemyHeroTest, ThePickerSelectsOnlyAfterAChoiceAndShowsThatHero) {
    setConfig({{"list_hero_alchemy", "Wizard|Pirate"}});
    PopupCastleAlchemy* popup = openAlchemy(1);
    ASSERT_NE(popup, nullptr);
    PanelAlchemyHero& tab = *heroTab(popup);
    tab.OnClickSelectHero();
    run(0.1);
    PopupAlchemyHeroSelect* picker = PopupAlchemyHeroSelect::Instance();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->listHeroItem.size(), 2u);
    // The entries follow the configured order, so index 1 is the Pirate. The reference is used
    // again after the picker closes and reopens, which works because the entries are kept.
    ItemHeroAlchemy& pirate = *picker->listHeroItem[1].get();
    EXPECT_EQ(textOf(pirate.txtHeroName), "Pirate");
    // The number is what the hero requires, not what the player holds.
    EXPECT_EQ(textOf(pirate.txtFragmentCount), "125");
    EXPECT_EQ(spriteOf(pirate.imgBg), "Images/UI/HeroFrame/Frame_Legendary");
    EXPECT_EQ(spriteOf(pirate.imgHero), "Images/Characters/Heroes/HeroIcon/Pirate");
    EXPECT_EQ(spriteOf(picker->imgBtnSelect), GameUtils::LoadButtonBlue(false).value_or("?"));

    picker->OnClickSelect();
    EXPECT_TRUE(shown(&picker->gameObject())) << "nothing chosen: the picker stays";
    pirate.OnClickItem();
    EXPECT_TRUE(shown(pirate.tickSelect));
    EXPECT_EQ(spriteOf(picker->imgBtnSelect), GameUtils::LoadButtonBlue(true).value_or("?"));
    // Choosing the Wizard has to clear the Pirate's tick. The Pirate is then chosen again, so the
    // confirmation must act on the latest choice.
    picker->listHeroItem[0]->OnClickItem();
    EXPECT_FALSE(shown(pirate.tickSelect)) << "one choice at a time";
    pirate.OnClickItem();
    picker->OnClickSelect();
    EXPECT_FALSE(shown(&picker->gameObject()));
    EXPECT_EQ(selectedCode(tab), "Pirate");
    // Read in the same frame as the confirmation, hence the starting position of the slide.
    EXPECT_FLOAT_EQ(tab.selectedAnim->transform().localPosition().x, 200.0f) << "it slides in from the right";

    // Shown again: the same entries, nothing chosen, the button grey; the back key closes it.
    tab.OnClickSelectHero();
    run(0.1);
    EXPECT_EQ(picker->listHeroItem.size(), 2u);
    // The earlier choice is forgotten even though the Pirate is now the hero on the tab.
    EXPECT_FALSE(shown(pirate.tickSelect));
    EXPECT_EQ(spriteOf(picker->imgBtnSelect), GameUtils::LoadButtonBlue(false).value_or("?"));
    driver.pressKey(engine::Key::Escape);
    run(0.2);
    EXPECT_FALSE(shown(&picker->gameObject()));
}

TEST_F(PanelAlchemyHeroTest, AScreenshotShowsTheHeroFigureNameAndFragmentCount) {
    engine::Screen::setSize(720, 1280);
    setConfig({{"list_hero_alchemy", "Wizard|Pirate"}});
    progress().SetAlchemyFragment("Magician", 32);
    PopupCastleAlchemy* popup = openAlchemy(1);
    ASSERT_NE(popup, nullptr);
    // Gives the figure and the popup time to settle before the picture is taken.
    run(1.0);
    EXPECT_EQ(textOf(heroTab(popup)->txtBtnCraft), "32/50");
    screenshot("alchemy-hero-tab.png");

    heroTab(popup)->OnClickSelectHero();
    run(0.5);
    // Ticks the second entry so that the picture shows a chosen hero and the enabled button.
    PopupAlchemyHeroSelect::Instance()->listHeroItem[1]->OnClickItem();
    run(0.1);
    screenshot("alchemy-hero-picker.png");
}

// Repeats browsing, picking and crafting through taps, so the buttons must be reachable on screen
// and wired to their handlers.
TEST_F(PanelAlchemyHeroTest, APlayerBrowsesPicksAndCraftsByTapping) {
    setConfig({{"list_hero_alchemy", "Wizard|Pirate"}});
    // 5 more than the 125 the Pirate needs, so the remainder shows that the exact cost is taken.
    progress().SetAlchemyFragment("Assassin", 130);
    PopupCastleAlchemy* popup = openAlchemy(1);
    ASSERT_NE(popup, nullptr);
    PanelAlchemyHero& tab = *heroTab(popup);
    ASSERT_TRUE(driver.click("btnRight"));
    // Lets the slide end before the next tap.
    run(0.3);
    EXPECT_EQ(selectedCode(tab), "Pirate");
    ASSERT_TRUE(driver.click("btnLeft"));
    run(0.3);
    EXPECT_EQ(selectedCode(tab), "Wizard");

    ASSERT_TRUE(driver.click("btnSelectHero"));
    run(0.3);
    PopupAlchemyHeroSelect* picker = PopupAlchemyHeroSelect::Instance();
    ASSERT_NE(picker, nullptr);
    ItemHeroAlchemy& pirate = *picker->listHeroItem[1].get();
    // The entry is tapped at its position on screen. The optional must be checked before it is
    // dereferenced below.
    const std::optional<engine::Vec2> entry = driver.centerOf(pirate.gameObject());
    ASSERT_TRUE(entry.has_value());
    driver.clickAt(*entry);
    run(0.1);
    ASSERT_TRUE(driver.click("btnSelect"));
    run(0.3);
    EXPECT_FALSE(shown(&picker->gameObject()));
    EXPECT_EQ(selectedCode(tab), "Pirate");

    ASSERT_TRUE(driver.click("btnCraftHero"));
    run(0.1);
    EXPECT_TRUE(ownsHero("Pirate"));
    // 130 - 125 = 5. With the Pirate owned, the selection falls back to the Wizard.
    EXPECT_EQ(progress().GetAlchemyFragment("Assassin"), 5);
    EXPECT_EQ(selectedCode(tab), "Wizard");
}

}  // namespace
