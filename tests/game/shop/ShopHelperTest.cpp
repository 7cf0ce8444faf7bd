// Covers the shop's purchase flows headless on a real SQLite file with scripted ads and the store stand-in:
// the payment path an item's price state chooses (ad, ruby confirmation, direct, daily deals), the store
// path's grant, refreshes, display and reports with cancel, silence and remove-ads, the chest openings once
// and ten times with their quest counters, analytics order and reveal, and the piggy-bank report.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/account/OfflineMgr.h"
#include "game/ads/AdStandIn.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/GameEvent.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBService.h"
#include "game/database/DBTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ProgressRecords.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/rules/CommitFaults.h"
#include "game/ui/ChestAnimation.h"
#include "game/screens/shop/PopupBuyGold.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/screens/shop/PopupConfirmRuby.h"
#include "game/screens/shop/ShopHelper.h"
#include "game/services/SentAnalytics.h"
#include "game/shop/Purchaser.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopUtils.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/RewardUiFixture.h"
#include "game/ui/Toast.h"
#include "platform/store/Store.h"

namespace {

using UI::Shop::ShopHelper;
using StoreKind = platform::StoreStandIn::PurchaseScript::Kind;

// The catalogue pairs price states with flows. Prices such as 49.9 and 900.5 have fractions to
// show that confirmation and payment use the whole part (49 and 900), and no_product has a store
// price but no iap_id. Chest1 is priced by ad or silver key, while hero_box, Chest2 and
// special_box carry an alt_price, which is what ten openings go by.
constexpr const char* kShopHelperRows = R"([
    {"id":1,"name_code":"gold_ad","category":"Gold","box":"G",
     "data":{"price_unit":"ruby","price":80,"alt_price_unit":"ad"}},
    {"id":2,"name_code":"gems","category":"Package","box":"C","data":{"price_unit":"ruby","price":50}},
    {"id":3,"name_code":"gems_odd","category":"Package","box":"C","data":{"price_unit":"ruby","price":49.9}},
    {"id":4,"name_code":"gold_ruby","category":"Gold","box":"G","data":{"price_unit":"ruby","price":120}},
    {"id":5,"name_code":"deal_gold","category":"ShopDaily","box":"C",
     "data":{"price_unit":"gold","price":300,"max_buy":1}},
    {"id":6,"name_code":"ruby_small","category":"Ruby","box":"R",
     "data":{"price_unit":"usd","price":0.99,"iap_id":"vexbolt.ruby.small"}},
    {"id":7,"name_code":"RemoveAds","category":"RemoveAds","box":"R",
     "data":{"price_unit":"usd","price":2.99,"iap_id":"vexbolt.noads"}},
    {"id":8,"name_code":"PiggyBank0","category":"PiggyBank","box":"R",
     "data":{"price_unit":"usd","price":4.99,"iap_id":"vexbolt.piggy"}},
    {"id":9,"name_code":"Chest1","category":"Chest","box":"C",
     "data":{"price_unit":"ad","sale_time":10,"key_type":"silver","key_need":1,"icon":"ChestGold"}},
    {"id":10,"name_code":"hero_box","category":"HeroShard","box":"H",
     "data":{"price_unit":"ruby","price":100,"alt_price_unit":"ruby","alt_price":900.5,"icon":"ChestGold"}},
    {"id":11,"name_code":"Chest2","category":"Chest","box":"C","data":{"price_unit":"gold","price":10,
     "alt_price_unit":"gold","alt_price":90,"icon":"ChestGold"}},
    {"id":12,"name_code":"special_box","category":"SpecialChest","box":"C",
     "data":{"price_unit":"usd","price":4.99,"iap_id":"vexbolt.special","alt_price_unit":"usd",
             "alt_price":39.99}},
    {"id":13,"name_code":"deal_ad","category":"ShopDaily","box":"C","data":{"price_unit":"ad","max_buy":1}},
    {"id":14,"name_code":"no_product","category":"Ruby","box":"R","data":{"price_unit":"usd","price":1.99}}
])";

// Min equals max in each box, so a random draw still gives a known amount: box C gives 50 gold,
// box H 7 rubies, ten draws from H 70. Tests compute balances from these numbers. The PiggyBank
// boxes hold the goals of the piggy bank: level 0 is reported with a max of 300, the amount of
// PiggyBank1.
constexpr const char* kShopHelperBoxes = R"([
    {"id":1,"boxId":"R","item":"Ruby","min":100,"max":100},
    {"id":2,"boxId":"G","item":"Gold","min":500,"max":500},
    {"id":3,"boxId":"C","item":"Gold","min":50,"max":50},
    {"id":4,"boxId":"H","item":"Ruby","min":7,"max":7},
    {"id":5,"boxId":"PiggyBank1","item":"Ruby","min":300,"max":300},
    {"id":6,"boxId":"PiggyBank2","item":"Ruby","min":600,"max":600}
])";

// Loads the JSON rows into the table of that name. A misspelt table name fails the test here
// instead of leaving a table empty and failing later for an unclear reason.
void shopHelperRows(const char* table, const char* json) {
    for (const auto& entry : AllTables())
        if (std::string(entry.name) == table) return entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
    FAIL() << "no table " << table;
}

platform::StoreProduct shopHelperProduct(const char* id, const char* price) {
    platform::StoreProduct product;
    product.id = product.storeSpecificId = id;
    product.localizedPriceString = std::string("$") + price;
    product.localizedPrice = *platform::StorePrice::parse(price);
    product.isoCurrencyCode = "USD";
    return product;
}

