// Covers the money panel: abbreviated gold and ruby, the skin-button count, the season-event group, the
// "OnUpdateMoney" refresh of active panels only, the item switches and its shortcuts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameUiFixture.h"
#include "LivePart.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/core/GameFeature.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/SceneHome.h"
#include "game/screens/shop/PopupShopToken.h"
#include "game/ui/MoneyPanel.h"

namespace {

using UI::Mail::MoneyPanel;

// Runs money panels against a saved game-data row for player p1 and reads their labels and child
// objects. SetUp stores the player id and saves a row under it, because the panels find their data
// through the current id. The tests share that one row object: setMoney changes and saves it, and
// the test then asks a panel to update or calls post() to reach the panels that listen. The last
// test adds a home scene for the shortcuts to act on.
class MoneyPanelTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        engine::preferences().SetString("game_player_id", "p1");
        gameData = DBGameData::NewGameData();
        gameData->playerUid = "p1";
        DBHelper::SaveGameData(gameData, true);
        canvas = engine::ui::createCanvas("Canvas");
    }
    void setMoney(double gold, double ruby) {
        gameData->gold = gold;
        gameData->ruby = ruby;
        DBHelper::SaveGameData(gameData, false);
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return gameui::live(label).text();
    }
    static void post() { engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY); }

    std::shared_ptr<DBGameData> gameData;
    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(MoneyPanelTest, UpdateUiAbbreviatesGoldAndRubyAndShowsTheSkinButtons) {
    struct Case {
        double gold;
        double ruby;
        const char* goldText;
        const char* rubyText;
    } cases[] = {
        {9999, 0, "9999", "0"},
        {10000, 1234567, "10A", "1B"},
        {12345, 999, "12A", "999"},
    };
    MoneyPanel* panel = MoneyPanel::Create(&canvas->gameObject());
    // The skin-button count comes from a user property and not from the game data, so setMoney
    // doesn't touch it.
    DBHelper::SetUserProperty("skin_button", "3");
    // 9999 is still shown in full and 10000 becomes 10A. Each letter is a step of a thousand:
    // 1234567 is two steps, so it reads 1B and the rest is dropped.
    for (const Case& c : cases) {
        setMoney(c.gold, c.ruby);
        panel->UpdateUI();
        EXPECT_EQ(text(panel->m_LbGold), c.goldText) << c.gold;
        EXPECT_EQ(text(panel->m_LbDiamond), c.rubyText) << c.ruby;
    }
    EXPECT_EQ(text(panel->txtSkinButton), "3");
}

TEST_F(MoneyPanelTest, EnablingDoesNotRefreshMoneyButOnUpdateMoneyRefreshesActivePanelsOnly) {
    setMoney(500, 20);
    MoneyPanel* shown = MoneyPanel::Create(&canvas->gameObject());
    MoneyPanel* hidden = MoneyPanel::Create(&canvas->gameObject());
    EXPECT_EQ(text(shown->m_LbGold), "0");  // the template's text until someone asks
    // Made inactive before the first post, so its label must keep the template's 0 while the other
    // panel shows 500.
    hidden->gameObject().setActive(false);

    post();
    EXPECT_EQ(text(shown->m_LbGold), "500");
    EXPECT_EQ(text(shown->m_LbDiamond), "20");
    EXPECT_EQ(text(hidden->m_LbGold), "0");

    // Being active again is enough to hear the next post; the panel isn't created anew.
    hidden->gameObject().setActive(true);
    setMoney(40000, 20);
    post();
    EXPECT_EQ(text(hidden->m_LbGold), "40A");
    EXPECT_EQ(text(shown->m_LbGold), "40A");

    // Destroyed immediately, because no frame runs before the post below and a deferred destroy
    // would still be pending.
    engine::destroyImmediate(&shown->gameObject());
    setMoney(7, 20);
    post();  // a destroyed panel has stopped listening
    EXPECT_EQ(text(hidden->m_LbGold), "7");
}

