// Covers the alchemy popup over the home scene with the real rules and a real save file: the daily claim
// and its grey button, the shop tab's buying order (luminous first, then sold, then the rule), widgets
// created once for a long stored shop and reused, the new-day check and the midnight countdown that renew
// the shop, the tabs' titles, the back key, the shipped offers' icons and counts, and screenshots of the
// shop tab.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiDriver.h"
#include "game/castle/alchemy/DBHelperAlchemy.h"
#include "game/database/DBHelper.h"
#include "game/database/ShippedConfigRows.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SkillTables.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/player/GameUtils.h"
#include "game/resources/ResourceStore.h"
#include "game/screens/castle/PanelAlchemyItem.h"
#include "game/screens/castle/PopupAlchemyInfo.h"
#include "game/screens/castle/PopupCastleAlchemy.h"
#include "game/ui/Toast.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

std::string alchemyPopupText(const engine::Handle<engine::ui::Text>& label) {
    return label.get() != nullptr ? label->text() : std::string("<none>");
}

// `count` slots, each with one row: slot i sells 100 x (i + 1) gold for 50 x (i + 1) luminous.
void writeAlchemyPopupRows(int32_t count) {
    RecordList<DBAlchemyShop> rows;
    for (int32_t slot = 0; slot < count; ++slot) {
        auto row = std::make_shared<DBAlchemyShop>();
        // Ids count from 1 while slots count from 0. With one row for each slot, the tests know
        // which offer lands in which widget.
        row->id = slot + 1;
        row->slot = slot;
        row->price = 50 * (slot + 1);
        ItemRewardDataConfig reward;
        // Even slots pay gold and odd ones ruby: slot 0 is 100 gold for 50 luminous, slot 1 is 200
        // ruby for 100, slot 2 is 300 gold for 150.
        reward.item_type = slot % 2 == 0 ? "gold" : "ruby";
        reward.amount = 100 * (slot + 1);
        row->rewards = std::vector<ItemRewardDataConfig>{reward};
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
}

// Works on a small shop with known prices. Tests change the stored data first and then call
// open(), which loads the home scene on demand, so the popup is drawn from the prepared state.
class PopupCastleAlchemyTest : public hometest::HomeSceneFixture {
protected:
    // The base set-up comes first, since the rows are saved through the database it prepares.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        writeAlchemyPopupRows(6);
    }
    // The popups are reached through static instances, so they are removed here, before the base
    // tears the scene down, and do not carry over into the next test.
    void TearDown() override {
        if (PopupCastleAlchemy* popup = PopupCastleAlchemy::Instance()) popup->RemovePopup();
        if (PopupAlchemyItemInfo* popup = PopupAlchemyItemInfo::Instance()) popup->RemovePopup();
        HomeSceneFixture::TearDown();
    }

    // A reference to the live record, not a copy: writes are seen by the game at once, and values
    // read after an action are the current ones.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }

    // Loads the home scene only when there is none yet and returns null when the scene or the
    // popup cannot be had. The short run lets the popup draw before the test looks at it.
    PopupCastleAlchemy* open() {
        if (SceneHome::Instance() == nullptr && loadHome() == nullptr) return nullptr;
        PopupCastleAlchemy* popup = PopupCastleAlchemy::getInstance();
        if (popup == nullptr) return nullptr;
        popup->Show();
        run(0.2);
        return popup;
    }
    static PanelAlchemyItem* shop(PopupCastleAlchemy* popup) { return popup->m_PanelItem.get(); }
    // The at() call throws on an index past the end, so a shop with too few widgets fails the test
    // instead of reading outside the list.
    static AlchemyShopItem* widget(PopupCastleAlchemy* popup, size_t i) {
        return shop(popup)->listShopItem.at(i).get();
    }
    // Uses the state in the hierarchy, so a part inside a hidden panel counts as hidden even when
    // it is active itself.
    static bool shown(const engine::GameObject* part) { return part != nullptr && part->activeInHierarchy(); }
    // Gives an empty string unless a toast is showing, so text left on a hidden one is not
    // mistaken for a new message.
    static std::string toastText() {
        Toast* toast = Toast::getInstance();
        return toast != nullptr && toast->IsShowing() ? alchemyPopupText(toast->txt) : std::string();
    }
    static void clearToast() {
        if (Toast* toast = Toast::getInstance()) toast->forceHideToast();
    }

    // Built from the fixture's engine and input, which exist by then because base members are
    // initialised before this one.
    engine::ui::UiDriver driver{engine, input, kFrame};
};

