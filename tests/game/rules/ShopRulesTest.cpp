// The shop purchase rules: the price units, the box a purchase opens by its counters, the purchase row and
// its upload, and the refusals that change nothing.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <optional>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Folders.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBService.h"
#include "game/database/JsonForm.h"
#include "game/database/SqlConnection.h"
#include "game/database/StoreLedger.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ProgressRecords.h"
#include "game/database/records/ShopTables.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/shop/PurchaseCalls.h"
#include "game/shop/PurchaseRewardUtils.h"
#include "game/shop/Purchaser.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopSaleStatus.h"
#include "game/shop/ShopUtils.h"
#include "platform/store/Store.h"

namespace {

using DataServices::API::Response::BaseRewardResponse;

// Fixture for purchases paid inside the game. It stocks the config with one-row gacha boxes, so a
// test can read from the change in gold which boxes were opened and how often, without looking
// inside the grant.
class ShopRulesTest : public rulestest::RulesTest {
protected:
    // The base set-up has to come first, because the config is saved on top of what it prepares.
    void SetUp() override {
        RulesTest::SetUp();
        // Each box grants a gold amount of its own, so the grant names the box it came from.
        RecordList<DBGachaBox> boxes;
        int32_t id = 1;
        // Amounts in powers of ten keep a sum readable: 505 gold can be split at a glance into
        // five openings of P and five of B. A and K both give 1,000, and no test here uses the two
        // together.
        for (auto [box, gold] : {std::pair{"B", 1}, {"F", 10}, {"P", 100}, {"A", 1000}, {"K", 1000}}) {
            auto row = std::make_shared<DBGachaBox>();
            row->id = id++;
            row->boxId = box;
            row->item = "Gold";
            // Equal bounds take the chance out of the amount, so the tests can compare gold
            // exactly.
            row->min = row->max = gold;
            boxes.push_back(row);
        }
        DBHelper::SaveConfigs(boxes);
        // The current fuse offer is static and outlives a test, so it is cleared before the test
        // as well as in TearDown. An offer left over would let a fuse card find something to sell
        // where a refusal is expected.
        OfferFuseMgr::offer_fuse.reset();
    }

    void TearDown() override {
        OfferFuseMgr::offer_fuse.reset();
        RulesTest::TearDown();
    }

    // Builds a card from JSON text. Fields the text leaves out keep the defaults of a new
    // DBShopItem, so a test names just the fields its rule depends on.
    static DBShopItem card(const char* json) {
        DBShopItem item;
        JsonForm::ReadTextInto(json, item);
        return item;
    }

    // Builds the status a screen would send with a purchase. The main and the alternate price get
    // the same values, because a single purchase is checked against the card's main price and a
    // ten-pack against the alternate one; one status thus serves both calls. No ad is marked as
    // available here.
    static ShopSaleStatus paid(const char* unit, float price) {
        ShopSaleStatus status;
        status.price_unit = status.alt_price_unit = unit;
        status.price = status.alt_price = price;
        return status;
    }

    // The key map is optional and may lack the kind. Both cases read as 0 keys, so a check needs
    // no set-up of its own.
    int32_t heldKeys(const char* kind) const {
        const int32_t* held = gameData->data->keys ? gameData->data->keys->get(kind) : nullptr;
        return held ? *held : 0;
    }

    // Creates the key map when the player has none yet, then replaces the count of that kind
    // instead of adding to it. Table rows can therefore run one after another without inheriting
    // keys.
    void holdKeys(const char* kind, int32_t count) {
        if (!gameData->data->keys) gameData->data->keys.emplace();
        gameData->data->keys->set(kind, count);
    }

    // Counts the uploads still waiting under one task name and type, which shows both that an
    // upload was queued and that it was not queued twice.
    static size_t queued(const char* task, const char* type) {
        return DBService::getInstance().GetPendingTaskByNameCode(task, type, 0).size();
    }