TEST_F(MoneyPanelTest, WithoutGameDataTheLabelsStayAsTheyWere) {
    setMoney(321, 5);
    MoneyPanel* panel = MoneyPanel::Create(&canvas->gameObject());
    panel->UpdateUI();
    // The cached rows are dropped and the id then names a player without a row, so the lookup
    // finds nothing. Both updates must return without clearing the 321 and 5 set before.
    DBHelper::ForgetCachedPlayerRows();
    engine::preferences().SetString("game_player_id", "nobody");
    panel->UpdateUI();
    panel->UpdateUIEventItem();
    EXPECT_EQ(text(panel->m_LbGold), "321");
    EXPECT_EQ(text(panel->m_LbDiamond), "5");
}

TEST_F(MoneyPanelTest, TheEventGroupShowsTheSeasonCurrencyOnlyWhenTheTemplateAsksForIt) {
    gameData->data->season_event_data->season_event_token = 12;
    // Saved before the panels are created, because the first panel must show 12 without an update
    // call.
    DBHelper::SaveGameData(gameData, false);
    MoneyPanel* withEvent = MoneyPanel::Create(&canvas->gameObject(), true);
    MoneyPanel* without = MoneyPanel::Create(&canvas->gameObject(), false);
    EXPECT_TRUE(gameui::live(withEvent->_GroupEvenItem).activeSelf());
    EXPECT_EQ(text(withEvent->_TxtEventItem), "12");
    EXPECT_FALSE(gameui::live(without->_GroupEvenItem).activeSelf());

    setMoney(15000, 3);
    // Refreshes the gold but leaves the event group hidden.
    without->UpdateUIEventItem();
    EXPECT_EQ(text(without->m_LbGold), "15A");
    EXPECT_FALSE(gameui::live(without->_GroupEvenItem).activeSelf());
    // This call does switch the group on, even for a panel created without it, so a caller that
    // wants it hidden must not use it.
    without->UpdateEventItemCount();
    EXPECT_TRUE(gameui::live(without->_GroupEvenItem).activeSelf());
    EXPECT_EQ(text(without->_TxtEventItem), "12");
}

TEST_F(MoneyPanelTest, ShopTokenAndSkinButtonTakeTheStaminaPlace) {
    MoneyPanel* panel = MoneyPanel::Create(&canvas->gameObject());
    EXPECT_TRUE(panel->staminaItem->activeSelf());
    panel->ShowShopToken(true);
    EXPECT_TRUE(panel->shopTokenItem->activeSelf());
    EXPECT_FALSE(panel->staminaItem->activeSelf());
    panel->ShowShopToken(false);
    panel->ShowSkinButton(true);
    EXPECT_FALSE(panel->shopTokenItem->activeSelf());
    EXPECT_TRUE(panel->skinButton->activeSelf());
    EXPECT_FALSE(panel->staminaItem->activeSelf());
    // Stamina is off after the skin button was shown, and asking for it directly brings it back.
    panel->ShowStamina(true);
    EXPECT_TRUE(panel->staminaItem->activeSelf());
}

TEST_F(MoneyPanelTest, ShortcutsOpenTheShopTabAndTheShopTokenOffer) {
    MoneyPanel* panel = MoneyPanel::Create(&canvas->gameObject());
    panel->goToShop();  // no home screen: nothing to switch
    // The home scene is there from this line on, so the goToShop() call above has to stay ahead of
    // it to cover the case without one.
    SceneHome* home = SceneHome::getInstance();
    engine.runFrames(1);
    EXPECT_TRUE(driver.click("BtnShop"));
    EXPECT_EQ(home->m_CurHomeSubScreen, HomeSubScreen::Shop);

    panel->ShowShopToken(true);
    engine.runFrames(1);
    EXPECT_TRUE(driver.click("ShopToken"));
    UI::Shop::PopupShopToken* offer = UI::Shop::PopupShopToken::Instance();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->gameObject().activeSelf());
    EXPECT_EQ(offer->txtTitle->text(), "shop_token_name");  // no translation: the name code
    EXPECT_EQ(offer->txtDesc->text(), "shop_token_desc");
    // Only the offer counts as a popup; switching to the shop tab before it added none.
    EXPECT_EQ(home->GetPopupCount(), 1);
}

}  // namespace