TEST_F(PopupCastleAlchemyTest, TheDailyClaimIsTakenOnceAndTheButtonTurnsGrey) {
    // Starting from 10 rather than 0 shows that the claim adds to the balance: 10 + 100 = 110.
    data().luminous = 10;
    PopupCastleAlchemy* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(alchemyPopupText(popup->txtLuminous), "10");
    EXPECT_EQ(alchemyPopupText(popup->txtReceiveLuminous), "100") << "one hero owned";
    EXPECT_EQ(popup->imgBtnReceive->sprite(), GameUtils::LoadButtonYellow(true).value_or("?"));

    popup->OnClickReceiveDailyLuminous();
    run(0.2);
    EXPECT_EQ(data().luminous, 110);
    EXPECT_EQ(alchemyPopupText(popup->txtLuminous), "110");
    EXPECT_EQ(popup->imgBtnReceive->sprite(), GameUtils::LoadButtonYellow(false).value_or("?"));

    // The handler is called directly, so the grey button alone is not enough: the claim itself has
    // to refuse the second time.
    popup->OnClickReceiveDailyLuminous();
    run(0.2);
    EXPECT_EQ(data().luminous, 110) << "the second claim gives nothing";
    EXPECT_EQ(popup->imgBtnReceive->sprite(), GameUtils::LoadButtonYellow(false).value_or("?"));
}

TEST_F(PopupCastleAlchemyTest, BuyingChecksLuminousFirstThenSoldThenBuys) {
    // 120 covers the first offer at 50 and the second at 100 but not the third at 150, so both
    // price colours appear.
    data().luminous = 120;
    PopupCastleAlchemy* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(shop(popup)->listShopItem.size(), 6u);
    AlchemyShopItem* first = widget(popup, 0);  // 50 luminous
    AlchemyShopItem* third = widget(popup, 2);  // 150 luminous
    EXPECT_EQ(first->gameObject().name(), "AlchemyShopItem0");
    EXPECT_EQ(first->btnBuy->gameObject().name(), "BtnAlchemyShopItem0");
    EXPECT_EQ(alchemyPopupText(first->txtPrice), "50");
    EXPECT_EQ(first->txtPrice->color(), engine::Color::white());
    EXPECT_EQ(third->txtPrice->color(), engine::Color::fromRgba8(255, 72, 72)) << "too dear: red";

    // Too little luminous: the toast, even for a sold offer.
    third->alchemyShopModel->is_sold = true;
    // This offer is both sold and too dear. The toast shows that the price is checked before the
    // sold flag.
    shop(popup)->OnClickBuy(third);
    EXPECT_EQ(toastText(), "Not enough luminous");
    // Needed for the later check that buying a sold offer brings up no toast.
    clearToast();

    // The gold is noted beforehand because the purchase adds its 100 to whatever the player
    // already has.
    const double gold = gameData->gold;
    shop(popup)->OnClickBuy(first);
    EXPECT_TRUE(shown(first->panelSold.get()));
    EXPECT_FALSE(shown(&first->btnBuy->gameObject()));
    // The widget and the save record must agree; a sold panel alone would be lost when the shop is
    // drawn again.
    EXPECT_TRUE((*data().alchemy_daily_shop)[0]->is_sold) << "the stored slot";
    EXPECT_EQ(data().luminous, 70);
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 100);
    EXPECT_EQ(alchemyPopupText(popup->txtLuminous), "70");
    // At 120 luminous this offer was affordable; with 120 - 50 = 70 left it is not. One purchase
    // therefore has to recolour the other prices too.
    EXPECT_EQ(widget(popup, 1)->txtPrice->color(), engine::Color::fromRgba8(255, 72, 72))
        << "100 luminous is now too dear";

    // Sold: the widget shows it and nothing is bought again.
    first->SetSold(false);
    // The widget was just set to look unsold while the stored slot stays sold. 70 luminous would
    // cover the price of 50, so the refusal can only come from the stored flag, and the sold panel
    // returns.
    shop(popup)->OnClickBuy(first);
    EXPECT_TRUE(shown(first->panelSold.get()));
    EXPECT_EQ(data().luminous, 70);
    EXPECT_EQ(toastText(), "");

    // The back key closes the popup.
    driver.pressKey(engine::Key::Escape);
    run(0.2);
    EXPECT_FALSE(shown(&popup->gameObject()));
}