// Drives ShopHelper by running engine frames and records what the flows tell the rest of the game:
// notifications in posts, in the order they arrive, and analytics through sentanalytics. Tests
// compare whole sequences, so an extra or missing refresh fails them as much as a wrong one.
class ShopHelperTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        // The call returns a reference to a hook shared by the process. It is cleared here and
        // again in TearDown, so that a hook set in one test does not carry over to the next.
        CountFXManager::RevealFlyingRewards() = nullptr;
        shopHelperRows("DBGachaBox", kShopHelperBoxes);
        shopHelperRows("DBShopItem", kShopHelperRows);
        shopHelperRows("DbPurchaseReward", R"([{"id":1,"iap_id":"vexbolt.ruby.small","type":0,"delay":30,
                                               "reward_list":"Ruby:5"}])");
        // A season event running at the test clock's date.
        shopHelperRows("DBSeasonEventConfig", R"([{"id":1,"event_code":"summer","event_name":"Summer",
                                                  "start_date":"2024-03-01","end_date":"2024-03-20 23:59:59"}])");
        // The starting balances that the expectations count from: 1000 rubies, 1000 gold and three
        // silver keys. Several tests spell out 1000 as a number, so a change here reaches them
        // too.
        gameData = OfflineMgr::InitData("p1");
        gameData->ruby = 1000;
        gameData->gold = 1000;
        gameData->data->keys->set("silver", 3);
        DBHelper::SaveGameData(gameData, true);
        GameFeaturesUtils::SetUnlockFeature(GameFeature::DailyMission);
        adtest::startAds();
        // These ids match the iap_id values of the catalogue rows and the prices agree with them.
        // The products are added before the purchaser's Init below, as the restart test also does.
        for (const auto& [id, price] :
             {std::pair{"vexbolt.ruby.small", "0.99"}, std::pair{"vexbolt.noads", "2.99"},
              std::pair{"vexbolt.piggy", "4.99"}, std::pair{"vexbolt.special", "4.99"}})
            platform::storeStandIn().addProduct(shopHelperProduct(id, price));
        purchaser = Purchaser::getInstance();
        // Shortens the wait for a silent store to two seconds. The test with the held purchase
        // runs half a second longer than this value to get past it.
        purchaser->requestTimeoutSeconds = 2;
        purchaser->Init();
        run(0.1);
        // The helper sits on an object of its own, so a test can destroy it like a closing screen
        // while a flow is still running.
        helper = engine::GameObject::create("ShopScreen")->addComponent<ShopHelper>();
        for (const std::string_view name :
             {GameConstants::GameEvent::UPDATE_MONEY, GameConstants::GameEvent::EVENT_SHOP_UPDATE_ITEM})
            observers.push_back(engine::notifications().AddObserver(
                std::string(name), [this](const engine::Notification& posted) {
                    const bool money = posted.name == GameConstants::GameEvent::UPDATE_MONEY;
                    posts.push_back(money ? "money" : "item " + posted.data.get("name_code", "<none>"));
                    // The sender is kept as a bare address and is only compared, not followed, so
                    // it stays usable after the helper has been destroyed.
                    senders.insert(posted.sender);
                }));
        // Done last, so that events sent while the player, ads and purchaser were set up are not
        // counted by a test.
        sentanalytics::Clear();
    }
    void TearDown() override {
        // The observers' callbacks capture this fixture, so they are dropped before anything else
        // is torn down; a notification posted during the teardown then no longer reaches them.
        observers.clear();
        CountFXManager::RevealFlyingRewards() = nullptr;
        // A test that stops early can leave the reveal open with a flow waiting on it. Its
        // callbacks are cleared before the instance is released, so that the release cannot set
        // off the rest of that flow.
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) {
            reveal->actionNext = nullptr;
            reveal->onClose = nullptr;
            reveal->ReleaseInstance();
        }
        RewardUiTest::TearDown();
    }

    // Gives a copy of the catalogue row. An unknown code is recorded as a failure and yields an
    // empty item, which keeps the test from reading through an empty optional.
    static DBShopItem item(const char* code) {
        const auto row = DBHelper::GetShopByNameCode(std::string(code));
        EXPECT_TRUE(row) << code;
        return row ? *row : DBShopItem{};
    }
    // Null both when the popup was never created and when it exists but is hidden, so a test need
    // not tell the two apart.
    static PopupChestOpen2* openReveal() {
        PopupChestOpen2* reveal = PopupChestOpen2::Instance();
        return reveal != nullptr && reveal->gameObject().activeSelf() ? reveal : nullptr;
    }
    static PopupConfirmRuby* openConfirmation() {
        PopupConfirmRuby* popup = PopupConfirmRuby::Instance();
        return popup != nullptr && popup->gameObject().activeSelf() ? popup : nullptr;
    }

    // What the reveal showed as it opened.
    struct Opened {
        bool showAll = false;
        std::string chest;  // the chest's animation; empty when no chest plays
    };
    // Steps frames until the reveal opens, at most three seconds.
    std::optional<Opened> awaitReveal() {
        // 180 frames are the three seconds at 60 frames a second. The reveal is looked for before
        // a frame is run, so one that is already open is returned without moving the game on.
        for (int frame = 0; frame < 180; ++frame) {
            if (PopupChestOpen2* reveal = openReveal()) {
                Opened opened;
                // Read on the frame the reveal is first seen open, before further frames can
                // change the animation on track 0. The chest counts only when its object is active
                // and has a skeleton.
                opened.showAll = reveal->isShowAll;
                ChestAnimation* chest = reveal->chestAnimation.get();
                if (chest != nullptr && chest->gameObject().activeSelf() && chest->skelGraphic.get())
                    opened.chest = chest->skelGraphic->state().getCurrent(0).animationName();
                return opened;
            }
            engine.runFrames(1);
        }
        return std::nullopt;
    }
    // Plays the player's part in ending a display: skip what is still being revealed one by one,
    // then confirm. The frames run afterwards matter, because the last refreshes and reports of a
    // flow come after the display has closed. With no reveal open it merely lets a second pass.
    void closeReveal() {
        run(0.5);
        if (PopupChestOpen2* reveal = openReveal()) {
            reveal->ClickSkipAll();
            reveal->ClickOk();
        }
        run(0.5);
    }
    static std::string messageShown() {
        PopupMessage* box = PopupMessage::getInstance();
        if (box == nullptr || !box->gameObject().activeSelf() || !box->m_LbMsg.get()) return "<none>";
        return box->m_LbMsg->text();
    }
    // The analytics events among `names`, in the order sent.
    static std::vector<std::string> sent(const std::set<std::string>& names) {
        // The set only selects; order and repeats come from the event list. Two S2 events would
        // therefore be returned twice and fail an exact comparison.
        std::vector<std::string> found;
        for (const auto& event : sentanalytics::Events())
            if (names.contains(event.name)) found.push_back(event.name);
        return found;
    }
    static std::optional<sentanalytics::Event> lastSent(const std::string& name) {
        std::optional<sentanalytics::Event> found;
        for (const auto& event : sentanalytics::Events())
            if (event.name == name) found = event;
        return found;
    }
    // Counts the player's purchase rows by exact code. Ten openings are stored under the code with
    // "10_" in front, so hero_box and 10_hero_box are counted apart.
    static size_t rows(const char* itemCode) {
        size_t n = 0;
        for (const auto& row : DBService::getInstance().GetList<DBPlayerShopItem>())
            if (row->item_code.value_or("") == itemCode) ++n;
        return n;
    }
    // Counts the reward schedules that still wait as tasks. A store purchase with a matching
    // DbPurchaseReward row must add exactly one.
    static size_t queuedSchedules() {
        return DBService::getInstance()
            .GetPendingTaskByNameCode("task_update_purchase_reward", "increment", 0)
            .size();
    }
    // The four chest counters: daily, weekly, achievement, season event.
    static std::vector<int32_t> chestCounters() {
        // The season counter belongs to the event seeded in SetUp, whose dates must include the
        // test clock's date for this to read a running event.
        const auto data = DBHelper::GetGameData()->data;
        return {data->GetDailyQuestPoint("OpenChest"), data->GetWeeklyQuestPoint("OpenChest"),
                data->GetGameAchievementPoint("OpenChest"),
                DBHelper::GetSeasonEventData(false)->GetQuestPoint(SeasonEventQuestType::OpenChest)};
    }
    // The balances are asked from DBHelper at each call and not taken from the fixture's own
    // pointer, so they follow whatever row the game currently holds.
    static double ruby() { return DBHelper::GetGameData()->ruby; }
    static double gold() { return DBHelper::GetGameData()->gold; }
    static int32_t silverKeys() { return DBHelper::GetKey("silver"); }

    std::shared_ptr<DBGameData> gameData;
    // Not fixed for the whole test: the restart test destroys the purchaser and puts a new one
    // here.
    Purchaser* purchaser = nullptr;
    ShopHelper* helper = nullptr;
    std::vector<engine::Subscription> observers;
    std::vector<std::string> posts;
    std::set<const void*> senders;
};

