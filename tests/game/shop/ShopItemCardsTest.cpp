// Covers the general, shard and package shop cards headless on a real database: what one pack holds, the
// price that applies now with its free, ad and store forms, daily deals bought and not, the background by
// colour, the buy notifications, boxes without rows, and the containers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShopCardsFixture.h"
#include "engine/notify/NotificationCenter.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsText.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ProgressRecords.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/ShopContainers.h"
#include "game/screens/shop/ShopItem.h"
#include "game/screens/shop/ShopPackageItem.h"
#include "game/screens/shop/ShopSections.h"
#include "game/screens/shop/ShopShardItem.h"
#include "game/shop/ShopUtils.h"

namespace {

using UI::Shop::ShopItem;

// The tests depend on both the name codes and the number of rows per category. "Gold" has three
// rows, one of which ("no_card") has a prefab that gives no card in a container, and "Ruby" has
// five. Adding or moving a row in either category shifts the counts and positions checked in the
// container and section tests. The box "NONE" is left without an entry in the box table on
// purpose.
constexpr const char* kItemCardRows = R"([
    {"id":1,"name_code":"gold_500","category":"Gold","prefab":"ShopItem","box":"G500",
     "data":{"price_unit":"ruby","price":80}},
    {"id":2,"name_code":"ruby_500","category":"Ruby","prefab":"ShopItem","box":"R500",
     "data":{"price_unit":"usd","price":4.99,"iap_id":"vexbolt.test.ruby"}},
    {"id":3,"name_code":"deal_ad","category":"Daily","prefab":"ShopItem","box":"G500",
     "data":{"price_unit":"ad","max_buy":3}},
    {"id":4,"name_code":"deal_gold","category":"Daily","prefab":"ShopItem","box":"G500",
     "data":{"price_unit":"gold","price":300,"max_buy":1}},
    {"id":5,"name_code":"ruby_daily","category":"Ruby","prefab":"ShopItem","box":"R500",
     "data":{"price_unit":"ruby","price":10,"alt_price_unit":"daily_free"}},
    {"id":6,"name_code":"red_card","category":"Ruby","prefab":"ShopItem","box":"R500",
     "data":{"price_unit":"ruby","price":10,"bg_color":"ruby"}},
    {"id":7,"name_code":"odd_card","category":"Ruby","prefab":"ShopItem","box":"R500",
     "data":{"price_unit":"ruby","price":10,"bg_color":"orange"}},
    {"id":8,"name_code":"plain_card","category":"Gold","prefab":"ShopItem","box":"G500",
     "data":{"price_unit":"gold","price":10}},
    {"id":9,"name_code":"empty_box","category":"Ruby","prefab":"ShopItem","box":"NONE",
     "data":{"price_unit":"ruby","price":10}},
    {"id":10,"name_code":"deal_empty","category":"Daily","prefab":"ShopItem","box":"NONE",
     "data":{"price_unit":"gold","price":300,"max_buy":1}},
    {"id":11,"name_code":"shard_pack","category":"Shard","prefab":"ShopShardItem","box":"G500",
     "data":{"price_unit":"ruby","price":30,"bg_color":"blue","icon":"shard"}},
    {"id":12,"name_code":"package_usd","category":"Package","prefab":"ShopPackageItem","box":"G500",
     "data":{"price_unit":"usd","price":9.99,"iap_id":"vexbolt.test.package"}},
    {"id":13,"name_code":"no_card","category":"Gold","prefab":"ShopGoldItem","box":"G500",
     "data":{"price_unit":"gold","price":10}}
])";

// Min equals max in both boxes, so a roll can only give 500 and the tests can compare exact
// amounts.
constexpr const char* kItemCardBoxes = R"([
    {"id":1,"boxId":"G500","item":"Gold","min":500,"max":500},
    {"id":2,"boxId":"R500","item":"Ruby","min":500,"max":500}
])";