TEST_F(PopupCastleAlchemyTest, ALongStoredShopCreatesItsWidgetsOnceAndReopeningReusesThem) {
    // Replaces the six offers of the set-up with eight, before the popup creates its widgets.
    writeAlchemyPopupRows(8);
    PopupCastleAlchemy* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(shop(popup)->listShopItem.size(), 8u);
    // Keeps the addresses so that the widgets can be compared by identity after reopening.
    std::vector<AlchemyShopItem*> made;
    for (const auto& item : shop(popup)->listShopItem)
        made.push_back(item.get());
    popup->Hide();
    run(0.1);

    // A shorter shop stored meanwhile: the same widgets, the extra ones hidden.
    data().alchemy_daily_shop->resize(3);
    // The day has not changed, so the shortened shop is drawn as stored and not renewed.
    popup->Show();
    run(0.2);
    // The list does not shrink with the shop: 8 widgets stay, of which the first 3 are shown.
    ASSERT_EQ(shop(popup)->listShopItem.size(), 8u);
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(widget(popup, i), made[i]) << i;
        EXPECT_EQ(shown(&made[i]->gameObject()), i < 3) << i;
    }
}

TEST_F(PopupCastleAlchemyTest, ANewDayAndTheMidnightCountdownRenewTheShop) {
    // 23:59:50 local on 31 May (the zone is UTC+2).
    clock->setUtcNow(DateTime(2024, 5, 31, 21, 59, 50, 0, DateTimeKind::Utc));
    // Has to follow the clock change, so the shop is stamped with 31 May. Otherwise opening the
    // popup could count as a new day and wipe the sold flag set next.
    DBHelper::ResetAlchemyDaily();
    (*data().alchemy_daily_shop)[0]->is_sold = true;
    data().alchemy_receive_daily_luminous = true;
    PopupCastleAlchemy* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(widget(popup, 0)->panelSold.get()));
    // From 23:59:50 to midnight there are 10 seconds left, counted in local time.
    EXPECT_EQ(alchemyPopupText(shop(popup)->txtTimeRemain), "0m10s");

    // The countdown reaches midnight: a second later the shop is new and every offer unsold.
    clock->advanceSeconds(9.5);
    run(1.1);
    clock->advanceSeconds(1.0);
    run(1.1);
    // Shortly after local midnight it is still 31 May in UTC, so a day of 1 shows that the stamp
    // is local.
    EXPECT_EQ(data().last_alchemy_shop_time.Day(), 1);
    // The daily claim is renewed together with the offers.
    EXPECT_FALSE(data().alchemy_receive_daily_luminous);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FALSE(shown(widget(popup, i)->panelSold.get())) << i;
    EXPECT_FALSE((*data().alchemy_daily_shop)[0]->is_sold);

    // Closed and reopened on the next day: the new-day check renews the shop before it is drawn.
    (*data().alchemy_daily_shop)[1]->is_sold = true;
    popup->Hide();
    run(0.1);
    // A full day passes while the popup is hidden, and no frames run before Show, so the renewal
    // has to come with the reopening.
    clock->advanceSeconds(24 * 3600);
    popup->Show();
    run(0.2);
    EXPECT_EQ(data().last_alchemy_shop_time.Day(), 2);
    EXPECT_FALSE(shown(widget(popup, 1)->panelSold.get()));
}