// Runs one click per case and checks which path it took by its traces: ads shown, confirmation,
// balances, purchase rows, posts, top-up, toast and log. A finished purchase posts "money" and the
// item, then the item once more after the display; a refused or declined one posts the item alone,
// and a sold-out deal nothing.
TEST_F(ShopHelperTest, ThePriceStateChoosesThePaymentPath) {
    enum class Answer { None, Continue, Close };
    struct Case {
        const char* name;
        const char* code;
        bool daily;
        // The gold balances follow from this value. Deal_gold costs 300 and gives 100, so 1000
        // becomes 800; deal_ad costs nothing and gives 100, so 1000 becomes 1100; gems_odd gives
        // 50 from box C, so 1000 becomes 1050. With 100 held, deal_gold cannot be paid and the
        // balance stays.
        double gold;  // held before the click
        bool watchAd;
        Answer confirm;
        std::vector<std::string> ads;
        int32_t confirmRuby;  // shown in the confirmation; -1 for none
        std::string confirmQuantity;
        double rubySpent;
        double goldAfter;  // -1: not checked
        bool buysGold;     // the gold top-up opens
        std::string toast;
        std::vector<std::string> posts;
        size_t purchases;
    } cases[] = {
        {"ads_available on a ruby item takes the ad path",
         "gold_ad",
         false,
         1000,
         true,
         Answer::None,
         {"shop_item_gold_ad"},
         -1,
         "",
         0,
         -1,
         false,
         "",
         {"money", "item gold_ad", "item gold_ad"},
         1},
        {"a declined ruby confirmation buys nothing and only refreshes the item",
         "gems",
         false,
         1000,
         false,
         Answer::Close,
         {},
         50,
         "",
         0,
         1000,
         false,
         "",
         {"item gems"},
         0},
        {"a status price of 49.9 confirms as 49 and buys",
         "gems_odd",
         false,
         1000,
         false,
         Answer::Continue,
         {},
         49,
         "",
         49,
         1050,
         false,
         "",
         {"money", "item gems_odd", "item gems_odd"},
         1},
        {"a gold pack's confirmation shows its box's first min",
         "gold_ruby",
         false,
         1000,
         false,
         Answer::Continue,
         {},
         120,
         "500",
         120,
         -1,
         false,
         "",
         {"money", "item gold_ruby", "item gold_ruby"},
         1},
        {"a gold daily deal buys without confirmation",
         "deal_gold",
         true,
         1000,
         false,
         Answer::None,
         {},
         -1,
         "",
         0,
         800,
         false,
         "",
         {"money", "item deal_gold", "item deal_gold"},
         1},
        {"a gold daily deal with too little gold opens the gold top-up",
         "deal_gold",
         true,
         100,
         false,
         Answer::None,
         {},
         -1,
         "",
         0,
         100,
         true,
         "",
         {"item deal_gold"},
         0},
        {"an ad daily deal is bought once the ad was watched",
         "deal_ad",
         true,
         1000,
         true,
         Answer::None,
         {"shop_item_deal_ad"},
         -1,
         "",
         0,
         1100,
         false,
         "",
         {"money", "item deal_ad", "item deal_ad"},
         1},
        {"a bought-up daily deal toasts and posts nothing",
         "deal_gold",
         true,
         1000,
         false,
         Answer::None,
         {},
         -1,
         "",
         0,
         1000,
         false,
         "This item has already been bought",
         {},
         0},
    };
    // The cases share one player, so balances, deals, the watch count and the recorded posts are
    // set afresh at the start of each round. Purchase rows and shown ads are not removed and are
    // compared by their growth instead.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto stored = DBHelper::GetGameData();
        stored->ruby = 1000;
        stored->gold = c.gold;
        // Today's deals: 100 gold at no discount, bought up in the last case.
        for (const char* code : {"deal_gold", "deal_ad"}) {
            auto deal = std::make_shared<ShopDailyItem>();
            deal->name_code = code;
            deal->reward_data = std::make_shared<OfferData>();
            deal->reward_data->gold = 100;
            deal->item_count = 1;
            // One item was on offer, so a buy count of 1 means sold out. The case that expects a
            // toast is the one that starts this way.
            deal->buy_count = c.toast.empty() ? 0 : 1;
            stored->data->SaveShopDailyItem(code, deal);
        }
        DBHelper::SaveGameData(stored, true);
        // The ad path raises this count, and the check near the end of the round expects exactly
        // 1.
        DBHelper::SetShopItemWatch("gold_ad", 0);
        // The list of shown ads keeps growing through the test. Its size is noted so that the
        // comparison below looks only at what this case added.
        const size_t shownBefore = adtest::shownPlacements(adtest::AdFormat::Rewarded).size();
        if (c.watchAd) adtest::queueRewarded({true});
        posts.clear();
        // The same code can come up in several cases, deal_gold in three of them, so the number of
        // rows added is compared and not the total.
        const size_t before = rows(c.code);
        // The line "Normal buy" belongs to the test-mode log, so that mode is switched on while
        // the case runs and the capture below can find it.
        const engine::log::TestModeLog testModeLog;
        engine::log::Capture capture;

        if (c.daily)
            helper->ClickBuyShopDaily(item(c.code), false, std::nullopt);
        else
            helper->ClickBuy(item(c.code), false, std::nullopt);
        // An ad case needs the frames until the rewarded ad has closed, as the purchase follows
        // from the watched ad. The others get there within a tenth of a second.
        run(c.watchAd ? adtest::kRewardedCloseSeconds + 0.1 : 0.1);
        PopupConfirmRuby* confirmation = openConfirmation();
        // Checked both ways: a confirmation that does not appear fails, and so does one that
        // appears where the case expects none. It also guards the reads below.
        ASSERT_EQ(confirmation != nullptr, c.confirmRuby >= 0);
        if (confirmation != nullptr) {
            EXPECT_EQ(confirmation->txtRuby->text(), std::to_string(c.confirmRuby));
            // The quantity belongs to gold packs: gold_ruby shows 500, the min of box G, while for
            // the gems cards the label must be hidden.
            EXPECT_EQ(confirmation->txtQuantity->gameObject().activeSelf(), !c.confirmQuantity.empty());
            if (!c.confirmQuantity.empty()) {
                EXPECT_EQ(confirmation->txtQuantity->text(), c.confirmQuantity);
            }
            if (c.confirm == Answer::Continue)
                confirmation->ClickContinue();
            else
                confirmation->Close();
            run(0.1);
        }
        if (c.purchases > 0) {
            EXPECT_TRUE(awaitReveal());
            closeReveal();
        }
        run(0.3);
        const auto shown = adtest::shownPlacements(adtest::AdFormat::Rewarded);
        EXPECT_EQ(
            std::vector<std::string>(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end()),
            c.ads);
        EXPECT_EQ(ruby(), 1000 - c.rubySpent);
        if (c.goldAfter >= 0) {
            EXPECT_EQ(gold(), c.goldAfter);
        }
        EXPECT_EQ(rows(c.code) - before, c.purchases);
        EXPECT_EQ(posts, c.posts);
        // Removed after the check, so that a top-up opened in this case is not found still open by
        // the next one.
        PopupBuyGold* topUp = PopupBuyGold::Instance();
        EXPECT_EQ(topUp != nullptr && topUp->gameObject().activeSelf(), c.buysGold);
        if (topUp != nullptr) topUp->RemovePopup();
        if (!c.toast.empty()) {
            Toast* toast = Toast::getInstance();
            ASSERT_NE(toast, nullptr);
            EXPECT_EQ(toast->txt->text(), c.toast);
        }
        // The direct purchases say so in the test-mode log, paid or refused.
        const bool direct = c.ads.empty() && c.confirm != Answer::Close && c.toast.empty();
        EXPECT_EQ(capture.contains("Normal buy " + std::string(c.code)), direct);
        if (c.watchAd && !c.daily) {
            EXPECT_EQ(DBHelper::GetShopItemWatch(c.code), 1) << "the ad path counted its watch";
        }
        run(2.5);  // past the toast
    }
    // Looks at the posts of all the cases together: none may come from another sender or from
    // none.
    EXPECT_EQ(senders, (std::set<const void*>{helper}));
}