    // The gold of one purchase of the card at the price it shows.
    double buyOnce(const DBShopItem& item) {
        // The difference is the grant less any gold paid, so it equals the box's gold only while
        // the card costs no gold. The cards passed in ask a gold price of 0 or name no price.
        const double before = gameData->gold;
        // The status is worked out anew from the card for each call, so it reflects the counters
        // left by the purchase before.
        auto reply = OfflineLogic::BuyShopItem(item, ShopUtils::GetChestStatus(item), false);
        EXPECT_EQ(reply->success, 1);
        return gameData->gold - before;
    }
};

// Runs one purchase from box B for each row and compares balances, shortfall and counters. A
// refused row must leave ruby, gold, keys and the purchase counter as they were.
TEST_F(ShopRulesTest, APriceIsPaidInItsUnitOrRefusedWithItsShortfall) {
    // A row gives the balances before the purchase, then the expected error, shortfalls and
    // balances after it. Shortfalls are whole numbers: 100 ruby against 90.5 held reports 9, and
    // 500 gold against 120 reports 380. A gold price loses its fraction: 120 held, 50.7 asked and
    // 1 granted leaves 71. The count of gold chests opened rises for a single purchase paid in
    // gold keys, not for a ten-pack.
    struct Case {
        const char* unit;
        float price;
        bool tenPack;
        double ruby, gold;
        int32_t goldKeys;
        int32_t error, rubyNeed, goldNeed;
        double rubyAfter, goldAfter;
        int32_t goldKeysAfter, openCountRise;
    } cases[] = {
        {"key_gold", 3, false, 0, 0, 2, ErrorCode::SHOP_NOT_ENOUGH_KEY, 0, 0, 0, 0, 2, 0},
        {"key_gold", 3, false, 0, 0, 3, 0, 0, 0, 0, 1, 0, 1},
        {"key_gold", 3, true, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0},
        {"ruby", 100, false, 90.5, 0, 0, ErrorCode::SHOP_NOT_ENOUGH_RUBY, 9, 0, 90.5, 0, 0, 0},
        {"ruby", 100, false, 150, 0, 0, 0, 0, 0, 50, 1, 0, 0},
        {"gold", 500, true, 0, 120, 0, ErrorCode::SHOP_NOT_ENOUGH_GOLD, 0, 380, 0, 120, 0, 0},
        {"gold", 50.7f, false, 0, 120, 0, 0, 0, 0, 0, 71, 0, 0},
        // Nothing is given away: a free price that no counter limits, a store price, an unknown unit.
        {"free", 5, false, 0, 0, 0, ErrorCode::SHOP_FREE_TIME_LIMIT, 0, 0, 0, 0, 0, 0},
        {"free", 5, true, 0, 0, 0, ErrorCode::SHOP_FREE_TIME_LIMIT, 0, 0, 0, 0, 0, 0},
        {"usd", 5, false, 0, 0, 0, ErrorCode::SHOP_WRONG_TYPE, 0, 0, 0, 0, 0, 0},
        {"", 0, true, 0, 0, 0, ErrorCode::SHOP_WRONG_TYPE, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + (c.tenPack ? " ten-pack" : " single"));
        // Doubled braces are literal braces to fmt. The numbered arguments put the same unit and
        // price into both the main and the alternate price, so the status from paid() matches the
        // card whichever of the two calls is made.
        const DBShopItem item = card(fmt::format(R"({{"name_code":"c","category":"Chest","box":"B","data":)"
                                                 R"({{"price_unit":"{0}","price":{1},"alt_price_unit":"{0}",)"
                                                 R"("alt_price":{1}}}}})",
                                                 c.unit, c.price)
                                         .c_str());
        gameData->ruby = c.ruby;
        gameData->gold = c.gold;
        holdKeys("gold", c.goldKeys);
        // All rows share one player and the card code "c", so the counters carry over from row to
        // row. They are read before the purchase and compared as a rise.
        const int32_t opened = gameData->data->chest_gold_open_count;
        const int32_t bought = DBHelper::GetShopBuy("c");
        const double grant = c.tenPack ? 10 : 1;
        auto reply = c.tenPack ? OfflineLogic::Buy10ShopItem(item, paid(c.unit, c.price), false)
                               : OfflineLogic::BuyShopItem(item, paid(c.unit, c.price), false);
        EXPECT_EQ(reply->success, c.error == 0 ? 1 : 0);
        EXPECT_EQ(reply->error_code, c.error);
        EXPECT_EQ(reply->ruby_need, c.rubyNeed);
        EXPECT_EQ(reply->gold_need, c.goldNeed);
        EXPECT_EQ(gameData->ruby, c.rubyAfter);
        // The table's gold after a success includes the 1 gold of a single opening. For a ten-pack
        // that 1 is swapped for 10: the row that pays 3 keys expects 1 - 1 + 10 = 10.
        EXPECT_EQ(gameData->gold, c.error == 0 ? c.goldAfter - 1 + grant : c.goldAfter);
        EXPECT_EQ(heldKeys("gold"), c.goldKeysAfter);
        EXPECT_EQ(gameData->data->chest_gold_open_count, opened + c.openCountRise);
        if (c.error != 0) {
            EXPECT_EQ(DBHelper::GetShopBuy("c"), bought) << "a refusal counts nothing";
        }
    }
}

// Walks a ruby card through its daily free claim and then its ad claim, and a chest card through
// an ad claim. Each claim must land in its own place: the free counter, the watch counter, or the
// chest time.
TEST_F(ShopRulesTest, TheFreeAndAdCountersFollowTheCategoryAndTheAdState) {
    const DBShopItem ruby =
        card(R"({"name_code":"r","category":"Ruby","box":"B",)"
             R"("data":{"price_unit":"ruby","price":1000,"alt_price_unit":"daily_free"}})");
    const DBShopItem chest =
        card(R"({"name_code":"c","category":"Chest","box":"B","data":{"price_unit":"ad"}})");
    // With no ruby held, a claim that fell through to the main price of 1,000 ruby would be
    // refused, so the successes below prove that nothing was charged.
    gameData->ruby = 0;

    EXPECT_EQ(OfflineLogic::BuyShopItem(ruby, ShopUtils::GetChestStatus(ruby), false)->success, 1);
    // The status has to be read again here: the free claim just made is used up, and the card now
    // offers the ad instead.
    const ShopSaleStatus adClaim = ShopUtils::GetChestStatus(ruby);
    ASSERT_TRUE(adClaim.ads_available);
    EXPECT_EQ(OfflineLogic::BuyShopItem(ruby, adClaim, true)->success, 1) << "an ad claim is not paid";
    EXPECT_EQ(OfflineLogic::BuyShopItem(chest, ShopUtils::GetChestStatus(chest), true)->success, 1);
    EXPECT_EQ(DBHelper::GetShopItemFree("r"), 1);
    EXPECT_EQ(DBHelper::GetShopItemWatch("r"), 1);
    EXPECT_EQ(DBHelper::GetShopItemWatch("c"), 0) << "only gold and ruby cards count ads";
    // chest_time is optional, so it is asserted before the lookups that dereference it. The
    // chest's ad claim creates an entry under "c", while the ruby card's claims leave none under
    // "r".
    ASSERT_TRUE(gameData->data->chest_time);
    EXPECT_TRUE(gameData->data->chest_time->get("c"));
    EXPECT_FALSE(gameData->data->chest_time->get("r"));
    EXPECT_EQ(gameData->ruby, 0);
}

// Uses up the counted claims of two packs and then keeps asking. Once they are gone the packs fall
// back to a main price of "free", and that price must not become a way around the counters.
TEST_F(ShopRulesTest, NoFreeOrAdClaimIsGrantedBeyondItsCountedLimit) {
    // The pack rows as they once shipped: a main price of "free" that no counter limits.
    const DBShopItem goldPack = card(R"({"name_code":"gp","category":"Gold","box":"B",)"
                                     R"("data":{"price_unit":"free","price":1,"alt_price_unit":"ad"}})");
    const DBShopItem rubyPack =
        card(R"({"name_code":"rp","category":"Ruby","box":"B",)"
             R"("data":{"price_unit":"free","price":1,"alt_price_unit":"daily_free"}})");
    const DBShopItem chest =
        card(R"({"name_code":"c","category":"Chest","box":"B","data":{"price_unit":"ad"}})");
    // The counted claims: one ad for the gold pack; one free and two ads for the ruby pack.
    ASSERT_EQ(OfflineLogic::BuyShopItem(goldPack, ShopUtils::GetChestStatus(goldPack), true)->success, 1);
    ASSERT_EQ(OfflineLogic::BuyShopItem(rubyPack, ShopUtils::GetChestStatus(rubyPack), false)->success, 1);
    // The loop asks for the status anew each time, so the second ad claim is tested against the
    // counter the first one raised.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(OfflineLogic::BuyShopItem(rubyPack, ShopUtils::GetChestStatus(rubyPack), true)->success, 1);
    // Gold and stored rows are noted after the permitted claims, so every later attempt in the
    // test can be held to these two values.
    const double gold = gameData->gold;
    const size_t rows = DBService::getInstance().GetList<DBPlayerShopItem>().size();

    for (const DBShopItem* pack : {&goldPack, &rubyPack}) {
        SCOPED_TRACE(pack->name_code.value_or(""));
        const ShopSaleStatus shown = ShopUtils::GetChestStatus(*pack);
        ASSERT_FALSE(shown.ads_available);
        ASSERT_EQ(shown.price_unit, "free") << "the card falls back to its main price";
        // Several taps with one unchanged status check that a refusal does not itself open the
        // price for the next attempt.
        for (int tap = 0; tap < 3; ++tap)
            EXPECT_EQ(OfflineLogic::BuyShopItem(*pack, shown, false)->error_code,
                      ErrorCode::SHOP_FREE_TIME_LIMIT);
        EXPECT_EQ(OfflineLogic::BuyShopItem(*pack, shown, true)->error_code, ErrorCode::SHOP_FREE_TIME_LIMIT)
            << "no ad is open";
    }
    // A screen that claims an ad or a free price the card no longer offers.
    ShopSaleStatus adShown;
    // This status is set by hand to say that an ad is on offer, while the purchase is sent without
    // the watched flag. The flag decides, not the status.
    adShown.ads_available = true;
    adShown.price_unit = "ad";
    EXPECT_EQ(OfflineLogic::BuyShopItem(chest, adShown, false)->error_code, ErrorCode::SHOP_FREE_TIME_LIMIT)
        << "an ad price is not granted unwatched";
    // The price sent is 0 while the card's main price is 1, so this is refused as a wrong price
    // and not with the time limit that the card's own status receives above.
    EXPECT_EQ(OfflineLogic::BuyShopItem(rubyPack, paid("free", 0), false)->error_code,
              ErrorCode::SHOP_WRONG_TYPE);
    EXPECT_EQ(gameData->gold, gold);
    // The counters still show the permitted claims alone: one free and two ads for the ruby pack,
    // one ad for the gold pack. Refusals neither raise them nor store a purchase row.
    EXPECT_EQ(DBHelper::GetShopItemFree("rp"), 1);
    EXPECT_EQ(DBHelper::GetShopItemWatch("rp"), 2);
    EXPECT_EQ(DBHelper::GetShopItemWatch("gp"), 1);
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerShopItem>().size(), rows);
}

