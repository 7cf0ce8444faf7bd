// Covers the alchemy exchange tab and its class picker: the slots emptied on every showing, the picker's
// classes (the wanted one left out when giving) and select button, the chooser shown only with both slots
// filled, the amount buttons' limits, the slot texts, and the exchange itself with its refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/castle/alchemy/AlchemyTabsFixture.h"
#include "game/player/GameUtils.h"
#include "game/screens/castle/PanelAlchemyExchange.h"

namespace {

using alchemytest::AlchemyTabsTest;

// Fills the wanted and the given slot through the class picker, presses the amount and exchange
// buttons, and compares the panel's numbers and texts with the player's fragments. Most tests call
// the handlers directly through choose and filledTab; the last one goes through simulated taps
// instead. The panel counts fragments when a slot is filled, so a test sets them before that, or
// afterwards on purpose to make the two disagree. At the ratio of 5, the most that can be
// exchanged is the given count divided by 5, rounded down.
class PanelAlchemyExchangeTest : public AlchemyTabsTest {
protected:
    static PanelAlchemyExchange* exchangeTab(PopupCastleAlchemy* popup) {
        return popup->m_PanelExchange.get();
    }

    // The classes the picker shows, in order.
    static std::vector<HeroClass> offeredClasses(const PopupAlchemyFragmentSelect& picker) {
        std::vector<HeroClass> classes;
        // The picker keeps its entries and switches off those it doesn't offer, so the list length
        // says nothing about what is on offer; the active flag does.
        for (const auto& item : picker.listItem)
            if (item.get() != nullptr && item->gameObject().activeSelf()) classes.push_back(item->hero_class);
        return classes;
    }

    // Opens the picker from a slot and chooses `heroClass` in it.
    void choose(AlchemyFragmentSlot& slot, HeroClass heroClass) {
        // Follows a player's path: open the picker from the slot, mark the class, confirm. The
        // short run gives the picker time to appear before its entries are used.
        slot.OnClickSlot();
        run(0.05);
        PopupAlchemyFragmentSelect* picker = PopupAlchemyFragmentSelect::Instance();
        ASSERT_NE(picker, nullptr);
        for (const auto& item : picker->listItem)
            if (item->hero_class == heroClass) item->OnClickItem();
        picker->OnClickSelect();
    }

