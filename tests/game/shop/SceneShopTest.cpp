// Covers the shop catalogue headless (which categories get a container, the ruby-only request, reloads after
// purchases that hide or show items, the chest redraws of an unlimited item, buy taps by kind and by frame),
// the shop popup's title, no-ads button, filter tabs and close, and the home screen's shop sub-screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ShopCardsFixture.h"
#include "engine/notify/NotificationCenter.h"
#include "game/core/GameEvent.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/records/DBUserProperty.h"
#include "game/screens/shop/PopupConfirmRuby.h"
#include "game/screens/shop/PopupShop.h"
#include "game/screens/shop/PopupShopIngame.h"
#include "game/screens/shop/SceneShop.h"
#include "game/screens/shop/ShopChestItem.h"
#include "game/screens/shop/ShopContainers.h"
#include "game/screens/shop/ShopOffer.h"
#include "game/screens/shop/ShopOfferItem.h"
#include "game/screens/shop/UIShop.h"
#include "game/screens/shop/UIShopPackage.h"
#include "game/screens/shop/UIShopSummon.h"
#include "game/shop/ShopCounters.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Toast.h"

namespace {

using UI::Shop::PopupShop;

// Made to hit the odd cases: "Ruby" and "ruby" differ only in case, Hidden has a single item that
// is not shown, and Odd names a container that does not exist. The row numbers give the order of
// the containers, which the tests use as indexes: 0 is Daily, 5 Hidden and 6 Package.
constexpr const char* kCatalogueCategories = R"([
    {"id":1,"name_code":"Daily","row":0,"container":"ShopContainer1"},
    {"id":2,"name_code":"Chest","row":1,"container":"ShopContainer2"},
    {"id":3,"name_code":"GoldPacks","row":2,"container":"ShopContainer1"},
    {"id":4,"name_code":"Ruby","row":3,"container":"ShopContainer1"},
    {"id":5,"name_code":"ruby","row":4,"container":"ShopContainer1"},
    {"id":6,"name_code":"Hidden","row":5,"container":"ShopContainer1"},
    {"id":7,"name_code":"Package","row":6,"container":"ShopContainer2"},
    {"id":8,"name_code":"Odd","row":7,"container":"ShopContainer9"}])";

// Eight categories with ten items, of which seven get a card at first: hidden_one and pack_spender
// fail their conditions and odd_one has no container. The cards therefore run deal_one, chest_one,
// chest_two, gold_one, ruby_one, ruby_low, pack_once, and index 3 in the tests below is gold_one.
// Adding a row before it would shift those indexes.
constexpr const char* kCatalogueItems = R"([
    {"id":1,"name_code":"deal_one","category":"Daily","prefab":"ShopItem","box":"B1",
     "data":{"price_unit":"ruby","price":5,"max_buy":1}},
    {"id":2,"name_code":"chest_one","category":"Chest","prefab":"ShopChestItem","box":"B1",
     "data":{"price_unit":"ruby","price":60}},
    {"id":3,"name_code":"chest_two","category":"Chest","prefab":"ShopChestItem","box":"B1",
     "data":{"price_unit":"gold","price":500}},
    {"id":4,"name_code":"gold_one","category":"GoldPacks","prefab":"ShopItem","box":"B1",
     "data":{"price_unit":"ruby","price":10}},
    {"id":5,"name_code":"ruby_one","category":"Ruby","prefab":"ShopItem","box":"B1",
     "data":{"price_unit":"usd","price":1.99,"iap_id":"p.ruby"}},
    {"id":6,"name_code":"ruby_low","category":"ruby","prefab":"ShopItem","box":"B1",
     "data":{"price_unit":"ruby","price":1}},
    {"id":7,"name_code":"hidden_one","category":"Hidden","prefab":"ShopItem","box":"B1","cond_type":"Nothing",
     "data":{"price_unit":"ruby","price":1}},
    {"id":8,"name_code":"pack_once","category":"Package","prefab":"ShopItem","box":"B1",
     "data":{"price_unit":"ruby","price":100,"max_buy":1}},
    {"id":9,"name_code":"pack_spender","category":"Package","prefab":"ShopItem","box":"B1",
     "cond_type":"Spent","a_cond":"usd>=5","data":{"price_unit":"ruby","price":100}},
    {"id":10,"name_code":"odd_one","category":"Odd","prefab":"ShopItem","box":"B1",
     "data":{"price_unit":"ruby","price":1}}])";