// The status sent with a purchase is compared with the card and is not taken as the price. The
// card asks 100 ruby for one and 900 for ten, so unit, amount and the choice between the two
// prices can each be wrong on their own.
TEST_F(ShopRulesTest, APriceIsTakenFromTheCardNotFromTheScreen) {
    const DBShopItem item =
        card(R"({"name_code":"c","category":"Chest","box":"B","data":{"price_unit":"ruby",)"
             R"("price":100,"alt_price_unit":"ruby","alt_price":900}})");
    gameData->ruby = 1000;
    // A stale or forged price is refused before anything is charged, single or ten.
    EXPECT_EQ(OfflineLogic::BuyShopItem(item, paid("ruby", 1), false)->error_code,
              ErrorCode::SHOP_WRONG_TYPE);
    EXPECT_EQ(OfflineLogic::BuyShopItem(item, paid("gold", 100), false)->error_code,
              ErrorCode::SHOP_WRONG_TYPE);
    // 100 ruby is right for a single purchase but not for ten, so a ten-pack cannot be had at the
    // single price.
    EXPECT_EQ(OfflineLogic::Buy10ShopItem(item, paid("ruby", 100), false)->error_code,
              ErrorCode::SHOP_WRONG_TYPE);
    EXPECT_EQ(gameData->ruby, 1000);
    EXPECT_EQ(OfflineLogic::Buy10ShopItem(item, paid("ruby", 900), false)->success, 1);
    // The one accepted ten-pack takes 900 of the 1,000 ruby. A charge made by any refused attempt
    // would show in this balance.
    EXPECT_EQ(gameData->ruby, 100);
}

// Buys the same card eleven times at no cost, so that each grant names the box opened and the list
// shows a full round of the purchase counter and the start of the next.
TEST_F(ShopRulesTest, TheBoxFollowsTheFirstPurchaseAndPityCounters) {
    const DBShopItem item =
        card(R"({"name_code":"c","category":"Chest","box":"B","data":{"price_unit":"gold","price":0,)"
             R"("first_box":"F","pity_count":10,"pity_box":"P"}})");
    std::vector<double> grants;
    for (int i = 0; i < 11; ++i)
        grants.push_back(buyOnce(item));
    // Purchase 1 finds the counter at 0 and opens F for 10. Purchases 2 to 9 open B for 1 each.
    // Purchase 10 reaches the pity count, opens P for 100 and sets the counter back to 0. Purchase
    // 11 therefore opens F again and leaves the counter at 1.
    const std::vector<double> expected{10, 1, 1, 1, 1, 1, 1, 1, 1, 100, 10};
    EXPECT_EQ(grants, expected) << "first box after a reset, the card's box up to the 9th, pity on the 10th";
    EXPECT_EQ(DBHelper::GetShopBuy("c"), 1);
}

