// Covers the purchase service against the store stand-in: the product lists it initialises the store with,
// prices, the outcomes of purchase requests (failed initialisation, unknown product, cancel, a request
// while one is open, silence and a late answer), and the replay of transactions charged in an earlier run,
// on a real database file and ledger reopened as the next start would.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBTables.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/SqlConnection.h"
#include "game/database/StoreLedger.h"
#include "game/database/records/DBGameConfig.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/shop/Purchaser.h"
#include "game/ui/GameUiFixture.h"
#include "platform/store/Store.h"

namespace {

// Also written out inside the JSON rows below, which cannot use the constant; the texts have to
// stay equal or the product would have no shop row.
constexpr const char* kRubyPack = "vexbolt.ruby.small";

// Adds one settings row. The service gathers its product lists from these rows during Init, so
// they must be saved before it is called.
void setConfig(const char* name, const char* value) {
    auto row = std::make_shared<DBGameConfig>();
    row->name = name;
    row->value = value;
    DBHelper::AddNewItem(row);
}

// Returns at the first table of that name; FAIL marks the test as failed but ends only this
// helper.
void saveRows(const char* table, const char* json) {
    for (const auto& entry : AllTables())
        if (std::string(entry.name) == table) return entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
    FAIL() << "no table " << table;
}

// The shown text "€0,99" and the number 0.99 are set separately, so a price check can tell which
// of the two was returned.
platform::StoreProduct rubyProduct() {
    platform::StoreProduct product;
    product.id = product.storeSpecificId = kRubyPack;
    product.localizedPriceString = "€0,99";
    product.localizedPrice = *platform::StorePrice::parse("0.99");
    product.isoCurrencyCode = "EUR";
    return product;
}

class PurchaserTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        // min equals max, so one purchase is worth exactly 100 rubies; the tests read 100 as
        // granted once and 200 would mean twice.
        saveRows("DBGachaBox", R"([{"id":1,"boxId":"R","item":"Ruby","min":100,"max":100}])");
        saveRows("DBShopItem", R"([
            {"id":1,"name_code":"ruby_small","category":"Ruby","box":"R",
             "data":{"iap_id":"vexbolt.ruby.small","price_unit":"usd","price":0.99}}
        ])");
        // The guest's starting rubies are set aside, so the rubies read are the ones bought.
        auto gameData = OfflineMgr::InitData("p1");
        gameData->ruby = 0;
        DBHelper::SaveGameData(gameData, true);
        platform::storeStandIn().addProduct(rubyProduct());
        purchaser = Purchaser::getInstance();
        // Short enough to wait out in a test. The silence test looks at 1.5 s and again at 2.5 s,
        // so a change here has to move those two points as well.
        purchaser->requestTimeoutSeconds = 2;
    }

    // Init only starts the request; the answer arrives in a later frame, so time must pass before
    // IsInitialized can be true.
    void initialise() {
        purchaser->Init();
        run(0.1);
    }

    // The request's outcome, once it has one.
    struct Outcome {
        // Empty until the callback has run, which lets a test tell an open request from one
        // answered with a failure.
        std::optional<PurchaseResult> result;
    };
    // The callback holds the outcome by shared pointer, so an answer that comes after the test has
    // let go of it still has somewhere to write. A refused request is answered inside the call, so
    // the outcome can already be filled on return.
    std::shared_ptr<Outcome> buy(const std::string& productId) {
        auto outcome = std::make_shared<Outcome>();
        purchaser->BuyProductID(productId, [outcome](const PurchaseResult& r) { outcome->result = r; });
        return outcome;
    }

    // A new start of the game: the database file and the store's ledger read again, a new service.
    void restart() {
        // The old service has to be gone before getInstance is called below, or the test would go
        // on with the same one; the short run lets the destruction take effect.
        engine::destroy(&purchaser->gameObject());
        run(0.05);
        // Clears the request counters and the products, so the product is added again. Charged
        // transactions outlast it, which is what the replay tests depend on.
        platform::storeStandIn().clear();
        platform::storeStandIn().addProduct(rubyProduct());
        openDatabase();
        purchaser = Purchaser::getInstance();
        // The time-out belongs to the service object, so the new one needs it set again.
        purchaser->requestTimeoutSeconds = 2;
    }

    // One number read through a connection of its own, as another process would see the file.
    double stored(const char* sql) const {
        // A second connection sees only committed data, so a value read this way would survive the
        // game being killed at that moment.
        SqlConnection other(dbFile);
        auto statement = other.prepare(sql);
        // -1 stands for no row at all, which keeps a missing row apart from a stored 0.
        return statement.step() ? statement.columnDouble(0) : -1;
    }
    double storedRuby() const { return stored("select ruby from DBGameData"); }
    // 0 while the file has no ledger yet.
    double ledgerRows() const {
        // Looks the table up in SQLite's own catalogue first, because counting the rows of a table
        // that does not exist would be an error.
        if (stored("select count(*) from sqlite_master where name = 'DBStoreTransaction'") == 0) return 0;
        return stored("select count(*) from DBStoreTransaction");
    }

    // Replaced by restart, so a copy of this pointer must not be kept across that call.
    Purchaser* purchaser = nullptr;
};