    // The tab with Warrior wanted and `given` fragments of Archer to give.
    PanelAlchemyExchange* filledTab(int32_t given) {
        progress().SetAlchemyFragment("Archer", given);
        progress().SetAlchemyFragment("Warrior", 3);
        PopupCastleAlchemy* popup = openAlchemy(3);
        if (popup == nullptr) return nullptr;
        PanelAlchemyExchange* tab = exchangeTab(popup);
        // The wanted slot has to be filled first, because choosing a wanted class empties the
        // other slot.
        choose(*tab->slotWanted.get(), HeroClass::Warrior);
        choose(*tab->slotExchange.get(), HeroClass::Archer);
        return tab;
    }
};

TEST_F(PanelAlchemyExchangeTest, ThePickerOffersEveryClassForTheWantedSlotAndHidesItWhenGiving) {
    progress().SetAlchemyFragment("Assassin", 7);
    PopupCastleAlchemy* popup = openAlchemy(3);
    ASSERT_NE(popup, nullptr);
    PanelAlchemyExchange& tab = *exchangeTab(popup);
    EXPECT_TRUE(tab.slotWanted->IsEmpty());
    EXPECT_FALSE(shown(tab.panelExchange));
    EXPECT_EQ(tab.exchange_raito, 5);

    tab.slotWanted->OnClickSlot();
    run(0.05);
    PopupAlchemyFragmentSelect* picker = PopupAlchemyFragmentSelect::Instance();
    ASSERT_NE(picker, nullptr);
    const std::vector<HeroClass> all = {HeroClass::Archer, HeroClass::Assassin, HeroClass::Warrior,
                                        HeroClass::Magician};
    // Order matters here, as the checks below address entries by index: 1 is the Assassin and 2
    // the Warrior.
    EXPECT_EQ(offeredClasses(*picker), all);
    EXPECT_EQ(textOf(picker->listItem[1]->txtCount), "7");
    EXPECT_EQ(spriteOf(picker->listItem[1]->imgFragment), "Images/UI/Alchemy/Fragments/fragment_Assassin");
    EXPECT_EQ(spriteOf(picker->imgBtnSelect), GameUtils::LoadButtonBlue(false).value_or("?"));
    // Confirming without a choice must leave the picker open, with the slot still waiting for a
    // class.
    picker->OnClickSelect();
    EXPECT_TRUE(shown(&picker->gameObject())) << "nothing chosen";
    picker->listItem[1]->OnClickItem();
    EXPECT_EQ(spriteOf(picker->imgBtnSelect), GameUtils::LoadButtonBlue(true).value_or("?"));
    // Marking a second entry has to take the tick off the first, so that one class at most is
    // chosen. The Assassin is then marked again and becomes the slot's class.
    picker->listItem[2]->OnClickItem();
    EXPECT_FALSE(shown(picker->listItem[1]->objTick));
    picker->listItem[1]->OnClickItem();
    picker->OnClickSelect();
    EXPECT_FALSE(shown(&picker->gameObject()));
    EXPECT_EQ(tab.slotWanted->hero_class, HeroClass::Assassin);
    EXPECT_EQ(textOf(tab.slotWanted->txtCount), "7");
    EXPECT_FALSE(shown(tab.panelExchange)) << "only one slot filled";

    tab.slotExchange->OnClickSlot();
    run(0.05);
    EXPECT_EQ(offeredClasses(*picker),
              (std::vector<HeroClass>{HeroClass::Archer, HeroClass::Warrior, HeroClass::Magician}));
    // Three classes are on offer but four entries remain: the Assassin's is only switched off. The
    // picker pointer from the first opening is still the one in use.
    EXPECT_EQ(picker->listItem.size(), 4u) << "the entries are reused";
    driver.pressKey(engine::Key::Escape);
    run(0.1);
    EXPECT_FALSE(shown(&picker->gameObject()));
}

TEST_F(PanelAlchemyExchangeTest, FourteenFragmentsAtRatioFiveAllowTwoAndTheButtonsStopAtTheirLimits) {
    PanelAlchemyExchange* tab = filledTab(14);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(shown(tab->panelExchange));
    // 14 divided by 5 is 2 with 4 left over, and the selection starts at 1 as soon as one exchange
    // is possible.
    EXPECT_EQ(tab->max_exchange, 2);
    EXPECT_EQ(tab->exchange_selected, 1);
    EXPECT_EQ(spriteOf(tab->imgBtnExchange), GameUtils::LoadButtonGreen(true).value_or("?"));
    EXPECT_EQ(textOf(tab->txtExchange), "1");
    // The wanted text shows the owned count and the gain, the given text the owned count and the
    // cost. With one exchange selected that is 3 (+1) and 14/5; with two it becomes 3 (+2) and
    // 14/10.
    EXPECT_EQ(textOf(tab->slotWanted->txtCount), "3<color=green>(+1)</color>");
    EXPECT_EQ(textOf(tab->slotExchange->txtCount), "14/5");

    // Each press and the amount after it.
    const auto press = [tab](void (PanelAlchemyExchange::*button)(), int32_t selected, const char* what) {
        (tab->*button)();
        EXPECT_EQ(tab->exchange_selected, selected) << what;
        EXPECT_EQ(textOf(tab->txtExchange), std::to_string(selected)) << what;
    };
    // Add and subtract are each pressed once more at their limit, so the amount is seen to stay
    // between 1 and 2 and not to wrap around.
    press(&PanelAlchemyExchange::OnClickAdd, 2, "add");
    press(&PanelAlchemyExchange::OnClickAdd, 2, "add stops at 2");
    press(&PanelAlchemyExchange::OnClickSubtract, 1, "subtract");
    press(&PanelAlchemyExchange::OnClickSubtract, 1, "subtract stops at 1");
    press(&PanelAlchemyExchange::OnClickMax, 2, "max");
    press(&PanelAlchemyExchange::OnClickMin, 1, "min");
    press(&PanelAlchemyExchange::OnClickMax, 2, "max again");
    EXPECT_EQ(textOf(tab->slotWanted->txtCount), "3<color=green>(+2)</color>");
    EXPECT_EQ(textOf(tab->slotExchange->txtCount), "14/10");

    tab->OnClickExchange();
    // Two exchanges take 10 of the 14 Archer fragments and add 2 to the 3 Warrior ones. The 4 left
    // no longer make one exchange, so the selection drops to 0 instead of returning to 1.
    EXPECT_EQ(progress().GetAlchemyFragment("Archer"), 4);
    EXPECT_EQ(progress().GetAlchemyFragment("Warrior"), 5);
    EXPECT_EQ(tab->max_exchange, 0) << "4 left to give";
    EXPECT_EQ(tab->exchange_selected, 0);
    EXPECT_EQ(spriteOf(tab->imgBtnExchange), GameUtils::LoadButtonGreen(false).value_or("?"));
    EXPECT_EQ(textOf(tab->slotWanted->txtCount), "5<color=green>(+0)</color>");
    // The reveal is looked for only after some time has run, not straight after the click.
    run(0.5);
    EXPECT_TRUE(chestRevealShown()) << "the fragments received are presented";

    // With nothing to exchange, both limits are 0: subtracting must not go below it, and adding
    // must not lift it to the usual minimum of 1.
    tab->OnClickSubtract();
    tab->OnClickAdd();
    EXPECT_EQ(tab->exchange_selected, 0);
    tab->OnClickExchange();
    EXPECT_EQ(progress().GetAlchemyFragment("Archer"), 4) << "nothing can be exchanged";
}

// 4 divided by 5 is 0. Both slots are filled, so the chooser still shows, but pressing the button
// does nothing and brings no toast, unlike a refusal by the rule.
TEST_F(PanelAlchemyExchangeTest, FourFragmentsGiveAGreyButtonAndNoExchange) {
    PanelAlchemyExchange* tab = filledTab(4);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(shown(tab->panelExchange));
    EXPECT_EQ(tab->max_exchange, 0);
    EXPECT_EQ(tab->exchange_selected, 0);
    EXPECT_EQ(spriteOf(tab->imgBtnExchange), GameUtils::LoadButtonGreen(false).value_or("?"));
    EXPECT_EQ(textOf(tab->txtExchange), "0");
    tab->OnClickExchange();
    EXPECT_EQ(progress().GetAlchemyFragment("Archer"), 4);
    EXPECT_EQ(toastText(), "");
}

TEST_F(PanelAlchemyExchangeTest, ChangingTheWantedClassEmptiesTheOtherSlotAndHidesTheChooser) {
    PanelAlchemyExchange* tab = filledTab(14);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(shown(tab->panelExchange));
    choose(*tab->slotWanted.get(), HeroClass::Magician);
    EXPECT_EQ(tab->slotWanted->hero_class, HeroClass::Magician);
    EXPECT_TRUE(tab->slotExchange->IsEmpty());
    EXPECT_FALSE(shown(tab->slotExchange->objContent));
    EXPECT_FALSE(shown(tab->panelExchange));
    // The chooser is hidden, yet the handler is called directly, so it has to cope with an empty
    // slot by itself and not rely on its button being out of reach.
    tab->OnClickExchange();
    EXPECT_EQ(progress().GetAlchemyFragment("Archer"), 14) << "nothing to give";
    EXPECT_EQ(progress().GetAlchemyFragment("Magician"), 0);
}

TEST_F(PanelAlchemyExchangeTest, ShowingTheTabAgainEmptiesBothSlots) {
    PanelAlchemyExchange* tab = filledTab(14);
    ASSERT_NE(tab, nullptr);
    PopupCastleAlchemy* popup = PopupCastleAlchemy::Instance();
    // Going to another tab and back shows the same panel object again, so `tab` stays valid and
    // its slots can be checked.
    popup->OnClickTab(0);
    popup->OnClickTab(3);
    EXPECT_TRUE(tab->slotWanted->IsEmpty());
    EXPECT_TRUE(tab->slotExchange->IsEmpty());
    EXPECT_FALSE(shown(tab->panelExchange));
    EXPECT_FALSE(tab->show_panel_exchange);
    // The chooser comes back once both are filled again.
    choose(*tab->slotWanted.get(), HeroClass::Warrior);
    choose(*tab->slotExchange.get(), HeroClass::Archer);
    EXPECT_TRUE(shown(tab->panelExchange));
}

TEST_F(PanelAlchemyExchangeTest, AnExchangeRefusedByTheRuleToastsAndKeepsTheFragments) {
    PanelAlchemyExchange* tab = filledTab(14);
    ASSERT_NE(tab, nullptr);
    tab->OnClickMax();
    // Fragments spent elsewhere after the tab counted them.
    progress().SetAlchemyFragment("Archer", 6);
    tab->OnClickExchange();
    EXPECT_EQ(toastText(), "Not enough fragment");
    EXPECT_EQ(progress().GetAlchemyFragment("Archer"), 6);
    EXPECT_EQ(progress().GetAlchemyFragment("Warrior"), 3);
}

TEST_F(PanelAlchemyExchangeTest, AScreenshotShowsBothSlotsTheChooserAndThePicker) {
    // The size is set before the popup opens, so the tab is laid out for it and both pictures are
    // written at 720 by 1280.
    engine::Screen::setSize(720, 1280);
    PanelAlchemyExchange* tab = filledTab(14);
    ASSERT_NE(tab, nullptr);
    tab->OnClickAdd();
    run(0.5);
    screenshot("alchemy-exchange-tab.png");
    tab->slotExchange->OnClickSlot();
    run(0.5);
    screenshot("alchemy-exchange-picker.png");
}

TEST_F(PanelAlchemyExchangeTest, APlayerFillsBothSlotsAndExchangesByTapping) {
    progress().SetAlchemyFragment("Archer", 11);
    PopupCastleAlchemy* popup = openAlchemy(3);
    ASSERT_NE(popup, nullptr);
    // Each tap has to find its object by name, and the runs between them let the picker open and
    // close. A failed check leaves only this lambda, so the test checks afterwards that the
    // chooser is shown.
    const auto pick = [this](const char* slot, const char* entry) {
        ASSERT_TRUE(driver.click(slot)) << slot;
        run(0.3);
        ASSERT_TRUE(driver.click(entry)) << entry;
        run(0.05);
        ASSERT_TRUE(driver.click("btnSelect"));
        run(0.3);
    };
    pick("slotWanted", "AlchemyFragmentSelectItemWarrior");
    pick("slotExchange", "AlchemyFragmentSelectItemArcher");
    PanelAlchemyExchange& tab = *exchangeTab(popup);
    ASSERT_TRUE(shown(tab.panelExchange));
    // The selection starts at 1, so a single tap reaches 2, the most that 11 fragments allow. The
    // exchange then costs 10 and leaves 1 Archer fragment, while the Warrior, for whom nothing was
    // set here, ends with 2.
    ASSERT_TRUE(driver.click("btnAdd"));
    run(0.05);
    EXPECT_EQ(tab.exchange_selected, 2);
    ASSERT_TRUE(driver.click("btnExchange"));
    run(0.1);
    EXPECT_EQ(progress().GetAlchemyFragment("Archer"), 1);
    EXPECT_EQ(progress().GetAlchemyFragment("Warrior"), 2);
}

}  // namespace