// A ten-pack moves the counters unit by unit, so a pity box can come in the middle of the pack,
// more than once. When both thresholds fall on one opening, a pack unit and a single purchase
// choose different boxes.
TEST_F(ShopRulesTest, ATenPackCountsTenUnitsAndTestsThePityLast) {
    // Row one: from 5, four units open B, the fifth reaches 10 and opens P, and five more open B,
    // giving 109 gold and a counter of 5. Row two: from 1, the first unit reaches 2 and opens P,
    // the next opens B, and so on in turn, giving 5 * 101 = 505 gold and a counter of 1. One
    // single purchase from the same start opens A for 1,000.
    struct Case {
        const char* data;
        int32_t storedN, storedM;
        double singleGold, tenPackGold;
        int32_t nAfterTenPack;
    } cases[] = {
        // From a stored 5 the pity box comes on the 5th unit and the count starts again.
        {R"({"pity_count":10,"pity_box":"P","alt_price_unit":"gold","alt_price":0,"price_unit":"gold"})", 5,
         0, 1, 9 * 1 + 100, 5},
        // Both thresholds on one unit: the alternate box for a single purchase, the pity box for a unit
        // (here on every other unit).
        {R"({"pity_count":2,"pity_box":"P","alt_pity_count":2,"alt_pity_box":"A","alt_price_unit":"gold",)"
         R"("alt_price":0,"price_unit":"gold"})",
         1, 1, 1000, 5 * (100 + 1), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const DBShopItem item = card(
            (std::string(R"({"name_code":"c","category":"Chest","box":"B","data":)") + c.data + "}").c_str());
        // The alternate pity count is kept under the card's code with the prefix "alt_". Both
        // counters are set for each row, because the row before has moved them.
        DBHelper::SetShopBuy("c", c.storedN);
        DBHelper::SetShopBuy("alt_c", c.storedM);
        const double before = gameData->gold;
        ASSERT_EQ(OfflineLogic::Buy10ShopItem(item, paid("gold", 0), false)->success, 1);
        EXPECT_EQ(gameData->gold - before, c.tenPackGold);
        EXPECT_EQ(DBHelper::GetShopBuy("c"), c.nAfterTenPack);
        // The single purchase is compared where an alternate count is stored. The counters are put
        // back first, since the ten-pack has already moved them away from the shared threshold.
        if (c.storedM > 0) {
            DBHelper::SetShopBuy("c", c.storedN);
            DBHelper::SetShopBuy("alt_c", c.storedM);
            EXPECT_EQ(buyOnce(item), c.singleGold);
            EXPECT_EQ(DBHelper::GetShopBuy("c"), 0);
            EXPECT_EQ(DBHelper::GetShopBuy("alt_c"), 0) << "both counters reset either way";
        }
    }
}

// Checks the stored record of a purchase and the upload queued for it, using a ten-pack at a gold
// price of 0 so that no balance is involved.
TEST_F(ShopRulesTest, APurchaseStoresItsRowAndQueuesItsUploads) {
    const DBShopItem item = card(
        R"({"name_code":"c","category":"Chest","box":"B","data":{"alt_price_unit":"gold","alt_price":0}})");
    ASSERT_EQ(OfflineLogic::Buy10ShopItem(item, paid("gold", 0), false)->success, 1);
    auto rows = DBService::getInstance().GetList<DBPlayerShopItem>();
    ASSERT_EQ(rows.size(), 1u);
    // A ten-pack is recorded as one row, marked by the prefix "10_" on the item code, while the
    // purchase counter uses the plain code.
    EXPECT_EQ(rows[0]->item_code, "10_c");
    EXPECT_EQ(rows[0]->status, "complete");
    EXPECT_EQ(rows[0]->msg, "success");
    EXPECT_EQ(rows[0]->type, "shop");
    EXPECT_EQ(rows[0]->iap_id, "");
    EXPECT_EQ(rows[0]->receipt, "");
    EXPECT_EQ(rows[0]->playerUid, DBHelper::GetPlayerId());
    // 36 characters is the length of a UUID in its usual text form with hyphens.
    EXPECT_EQ(rows[0]->uid.value_or("").size(), 36u);
    // One upload is queued for the whole pack, not one for each of its ten units.
    EXPECT_EQ(queued("task_add_shop_item", "increment"), 1u);
}

// The first attempt passes false for the watched ad and the second passes true. The refusal must
// leave gold and chest time alone, so that the later grant is the one that sets them.
TEST_F(ShopRulesTest, ATenPackForAnAdIsGrantedOnlyForTheWatchedAdAndSetsTheChestTime) {
    const DBShopItem item = card(
        R"({"name_code":"c","category":"Chest","box":"B","data":{"price_unit":"ad","alt_price_unit":"ad"}})");
    const double gold = gameData->gold;
    EXPECT_EQ(OfflineLogic::Buy10ShopItem(item, paid("ad", 0), false)->error_code,
              ErrorCode::SHOP_FREE_TIME_LIMIT);
    EXPECT_EQ(gameData->gold, gold);
    // The map may not exist yet at this point, so its presence is tested before the lookup. Both a
    // missing map and a missing entry mean that no time was set.
    EXPECT_FALSE(gameData->data->chest_time && gameData->data->chest_time->get("c"));
    ASSERT_EQ(OfflineLogic::Buy10ShopItem(item, ShopUtils::GetChestStatus(item), true)->success, 1);
    EXPECT_EQ(gameData->gold, gold + 10);
    EXPECT_TRUE(gameData->data->chest_time && gameData->data->chest_time->get("c"));
}

// Box K holds 1,000 gold. A single purchase of a card in the Gold category turns that into 600
// under the patrol setting below, while ten-pack units and cards of another category keep the full
// 1,000.
TEST_F(ShopRulesTest, AGoldCardScalesItsBoxByThePatrolGoldOnlyWhenBoughtOnce) {
    // Hourly patrol gold 600: the second level's 1,000 minus the first level's 400.
    setConfig({{"patrol_base_gold", "400|1000"}});
    const DBShopItem item =
        card(R"({"name_code":"g","category":"Gold","box":"K","data":{"price_unit":"ruby",)"
             R"("price":10,"alt_price_unit":"gold","alt_price":0}})");
    // Starting from 0 gold lets the later checks compare the balance itself. The first purchase is
    // paid in ruby, so its gold change is purely the grant.
    gameData->gold = 0;
    gameData->ruby = 100;
    ASSERT_EQ(OfflineLogic::BuyShopItem(item, paid("ruby", 10), false)->success, 1);
    EXPECT_EQ(gameData->gold, 600);
    EXPECT_EQ(gameData->ruby, 90);

    ASSERT_EQ(OfflineLogic::Buy10ShopItem(item, paid("gold", 0), false)->success, 1);
    EXPECT_EQ(gameData->gold, 600 + 10 * 1000) << "a ten-pack unit is not scaled";

    // Any other category keeps the box's gold.
    EXPECT_EQ(buyOnce(card(R"({"name_code":"c","category":"Chest","box":"K","data":{"price_unit":"gold"}})")),
              1000);
}

// The first half has no current offer and expects both purchase calls to refuse without charging,
// counting or storing a row. The second half sets an offer and checks the equipment it turns into,
// without buying it.
TEST_F(ShopRulesTest, AFuseCardSellsTheCurrentOfferOrIsRefusedBeforePaying) {
    const DBShopItem item = card(R"({"name_code":"fz","category":"Chest","box":"B","cond_type":"Fuse"})");
    gameData->ruby = 100;
    for (bool tenPack : {false, true}) {
        auto reply = tenPack ? OfflineLogic::Buy10ShopItem(item, paid("ruby", 10), false)
                             : OfflineLogic::BuyShopItem(item, paid("ruby", 10), false);
        EXPECT_EQ(reply->success, 0);
        // This refusal carries error code 0, so a caller has to test success and cannot take a
        // zero code to mean that the purchase went through.
        EXPECT_EQ(reply->error_code, 0);
    }
    EXPECT_EQ(gameData->ruby, 100);
    EXPECT_EQ(DBHelper::GetShopBuy("fz"), 0);
    EXPECT_TRUE(DBService::getInstance().GetList<DBPlayerShopItem>().empty());

    OfferFuseMgr::offer_fuse = std::make_shared<OfferFuseData>();
    OfferFuseMgr::offer_fuse->itemNameCode = "sword";
    // The offer keeps its rarity as an integer, whereas the equipment built from it carries the
    // enum. The check further down covers the conversion back.
    OfferFuseMgr::offer_fuse->rarity = static_cast<int32_t>(ItemRarity::Epic);
    auto offer = OfferFuseMgr::offer_fuse->GetOfferData();
    ASSERT_EQ(offer->equipments.size(), 1u);
    EXPECT_EQ(offer->equipments[0]->e_name_code, "sword");
    EXPECT_EQ(offer->equipments[0]->level, 1);
    EXPECT_EQ(offer->equipments[0]->rarity, ItemRarity::Epic);
}

// Runs one deal through four price units, then tries a deal with nothing in it. Each successful
// purchase must raise the deal's own count, raise the card's purchase counter and store one row.
TEST_F(ShopRulesTest, ADailyDealIsPaidInRubyOrGoldAndCounted) {
    // The deal costs 30 and its box P gives 100 gold. With 20 ruby held it is refused. With 50
    // ruby held, 20 remain. In the last two rows the unit is neither ruby nor gold, so the 20 ruby
    // stay untouched and the goods are still given.
    struct Case {
        const char* unit;
        double ruby;
        int32_t error;
        double rubyAfter, goldRise;
    } cases[] = {
        {"ruby", 20, ErrorCode::SHOP_NOT_ENOUGH_RUBY, 20, 0},
        {"ruby", 50, 0, 20, 100},
        {"key_gold", 20, 0, 20, 100},  // keys are no deal unit: free
        {"free", 20, 0, 20, 100},
    };
    // Counts successes across the rows, because the rows share the deal "deal" and its stored
    // count carries on from one to the next. The limit of 9 leaves room for all three.
    int32_t bought = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        RecordList<DBShopItem> rows{std::make_shared<DBShopItem>(card(
            fmt::format(
                R"({{"name_code":"deal","box":"P","data":{{"price_unit":"{}","price":30,"max_buy":9}}}})",
                c.unit)
                .c_str()))};
        DBHelper::SaveConfigs(rows);
        const DBShopItem& item = *rows[0];
        // One unit of the deal at no discount, so it costs the row's price.
        auto deal = gameData->data->GetShopDailyItem("deal");
        ASSERT_TRUE(deal);
        // These writes go through the pointer to the stored deal, so the status worked out below
        // already sees one unit and no discount. Otherwise the price could differ from the card's
        // 30.
        deal->item_count = 1;
        deal->sale = 0;
        gameData->ruby = c.ruby;
        const double gold = gameData->gold;
        auto reply = OfflineLogic::BuyShopDailyItem(item, ShopUtils::GetShopDailyStatus(item));
        EXPECT_EQ(reply->error_code, c.error);
        EXPECT_EQ(gameData->ruby, c.rubyAfter);
        EXPECT_EQ(gameData->gold - gold, c.goldRise);
        if (c.error == 0) ++bought;
        EXPECT_EQ(gameData->data->GetShopDailyItem("deal")->buy_count, bought);
        EXPECT_EQ(DBHelper::GetShopBuy("deal"), bought);
    }
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerShopItem>().size(), static_cast<size_t>(bought));

    // A deal listing no item is refused with error 0 and changes nothing.
    auto empty = std::make_shared<ShopDailyItem>();
    // The reward object exists but lists nothing, which is a different case from having no reward
    // object. The status is filled in by hand because this deal has no card in the config.
    empty->reward_data = std::make_shared<OfferData>();
    gameData->data->SaveShopDailyItem("empty", empty);
    gameData->ruby = 100;
    ShopDailyStatus status;
    status.price_unit = "ruby";
    status.price = 10;
    auto reply = OfflineLogic::BuyShopDailyItem(card(R"({"name_code":"empty"})"), status);
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, 0);
    EXPECT_EQ(gameData->ruby, 100);
    EXPECT_EQ(empty->buy_count, 0);
}