class ShopItemCardsTest : public shopcards::ShopCardsTest {
protected:
    // gtest runs this before each test on a new fixture object. The base fixture is set up first,
    // and the tables, config and user property below are laid on top of it.
    void SetUp() override {
        ShopCardsTest::SetUp();
        rows("DBGachaBox", kItemCardBoxes);
        rows("DBShopItem", kItemCardRows);
        // Hourly patrol gold of 800 at the first world.
        setConfig("patrol_base_gold", "200|1000");
        // With 800 gold an hour, the 500 of box G500 reads as 500 thousandths: 800 * 500 / 1000 =
        // 400, the value the gold card has to show.
        DBHelper::SetUserProperty(UserData::BEST_WORLD, "1");
    }
    // Today's deal of the row, bought `bought` times.
    static void deal(const char* code, int32_t bought) {
        // The changes below are made on the generated deal itself and reach the card with no save
        // call here. Call this before the card gets its row, or follow it with ReloadShopItem. The
        // function returns void because ASSERT_TRUE needs that, and a failed assert leaves only
        // this helper, not the test that called it.
        auto made = ShopUtils::GenNewShopDailyItem(item(code));
        ASSERT_TRUE(made);
        made->buy_count = bought;
        // One pack at full price: the roll's discount plays no part here.
        made->item_count = 1;
        // With no sale the row's price stands whole, so "deal_gold" costs exactly 300.
        made->sale = 0;
    }
    // Builds the card from its template and gives it its row at once, so state that the card
    // should reflect has to be in place before the call. The result is null when no card could be
    // made.
    ShopItem* card(const char* code) {
        ShopItem* made = make<ShopItem>(ShopItem::kTemplatePath);
        if (made != nullptr) made->SetShopItem(item(code));
        return made;
    }
    // Looked up when the test runs, so the expected text follows the language table instead of a
    // fixed word.
    static std::string freeLabel() { return LanguageUtils::GetLocalizeShort("Free", LanguageCategory::Shop); }
};

