// Covers the typed events of the shop, offers, the in-run merchant and stamina, and the purchase-reward
// grant that the purchase and paid-stamina reports run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/database/DBService.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/RuleRecords.h"
#include "game/database/records/ShopTables.h"
#include "game/rules/RulesTestSupport.h"
#include "game/services/SentAnalytics.h"
#include "game/services/TkGameLog.h"
#include "game/shop/MerchantData.h"
#include "game/shop/ShopSaleStatus.h"
#include "platform/analytics/Analytics.h"

namespace {

using platform::AnalyticsParameter;
using Params = std::vector<AnalyticsParameter>;
using sentanalytics::Event;

const AnalyticsParameter kShopChapter{"world_level_chapter", std::string("1_1_1")};

// Combines a shop item, a stored reward row and a purchase that share a product id, with a
// forwarder that records event names. Tests can thus watch three outcomes of one call separately:
// the event sent, the rewards queued and the attribution forwarded.
class TkGameLogShopTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        item.name_code = "Chest1";
        item.box = "box_chest1";
        // The item's data starts out absent and has to be created before its price can be set. The
        // refusal test uses an item where this step is left out.
        item.data.emplace();
        item.data->price = 300;
        auto row = std::make_shared<DbPurchaseReward>();
        row->id = 1;
        row->iap_id = "stamina_pack";
        row->type = 2;
        row->delay = 10;
        // Two entries, so one granted purchase queues two tasks. The counts of 2 and 4 in the
        // tests below come from this text.
        row->reward_list = "Ruby:5,Gold:100";
        // The grant looks rewards up by product, so the row must be stored before a test reports a
        // purchase, and its iap_id must equal the one given to the purchase below.
        DBHelper::SaveConfigs(RecordList<DbPurchaseReward>{row});
        purchase.iap_id = "stamina_pack";
        // Shared with the callback, which holds its own reference: the list stays valid even if
        // the logger keeps the callback longer than the fixture lives.
        forwarded = std::make_shared<std::vector<std::string>>();
        TkGameLog::SetAttributionForwarder(
            [list = forwarded](const std::string& name, const AnalyticsValues&,
                               const TkGameLog::AttributionEvent&) { list->push_back(name); });
    }

    // Counts the update tasks still waiting for the purchase-reward table. Nothing in these tests
    // works them off, so the number grows with each grant within a test.
    static size_t queuedRewards() {
        return DBService::getInstance()
            .GetPendingTaskByNameCode("task_update_purchase_reward", "increment", 0)
            .size();
    }

    DBShopItem item;
    PurchaseItemData purchase;
    std::shared_ptr<std::vector<std::string>> forwarded;
};