// The stored count and the card's price unit each refuse a purchase on their own, with different
// error codes. The price is an ad at 0, so no balance can be the reason for a refusal.
TEST_F(ShopRulesTest, ADailyDealIsRefusedBeyondItsLimitOrAtAPriceItDoesNotAsk) {
    RecordList<DBShopItem> rows{std::make_shared<DBShopItem>(
        card(R"({"name_code":"deal","box":"P","data":{"price_unit":"ad","price":0,"max_buy":2}})"))};
    DBHelper::SaveConfigs(rows);
    const DBShopItem& item = *rows[0];
    // The test saves a card but never a deal, so this also requires that asking for the deal
    // yields one for that card.
    ASSERT_TRUE(gameData->data->GetShopDailyItem("deal"));
    // Taken once, before anything is bought, and used for every later call. By the third purchase
    // it is out of date on purpose.
    const ShopDailyStatus shown = ShopUtils::GetShopDailyStatus(item);
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(OfflineLogic::BuyShopDailyItem(item, shown)->success, 1);
    const double gold = gameData->gold;
    // The screen still shows the deal open: the stored count decides.
    EXPECT_EQ(OfflineLogic::BuyShopDailyItem(item, shown)->error_code, ErrorCode::SHOP_FREE_TIME_LIMIT);
    EXPECT_EQ(gameData->gold, gold);
    EXPECT_EQ(gameData->data->GetShopDailyItem("deal")->buy_count, 2);

    // Setting the count back to 0 opens the deal again. The next refusal can then come from the
    // wrong unit and not from the limit just reached.
    gameData->data->GetShopDailyItem("deal")->buy_count = 0;
    ShopDailyStatus forged = shown;
    forged.price_unit = "gold";
    EXPECT_EQ(OfflineLogic::BuyShopDailyItem(item, forged)->error_code, ErrorCode::SHOP_WRONG_TYPE);
    EXPECT_EQ(gameData->gold, gold);
}

// Opens a box directly, with no card, price or purchase counter. The single queued upload of the
// game data shows that the grant is saved once.
TEST_F(ShopRulesTest, AGachaBoxGrantsAtTheCallersTagWithOnlyTheGameDataUpload) {
    gameData->gold = 0;
    auto reply = OfflineLogic::GetRewardGacha("P", "HomeChest");
    EXPECT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->gold, 100);
    EXPECT_EQ(gameData->gold, 100);
    EXPECT_EQ(queuedGameDataUploads(), 1u);

    auto none = OfflineLogic::GetRewardGacha("missing", "HomeChest");
    // An unknown box is reported as a success without data, so callers have to test data before
    // reading the grant.
    EXPECT_EQ(none->success, 1);
    EXPECT_FALSE(none->data);
    EXPECT_EQ(gameData->gold, 100);
}

