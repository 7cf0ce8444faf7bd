// Covers the desktop store stand-in: prices as exact decimals, the catalogue and the sandbox, answers one
// frame after each call, and the ledger file that hands unfinished transactions over again after a restart
// (and is set aside, whole, when it does not parse).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/tasks/ManualFrames.h"
#include "platform/store/Store.h"

namespace {

using platform::StoreStandIn;

// A stand-in transaction id without its random part: "standin-2-5f3a09c1d2e4b687" reads "standin-2".
std::string numbered(const std::string& transactionId) {
    // The search starts after the eight characters of "standin-", so it finds the dash before the
    // random part: position 9 in "standin-2-5f3a", leaving "standin-2".
    const size_t dash = transactionId.find('-', std::string("standin-").size());
    // An id without a random part has no second dash; the search then gives npos and the whole id
    // is returned.
    return transactionId.substr(0, dash);
}

// What the listener heard, in order, transaction ids by their number.
class Recorder final : public platform::StoreListener {
public:
    void onInitialized() override { heard.push_back("initialized"); }
    void onInitializeFailed(const std::string& reason, const std::string& message) override {
        heard.push_back("failed " + reason + " " + message);
    }
    platform::ProcessingResult processPurchase(const platform::StorePurchase& purchase) override {
        heard.push_back("purchase " + purchase.productId + " " + numbered(purchase.transactionId));
        // The test picks the answer beforehand through the field below, also for purchases handed
        // over again.
        return answer;
    }
    void onPurchaseFailed(const platform::StoreProduct& product, const std::string& reason) override {
        heard.push_back("purchase failed " + product.storeSpecificId + " " + reason);
    }

    std::vector<std::string> heard;
    // Pending by default, so a purchase stays unfinished until a test finishes it or switches this
    // to Complete.
    platform::ProcessingResult answer = platform::ProcessingResult::Pending;
};

class StoreStandInTest : public ::testing::Test, protected enginetest::ManualFrames {
protected:
    // Each test gets a ledger in a folder of its own, so that transactions left unfinished by one
    // are not replayed in another.
    void SetUp() override {
        engine::resetProcessState();
        std::string pattern = (std::filesystem::temp_directory_path() / "vexbolt-store-XXXXXX").string();
        // mkdtemp writes the real name over the X characters, so it needs a writable buffer, and
        // the folder is read from that buffer afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        platform::StoreSettings::current().ledgerFile = folder / "ledger.json";
    }
    void TearDown() override {
        engine::resetProcessState();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Initialises with these products and lets the answer arrive.
    void initialise(std::vector<std::string> ids) {
        std::vector<platform::StoreProductRequest> products;
        for (auto& id : ids)
            products.push_back({std::move(id), platform::ProductType::Consumable});
        stand.initialize(std::move(products), listener);
        // The answer comes a frame after the call; this step is what delivers it, along with any
        // purchases replayed from the ledger.
        step(0.02);
    }

    std::filesystem::path folder;
    std::shared_ptr<Recorder> listener = std::make_shared<Recorder>();
    StoreStandIn stand;
};

// A price is a whole number and a count of decimals: 499 with 2 is 4.99, and 5 with 2 is 0.05.
// That lets text() return exactly what was parsed. A sign, an exponent, a bare trailing point,
// empty text or a leading blank refuses the whole text instead of reading part of it.
TEST(StorePrice, ParsesPlainDecimalsExactly) {
    struct Case {
        const char* text;
        std::optional<platform::StorePrice> price;
        const char* back;
    } cases[] = {
        {"4.99", platform::StorePrice{499, 2}, "4.99"},
        {"120", platform::StorePrice{120, 0}, "120"},
        {"0.05", platform::StorePrice{5, 2}, "0.05"},
        {"-1", std::nullopt, ""},
        {"1e3", std::nullopt, ""},
        {"1.", std::nullopt, ""},
        {"", std::nullopt, ""},
        {" 2", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto price = platform::StorePrice::parse(c.text);
        EXPECT_EQ(price, c.price);
        if (price) {
            EXPECT_EQ(price->text(), c.back);
        }
    }
    // value() is a double and only approximates the decimal, hence the tolerant comparison.
    EXPECT_DOUBLE_EQ(platform::StorePrice::parse("4.99")->value(), 4.99);
}

TEST_F(StoreStandInTest, SellsItsCatalogueOrInTheSandboxEveryProductAskedFor) {
    platform::StoreProduct pack;
    pack.id = "pack";
    pack.localizedPriceString = "$4.99";
    pack.localizedPrice = platform::StorePrice{499, 2};
    pack.isoCurrencyCode = "USD";
    // Only "pack" is in the catalogue; "other" is asked for below without being offered.
    stand.addProduct(pack);
    stand.initialize(
        {{"pack", platform::ProductType::Consumable}, {"other", platform::ProductType::Consumable}},
        listener);
    EXPECT_TRUE(listener->heard.empty()) << "the answer comes a frame later";
    EXPECT_FALSE(stand.product("pack"));
    step(0.02);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"initialized"});
    ASSERT_TRUE(stand.product("pack"));
    EXPECT_EQ(stand.product("pack")->storeSpecificId, "pack");
    EXPECT_EQ(stand.product("pack")->localizedPriceString, "$4.99");
    // A product that is not offered is left out, yet the initialisation as a whole still succeeds.
    EXPECT_FALSE(stand.product("other"));