// Follows a purchase in two halves, parted by the reward display. What the player paid for must be
// in place when the display opens; the report and the closing refresh come after it. Both cases
// run on the same player, so the expected totals grow with the purchases made.
TEST_F(ShopHelperTest, AStorePurchaseIsGrantedOnceShownAndReported) {
    struct Case {
        const char* name;
        bool isOffer;
        const char* report;
    } cases[] = {
        {"from a shop card", false, "S4"},
        {"from the offer popup", true, "O2"},
    };
    int bought = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        posts.clear();
        sentanalytics::Clear();
        const double rubies = ruby();
        helper->ClickBuy(item("ruby_small"), c.isOffer, std::nullopt);
        const auto opened = awaitReveal();
        ASSERT_TRUE(opened);
        ++bought;
        EXPECT_TRUE(opened->showAll);
        EXPECT_EQ(opened->chest, "");
        // Granted and committed before the display: the item, its row, the count, the schedule.
        EXPECT_EQ(ruby(), rubies + 100);
        // The running total is what reveals a double grant: after the second case there must be
        // two rows, a count of 2 and two schedules, and closing the display must not move them.
        EXPECT_EQ(rows("ruby_small"), static_cast<size_t>(bought));
        EXPECT_EQ(DBHelper::GetGameData()->data->purchase_count, bought);
        EXPECT_EQ(queuedSchedules(), static_cast<size_t>(bought));
        // The store path refreshes the item before the money, the reverse of the paths paid in
        // game money. After the display the order turns, which gives the four posts compared
        // below.
        EXPECT_EQ(posts, (std::vector<std::string>{"item ruby_small", "money"}));
        EXPECT_TRUE(sent({"S4", "O2"}).empty()) << "reported after the display";
        closeReveal();
        EXPECT_EQ(posts, (std::vector<std::string>{"item ruby_small", "money", "money", "item ruby_small"}));
        // S2 is sent from both places, but the second event depends on where the purchase was
        // started: S4 for a shop card, O2 for the offer popup. Listing both names also shows that
        // the other one was not sent.
        EXPECT_EQ(sent({"S2", "S4", "O2"}), (std::vector<std::string>{"S2", c.report}));
        const auto report = lastSent(c.report);
        ASSERT_TRUE(report);
        EXPECT_EQ(sentanalytics::Param(*report, "offer_id"), "ruby_small");
        // The events were cleared at the start of the case, so the second purchase must show no
        // such event at all.
        EXPECT_EQ(sent({"first_iap"}).size(), bought == 1 ? 1u : 0u);
        EXPECT_EQ(ruby(), rubies + 100) << "the completion grants nothing more";
        EXPECT_EQ(DBHelper::GetGameData()->data->purchase_count, bought) << "nor counts again";
        EXPECT_EQ(queuedSchedules(), static_cast<size_t>(bought)) << "nor queues the schedule again";
    }
    // Two purchases at 0.99 add up to 1.98. The sum is kept as a float, hence the comparison with
    // tolerance.
    EXPECT_FLOAT_EQ(DBHelper::GetGameData()->data->usd_spent, 2 * 0.99f);
    EXPECT_TRUE(platform::storeStandIn().pendingPurchases().empty());
}