class SceneShopTest : public shopcards::ShopCardsTest {
protected:
    // The rows are saved after the base set-up and before any catalogue exists, so LoadShop works
    // from these categories and items.
    void SetUp() override {
        ShopCardsTest::SetUp();
        rows("DBShopCategory", kCatalogueCategories);
        rows("DBShopItem", kCatalogueItems);
        // High enough for the level-bound tabs of the popup; tests about lower levels set their
        // own value before they open it.
        gameData->level = 5;
    }
    // Makes a new catalogue on the shared canvas with each call and loads nothing; the caller runs
    // LoadShop itself, after setting any flags it needs.
    SceneShop* catalogue() { return SceneShop::Create(&canvas->gameObject()); }
    // Writes each cached category as its name with "+" when it has a container and "-" when it is
    // only cached, so one comparison covers order, presence and container together.
    static std::vector<std::string> builtNames(const SceneShop& shop) {
        std::vector<std::string> names;
        for (const auto& entry : shop.cacheShopItem())
            names.push_back(entry.category->name_code.value_or("") + (entry.containerObject ? "+" : "-"));
        return names;
    }
    // Codes of the cards that were built, in catalogue order.
    static std::vector<std::string> cardCodes(const SceneShop& shop) {
        std::vector<std::string> codes;
        for (IShopItem* card : shop.listShopItems)
            codes.push_back(card->GetNameCode());
        return codes;
    }
    // Codes of the rows behind the catalogue. This list can be longer than the cards, since a row
    // may be listed without a card of its own.
    static std::vector<std::string> rowCodes(const SceneShop& shop) {
        std::vector<std::string> codes;
        for (const auto& row : shop.listDBShopItem)
            codes.push_back(row->name_code.value_or(""));
        return codes;
    }
    static long countIn(const std::vector<std::string>& codes, const std::string& code) {
        return std::count(codes.begin(), codes.end(), code);
    }
    // Containers under the catalogue's holder that are still alive and not on their way out.
    static size_t liveContainers(const SceneShop& shop) {
        size_t count = 0;
        for (const engine::Transform* child : shop.layoutShop->transform().children())
            if (child->gameObject().activeSelf()) ++count;
        return count;
    }
};

TEST_F(SceneShopTest, TheCatalogueBuildsAContainerPerShownCategoryAndCachesTheRest) {
    SceneShop* shop = catalogue();
    shop->LoadShop();
    EXPECT_EQ(builtNames(*shop), (std::vector<std::string>{"Daily+", "Chest+", "GoldPacks+", "Ruby+", "ruby+",
                                                           "Hidden-", "Package+", "Odd-"}));
    // A reference into the catalogue's cache, used only before the second LoadShop builds that
    // cache anew.
    const auto& hidden = shop->cacheShopItem()[5];
    EXPECT_EQ(hidden.items.size(), 1u) << "a category whose items are all hidden keeps its whole list";
    EXPECT_TRUE(hidden.visible.empty());
    // Eight categories less Hidden and Odd.
    EXPECT_EQ(liveContainers(*shop), 6u);
    EXPECT_EQ(cardCodes(*shop), (std::vector<std::string>{"deal_one", "chest_one", "chest_two", "gold_one",
                                                          "ruby_one", "ruby_low", "pack_once"}));
    EXPECT_EQ(rowCodes(*shop).back(), "odd_one") << "a category with no known container still lists its rows";

    // A static flag read by the next LoadShop, so it acts on the same catalogue without making a
    // new one.
    SceneShop::ONLY_RUBY = true;
    shop->LoadShop();
    // Gives the containers of the first load time to go, so that only the new one is counted.
    run(0.05);
    EXPECT_EQ(builtNames(*shop), (std::vector<std::string>{"Ruby+"}))
        << "only the category named exactly Ruby";
    EXPECT_EQ(liveContainers(*shop), 1u);
    EXPECT_EQ(cardCodes(*shop), (std::vector<std::string>{"ruby_one"}));
}