    platform::StoreSettings::current().sandbox = true;
    // Has to exist before the calls whose log lines it is to catch.
    engine::log::Capture log;
    initialise({"other"});
    EXPECT_TRUE(stand.product("other"));
    stand.purchase("other");
    step(0.02);
    EXPECT_EQ(listener->heard.back(), "purchase other standin-1");
    EXPECT_TRUE(log.contains("sandbox"));
}

TEST_F(StoreStandInTest, ScriptedAnswers) {
    initialise({});
    // The scripts are used up in order, one for each of the four purchases below.
    stand.scriptPurchase({StoreStandIn::PurchaseScript::Kind::Cancel, ""});
    stand.scriptPurchase({StoreStandIn::PurchaseScript::Kind::Fail, "PaymentDeclined"});
    stand.scriptPurchase({StoreStandIn::PurchaseScript::Kind::Silent, ""});
    stand.scriptPurchase({StoreStandIn::PurchaseScript::Kind::Hold, ""});
    for (int i = 0; i < 4; ++i)
        stand.purchase("pack");
    step(0.02);
    // Only the first two purchases are heard: the silent one gives no answer, and the held one
    // waits for its release.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"initialized", "purchase failed pack UserCancelled",
                                                         "purchase failed pack PaymentDeclined"}));
    EXPECT_TRUE(stand.charges().empty()) << "nothing charged yet";
    // The silent purchase is not counted as held.
    EXPECT_EQ(stand.held(), 1u);
    stand.releaseHeld();
    step(0.02);
    // The released purchase gets number 1, so the three before it used up no transaction number.
    EXPECT_EQ(listener->heard.back(), "purchase pack standin-1");
    EXPECT_EQ(stand.pendingPurchases().size(), 1u);

    stand.scriptInitialize({StoreStandIn::InitScript::Kind::Fail, "PurchasingUnavailable", "no store"});
    initialise({});
    EXPECT_EQ(listener->heard.back(), "failed PurchasingUnavailable no store");
    stand.scriptInitialize({StoreStandIn::InitScript::Kind::Silent, "", ""});
    initialise({});
    // The last entry is still the earlier failure, so the silent initialisation added nothing.
    EXPECT_EQ(listener->heard.back(), "failed PurchasingUnavailable no store") << "silence";
    // Starts as true, so that false afterwards proves the callback ran.
    bool restored = true;
    stand.restoreTransactions([&](bool ok) { restored = ok; });
    step(0.02);
    EXPECT_FALSE(restored);
    EXPECT_FALSE(stand.restoreSupported());
}