// Fixture for purchases paid through the platform store. It drives the purchase task to its end
// and reads the database file from outside, because these tests depend on what has really been
// committed and on what the store has been told.
class StorePurchaseTest : public ShopRulesTest {
protected:
    void SetUp() override {
        ShopRulesTest::SetUp();
        // Box "R": 1,000 gold and two rare pieces of gear.
        RecordList<DBGachaBox> boxes = DBHelper::GetList<DBGachaBox>();
        // The new rows are appended to the boxes already stored, so the saved list still holds F
        // and P, which a test below needs as boxes that must not be opened. The ids 90 and 91 stay
        // clear of the 1 to 5 used there.
        auto gold = std::make_shared<DBGachaBox>();
        gold->id = 90;
        gold->boxId = "R";
        gold->item = "Gold";
        gold->min = gold->max = 1000;
        auto gear = std::make_shared<DBGachaBox>();
        gear->id = 91;
        gear->boxId = "R";
        gear->item = "Equipment";
        gear->tag = "random";
        gear->rarity = 1;
        gear->min = gear->max = 2;
        boxes.push_back(gold);
        boxes.push_back(gear);
        DBHelper::SaveConfigs(boxes);
        // The gear row of the box picks at random among gear of rarity 1. This sword is the one
        // piece in the saved list, so the pick has a single possible result.
        auto sword = std::make_shared<DBEquipment>();
        sword->id = 1;
        sword->name_code = "steel_sword";
        sword->type = "weapon";
        sword->rarity = 1;
        DBHelper::SaveConfigs(RecordList<DBEquipment>{sword});
        gameData->gold = 0;
        // Saving here puts a row with 0 gold into the file. A test that expects no grant can then
        // read 0 from the file and tell it from the -1 that stands for no row.
        DBHelper::SaveGameData(gameData, true);
    }

    // What the store charged for, as the store stand-in hands it over.
    static platform::StorePurchase charge(const std::string& productId) {
        return platform::storeStandIn().charge(productId);
    }

    // Runs the asynchronous purchase to its end and returns its reply, which is null when the task
    // ends without one. Tests that may meet that case check the pointer first.
    std::shared_ptr<BaseRewardResponse> complete(const platform::StorePurchase& purchase,
                                                 const DBShopItem& item) {
        bool done = false;
        std::shared_ptr<BaseRewardResponse> reply;
        // The lambda captures nothing. A coroutine keeps copies of its parameters but not of the
        // lambda object, which is gone once the call has returned, so captures would dangle. The
        // flag and the reply are passed by reference to locals, which is why the task has to end
        // before this method returns.
        frames.scheduler.spawn([](platform::StorePurchase p, DBShopItem i, bool& finished,
                                  std::shared_ptr<BaseRewardResponse>& out) -> engine::Task<void> {
            auto task = Purchaser::CompleteShopPurchase(std::move(p), std::move(i));
            out = co_await task;
            finished = true;
        }(purchase, item, done, reply));
        // A single frame has to be enough. If the task were still waiting after it, the flag would
        // be false and the check below would fail.
        frames.step(0.02);
        EXPECT_TRUE(done) << "completed at once";
        return reply;
    }

    // One number read through a connection of its own, as another process would see the file.
    double storedValue(const std::string& sql) const {
        // A separate connection sees committed data alone, so a grant still held in an open
        // transaction or just in the cache would not show up here.
        SqlConnection other(dbFile);
        auto statement = other.prepare(sql);
        // A query without a row gives -1, which cannot be confused with a count or a balance of 0.
        return statement.step() ? statement.columnDouble(0) : -1;
    }
};

// Follows one transaction through grant, repeated delivery and a later purchase of the same
// product. The card names a first box and a pity count of 1, so opening either would show at once
// as 10 or 100 gold instead of 1,000.
TEST_F(StorePurchaseTest, AGrantIsDurableBeforeTheStoreIsToldAndIsGivenOnlyOnce) {
    const DBShopItem item =
        card(R"({"name_code":"pack","category":"Chest","box":"R","data":{"first_box":"F","pity_count":1,)"
             R"("pity_box":"P"}})");
    const platform::StorePurchase purchase = charge("iap_pack");
    auto reply = complete(purchase, item);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->gold, 1000) << "the card's own box: no first box, no pity";
    EXPECT_EQ(reply->data->equipments.size(), 2u);
    EXPECT_EQ(DBHelper::GetShopBuy("pack"), 1);

    // Another connection sees the whole grant as soon as the task has completed.
    EXPECT_EQ(storedValue("select gold from DBGameData"), 1000);
    EXPECT_EQ(storedValue("select count(*) from DBPlayerEquipmentItem"), 2);
    EXPECT_EQ(storedValue("select count(*) from DBPlayerShopItem where iap_id = 'iap_pack' and receipt = '" +
                          purchase.receipt + "' and item_code = 'pack'"),
              1);
    // The list must hold exactly this transaction, and nothing may be pending. The store has then
    // been told once, and has no reason to hand the purchase over again.
    EXPECT_EQ(platform::storeStandIn().finishedPurchases(), std::vector<std::string>{purchase.transactionId});
    EXPECT_TRUE(platform::storeStandIn().pendingPurchases().empty());
    EXPECT_EQ(queued("task_add_shop_item", "increment"), 1u);
    EXPECT_EQ(queuedGameDataUploads(), 1u);

    // The store hands the same transaction over again: success, nothing more granted.
    auto again = complete(purchase, item);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->success, 1);
    // A repeat reports success so that the caller treats the purchase as settled, but carries no
    // data, so there is no reward to show a second time.
    EXPECT_FALSE(again->data);
    EXPECT_EQ(gameData->gold, 1000);
    EXPECT_EQ(storedValue("select count(*) from DBPlayerShopItem"), 1);
    EXPECT_EQ(storedValue("select count(*) from DBPlayerEquipmentItem"), 2);
    EXPECT_EQ(DBHelper::GetShopBuy("pack"), 1);

    // A new transaction of the same product is a new purchase.
    auto second = complete(charge("iap_pack"), item);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->success, 1);
    EXPECT_EQ(storedValue("select gold from DBGameData"), 2000);
}