TEST_F(ShopItemCardsTest, TheCardShowsThePackAndThePriceThatApplyNow) {
    struct Case {
        const char* name;
        const char* code;
        // Runs just before the case's card is built. What it changes stays for the cases after it,
        // so the "ruby_daily" case without a claim has to come before the one that records a
        // claim.
        std::function<void()> before;
        std::string value;  // "" when not checked
        std::string price;  // "" when not checked
        // Expected state of the notification dot. It is on for the cases that have a free or ad
        // form to take now, and off for those with a plain price.
        bool dot;
    } cases[] = {
        {"gold pack: thousandths of the hourly patrol gold", "gold_500", nullptr, "400", "80", false},
        {"ruby pack before the store has prices", "ruby_500", nullptr, "x250", "$4.99", false},
        {"ad deal after one purchase", "deal_ad", [] { deal("deal_ad", 1); }, "", "Free (2)", true},
        {"daily free pack before any claim", "ruby_daily", nullptr, "x250", freeLabel(), true},
        {"daily free pack after its free claim", "ruby_daily",
         [] { DBHelper::SetShopItemFree("ruby_daily", 1); }, "x250", freeLabel() + " (2)", true},
        {"a box without rows holds nothing", "empty_box", nullptr, "x0", "10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before) c.before();
        ShopItem* made = card(c.code);
        // A failed assert ends the whole test, so the remaining cases do not run; the EXPECT
        // checks below let the loop go on.
        ASSERT_TRUE(made);
        if (!c.value.empty()) {
            EXPECT_EQ(textOf(made->txtValue), c.value);
        }
        if (!c.price.empty()) {
            EXPECT_EQ(textOf(made->txtPrice), c.price);
        }
        EXPECT_EQ(dotShown(made), c.dot);
        // Holds for each case in the table, even the empty box: an ordinary card without content
        // keeps its price, while a daily deal without content shows the check mark instead.
        EXPECT_TRUE(made->priceHolder->activeSelf());
        EXPECT_FALSE(made->checkHolder->activeSelf());
    }
    // The 500 rubies of box R500 are shown in two parts: x250 as the value and +250 as the bonus,
    // together 500.
    EXPECT_EQ(textOf(card("ruby_500")->txtRubyBonus), "+250");
    EXPECT_FALSE(shown(card("ruby_500")->priceUnit)) << "a store price has no unit icon";
    EXPECT_EQ(card("gold_500")->priceUnit->img->sprite(), "Images/UI/icon_ruby");
}

TEST_F(ShopItemCardsTest, ADealBoughtUpShowsTheMarkAndNoPriceUntilItIsBuyableAgain) {
    deal("deal_gold", 1);
    // The deal already counts one purchase out of a max_buy of 1, so the card is sold out from its
    // first draw.
    ShopItem* bought = card("deal_gold");
    ASSERT_TRUE(bought);
    EXPECT_TRUE(bought->checkHolder->activeSelf());
    EXPECT_FALSE(bought->priceHolder->activeSelf());
    EXPECT_FALSE(shown(bought->txtPrice));
    ASSERT_TRUE(shown(bought->itemReward)) << "the deal's reward";
    // This is the box amount as it stands, for one pack. It is not scaled by patrol gold, unlike
    // the 400 that "gold_500" shows for the same box.
    EXPECT_EQ(bought->itemReward->data.count, 500);

    // The next day's deal is buyable again: the same card shows its price, red while gold falls short.
    deal("deal_gold", 0);
    // 100 gold against a price of 300, so the card must pick the colour for a price that can't be
    // paid. It is set before the reload because the colour is chosen while drawing.
    gameData->gold = 100;
    // The row is not set again: the reload alone has to pick up the newly generated deal and undo
    // the sold-out look.
    bought->ReloadShopItem();
    EXPECT_FALSE(bought->checkHolder->activeSelf());
    EXPECT_TRUE(bought->priceHolder->activeSelf());
    EXPECT_EQ(textOf(bought->txtPrice), "300");
    EXPECT_EQ(bought->txtPrice->color(), MyUtils::GetPriceColor(false));
}

TEST_F(ShopItemCardsTest, BadRowsDrawWithoutACrash) {
    // A deal whose box has no rows: no reward shown and nothing to buy.
    deal("deal_empty", 0);
    ShopItem* empty = card("deal_empty");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(shown(empty->itemReward));
    // Nothing has been bought here (0 of 1), so the mark comes from the empty box and not from the
    // purchase count.
    EXPECT_TRUE(empty->checkHolder->activeSelf());
    // A card without a row redraws as nothing.
    ShopItem* blank = make<ShopItem>(ShopItem::kTemplatePath);
    ASSERT_TRUE(blank);
    // SetShopItem was never called on this card, so both calls must cope with having no row, and
    // the name code stays an empty string.
    blank->ReloadShopItem();
    blank->UpdateUI();
    EXPECT_EQ(blank->GetNameCode(), "");
}

TEST_F(ShopItemCardsTest, TheBackgroundFollowsTheColourName) {
    struct Case {
        const char* code;
        // Three outcomes are covered: a known colour picks its own sprite and drops the outline,
        // an unknown one ("orange") falls back to silver with the outline, and a row without
        // bg_color leaves the sprite alone.
        std::string sprite;  // empty: as the template left it
        bool outline;
    } cases[] = {
        {"red_card", "Images/UI/Common/Item_Box/itembox_red", false},
        {"odd_card", "Images/UI/Common/Item_Box/itembox_silver", true},
        {"plain_card", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ShopItem* made = make<ShopItem>(ShopItem::kTemplatePath);
        ASSERT_TRUE(made);
        // A marker sprite shows whether the card touched its background at all. It has to be set
        // before the row, which is why the card() helper is not used here.
        made->bg->setSprite("as_before");
        made->SetShopItem(item(c.code));
        EXPECT_EQ(made->bg->sprite(), c.sprite.empty() ? "as_before" : c.sprite);
        EXPECT_EQ(made->outline->gameObject().activeSelf(), c.outline);
    }
}

TEST_F(ShopItemCardsTest, BuyButtonsPostTheNameCodeAndTheIcon) {
    // Declared before the subscription, so it is destroyed after it; the callback holds a
    // reference to this vector.
    std::vector<engine::Notification> posted;
    engine::Subscription observer = engine::notifications().AddObserver(
        std::string(GameConstants::GameEvent::EVENT_SHOP_BUY_ITEM),
        [&posted](const engine::Notification& notification) { posted.push_back(notification); });
    ShopItem* gold = card("gold_500");
    auto* shard = make<UI::Shop::ShopShardItem>(UI::Shop::ShopShardItem::kTemplatePath);
    auto* package = make<UI::Shop::ShopPackageItem>(UI::Shop::ShopPackageItem::kTemplatePath);
    ASSERT_TRUE(gold && shard && package);
    shard->SetShopItem(item("shard_pack"));
    package->SetShopItem(item("package_usd"));
    // The order of the clicks fixes the order of the notifications, and the arrays below are
    // indexed in that same order.
    gold->ClickBuy();
    shard->ClickBuy();
    package->ClickBuy();
    // Must be an assert: the loop runs to posted.size() and indexes arrays of three entries, so a
    // fourth notification would read past their end.
    ASSERT_EQ(posted.size(), 3u);
    // The general and shard cards send the object of their icon image; null marks the package
    // card, whose notification must carry no "shop_item" entry.
    const engine::GameObject* icons[] = {&gold->iconImg->gameObject(), &shard->imgIcon->gameObject(),
                                         nullptr};
    const void* senders[] = {gold, shard, package};
    const char* codes[] = {"gold_500", "shard_pack", "package_usd"};
    for (size_t i = 0; i < posted.size(); ++i) {
        SCOPED_TRACE(codes[i]);
        EXPECT_EQ(posted[i].sender, senders[i]);
        EXPECT_EQ(posted[i].data.get("name_code", "<none>"), codes[i]);
        // find gives a pointer to the stored handle, so there are two things to check: that the
        // entry exists, and that its handle leads to this card's own icon object.
        const auto* icon = posted[i].data.find<engine::Handle<engine::GameObject>>("shop_item");
        if (icons[i] == nullptr) {
            EXPECT_EQ(icon, nullptr);
        } else {
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->get(), icons[i]);
        }
    }
}

TEST_F(ShopItemCardsTest, TheShardAndPackageCardsShowTheirPrices) {
    auto* shard = make<UI::Shop::ShopShardItem>(UI::Shop::ShopShardItem::kTemplatePath);
    ASSERT_TRUE(shard);
    shard->SetShopItem(item("shard_pack"));
    EXPECT_EQ(textOf(shard->txtPrice), "30");
    // The row's bg_color is "blue", so one background object is switched on and the other off,
    // instead of swapping a sprite as the general card does.
    EXPECT_TRUE(shard->bgBlue->activeSelf());
    EXPECT_FALSE(shard->bgGreen->activeSelf());
    EXPECT_FALSE(shard->btnAds->activeSelf());
    // Guards the index below; exactly two icon objects are expected, with the ruby one first.
    ASSERT_EQ(shard->priceIcon->anims.size(), 2u);
    EXPECT_TRUE(shard->priceIcon->anims[0]->activeSelf()) << "the ruby icon";

    // The package card shows the configured price with its unit while the store has none.
    auto* package = make<UI::Shop::ShopPackageItem>(UI::Shop::ShopPackageItem::kTemplatePath);
    ASSERT_TRUE(package);
    package->SetShopItem(item("package_usd"));
    // The format differs from the general card, which writes a configured dollar price as "$4.99".
    EXPECT_EQ(textOf(package->txtPrice), "9.99 usd");
    EXPECT_FALSE(package->layoutTime->activeSelf()) << "a package without a window";
}

TEST_F(ShopItemCardsTest, ContainersMakeTheCardsTheirRowsName) {
    auto* container = make<UI::Shop::ShopContainer1>(UI::Shop::ShopContainer1::kTemplatePath);
    ASSERT_TRUE(container);
    // The first argument is only the title; the category query picks the rows. Three rows go in
    // and two cards come out.
    container->SetListItems("Gold", DBHelper::GetListShopItemsByCategory("Gold"));
    // "no_card" names no card template and adds nothing.
    const std::vector<IShopItem*> cards = container->GetListItem();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->GetNameCode(), "gold_500");
    EXPECT_EQ(cards[1]->GetNameCode(), "plain_card");
    EXPECT_EQ(textOf(container->txtTitle), "Gold");
    EXPECT_EQ(container->GetHolder()->childCount(), 2);

    // Filling again replaces the cards; the old ones go at the end of the frame.
    container->SetListItems("Rubies", DBHelper::GetListShopItemsByCategory("Ruby"));
    // Lets a frame pass so that the two old cards are really gone; before that they could still be
    // counted among the holder's children.
    run(0.05);
    // All five "Ruby" rows give a card, including "empty_box": a row needs a usable prefab here,
    // not a box with content.
    EXPECT_EQ(container->GetListItem().size(), 5u);
    EXPECT_EQ(container->GetHolder()->childCount(), 5);

    auto* column = make<UI::Shop::ShopContainer2>(UI::Shop::ShopContainer2::kTemplatePath);
    ASSERT_TRUE(column);
    // A single row can be added without a title or a list, and the card type again comes from the
    // row's prefab, here the shard card.
    column->AddShopItem(item("shard_pack"));
    ASSERT_EQ(column->GetListItem().size(), 1u);
    EXPECT_EQ(column->GetListItem()[0]->GetNameCode(), "shard_pack");
}