// The reveal of a store purchase as drawn, kept as shop-store-purchase.png in the test temp folder.
TEST_F(ShopHelperTest, AStorePurchaseRevealDrawsItsRewards) {
    helper->ClickBuy(item("ruby_small"), false, std::nullopt);
    ASSERT_TRUE(awaitReveal());
    // Gives the reveal time to finish appearing before its contents are read and drawn.
    run(1.5);
    PopupChestOpen2* reveal = openReveal();
    ASSERT_NE(reveal, nullptr);
    std::vector<std::string> counts;
    for (ItemReward* icon : reveal->listItems->getComponentsInChildren<ItemReward>())
        if (icon->txtCount.get() != nullptr) counts.push_back(icon->txtCount->text());
    // One icon with 100 on it: the single draw from box R, shown once and not split up.
    EXPECT_EQ(counts, std::vector<std::string>{"100"});
    EXPECT_TRUE(reveal->btnOk->gameObject().activeInHierarchy());
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "shop-store-purchase.png";
    std::string error;
    // Writing the picture and reading it back shows that a valid image came out. Its colours are
    // not compared, so the picture itself is for looking at.
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    EXPECT_TRUE(engine::readImage(path, error)) << error;
    closeReveal();
}

// The flow must not depend on the screen that started it. The screen is destroyed while the
// display is open, and the closing steps must still refresh and report.
TEST_F(ShopHelperTest, AFlowGoesOnWhenTheScreenThatStartedItCloses) {
    helper->ClickBuy(item("ruby_small"), false, std::nullopt);
    ASSERT_TRUE(awaitReveal());
    // The address is kept before the destruction for the comparison of senders; the member is then
    // set to null so that no later code uses the destroyed helper.
    const void* screen = helper;
    engine::destroy(&helper->gameObject());
    helper = nullptr;
    // Lets frames pass so that the object is really gone before the display closes. Otherwise the
    // second half of the flow could still find its sender.
    run(0.1);
    closeReveal();
    // The same four posts as with the screen open. The null among the senders shows that posts
    // made after the destruction carry no stale pointer.
    EXPECT_EQ(posts, (std::vector<std::string>{"item ruby_small", "money", "money", "item ruby_small"}));
    EXPECT_EQ(senders, (std::set<const void*>{screen, nullptr})) << "no sender once the helper is gone";
    EXPECT_EQ(sent({"S4"}).size(), 1u);
}