TEST_F(SceneShopTest, AnUnlimitedItemRedrawsOnlyTheChestCardsAndTheNoticeCountStartsOver) {
    SceneShop* shop = catalogue();
    shop->LoadShop();
    int redrawn = 0;
    for (IShopItem* card : shop->listShopItems)
        if (auto* chest = dynamic_cast<UI::Shop::ShopChestCard*>(card)) {
            // The marker text survives unless the card is drawn again, which makes a redraw
            // visible without knowing the right price text.
            chest->txtPrice->setText("stale");
            ++redrawn;
        }
    ASSERT_EQ(redrawn, 2);
    auto* gold = dynamic_cast<UI::Shop::ShopItem*>(shop->listShopItems[3]);
    ASSERT_NE(gold, nullptr);
    gold->txtPrice->setText("stale");
    // Any number above 2 would do. Two chest cards can add at most one each, so a count that did
    // not start over would stay at 7 or more.
    SceneShop::SHOW_NOTI = 7;
    // gold_one has no max_buy, so buying it cannot change which cards are shown and a full reload
    // is not needed.
    shop->UpdateItem("gold_one");
    EXPECT_LE(SceneShop::SHOW_NOTI, 2) << "counted again from 0 by the two chest redraws";
    for (IShopItem* card : shop->listShopItems) {
        if (auto* chest = dynamic_cast<UI::Shop::ShopChestCard*>(card)) {
            EXPECT_NE(textOf(chest->txtPrice), "stale");
        }
    }
    EXPECT_EQ(textOf(gold->txtPrice), "stale") << "the other cards stay as they are";
    EXPECT_EQ(shop->listShopItems.size(), 7u);
}

TEST_F(SceneShopTest, BuyingALimitedItemToItsLimitTakesItsCardAndTheLastOneItsContainer) {
    SceneShop* shop = catalogue();
    shop->LoadShop();
    // Reaches the row's max_buy of 1. deal_one is the only item of Daily, so with its card the
    // whole container goes and six containers become five.
    DBHelper::SetShopBuy("deal_one", 1);
    shop->UpdateItem("deal_one");
    run(0.05);
    EXPECT_EQ(builtNames(*shop)[0], "Daily-");
    EXPECT_EQ(liveContainers(*shop), 5u);
    EXPECT_EQ(countIn(cardCodes(*shop), "deal_one"), 0);
    EXPECT_EQ(countIn(rowCodes(*shop), "deal_one"), 0);

    // The package keeps its container while another of its rows shows up.
    gameData->data->usd_spent = 10.0f;
    DBHelper::SetShopBuy("pack_once", 1);
    // Goes through the notification where the step above called UpdateItem directly, so both ways
    // into the update are covered. The cards are checked right after, without a frame in between.
    engine::notifications().PostNotification(
        GameConstants::GameEvent::EVENT_SHOP_UPDATE_ITEM, nullptr,
        engine::NotificationData{{"name_code", std::string("pack_once")}});
    EXPECT_EQ(cardCodes(*shop).back(), "pack_spender") << "an offer a purchase made visible gets its card";
    EXPECT_EQ(countIn(cardCodes(*shop), "pack_once"), 0);
    EXPECT_EQ(builtNames(*shop)[6], "Package+");

    // A category that had no container gets one, in its place among the others.
    DBHelper::SetShopBuy("deal_one", 0);
    shop->UpdateItem("deal_one");
    run(0.05);
    EXPECT_EQ(builtNames(*shop)[0], "Daily+");
    // Child 0 of the layout, because Daily has the lowest row number; a container simply added at
    // the end would be found behind the other five.
    EXPECT_EQ(shop->layoutShop->transform()
                  .child(0)
                  ->gameObject()
                  .getComponent<UI::Shop::ShopContainer1>()
                  ->listShopItems.front()
                  ->GetNameCode(),
              "deal_one");
}