TEST_F(ShopItemCardsTest, ASectionFillsItsSlotsByPositionAndHidesTheSurplus) {
    // No row is handed over: the section reads its category itself while it is being made, so the
    // tables must be filled before this line.
    auto* gold = make<UI::Shop::ShopGold>(UI::Shop::ShopGold::kTemplatePath);
    ASSERT_TRUE(gold);
    // Two "Gold" rows with cards and one without: three slots, all filled, in table order.
    ASSERT_EQ(gold->listShopItems.size(), 3u);
    EXPECT_EQ(gold->listShopItems[0]->GetNameCode(), "gold_500");
    // "no_card" does get a slot here, although a container skips it, because the slots are filled
    // by position and not by prefab.
    EXPECT_EQ(gold->listShopItems[2]->GetNameCode(), "no_card");

    // Replaces the whole shop table before the ruby section is made. The row names no prefab,
    // which a section does not need, and its box R500 still comes from the box table of SetUp.
    rows("DBShopItem", R"([{"id":1,"name_code":"only_ruby","category":"Ruby","box":"R500",
                            "data":{"price_unit":"ruby","price":5}}])");
    auto* gem = make<UI::Shop::ShopGem>(UI::Shop::ShopGem::kTemplatePath);
    ASSERT_TRUE(gem);
    // The slots number three whatever the row count; with one row, the second and third are
    // switched off but stay in the list.
    ASSERT_EQ(gem->listShopItems.size(), 3u);
    EXPECT_TRUE(gem->listShopItems[0]->gameObject().activeSelf());
    EXPECT_EQ(textOf(gem->listShopItems[0]->txtValue), "x250");
    EXPECT_FALSE(gem->listShopItems[1]->gameObject().activeSelf());
    EXPECT_FALSE(gem->listShopItems[2]->gameObject().activeSelf());
    // Shown again, it keeps the rows it read.
    gem->gameObject().setActive(false);
    gem->gameObject().setActive(true);
    // Reading the table again on activation and appending would make this 2.
    EXPECT_EQ(gem->dbShop.size(), 1u);
}

}  // namespace