// Two ways to fail before any money moves. The player sees the failure message and the card is
// refreshed once, but no money post may follow, since the balance has not changed.
TEST_F(ShopHelperTest, AFailedStorePurchaseShowsTheFailureAndGrantsNothing) {
    struct Case {
        const char* name;
        const char* code;
        bool cancel;
    } cases[] = {
        {"the player cancels", "ruby_small", true},
        {"a card without a store product", "no_product", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        posts.clear();
        // The script decides how the store answers the purchase request. The other case needs
        // none, because its card names no product that could be bought.
        if (c.cancel) platform::storeStandIn().scriptPurchase({StoreKind::Cancel, "UserCancelled"});
        helper->ClickBuy(item(c.code), false, std::nullopt);
        run(0.5);
        EXPECT_EQ(messageShown(), ShopHelper::kPurchaseFailed);
        EXPECT_EQ(ruby(), 1000);
        EXPECT_EQ(rows(c.code), 0u);
        EXPECT_FALSE(openReveal());
        EXPECT_EQ(posts, std::vector<std::string>{"item " + std::string(c.code)});
        // The message is taken away and given time to close, so that the next case cannot pass on
        // the text of this one.
        PopupMessage::HidePopup();
        run(0.5);
    }
    // Looks at the store's side as well: neither attempt may have left a charge behind.
    EXPECT_TRUE(platform::storeStandIn().charges().empty());
}

// A store that does not answer is neither a success nor a failure, because the payment may still
// go through. The player is told it is pending, and an answer after the timeout must still be
// granted.
TEST_F(ShopHelperTest, ASilentStoreShowsPendingAndItsLateAnswerIsGrantedOnce) {
    platform::storeStandIn().scriptPurchase({StoreKind::Hold, ""});
    helper->ClickBuy(item("ruby_small"), false, std::nullopt);
    // With a timeout of 2 seconds this runs 2.5, just past the point where the flow stops waiting.
    run(purchaser->requestTimeoutSeconds + 0.5);
    EXPECT_EQ(messageShown(), ShopHelper::kPurchasePending);
    EXPECT_EQ(ruby(), 1000);
    EXPECT_EQ(posts, std::vector<std::string>{"item ruby_small"});
    run(0.5);
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "shop-purchase-pending.png";
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    PopupMessage::HidePopup();
    run(0.5);

    // The store answers at last: the grant registered for the product takes it, once.
    platform::storeStandIn().releaseHeld();
    run(0.5);
    // The balance, the purchase row and the schedule are checked together, as one grant has to
    // move each of them by one step: 1000 becomes 1100 and both counts become 1.
    EXPECT_EQ(ruby(), 1100);
    EXPECT_EQ(rows("ruby_small"), 1u);
    EXPECT_EQ(queuedSchedules(), 1u);
    EXPECT_TRUE(platform::storeStandIn().pendingPurchases().empty());
}

// Covers the gap between payment and grant. The store has charged but the game cannot save, so the
// charge has to stay open at the store until a later start can grant it.
TEST_F(ShopHelperTest, AGrantRefusedAfterPaymentShowsPendingAndTheNextStartGrantsItOnce) {
    {
        // Inserts of purchase rows fail as long as this object lives. The block ends before the
        // restart, so the same grant can go through then.
        const rulestest::FailingInserts<DBPlayerShopItem> failing;
        helper->ClickBuy(item("ruby_small"), false, std::nullopt);
        run(0.5);
    }
    EXPECT_EQ(messageShown(), ShopHelper::kPurchasePending) << "not invited to pay again";
    EXPECT_FALSE(openReveal());
    // Only the insert of the purchase row was made to fail, yet the rubies are unchanged too: the
    // grant is kept whole or not at all. Rubies left over from it would be given a second time by
    // the replay.
    EXPECT_EQ(ruby(), 1000);
    EXPECT_EQ(rows("ruby_small"), 0u);
    EXPECT_EQ(posts, std::vector<std::string>{"item ruby_small"});
    ASSERT_EQ(platform::storeStandIn().pendingPurchases().size(), 1u) << "the charge stays pending";
    PopupMessage::HidePopup();
    run(0.5);

    // The next start: the store hands the charge over again and its grant commits, once.
    engine::destroy(&purchaser->gameObject());
    // Frames for the old purchaser to go away, so that getInstance below creates a new one as a
    // fresh start would.
    run(0.05);
    platform::storeStandIn().clear();
    platform::storeStandIn().addProduct(shopHelperProduct("vexbolt.ruby.small", "0.99"));
    purchaser = Purchaser::getInstance();
    purchaser->Init();
    run(0.5);
    EXPECT_EQ(ruby(), 1100);
    EXPECT_EQ(rows("ruby_small"), 1u);
    EXPECT_EQ(queuedSchedules(), 1u);
    EXPECT_TRUE(platform::storeStandIn().pendingPurchases().empty());
}

// Started as an offer, so the report is O2. The posts are those of a normal store purchase without
// the last item refresh.
TEST_F(ShopHelperTest, TheRemoveAdsProductSwitchesAdsOffAndSkipsTheEndRefresh) {
    EXPECT_FALSE(TkAdUtils::CheckRemoveAds());
    helper->ClickBuy(item("RemoveAds"), true, std::nullopt);
    ASSERT_TRUE(awaitReveal());
    // Checked while the display is still open: ads are switched off with the grant and do not wait
    // for the player to close the reward.
    EXPECT_TRUE(TkAdUtils::CheckRemoveAds());
    EXPECT_EQ(messageShown(), ShopHelper::kPurchaseSuccess);
    EXPECT_EQ(sent({"remove_ads_purchase_success"}).size(), 1u);
    closeReveal();
    EXPECT_EQ(posts, (std::vector<std::string>{"item RemoveAds", "money", "money"}));
    EXPECT_EQ(sent({"O2"}).size(), 1u);
}

// The piggy-bank report is worked out from the player's level, so it needs a goal for that level.
// Without one the purchase must still be shown and reported as a shop purchase, with a log line in
// place of the piggy-bank event.
TEST_F(ShopHelperTest, PiggyBankReportsItsLevelAndFillOrALineWithoutTheLevel) {
    struct Case {
        const char* name;
        int32_t level;
        std::vector<std::pair<std::string, std::string>> report;  // empty: none sent
    } cases[] = {
        {"level 0 with 0 points", 0, {{"level", "0"}, {"progress", "0"}, {"min", "0"}, {"max", "300"}}},
        {"a level past the table", 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto stored = DBHelper::GetGameData();
        // Level and points are set before the click because the report describes the bank as it
        // was bought: level 0 with 0 points gives progress 0 in a range from 0 to 300.
        stored->data->piggy_bank_level = c.level;
        stored->data->piggy_bank_point = 0;
        DBHelper::SaveGameData(stored, true);
        posts.clear();
        sentanalytics::Clear();
        engine::log::Capture capture;
        helper->ClickBuy(item("PiggyBank0"), false, std::nullopt);
        ASSERT_TRUE(awaitReveal()) << "the reward is shown either way";
        closeReveal();
        // Like the remove-ads product, this purchase ends without a second item refresh.
        EXPECT_EQ(posts, (std::vector<std::string>{"item PiggyBank0", "money", "money"}));
        const auto report = lastSent("piggy_buy_success");
        // An assertion in both directions: the event must be there for level 0 and must be absent
        // for level 9, where the log line is looked for instead.
        ASSERT_EQ(report.has_value(), !c.report.empty());
        if (report) {
            for (const auto& [key, value] : c.report)
                EXPECT_EQ(sentanalytics::Param(*report, key), value) << key;
        } else {
            EXPECT_TRUE(capture.contains("piggy bank level 9 has no goal"));
        }
        EXPECT_EQ(sent({"S4"}).size(), 1u);
    }
}

// Pays with a key: three silver keys less the one Chest1 needs leaves two. The opening raises the
// four quest counters by one each before the display, while its analytics wait until the display
// is closed.
TEST_F(ShopHelperTest, ASilverKeyOpeningCountsRevealsWithItsChestAndReportsInOrder) {
    helper->ClickOpenChest(item("Chest1"), std::nullopt, false);
    const auto opened = awaitReveal();
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->showAll) << "one by one";
    EXPECT_EQ(opened->chest, ChestAnimation::OpenAnimation("ChestGold"));
    EXPECT_EQ(silverKeys(), 2);
    EXPECT_EQ(chestCounters(), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_TRUE(sent({"chest_collect", "S2"}).empty()) << "reported after the display";
    closeReveal();
    // The middle event is named after the item and the way it was paid, here Chest1 and a key. The
    // exact list also fixes the order, with the general collect event first and S2 last.
    EXPECT_EQ(sent({"chest_collect", "Chest1_shop_key", "S2"}),
              (std::vector<std::string>{"chest_collect", "Chest1_shop_key", "S2"}));
    const auto collected = lastSent("chest_collect");
    ASSERT_TRUE(collected);
    EXPECT_EQ(sentanalytics::Param(*collected, "item_id"), "Chest1");
    const auto bought = lastSent("S2");
    ASSERT_TRUE(bought);
    // The catalogue gives this chest the price unit "ad". The report must name what was really
    // paid, a silver key.
    EXPECT_EQ(sentanalytics::Param(*bought, "price_unit"), "key_silver");
    EXPECT_EQ(posts, (std::vector<std::string>{"money", "item Chest1"})) << "no refresh after a chest flow";
}

// Chest1 can be opened by key or by ad. An ad opening has to leave the three keys alone and still
// count for the quests like any other opening.
TEST_F(ShopHelperTest, AnAdOpeningOfAKeyChestChargesNoKeys) {
    // Moves the last opening an hour back so that the chest's waiting time is over. The assertion
    // below makes sure of it, since without an available ad the click would do nothing.
    DBHelper::SetChestTime("Chest1", engine::Clock::Now().AddMinutes(-60));
    ASSERT_TRUE(ShopUtils::GetChestStatus(item("Chest1")).ads_available);
    adtest::queueRewarded({true});
    helper->ClickOpenChest(item("Chest1"), std::nullopt, true);
    run(adtest::kRewardedCloseSeconds + 0.1);
    ASSERT_TRUE(awaitReveal());
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              std::vector<std::string>{"shop_item_Chest1"});
    EXPECT_EQ(silverKeys(), 3);
    EXPECT_EQ(chestCounters(), (std::vector<int32_t>{1, 1, 1, 1}));
    // The watched ad is counted once in the player's record, besides the chest counters.
    EXPECT_EQ(DBHelper::GetGameData()->data->ad_watched, 1);
    closeReveal();
    EXPECT_FALSE(ShopUtils::GetChestStatus(item("Chest1")).ads_available) << "the chest's time starts again";
    EXPECT_EQ(sent({"chest_collect", "S2"}), (std::vector<std::string>{"chest_collect", "S2"}));
}

// A chest sold for store money takes the store path: its rewards are shown together without a
// chest animation and the purchase is reported as S4. It still counts as one opened chest.
TEST_F(ShopHelperTest, AStoreOpeningOfASpecialChestCountsOnceShowsAllAndReportsThePurchase) {
    // Loads a reward for this product, as SetUp seeds one for the ruby pack only. This is where
    // the one schedule expected below comes from.
    shopHelperRows("DbPurchaseReward", R"([{"id":1,"iap_id":"vexbolt.special","type":0,"delay":30,
                                           "reward_list":"Ruby:5"}])");
    helper->ClickOpenChest(item("special_box"), std::nullopt, false);
    const auto opened = awaitReveal();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->showAll);
    EXPECT_EQ(opened->chest, "");
    // 1000 gold plus a single draw of 50 from box C.
    EXPECT_EQ(gold(), 1050);
    EXPECT_EQ(rows("special_box"), 1u);
    EXPECT_EQ(queuedSchedules(), 1u);
    EXPECT_EQ(chestCounters(), (std::vector<int32_t>{1, 1, 1, 1}));
    closeReveal();
    // A special chest sends no chest_collect, although the quest counters moved. The name is in
    // the filter so that such an event would be noticed.
    EXPECT_EQ(sent({"chest_collect", "S2", "S4"}), (std::vector<std::string>{"S2", "S4"}));
    EXPECT_EQ(posts, (std::vector<std::string>{"item special_box", "money"}))
        << "no refresh after a chest flow";
    // Asked again after the display has closed, to show that the end of the flow does not queue
    // the reward a second time.
    EXPECT_EQ(queuedSchedules(), 1u);
}