TEST_F(PurchaserTest, InitGathersTheProductsAndInitialisesTheStoreOnce) {
    // Splitting on commas gives "vexbolt.gold", " vexbolt.ruby.small" with its leading space, and
    // two empty entries that are dropped. The entry with the space is not equal to the shop row's
    // id, so the row's "vexbolt.ruby.small" is added as well.
    setConfig("iap_consumable", "vexbolt.gold, vexbolt.ruby.small,,");
    // The key has to be spelled just as the service looks it up; the check of productNonConsumable
    // below depends on it.
    setConfig("iap_non_comsumable", "vexbolt.noads");
    setConfig("iap_subscription", ",vexbolt.vip,,vexbolt.vip2,");
    // Of the three rows only two add an id: the one paid for with an ad has an empty iap_id and is
    // left out.
    saveRows("DBShopItem", R"([
        {"id":1,"name_code":"ruby_small","category":"Ruby","data":{"iap_id":"vexbolt.ruby.small"}},
        {"id":2,"name_code":"gold_ad","category":"Gold","data":{"alt_price_unit":"ad","iap_id":""}},
        {"id":3,"name_code":"pack","category":"Package","data":{"iap_id":"vexbolt.pack"}}
    ])");
    int answers = 0;
    bool success = false;
    std::string message;
    const int id = purchaser->AddInitializeListener([&](const IAPInitializeResult& result) {
        ++answers;
        success = result.success;
        message = result.message;
    });
    purchaser->Init();
    purchaser->Init();  // while the first waits for its answer
    EXPECT_EQ(platform::storeStandIn().initializations(), 1);
    EXPECT_FALSE(purchaser->IsInitialized()) << "the store answers later";
    run(0.1);
    // Untrimmed entries stay, empty ones go; the catalogue's ids follow unless already listed.
    EXPECT_EQ(purchaser->productConsumable, (std::vector<std::string>{"vexbolt.gold", " vexbolt.ruby.small",
                                                                      "vexbolt.ruby.small", "vexbolt.pack"}));
    EXPECT_EQ(purchaser->productNonConsumable, std::vector<std::string>{"vexbolt.noads"});
    EXPECT_EQ(purchaser->productSubscription, (std::vector<std::string>{"vexbolt.vip", "vexbolt.vip2"}));
    const auto& requested = platform::storeStandIn().requested();
    // Four consumables, one non-consumable and two subscriptions are sent in that order, so index
    // 4 is the non-consumable and 5 and 6 are the subscriptions. The assertion stops the test
    // before the indexes below could run past the end.
    ASSERT_EQ(requested.size(), 7u);
    EXPECT_EQ(requested[4].id, "vexbolt.noads");
    EXPECT_EQ(requested[4].type, platform::ProductType::NonConsumable);
    EXPECT_EQ(requested[6].type, platform::ProductType::Subscription);
    EXPECT_EQ(requested[0].type, platform::ProductType::Consumable);
    EXPECT_TRUE(purchaser->IsInitialized());
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(success);
    EXPECT_EQ(message, "Ok");

    // Once initialised, a further Init neither asks the store again nor calls the listeners; both
    // counts stay at 1.
    purchaser->Init();
    run(0.1);
    EXPECT_EQ(platform::storeStandIn().initializations(), 1);
    purchaser->RemoveInitializeListener(id);
    EXPECT_EQ(answers, 1);
}