// The queued rewards, the spending totals and the ledger entry belong to the same commit as the
// grant. The test first makes that commit fail and expects none of them, then repeats the same
// purchase and expects each of them once.
TEST_F(StorePurchaseTest, TheRewardScheduleAndCountersCommitWithTheGrant) {
    auto schedule = std::make_shared<DbPurchaseReward>();
    schedule->id = 1;
    schedule->iap_id = "iap_pack";
    schedule->type = 2;
    schedule->delay = 30;
    schedule->reward_list = "Gold:100,Ruby:5,Gold:7";
    DBHelper::SaveConfigs(RecordList<DbPurchaseReward>{schedule});
    const DBShopItem item =
        card(R"({"name_code":"pack","category":"Chest","box":"R","data":{"price_unit":"usd","price":4.99}})");
    // Reads the delay out of every queued reward task. The result shows how many rewards were
    // queued as well as when each is due.
    const auto delays = [] {
        std::vector<int32_t> queuedDelays;
        for (const auto& task : DBService::getInstance().GetPendingTaskByNameCode(
                 "task_update_purchase_reward", "increment", 0)) {
            PurchaseRewardData data;
            JsonForm::ReadTextInto(task->data.value_or(""), data);
            queuedDelays.push_back(data.delay);
        }
        return queuedDelays;
    };

    // A commit the file refuses takes the schedule and the counters with it.
    const platform::StorePurchase purchase = charge("iap_pack");
    {
        // While this object lives, writes to the database file fail as if the disk were full. The
        // inner block ends the fault before the purchase is tried again.
        engine::ScopedFileFault full(
            engine::FileFault{engine::FileOp::Write, dbFile.filename().string(), ENOSPC});
        const auto refused = complete(purchase, item);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->success, 0);
    }
    // The values in memory must go back along with the file. If the ledger kept the transaction,
    // the second attempt would count as a repeat and the paid goods would never be given.
    EXPECT_TRUE(delays().empty());
    EXPECT_EQ(gameData->data->purchase_count, 0);
    EXPECT_FALSE(StoreLedger::IsGranted(purchase.transactionId));

    const auto reply = complete(purchase, item);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    // The three entries of the reward list each become a task, delayed by their position times 30:
    // 0 * 30, 1 * 30 and 2 * 30. The two Gold entries stay separate and are not added up.
    EXPECT_EQ(delays(), (std::vector<int32_t>{0, 30, 60}));
    EXPECT_EQ(gameData->data->purchase_count, 1);
    EXPECT_FLOAT_EQ(gameData->data->usd_spent, 4.99f);
    EXPECT_EQ(storedValue("select count(*) from DBStoreTransaction where transaction_id = '" +
                          purchase.transactionId + "'"),
              1);

    // Delivered again, the transaction is a ledger hit: nothing more is queued or counted.
    EXPECT_EQ(complete(purchase, item)->success, 1);
    EXPECT_EQ(delays().size(), 3u);
    EXPECT_EQ(gameData->data->purchase_count, 1);
}

// Buying this card also sets a user property, besides granting its box and raising its counter.
// The default of 0 passed to the lookup means that a missing property fails the check.
TEST_F(StorePurchaseTest, TheRemoveAdsCardSwitchesAdsOffInItsCommit) {
    const DBShopItem item = card(R"({"name_code":"RemoveAds","category":"Package","box":"R"})");
    ASSERT_EQ(complete(charge("iap_noads"), item)->success, 1);
    EXPECT_EQ(DBHelper::GetUserPropertyInt("remove_ad", 0), 1);
    EXPECT_EQ(DBHelper::GetShopBuy("RemoveAds"), 1);
}

// With the receipt empty on every purchase, it cannot tell two of them apart. The transaction id
// alone has to recognise the repeat and still let the next purchase through.
TEST_F(StorePurchaseTest, APurchaseWithoutAReceiptIsToldApartByItsTransaction) {
    const DBShopItem item = card(R"({"name_code":"pack","category":"Chest","box":"R"})");
    platform::StorePurchase purchase = charge("iap_pack");
    purchase.receipt.clear();
    ASSERT_EQ(complete(purchase, item)->success, 1);
    const auto again = complete(purchase, item);
    EXPECT_EQ(again->success, 1);
    EXPECT_FALSE(again->data);
    EXPECT_EQ(gameData->gold, 1000);
    EXPECT_EQ(storedValue("select count(*) from DBPlayerShopItem"), 1);

    platform::StorePurchase other = charge("iap_pack");
    other.receipt.clear();
    ASSERT_EQ(complete(other, item)->success, 1);
    EXPECT_EQ(gameData->gold, 2000) << "another transaction is another purchase";
}

// The reverse case: the receipt is the same but the transaction is new. The transaction id
// decides, so the goods are given, and the reused receipt is merely noted in the log.
TEST_F(StorePurchaseTest, ARepeatedReceiptUnderANewTransactionIsASecondPurchase) {
    const DBShopItem item = card(R"({"name_code":"pack","category":"Chest","box":"R"})");
    const platform::StorePurchase first = charge("iap_pack");
    ASSERT_EQ(complete(first, item)->success, 1);
    platform::StorePurchase second = charge("iap_pack");
    second.receipt = first.receipt;
    // The capture has to exist before the purchase runs, or the message would be written before
    // anything records it.
    const engine::log::Capture log;
    const auto reply = complete(second, item);
    ASSERT_EQ(reply->success, 1);
    EXPECT_TRUE(reply->data) << "paid twice, granted twice";
    EXPECT_EQ(gameData->gold, 2000);
    EXPECT_TRUE(log.contains("seen with another transaction"));
    EXPECT_TRUE(platform::storeStandIn().pendingPurchases().empty());
}

// A known transaction id counts as a repeat just when the product matches too. For another product
// it is an error, and the purchase is left unfinished so that the store still holds it.
TEST_F(StorePurchaseTest, ATransactionTheLedgerHoldsForAnotherProductGrantsNothingAndStaysPending) {
    const DBShopItem item = card(R"({"name_code":"pack","category":"Chest","box":"R"})");
    const platform::StorePurchase first = charge("iap_pack");
    ASSERT_EQ(complete(first, item)->success, 1);
    platform::StorePurchase other = charge("iap_other");
    // The id the store gave is kept before it is overwritten, because the store knows this charge
    // by that id and is asked about it at the end.
    const std::string ownId = other.transactionId;
    other.transactionId = first.transactionId;
    const auto reply = complete(other, item);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, ErrorCode::SERVER_ERROR);
    EXPECT_EQ(gameData->gold, 1000);
    EXPECT_EQ(storedValue("select count(*) from DBPlayerShopItem"), 1);
    EXPECT_EQ(platform::storeStandIn().finishedPurchases(), std::vector<std::string>{first.transactionId});
    EXPECT_FALSE(platform::storeStandIn().isFinished(ownId));
}