TEST_F(SceneShopTest, ABuyTapStartsTheDailyFlowForADailyItemAndTheOrdinaryOneOtherwise) {
    SceneShop* shop = catalogue();
    shop->LoadShop();
    // The same card object goes with both taps, so only the name_code in the data can decide which
    // flow starts. The cast goes through Component because IShopItem itself gives no game object.
    engine::GameObject* shown = &dynamic_cast<engine::Component*>(shop->listShopItems[3])->gameObject();
    const auto tap = [&](const char* code) {
        engine::NotificationData data{{"name_code", std::string(code)}};
        data.set("shop_item", engine::Handle<engine::GameObject>(shown));
        engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_SHOP_BUY_ITEM, nullptr,
                                                 std::move(data));
        // The buying flow runs over frames, so its toast or popup can be looked for only after
        // some time.
        run(0.1);
    };
    // Today's deal of a box that rolls nothing is never buyable: the daily flow says so, and asks nothing.
    tap("deal_one");
    ASSERT_NE(Toast::getInstance(), nullptr);
    EXPECT_EQ(Toast::getInstance()->txt->text(), "This item has already been bought");
    EXPECT_EQ(PopupConfirmRuby::Instance(), nullptr);
    // The deal costs 5 rubies; the untouched amount shows that the refusal came before any
    // payment.
    EXPECT_EQ(gameData->ruby, 1000);

    tap("gold_one");
    ASSERT_NE(PopupConfirmRuby::Instance(), nullptr) << "the ordinary flow asks to confirm the rubies";
    EXPECT_TRUE(PopupConfirmRuby::Instance()->gameObject().activeSelf());
}

TEST_F(SceneShopTest, ATapIsBoughtOnlyByTheCatalogueWhoseFrameHoldsTheCard) {
    // Both catalogues observe the same notification, so without a check of the sender one tap
    // would start two purchases.
    SceneShop* mine = catalogue();
    mine->LoadShop();
    SceneShop* other = catalogue();
    other->LoadShop();
    const engine::Component* card = dynamic_cast<engine::Component*>(mine->listShopItems[3]);
    // The card itself is the sender, and it lies under the first catalogue only. The other tests
    // post with a null sender, which a catalogue accepts as its own.
    engine::notifications().PostNotification(
        GameConstants::GameEvent::EVENT_SHOP_BUY_ITEM, card,
        engine::NotificationData{{"name_code", std::string("gold_one")}});
    run(0.1);
    ASSERT_NE(PopupConfirmRuby::Instance(), nullptr);
    // Closes the one confirmation that is expected; a second flow would have left or opened
    // another, which the last check would find.
    PopupConfirmRuby::Instance()->Close();
    run(0.1);
    EXPECT_EQ(PopupConfirmRuby::Instance(), nullptr) << "one flow, so one confirmation";
}

TEST_F(SceneShopTest, TheBuyRubyRequestsScrollToTheEndAfterAFifthOfASecond) {
    SceneShop* shop = catalogue();
    shop->LoadShop();
    run(0.1);
    engine::ui::ScrollRect* view = shop->scrollRect.get();
    ASSERT_NE(view, nullptr);
    // With a list shorter than the screen there would be nothing to scroll and the positions below
    // would prove nothing.
    ASSERT_GT(view->contentSize().y, 1280.0f) << "the catalogue is taller than the screen";
    // 1 is the top of the list and 0 its end, so the view starts as far as possible from where it
    // has to arrive.
    view->setVerticalNormalizedPosition(1.0f);
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_BUY_RUBY);
    run(0.1);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f) << "not before 0.2 s";
    // 0.3 s in all since the request, past the delay of 0.2 s.
    run(0.2);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.0f) << "at the end of the list";
}