TEST_F(PurchaserTest, InitialisationFailuresReachTheListenersWithTheStoresText) {
    struct Case {
        const char* what;
        // The script carries a reason and a text. The listener gets the text when there is one and
        // the reason when it is empty.
        platform::StoreStandIn::InitScript script;
        const char* message;
    } cases[] = {
        {"a reason only",
         {platform::StoreStandIn::InitScript::Kind::Fail, "PurchasingUnavailable", ""},
         "PurchasingUnavailable"},
        {"a reason and the store's text",
         {platform::StoreStandIn::InitScript::Kind::Fail, "AppNotKnown", "The app is not known"},
         "The app is not known"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<IAPInitializeResult> answer;
        const int id = purchaser->AddInitializeListener([&](const IAPInitializeResult& r) { answer = r; });
        platform::storeStandIn().scriptInitialize(c.script);
        initialise();
        // Removed before the assertion, which may leave the test early: the listener writes to a
        // variable that ends with this pass of the loop.
        purchaser->RemoveInitializeListener(id);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->success);
        EXPECT_EQ(answer->message, c.message);
        // Being still uninitialised is also what lets the next case's Init reach the store again.
        EXPECT_FALSE(purchaser->IsInitialized());
    }
}

TEST_F(PurchaserTest, PricesComeFromTheStoreThenTheStoredTextThenTheDefault) {
    // The stored text is found under "iap_price_" followed by the product id. The store does not
    // list vexbolt.gold, so nothing else can supply this price.
    GamePlayerPrefs::SetString("iap_price_vexbolt.gold", "$1.99");
    EXPECT_EQ(purchaser->GetProductPrice(kRubyPack), "") << "not initialised";
    EXPECT_EQ(purchaser->GetProductPriceNumber(kRubyPack), 0);
    EXPECT_EQ(purchaser->GetProductPriceTitle(kRubyPack), "");
    initialise();
    EXPECT_EQ(purchaser->GetProductPrice(kRubyPack), "€0,99");
    EXPECT_DOUBLE_EQ(purchaser->GetProductPriceNumber(kRubyPack), 0.99);
    EXPECT_EQ(purchaser->GetProductPriceTitle(kRubyPack), "€");
    EXPECT_EQ(purchaser->GetProductPrice("vexbolt.gold"), "$1.99");
    EXPECT_EQ(purchaser->GetProductPrice("vexbolt.none"), "");
    // The caller's default is the last resort, used when neither the store nor the saved texts
    // know the product; without one the result is empty.
    EXPECT_EQ(purchaser->GetProductPrice("vexbolt.none", "0.99 $"), "0.99 $");
    EXPECT_EQ(purchaser->GetProductPriceNumber("vexbolt.none"), 0);
    EXPECT_EQ(Utils::CurrencyCodeMapper::GetSymbol("USD"), "$");
    EXPECT_EQ(Utils::CurrencyCodeMapper::GetSymbol("usd"), "") << "an exact match";
    EXPECT_EQ(Utils::CurrencyCodeMapper::GetSymbol("XXZ"), "");
}