// The stand-in's ledger file does not read at a start: it is set aside and its numbering starts again, while
// the player's file still holds the earlier transactions. The next charge is a purchase of its own.
TEST_F(StorePurchaseTest, AChargeAfterTheStoreLedgerWasSetAsideIsGranted) {
    const DBShopItem item = card(R"({"name_code":"pack","category":"Chest","box":"R"})");
    const platform::StorePurchase first = charge("iap_pack");
    ASSERT_EQ(complete(first, item)->success, 1);
    const std::filesystem::path configured = platform::StoreSettings::current().ledgerFile;
    const std::filesystem::path ledger =
        configured.empty() ? engine::folders().dataDir / "store" / "ledger.json" : configured;
    std::string error;
    ASSERT_TRUE(engine::writeFileAtomic(ledger, "{not json", error)) << error;
    platform::storeStandIn().clear();

    const platform::StorePurchase second = charge("iap_pack");
    // This is the point of the test. Had the restarted numbering produced the first id again, the
    // player's own ledger would take the new charge for a repeat and grant nothing.
    EXPECT_NE(second.transactionId, first.transactionId);
    const auto reply = complete(second, item);
    ASSERT_EQ(reply->success, 1);
    EXPECT_TRUE(reply->data);
    EXPECT_EQ(gameData->gold, 2000);
    EXPECT_TRUE(platform::storeStandIn().isFinished(second.transactionId));
}

// Takes away the hook that grants purchases. Without it the task ends with a null reply, the file
// stays at 0 gold and the store is not told that the purchase is finished.
TEST_F(StorePurchaseTest, WithoutTheRuleEngineNothingIsGrantedAndThePurchaseStaysPending) {
    // Puts the hook back in its destructor, so it is restored even when a failed ASSERT leaves the
    // test early. The hook is shared, and later tests could grant nothing without it.
    struct Reinstall {
        ~Reinstall() { PurchaseCalls::GrantPurchase.install(&OfflineLogic::PurchaseShopItem); }
    } reinstall;
    PurchaseCalls::GrantPurchase.install(nullptr);
    const platform::StorePurchase purchase = charge("iap_pack");
    EXPECT_FALSE(complete(purchase, card(R"({"name_code":"pack","category":"Chest","box":"R"})")));
    EXPECT_EQ(storedValue("select gold from DBGameData"), 0);
    EXPECT_TRUE(platform::storeStandIn().finishedPurchases().empty());
    // An ASSERT is needed here, since calling back() on an empty list is undefined and the test
    // must stop first.
    ASSERT_FALSE(platform::storeStandIn().pendingPurchases().empty());
    EXPECT_EQ(platform::storeStandIn().pendingPurchases().back().transactionId, purchase.transactionId);
}

// Makes the grant fail at four different points, from finding the offer to the commit. Each time
// memory, file, cache, upload queue and store must look as though the purchase had never been
// tried, except that it is still pending.
TEST_F(StorePurchaseTest, APurchaseThatCannotBeGrantedStaysPendingAndChangesNothing) {
    // The two kinds of write failure differ in time. The trigger aborts the insert of the purchase
    // row while the grant is being put together, whereas a failing commit comes after all rows
    // have been accepted.
    struct Case {
        const char* what;
        const char* card;
        const char* trigger;  // a write the file refuses
        bool commitFails;     // the file refuses the writes of the commit itself
        int32_t error;
    } cases[] = {
        {"a box that gives no offer", R"({"name_code":"x","category":"Chest","box":"missing"})", nullptr,
         false, ErrorCode::SERVER_ERROR},
        {"a fuse card without an offer",
         R"({"name_code":"x","category":"Chest","box":"R","cond_type":"Fuse"})", nullptr, false, 0},
        {"the purchase row is refused by the file", R"({"name_code":"x","category":"Chest","box":"R"})",
         R"(create trigger refuse before insert on "DBPlayerShopItem" begin select raise(abort, 'full'); end;)",
         false, ErrorCode::SERVER_ERROR},
        {"the commit fails", R"({"name_code":"x","category":"Chest","box":"R"})", nullptr, true,
         ErrorCode::SERVER_ERROR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.trigger) DBService::getInstance().GetConnection().exec(c.trigger);
        // The whole game data is compared as text, so a change to any field it writes out is
        // noticed, not just a change in gold.
        const std::string before = JsonForm::ToText(*gameData);
        const platform::StorePurchase purchase = charge("iap_x");
        engine::log::Capture log;
        // Optional, so that the fault exists in the one row that asks for it. It is lifted right
        // after the purchase, which lets the checks and the retry below use the file normally.
        std::optional<engine::ScopedFileFault> full;
        if (c.commitFails)
            full.emplace(engine::FileFault{engine::FileOp::Write, dbFile.filename().string(), ENOSPC});
        auto reply = complete(purchase, card(c.card));
        full.reset();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->success, 0);
        EXPECT_EQ(reply->error_code, c.error);
        EXPECT_EQ(JsonForm::ToText(*gameData), before);
        EXPECT_EQ(storedValue("select gold from DBGameData"), 0);
        EXPECT_EQ(storedValue("select count(*) from DBPlayerShopItem"), 0);
        EXPECT_EQ(storedValue("select count(*) from DBPlayerEquipmentItem"), 0);
        EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), 0u);
        EXPECT_TRUE(platform::storeStandIn().finishedPurchases().empty());
        ASSERT_FALSE(platform::storeStandIn().pendingPurchases().empty());
        EXPECT_EQ(platform::storeStandIn().pendingPurchases().back().transactionId, purchase.transactionId);
        EXPECT_TRUE(DBHelper::GetList<DBPlayerEquipmentItem>().empty()) << "no gear is left in the cache";
        // The trigger belongs to the database and not to the row of the table, so it would go on
        // refusing purchase rows in the next case and in the retry.
        if (c.trigger) DBService::getInstance().GetConnection().exec("drop trigger refuse");
    }
    // One charge for each of the four cases, none of them finished. The last in the list is the
    // one whose commit failed.
    EXPECT_EQ(platform::storeStandIn().pendingPurchases().size(), 4u);

    // Handed over again once the file takes writes, the last one is granted once.
    const platform::StorePurchase retried = platform::storeStandIn().pendingPurchases().back();
    auto reply = complete(retried, card(R"({"name_code":"x","category":"Chest","box":"R"})"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    EXPECT_EQ(storedValue("select count(*) from DBPlayerEquipmentItem"), 2);
    EXPECT_EQ(DBHelper::GetList<DBPlayerEquipmentItem>().size(), 2u);
    EXPECT_EQ(gameData->gold, 1000);
    // Just the retried purchase is reported as finished. The other three were never granted, so
    // finishing them would lose goods that were paid for.
    EXPECT_EQ(platform::storeStandIn().finishedPurchases(), std::vector<std::string>{retried.transactionId});
}

}  // namespace