// Ten openings are paid with the alternate price and counted as ten. Unlike the single openings,
// this flow sends its analytics before the reveal, so they are checked while it is still open.
TEST_F(ShopHelperTest, AHeroShardTenOpeningForRubiesConfirmsCountsTenAndReportsBeforeTheReveal) {
    helper->ClickOpen10Chest(item("hero_box"), std::nullopt, false);
    run(0.1);
    PopupConfirmRuby* confirmation = openConfirmation();
    ASSERT_NE(confirmation, nullptr);
    // The alternate price of 900.5 is cut to 900, and the same 900 is charged: 1000 less 900 plus
    // ten times 7 leaves 170 rubies.
    EXPECT_EQ(confirmation->txtRuby->text(), "900");
    confirmation->ClickContinue();
    const auto opened = awaitReveal();
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->showAll);
    EXPECT_EQ(opened->chest, ChestAnimation::OpenAnimation("ChestGold"));
    EXPECT_EQ(ruby(), 1000 - 900 + 70);
    // A single row stands for the ten openings, under a code of its own, and the collect event
    // uses that same code.
    EXPECT_EQ(rows("10_hero_box"), 1u);
    EXPECT_EQ(chestCounters(), (std::vector<int32_t>{10, 10, 10, 10}));
    EXPECT_EQ(sent({"chest_collect", "10_hero_box_shop_ruby", "S2"}),
              (std::vector<std::string>{"chest_collect", "10_hero_box_shop_ruby", "S2"}));
    const auto collected = lastSent("chest_collect");
    ASSERT_TRUE(collected);
    EXPECT_EQ(sentanalytics::Param(*collected, "item_id"), "10_hero_box");
    closeReveal();
}