TEST_F(PurchaserTest, RequestOutcomes) {
    using Kind = platform::StoreStandIn::PurchaseScript::Kind;
    struct Case {
        const char* what;
        bool initFails;
        std::optional<Kind> script;
        const char* product;
        bool secondRequest;  // a second request while the first is open is the one checked
        // Refusals made by the service itself come inside the call; answers from the store take at
        // least a frame.
        bool answeredAtOnce;
        const char* message;
        // Filled only when the store has answered. Requests refused before they reach the store
        // report an empty id, also when the product is known.
        const char* productId;
        int storeRequests;
        // The failed case expects 2: one attempt from initialise() and a second one started by the
        // purchase request, which finds the service uninitialised.
        int initializations;
    } cases[] = {
        {"a failed initialisation", true, std::nullopt, kRubyPack, false, true, Purchaser::kNotInitialized,
         "", 0, 2},
        {"an unknown product", false, std::nullopt, "vexbolt.unknown", false, true, Purchaser::kNotAvailable,
         "", 0, 1},
        {"a cancel", false, Kind::Cancel, kRubyPack, false, false, platform::kPurchaseCancelled, kRubyPack, 1,
         1},
        {"a store failure", false, Kind::Fail, kRubyPack, false, false, "PaymentDeclined", kRubyPack, 1, 1},
        {"a request while one is open", false, Kind::Silent, kRubyPack, true, true, Purchaser::kInProgress,
         "", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the store's counters back and drops a request left open by the case before, so the
        // expected counts are those of one case.
        restart();
        if (c.initFails)
            platform::storeStandIn().scriptInitialize(
                {platform::StoreStandIn::InitScript::Kind::Fail, "PurchasingUnavailable", ""});
        initialise();
        // The text goes along with each kind but is reported only for Fail; a cancel has its own
        // fixed message.
        if (c.script) platform::storeStandIn().scriptPurchase({*c.script, "PaymentDeclined"});
        auto outcome = buy(c.product);
        // Replaces the first outcome, which a silent store leaves unanswered; the checks below are
        // about the second request.
        if (c.secondRequest) outcome = buy(c.product);
        EXPECT_EQ(outcome->result.has_value(), c.answeredAtOnce);
        run(0.1);
        ASSERT_TRUE(outcome->result);
        EXPECT_FALSE(outcome->result->success);
        EXPECT_EQ(outcome->result->message, c.message);
        EXPECT_EQ(outcome->result->productId, c.productId);
        EXPECT_EQ(outcome->result->transactionId, "");
        EXPECT_EQ(platform::storeStandIn().purchaseRequests(), c.storeRequests);
        EXPECT_EQ(platform::storeStandIn().initializations(), c.initializations);
        // None of these outcomes may cost or give anything: no charge at the store and no rubies
        // in the file.
        EXPECT_TRUE(platform::storeStandIn().charges().empty());
        EXPECT_EQ(storedRuby(), 0);
    }
}

TEST_F(PurchaserTest, AnsweredPurchaseIsFinishedOnlyAfterItsGrantCommits) {
    initialise();
    // Written before the request, as a purchase in progress would have it; the check for zero
    // intents further down means something only because this row existed.
    Purchaser::RecordIntent(kRubyPack, *DBHelper::GetShopByNameCode(std::string("ruby_small")));
    auto outcome = buy(kRubyPack);
    run(0.1);
    ASSERT_TRUE(outcome->result);
    const PurchaseResult result = *outcome->result;
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.message, "OK");
    EXPECT_EQ(result.productId, kRubyPack);
    EXPECT_DOUBLE_EQ(result.price, 0.99);
    EXPECT_EQ(result.isoCurrencyCode, "EUR");
    ASSERT_FALSE(result.transactionId.empty());
    EXPECT_FALSE(platform::storeStandIn().isFinished(result.transactionId)) << "not granted yet";

    bool done = false;
    Purchaser::Reply reply;
    // The lambda captures nothing and takes its state as parameters. It is a temporary, and
    // captures would be gone once the coroutine is suspended, while parameters live in the
    // coroutine's frame. The two referenced locals outlive the run that follows.
    engine.scheduler().spawn(
        [](PurchaseResult r, bool& finished, Purchaser::Reply& out) -> engine::Task<void> {
            auto task =
                Purchaser::CompleteShopPurchase(r, *DBHelper::GetShopByNameCode(std::string("ruby_small")));
            out = co_await task;
            finished = true;
        }(result, done, reply));
    run(0.05);
    // The reply is written by the coroutine, so it may be read only once that has run to its end.
    ASSERT_TRUE(done);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    // Read from the file and not from memory, so the grant is known to be committed. The ledger
    // row, the removed intent and the finished transaction are then checked as parts of the same
    // completion.
    EXPECT_EQ(storedRuby(), 100);
    EXPECT_EQ(ledgerRows(), 1);
    EXPECT_EQ(stored("select count(*) from DBStoreIntent"), 0) << "the intent went with the grant";
    EXPECT_EQ(DBHelper::GetGameData()->data->purchase_count, 1);
    EXPECT_TRUE(platform::storeStandIn().isFinished(result.transactionId));
}