TEST_F(StoreStandInTest, UnfinishedTransactionsAreHandedOverAtEveryInitialisationUntilFinished) {
    initialise({});
    // Makes a transaction without a purchase call; it takes number 1, and the purchase below takes
    // number 2. With the recorder answering Pending, both stay unfinished.
    const platform::StorePurchase lost = stand.charge("pack");
    stand.purchase("pack");
    step(0.02);
    ASSERT_EQ(stand.pendingPurchases().size(), 2u);

    // A new start: the same file, a store that remembers nothing else.
    stand.clear();
    listener->heard.clear();
    initialise({});
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"initialized", "purchase pack standin-1",
                                                         "purchase pack standin-2"}));
    // Finishes number 1 only, so the next start should replay number 2 alone.
    stand.finishTransaction(lost.transactionId);
    EXPECT_TRUE(stand.isFinished(lost.transactionId));

    stand.clear();
    listener->heard.clear();
    // Set before initialising, because the replay asks the listener for its answer during that
    // step.
    listener->answer = platform::ProcessingResult::Complete;
    initialise({});
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"initialized", "purchase pack standin-2"}));
    EXPECT_TRUE(stand.pendingPurchases().empty()) << "answered complete";
    // The number follows on from 2 although both earlier transactions are finished, so finishing
    // one does not free its number.
    EXPECT_EQ(numbered(stand.charge("pack").transactionId), "standin-3") << "ids go on from the file";
}

TEST_F(StoreStandInTest, ALedgerThatDoesNotReadIsSetAsideAndReplaysNothing) {
    std::string error;
    // Written before initialising, which is when the ledger is read.
    ASSERT_TRUE(engine::writeFileAtomic(folder / "ledger.json", "{not json", error));
    engine::log::Capture log;
    initialise({});
    EXPECT_EQ(listener->heard, std::vector<std::string>{"initialized"});
    EXPECT_TRUE(log.contains("does not read"));
    // The unreadable text is kept byte for byte under another name.
    EXPECT_EQ(engine::readWholeFile(folder / "ledger.json.unreadable").value_or(""), "{not json");
    // A new charge starts a new ledger beside it, numbered from 1 but with an id no earlier charge had.
    const std::string first = stand.charge("pack").transactionId;
    EXPECT_EQ(numbered(first), "standin-1");
    EXPECT_NE(first, "standin-1") << "the id of a ledger of the older form";
    // Checked again after the charge, to show that writing the new ledger left the old text alone.
    EXPECT_EQ(engine::readWholeFile(folder / "ledger.json.unreadable").value_or(""), "{not json");

    // Set aside once more: the numbering starts again, the id does not repeat.
    ASSERT_TRUE(engine::writeFileAtomic(folder / "ledger.json", "{not json either", error));
    // Forgets the first charge, so the second broken file is read as on a fresh start.
    stand.clear();
    initialise({});
    const std::string second = stand.charge("pack").transactionId;
    EXPECT_EQ(numbered(second), "standin-1");
    // Both ids carry number 1, so only the random part can tell them apart.
    EXPECT_NE(second, first);
}

TEST_F(StoreStandInTest, ALedgerOfTheOlderIdFormReadsAndItsNumberingGoesOn) {
    std::string error;
    // The id here has no random part, and the transaction is unfinished, so it has to be replayed
    // under that same id.
    ASSERT_TRUE(engine::writeFileAtomic(
        folder / "ledger.json",
        R"([{"transaction_id":"standin-4","product_id":"pack","receipt":"receipt-standin-4","price":4.99,)"
        R"("iso_code":"USD","finished":false}])",
        error));
    initialise({});
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"initialized", "purchase pack standin-4"}));
    // The highest number in the file is 4, so the next charge gets 5.
    EXPECT_EQ(numbered(stand.charge("pack").transactionId), "standin-5");
}

}  // namespace