TEST_F(SceneShopTest, AHiddenCatalogueTurnsNoTapIntoAPurchase) {
    SceneShop* shop = catalogue();
    shop->LoadShop();
    // Inactive objects stop observing, so the tap that follows reaches nobody. The run after it
    // matters: without it a confirmation could simply not have appeared yet.
    shop->gameObject().setActive(false);
    engine::notifications().PostNotification(
        GameConstants::GameEvent::EVENT_SHOP_BUY_ITEM, nullptr,
        engine::NotificationData{{"name_code", std::string("gold_one")}});
    run(0.1);
    EXPECT_EQ(PopupConfirmRuby::Instance(), nullptr);
    shop->gameObject().setActive(true);
    engine::notifications().PostNotification(
        GameConstants::GameEvent::EVENT_SHOP_BUY_ITEM, nullptr,
        engine::NotificationData{{"name_code", std::string("gold_one")}});
    run(0.1);
    EXPECT_NE(PopupConfirmRuby::Instance(), nullptr) << "observed again once shown";
}

class PopupShopTest : public SceneShopTest {
protected:
    // Gets the shared popup and shows it. A missing popup is recorded as a failure and returned as
    // null, so tests that go on to use the pointer assert on it first.
    PopupShop* open() {
        PopupShop* popup = PopupShop::getInstance();
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr) popup->Show();
        return popup;
    }
    static std::vector<std::string> shownTitles(PopupShop& popup) {
        std::vector<std::string> titles;
        // Asks for inactive containers too and then filters on their own active flag, so a
        // container counts by its own state even if a parent is switched off. Titles come in the
        // order of the tree.
        for (auto* container : popup._panelShop->getComponentsInChildren<UI::Shop::ShopCardContainer>(true))
            if (container->gameObject().activeSelf()) titles.push_back(container->txtTitle->text());
        return titles;
    }
};

TEST_F(PopupShopTest, TheTitleAndTheNoAdsButtonFollowTheFirstPurchase) {
    PopupShop* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(popup->btnNoAds));
    EXPECT_FALSE(shown(popup->txtShop));
    EXPECT_EQ(PopupManager::getInstance()->m_PopupShop.get(), &popup->gameObject());
    popup->ClickNoAds();
    EXPECT_TRUE(shown(popup->tooltipNoAds));
    popup->HideToolTip();
    EXPECT_FALSE(shown(popup->tooltipNoAds));

    // Changing the count alone does not touch the popup; the money update posted next is what
    // makes it look again and swap the button for the title.
    gameData->data->purchase_count = 1;
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
    EXPECT_TRUE(shown(popup->txtShop));
    EXPECT_FALSE(shown(popup->btnNoAds));
}

TEST_F(PopupShopTest, TheFilterTabButtonsShowByPlayerLevel) {
    // Levels on both sides of the limits: none of the two tabs at 1, the chest tab from 2, and
    // both at 4.
    const struct {
        int32_t level;
        bool chest, shard;
    } cases[] = {{1, false, false}, {2, true, false}, {4, true, true}};
    for (const auto& c : cases) {
        gameData->level = c.level;
        PopupShop* popup = open();
        EXPECT_EQ(shown(popup->_Chest), c.chest) << c.level;
        EXPECT_EQ(shown(popup->_shard), c.shard) << c.level;
        // The popup is a shared instance; removing it and letting a frame pass makes the next
        // level start from a freshly built one.
        popup->RemovePopup();
        run(0.05);
    }
}