// A click reports the item's own price, 300, while a purchase reports the price and unit passed
// in: 250 ruby on sale, 40 gold for the daily deal. Shop prices are expected as doubles, the
// merchant's price as an integer.
TEST_F(TkGameLogShopTest, ShopOfferAndMerchantEvents) {
    ShopSaleStatus sale;
    sale.price = 250;
    sale.price_unit = "ruby";
    ShopDailyStatus daily;
    daily.price = 40;
    daily.price_unit = "gold";
    // The last three numbers are price, rarity and count, but LogMerchantBuy takes rarity, count
    // and then price. The distinct values 900, 2 and 1 reveal a mix-up.
    MerchantData good{"Equipment", "iron_sword", "gold", 900, 2, 1};
    struct Case {
        const char* name;
        std::function<void()> log;
        std::string event;
        Params params;
    } cases[] = {
        {"click offer",
         [] { TkGameLog::ClickOffer("starter"); },
         "cl0",
         {{"offer_id", std::string("starter")}}},
        {"click shop", [] { TkGameLog::ClickBtnShop(); }, "cl1", {}},
        {"offer shown",
         [] { TkGameLog::LogOfferShow("starter"); },
         "O1",
         {{"offer_id", std::string("starter")}}},
        {"offer bought",
         [] { TkGameLog::LogOfferPurchase("starter"); },
         "O2",
         {{"offer_id", std::string("starter")}}},
        {"shop scene", [] { TkGameLog::LogShowShop(); }, "scene_shop", {}},
        {"item click",
         [&] { TkGameLog::LogShopItemClick(&item); },
         "shop_item_click",
         {{"item_id", std::string("Chest1")}, {"item_price", 300.0}}},
        {"bought on sale",
         [&] { TkGameLog::LogShopBuyItem(&item, sale.price, sale.price_unit); },
         "S2",
         {{"item_id", std::string("Chest1")},
          {"item_price", 250.0},
          {"price_unit", std::string("ruby")},
          {"box", std::string("box_chest1")}}},
        {"bought daily",
         [&] { TkGameLog::LogShopBuyItem(&item, daily.price, daily.price_unit); },
         "S2",
         {{"item_id", std::string("Chest1")},
          {"item_price", 40.0},
          {"price_unit", std::string("gold")},
          {"box", std::string("box_chest1")}}},
        {"store purchase",
         [] { TkGameLog::LogShopPurchase("starter"); },
         "S4",
         {{"offer_id", std::string("starter")}}},
        {"merchant",
         [&] {
             TkGameLog::LogMerchantBuy(good.item_type, good.item_id, good.price_unit, good.rarity, good.count,
                                       good.price);
         },
         "merchant_buy",
         {{"merchant_type", std::string("Equipment")},
          {"merchant_id", std::string("iron_sword")},
          {"price_unit", std::string("gold")},
          {"rarity", int64_t{2}},
          {"amount", int64_t{1}},
          {"price", int64_t{900}}}},
        {"stamina popup",
         [] { TkGameLog::ShowStaminaPopup("home"); },
         "stamina_show",
         {{"location", std::string("home")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start from an empty record, because the check below expects exactly one
        // event.
        sentanalytics::Clear();
        c.log();
        const std::vector<Event> sent = sentanalytics::Events();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, c.event);
        Params expected = c.params;
        expected.push_back(kShopChapter);
        EXPECT_EQ(sent[0].parameters, expected);
    }
    // None of the events above may grant anything, not even the store purchase report; rewards
    // come only from the calls tested below.
    EXPECT_EQ(queuedRewards(), 0u);
}

// The currency text decides about the grant: "usd" queues the two rewards of the product's row,
// while "ruby" with the same purchase sends its event and queues nothing, so the count stays at 2.
TEST_F(TkGameLogShopTest, StaminaBoughtInUsdGrantsTheProductsRewardsAndSkipsAttribution) {
    TkGameLog::BuyStamina("usd", &purchase);
    std::vector<Event> sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "stamina_buy");
    // The event names only the currency; the product id given with the purchase does not appear in
    // it.
    EXPECT_EQ(sent[0].parameters, (Params{{"type", std::string("usd")}, kShopChapter}));
    EXPECT_EQ(queuedRewards(), 2u) << "every reward of the product's row";
    // The event itself was sent, so an empty list means it was kept from the forwarder and not
    // that nothing happened.
    EXPECT_TRUE(forwarded->empty());

    sentanalytics::Clear();
    TkGameLog::BuyStamina("ruby", &purchase);
    ASSERT_EQ(sentanalytics::Events().size(), 1u);
    EXPECT_EQ(queuedRewards(), 2u) << "nothing more for a ruby refill";
}

// A player who paid must get the rewards even when analytics is down, so the grant may not wait
// for, or be undone by, the send.
TEST_F(TkGameLogShopTest, ThePurchaseRewardGrantDoesNotDependOnTheAnalyticsSend) {
    // Makes the service refuse this one event name, so the first call produces no recorded event
    // but still has to queue its two tasks.
    platform::analyticsStandIn().failEventsNamed("stamina_buy", "service down");
    TkGameLog::BuyStamina("usd", &purchase);
    EXPECT_TRUE(sentanalytics::Events().empty());
    EXPECT_EQ(queuedRewards(), 2u);

    const AnalyticsValues data{{"pack", "stamina_pack"}};
    TkGameLog::LogPurchaseEvent("iap", &data, &purchase);
    // Two more tasks on top of the first two: the purchase report runs the same grant for the same
    // product.
    EXPECT_EQ(queuedRewards(), 4u);
    EXPECT_TRUE(sentanalytics::Events().empty()) << "the purchase report sends nothing itself";
}

// Covers both kinds of absence: a null item, and an item that exists but has no data to take a
// price from. For a dollar refill without a purchase even the event is withheld, not just the
// grant.
TEST_F(TkGameLogShopTest, AMissingObjectIsALoggedRefusal) {
    DBShopItem withoutData;
    ShopSaleStatus sale;
    EXPECT_NO_THROW(TkGameLog::LogShopItemClick(nullptr));
    EXPECT_NO_THROW(TkGameLog::LogShopItemClick(&withoutData));
    EXPECT_NO_THROW(TkGameLog::LogShopBuyItem(nullptr, sale.price, sale.price_unit));
    EXPECT_NO_THROW(TkGameLog::LogPurchaseEvent("iap", nullptr, nullptr));
    EXPECT_NO_THROW(TkGameLog::BuyStamina("usd", nullptr));
    EXPECT_TRUE(sentanalytics::Events().empty());
    EXPECT_EQ(queuedRewards(), 0u);
}

}  // namespace