// The category decides what is counted: the HeroShard box adds ten to each counter, while ten
// openings of a Chest card add nothing, play no chest animation and send no chest_collect. The
// purchase itself is still stored and reported.
TEST_F(ShopHelperTest, TenOpeningsOfAChestCardCountNothing) {
    helper->ClickOpen10Chest(item("Chest2"), std::nullopt, false);
    const auto opened = awaitReveal();
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->showAll);
    EXPECT_EQ(opened->chest, "") << "no chest animation";
    EXPECT_EQ(chestCounters(), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(rows("10_Chest2"), 1u);
    // Works out to 1410 gold. Ten times the single price of 10 would have cost 100 and left 1400,
    // so the number tells the two prices apart.
    EXPECT_EQ(gold(), 1000 - 90 + 10 * 50) << "ten openings cost the alternate price";
    closeReveal();
    EXPECT_EQ(sent({"chest_collect", "S2"}), std::vector<std::string>{"S2"});
}

// Clicks that must end without any trace, not even an item refresh: no payment is started and no
// popup opens.
TEST_F(ShopHelperTest, AChestClickThatBuysNothing) {
    struct Case {
        const char* name;
        const char* code;
        bool ten;
        bool clickAds;
    } cases[] = {
        {"an ad click while no ad is available", "Chest1", false, true},
        {"ten openings priced in store money", "special_box", true, false},
    };
    // The chest was opened just now: no ad until its time has passed.
    DBHelper::SetChestTime("Chest1", engine::Clock::Now());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int requests = platform::storeStandIn().purchaseRequests();
        if (c.ten)
            helper->ClickOpen10Chest(item(c.code), std::nullopt, c.clickAds);
        else
            helper->ClickOpenChest(item(c.code), std::nullopt, c.clickAds);
        // Long enough for an ad to have been shown and closed, so a flow that wrongly started one
        // would have been noticed by now.
        run(adtest::kRewardedCloseSeconds + 0.5);
        EXPECT_EQ(platform::storeStandIn().purchaseRequests(), requests) << "no store asked";
        EXPECT_TRUE(adtest::shownPlacements(adtest::AdFormat::Rewarded).empty());
        EXPECT_FALSE(openReveal());
        EXPECT_FALSE(openConfirmation());
        EXPECT_TRUE(posts.empty());
    }
    // Checked once after both clicks, as neither may change the player: three keys, 1000 rubies,
    // no counted chest and no purchase row.
    EXPECT_EQ(silverKeys(), 3);
    EXPECT_EQ(ruby(), 1000);
    EXPECT_EQ(chestCounters(), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerShopItem>().size(), 0u);
}

}  // namespace