TEST_F(PopupShopTest, TheTabsShowTheContainersWhoseTitleHoldsTheirWord) {
    // Below the level of the shard tab, so that its button is hidden and the test can show that
    // selecting the tab does not bring it back.
    gameData->level = 1;
    PopupShop* popup = open();
    EXPECT_EQ(shownTitles(*popup), (std::vector<std::string>{"Daily Offers", "Offer Packages"}))
        << "the first show filters on offers";
    // Filtering goes by the container's title, not its category: "Chests" is the only title
    // holding the word. On the first show "Daily Offers" and "Offer Packages" match in the same
    // way.
    popup->OnTabSelected(PopupShop::kTabChest);
    EXPECT_EQ(shownTitles(*popup), (std::vector<std::string>{"Chests"}));
    popup->OnTabSelected(PopupShop::kTabCurrency);
    EXPECT_EQ(shownTitles(*popup), (std::vector<std::string>{"GoldPacks", "Ruby Packs"}))
        << "the lower-case ruby category has no Ruby in its title";
    popup->OnTabSelected(PopupShop::kTabShard);
    EXPECT_TRUE(shownTitles(*popup).empty()) << "no Shard container hides every container";
    EXPECT_FALSE(shown(popup->_shard)) << "and leaves the shard tab button as it was";
    // No tab has this number. The list was already empty, so the selection must neither fail nor
    // fall back to showing all.
    popup->OnTabSelected(9);
    EXPECT_TRUE(shownTitles(*popup).empty()) << "an unknown tab changes nothing";
    popup->OnTabSelected(PopupShop::kTabAll);
    // All six containers, including the lower-case ruby one that the currency tab leaves out.
    EXPECT_EQ(shownTitles(*popup).size(), 6u);

    // Set while the popup is open on the full list; the second Show must read the flag again and
    // narrow the list to the same two containers as the currency tab.
    SceneShop::ONLY_GOLD = true;
    popup->Show();
    EXPECT_EQ(shownTitles(*popup), (std::vector<std::string>{"GoldPacks", "Ruby Packs"}))
        << "a show while open takes the gold request";
}

TEST_F(PopupShopTest, ClosingRemovesThePopupAndPostsTheShopClose) {
    PopupShop* popup = open();
    int closes = 0;
    // The subscription keeps the observer registered for as long as it lives. It is declared after
    // the counter it writes to, so it ends first and cannot write to a variable that is gone.
    engine::Subscription watch =
        engine::notifications().AddObserver(std::string(GameConstants::GameEvent::EVENT_SHOP_CLOSE),
                                            [&closes](const engine::Notification&) { ++closes; });
    popup->ClickClose();
    run(0.05);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(PopupShop::Instance(), nullptr);
}

TEST_F(PopupShopTest, TheChestTabShowsItsDotWhileChestsDrewNotices) {
    gameData->level = 2;
    // Only a starting value: opening the popup draws the chests and may count anew. The dot is
    // therefore compared with the count as it stands afterwards, not with 1.
    SceneShop::SHOW_NOTI = 1;
    PopupShop* popup = open();
    const engine::Transform* dot = popup->_Chest->gameObject().transform().find("icon_notice");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->gameObject().activeSelf(), SceneShop::SHOW_NOTI > 0);
    // The arguments end up in static flags that stay set until something reads or changes them.
    // Three are passed as true and two as false, and the checks name which flag each side must
    // reach.
    PopupShop::CheckShowPopup(true, false, true, true, false);
    EXPECT_TRUE(SceneShop::SCROLL_TO_END && SceneShop::ONLY_GOLD && PopupShop::ToSuggetOffer);
    EXPECT_FALSE(SceneShop::ONLY_RUBY || SceneShop::ONLY_CHEST);
}

TEST_F(PopupShopTest, TheBattleShopHoldsTheCatalogueAndTheRubySection) {
    auto* popup = UI::Shop::PopupShopIngame::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    ASSERT_TRUE(popup->_SceneShop);
    // The same seven cards as in the plain catalogue: this popup holds a SceneShop and adds the
    // ruby section beside it.
    EXPECT_EQ(popup->_SceneShop->listShopItems.size(), 7u);
    EXPECT_TRUE(popup->shopGem);
    int closes = 0;
    engine::Subscription watch =
        engine::notifications().AddObserver(std::string(GameConstants::GameEvent::EVENT_SHOP_CLOSE),
                                            [&closes](const engine::Notification&) { ++closes; });
    popup->ClickClose();
    // Counted without running a frame, so the close is posted inside ClickClose.
    EXPECT_EQ(closes, 1);
}