TEST_F(PopupCastleAlchemyTest, TheTabsShowTheirPanelTitleAndDescription) {
    PopupCastleAlchemy* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(alchemyPopupText(popup->txtTitle), "SHOP");
    // The tab's object name is checked because input can find objects by name.
    EXPECT_EQ(popup->tabController->m_ListTabNameItem[2]->gameObject().name(), "TabNameAlchemyFragment");
    popup->OnClickTab(3);
    EXPECT_EQ(alchemyPopupText(popup->txtTitle), "EXCHANGE");
    EXPECT_EQ(alchemyPopupText(popup->txtDesc), "Trade fragments of one class for another.");
    EXPECT_TRUE(shown(&popup->m_PanelExchange->gameObject()));
    // Selecting a tab must also hide the panel of the one before it, not just show its own.
    EXPECT_FALSE(shown(&shop(popup)->gameObject()));
    popup->OnClickTab(0);
    EXPECT_TRUE(shown(&shop(popup)->gameObject()));

    // The info popup starts on its first page with the second hidden; Next turns to the second.
    popup->OnClickInfo();
    run(0.1);
    PopupAlchemyItemInfo* info = PopupAlchemyItemInfo::Instance();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(shown(info->m_Panel1.get()));
    EXPECT_FALSE(shown(info->m_Panel2.get()));
    info->OnClickNext();
    EXPECT_TRUE(shown(info->m_Panel2.get()));
}

TEST_F(PopupCastleAlchemyTest, AScreenshotShowsTheShopWithPricesAndTheCountdown) {
    engine::Screen::setSize(720, 1280);
    // 180 - 100 for the second offer leaves 80, so the picture holds a sold offer, an affordable
    // one at 50 and others that are too dear.
    data().luminous = 180;
    PopupCastleAlchemy* popup = open();
    ASSERT_NE(popup, nullptr);
    shop(popup)->OnClickBuy(widget(popup, 1));
    run(1.0);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "castle-alchemy.png";
    std::string error;
    // Checks that the image could be written, not what it looks like; the error text explains a
    // failure.
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 720, 1280, error)) << error;
}

TEST_F(PopupCastleAlchemyTest, TheShippedShopShowsEveryOffersIconAndCount) {
    engine::Screen::setSize(720, 1280);
    // The shipped rows take the place of the test's own. Equipment, skills and pets are loaded
    // too, because offers can refer to them for their icons.
    DBHelper::SaveConfigs(shippedrows::Read<DBAlchemyShop>("DBAlchemyShop"));
    DBHelper::SaveConfigs(shippedrows::Read<DBEquipment>("DBEquipment"));
    DBHelper::SaveConfigs(shippedrows::Read<DBSkill>("DBSkill"));
    DBHelper::SaveConfigs(shippedrows::Read<DBPet>("DBPet"));
    // Comes after the rows are saved, so the daily shop is made from the shipped offers and not
    // from the six test rows.
    DBHelper::ResetAlchemyDaily();
    data().luminous = 300;
    PopupCastleAlchemy* popup = open();
    ASSERT_NE(popup, nullptr);
    run(0.5);
    // Without this an empty shop would pass, since the loop below would check nothing.
    ASSERT_FALSE(shop(popup)->listShopItem.empty());
    for (size_t i = 0; i < shop(popup)->listShopItem.size(); ++i) {
        ItemReward* reward = widget(popup, i)->itemReward.get();
        ASSERT_NE(reward, nullptr);
        // Names the offer in the failure message, as an index alone would not tell which item
        // lacks its icon.
        SCOPED_TRACE(EnumToString(reward->data.type) + " " + reward->data.e_name_code.value_or("-"));
        const std::string icon = reward->imageReward->sprite();
        EXPECT_TRUE(reward->imageReward->gameObject().activeSelf());
        // A sprite name on the widget is not enough; it has to exist among the resources as well.
        EXPECT_TRUE(ResourceStore::HasSprite(icon)) << icon;
        // A count of 1 is left blank, while 100 reads "100". The cast to an integer keeps decimals
        // out of the expected text.
        EXPECT_EQ(reward->txtCount->text(),
                  reward->data.count > 1 ? std::to_string(static_cast<int64_t>(reward->data.count)) : "");
    }
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "castle-alchemy-shipped.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 720, 1280, error)) << error;
}

}  // namespace