TEST_F(PurchaserTest, SilenceGivesPendingAndALateAnswerIsGrantedOnceAndFinished) {
    initialise();
    // Hold keeps the store's answer back until releaseHeld, where Silent in the test above simply
    // gives none.
    platform::storeStandIn().scriptPurchase({platform::StoreStandIn::PurchaseScript::Kind::Hold, ""});
    auto outcome = buy(kRubyPack);
    run(1.5);
    EXPECT_FALSE(outcome->result) << "the time-out is 2 s";
    // Brings the total to 2.5 s, past the time-out. The request is answered as pending; nothing is
    // granted or finished, since the store may still have charged.
    run(1.0);
    ASSERT_TRUE(outcome->result);
    EXPECT_FALSE(outcome->result->success);
    EXPECT_EQ(outcome->result->message, Purchaser::kPending);
    EXPECT_EQ(storedRuby(), 0);
    EXPECT_TRUE(platform::storeStandIn().finishedPurchases().empty());

    // The next request is free again; the store's late answer goes to the registered grant.
    platform::storeStandIn().releaseHeld();
    run(0.1);
    // The rubies arrive although the caller already has its final answer: a late transaction goes
    // through the registered grant and not through the request's callback.
    EXPECT_EQ(storedRuby(), 100);
    EXPECT_EQ(ledgerRows(), 1);
    ASSERT_EQ(platform::storeStandIn().charges().size(), 1u);
    EXPECT_TRUE(platform::storeStandIn().charges()[0].finished);
    EXPECT_EQ(outcome->result->message, Purchaser::kPending) << "the request was answered once";

    // The store hands the same transaction over again at the next start: it is finished, not granted.
    restart();
    initialise();
    // A second grant would show as 200 here; the ledger row written with the first one prevents
    // it.
    EXPECT_EQ(storedRuby(), 100);
}

TEST_F(PurchaserTest, TransactionsOfAnEarlierRunAreReplayedAtTheNextInitialisation) {
    struct Case {
        const char* what;
        const char* product;
        bool grantedBefore;  // the earlier run committed the grant and was killed before finishing
        // Rubies expected after the replay, counted from the 0 written at the start of the case.
        double ruby;
        bool finished;
    } cases[] = {
        {"charged and left unfinished: granted once", kRubyPack, false, 100, true},
        {"a ledger hit: only finished", kRubyPack, true, 0, true},
        {"no grant registered: it stays pending", "vexbolt.elsewhere", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // The database file is kept from case to case, so the 100 rubies of the first one would
        // otherwise count in the second.
        DBService::getInstance().GetConnection().exec("update DBGameData set ruby = 0");
        // Charges at the store directly, past the service, which leaves a paid transaction that no
        // grant has dealt with.
        const platform::StorePurchase charged = platform::storeStandIn().charge(c.product);
        // Only the ledger row is written, without any rubies. The amount staying 0 then shows that
        // the ledger alone decides whether a transaction is granted again.
        if (c.grantedBefore) StoreLedger::RecordGranted(charged.transactionId, c.product, "p1");
        // Ledger rows pile up over the cases, so the check compares with the count just before the
        // replay: one more after a grant, unchanged otherwise.
        const double rowsBefore = ledgerRows();
        restart();
        // Has to exist before the initialisation, because the message is logged while the pending
        // transactions are replayed.
        engine::log::Capture log;
        initialise();
        run(0.1);
        EXPECT_EQ(storedRuby(), c.ruby);
        EXPECT_EQ(platform::storeStandIn().isFinished(charged.transactionId), c.finished);
        EXPECT_EQ(ledgerRows(), rowsBefore + (c.ruby > 0 ? 1 : 0));
        // The unfinished transaction must leave a trace naming the product, as nothing else tells
        // that a payment is waiting.
        if (!c.finished) {
            EXPECT_TRUE(log.contains("no grant is registered for vexbolt.elsewhere"));
        }

        // Another start hands over only what is still pending; nothing is granted twice.
        restart();
        initialise();
        run(0.1);
        EXPECT_EQ(storedRuby(), c.ruby);
    }
}

}  // namespace