TEST_F(SceneShopTest, TheHomeShopShowsItsSummonAndPackagePagesByTab) {
    // Three package rows beside the catalogue; "Pack9" names a world the player has not reached.
    OrderedJson items = OrderedJson::parse(kCatalogueItems);
    // The three extra rows use a category, Offers, that has no entry among the categories above.
    // They go at the end of the table, which fixes the order expected from the package page.
    items.push_back(OrderedJson::parse(R"({"id":11,"name_code":"SuperPack","category":"Offers",
        "prefab":"ShopOfferItem","box":"B1","data":{"price_unit":"ruby","price":300}})"));
    items.push_back(OrderedJson::parse(R"({"id":12,"name_code":"StarterPack","category":"Offers",
        "prefab":"ShopOfferItem","box":"B1","data":{"price_unit":"gold","price":900}})"));
    items.push_back(OrderedJson::parse(R"({"id":13,"name_code":"Pack9","category":"Offers",
        "prefab":"ShopOfferItem","box":"B1","data":{"price_unit":"ruby","price":50}})"));
    rows("DBShopItem", items.dump().c_str());
    auto* shop = UI::Shop::UIShop::Create(10, 84.0f, 96.0f);
    shop->gameObject().setActive(true);
    // The first tab is not opened at once but shortly after the object becomes active, so the
    // pages are looked at only after this time.
    run(0.2);
    ASSERT_TRUE(shop->uiShopSummon && shop->uiShopPackage);
    EXPECT_TRUE(shop->uiShopSummon->gameObject().activeInHierarchy()) << "tab 0 shortly after the first show";
    EXPECT_FALSE(shop->uiShopPackage->gameObject().activeInHierarchy());
    // Page 1 must replace page 0 and not open on top of it, hence the check of both.
    shop->tabController->ShowTab(1);
    run(0.1);
    EXPECT_FALSE(shop->uiShopSummon->gameObject().activeInHierarchy());
    EXPECT_TRUE(shop->uiShopPackage->gameObject().activeInHierarchy());
    UI::Shop::UIShopPackage* package = shop->uiShopPackage.get();
    // The number of slots is fixed at three while the rows are counted separately: one row fills
    // the first slot, and unused slots are switched off but stay in the list.
    ASSERT_EQ(package->listShopRuby.size(), 3u);
    EXPECT_EQ(package->listDBShopItemRuby.size(), 1u);
    EXPECT_TRUE(package->listShopRuby[0]->gameObject().activeSelf());
    EXPECT_FALSE(package->listShopRuby[1]->gameObject().activeSelf()) << "slots without a row hide";
    std::vector<std::string> packages;
    for (const auto& card : package->listPackage) {
        // Stops the test at an empty handle before the card is used.
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->gameObject().activeInHierarchy()) << card->GetNameCode();
        packages.push_back(card->GetNameCode());
    }
    EXPECT_EQ(packages, (std::vector<std::string>{"SuperPack", "StarterPack", "Pack9"}))
        << "one card per row in table order, none filtered out";
    // The plain number from the row, with no unit in the text although the first is priced in
    // rubies and the second in gold.
    EXPECT_EQ(package->listPackage[0]->txtPrice->text(), "300");
    EXPECT_EQ(package->listPackage[1]->txtPrice->text(), "900");

    // A tab without a page of its own here: both pages close and neither takes its place.
    shop->OnClickTab(3);
    EXPECT_FALSE(shop->uiShopSummon->gameObject().activeInHierarchy());
    EXPECT_FALSE(shop->uiShopPackage->gameObject().activeInHierarchy());
}

}  // namespace
