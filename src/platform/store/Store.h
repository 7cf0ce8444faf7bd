// The platform's store purchasing: initialised with the products the game sells, it answers once, later and
// on the main thread, whether it is ready; it then knows the products it sells with their prices, starts
// purchases and hands every charged transaction to its listener until the game finishes it. A transaction
// left unfinished is handed over again at the next initialisation, in this run or the next.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct StoreProductRequest {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A price as the store states it: an exact decimal, `units` of 10^-`decimals` of the currency.
struct StorePrice {
    int64_t units = 0;
    int32_t decimals = 0;

    double value() const;
    // "4.99", "120", "0.5"; none for anything else (signs, exponents, spaces).
    static std::optional<StorePrice> parse(std::string_view text);
    // The plain decimal text, "4.99".
    std::string text() const;
    friend bool operator==(const StorePrice&, const StorePrice&) = default;
};

struct StoreProduct {
    std::string id;               // the id the game registered
    std::string storeSpecificId;  // the id in the store's own catalogue
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = true;
    std::string localizedPriceString;  // "$4.99"
    StorePrice localizedPrice;
    std::string isoCurrencyCode;  // ISO 4217, "USD"
};

// A transaction the store has charged for.
struct StorePurchase {
    std::string productId;  // the store-specific id of the product
    std::string receipt;
    std::string transactionId;
    double price = 0;  // the localised price
    std::string isoCode;
};

// What the listener answers for a charged transaction: Complete finishes it at once; Pending keeps it until
// finishTransaction, so it is handed over again at the next initialisation until then.
enum class ProcessingResult { Complete, Pending };

// Called on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void onInitialized() = 0;
    // `message` is the store's own text, empty when it gave none.
    virtual void onInitializeFailed(const std::string& reason, const std::string& message) = 0;
    virtual ProcessingResult processPurchase(const StorePurchase& purchase) = 0;
    virtual void onPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;
};

// Failure reasons of purchases, as the store names them.
inline constexpr const char* kPurchaseCancelled = "UserCancelled";
inline constexpr const char* kPurchasingUnavailable = "PurchasingUnavailable";
inline constexpr const char* kProductUnavailable = "ProductUnavailable";

class Store {
public:
    virtual ~Store() = default;
    // Answers the listener once with onInitialized or onInitializeFailed, then hands over every
    // transaction charged and not finished. A listener gone by then is not called.
    virtual void initialize(std::vector<StoreProductRequest> products,
                            std::weak_ptr<StoreListener> listener) = 0;
    // A product the last successful initialisation made known; none before that.
    virtual std::optional<StoreProduct> product(const std::string& id) const = 0;
    // Starts a purchase of a known product; the listener hears of it later.
    virtual void purchase(const std::string& productId) = 0;
    // The transaction will not be handed over again. Unknown ids are ignored.
    virtual void finishTransaction(const std::string& transactionId) = 0;
    // Restoring earlier transactions exists on Apple's stores only.
    virtual bool restoreSupported() const = 0;
    virtual void restoreTransactions(std::function<void(bool)> done) = 0;
    virtual std::string platformName() const = 0;
};

// How the desktop store stand-in serves play.
struct StoreSettings {
    // Every product asked for is sold and every purchase succeeds; its log lines say so.
    bool sandbox = false;
    // Where the charged transactions are kept; empty: "store/ledger.json" in the data folder.
    std::filesystem::path ledgerFile;

    static StoreSettings& current();
};

// The desktop store: it sells the products of its catalogue (every product asked for in the sandbox) and
// answers as scripted, one frame after each call. Charged transactions, finished or not, are kept in a file
// written atomically before any answer, so a killed game meets the same store at its next start.
class StoreStandIn final : public Store {
public:
    struct InitScript {
        enum class Kind { Succeed, Fail, Silent };
        Kind kind = Kind::Succeed;
        std::string reason;   // of a failure
        std::string message;  // of a failure; may be empty
    };
    struct PurchaseScript {
        enum class Kind { Succeed, Cancel, Fail, Silent, Hold };
        Kind kind = Kind::Succeed;
        std::string reason;  // of a failure
    };
    // A charged transaction as the ledger keeps it.
    struct Charge {
        StorePurchase purchase;
        bool finished = false;
    };

    void initialize(std::vector<StoreProductRequest> products,
                    std::weak_ptr<StoreListener> listener) override;
    std::optional<StoreProduct> product(const std::string& id) const override;
    // Unscripted, a purchase succeeds.
    void purchase(const std::string& productId) override;
    void finishTransaction(const std::string& transactionId) override;
    bool restoreSupported() const override { return false; }
    void restoreTransactions(std::function<void(bool)> done) override;
    std::string platformName() const override { return "LinuxPlayer"; }

    // The catalogue: a product sold once asked for; the id may be asked for before or after.
    void addProduct(StoreProduct product);
    void scriptInitialize(InitScript script) { initScripts_.push_back(std::move(script)); }
    void scriptPurchase(PurchaseScript script) { purchaseScripts_.push_back(std::move(script)); }
    // Charges the held purchases and answers them as completed, oldest first.
    void releaseHeld();
    size_t held() const { return held_.size(); }
    // Charges a transaction without telling anyone, as a store whose answer was lost: the listener hears of
    // it at the next initialisation.
    StorePurchase charge(const std::string& productId);

    const std::vector<StoreProductRequest>& requested() const { return requested_; }
    int initializations() const { return initializations_; }
    int purchaseRequests() const { return purchaseRequests_; }
    // Every charged transaction, oldest first, as the ledger file holds it.
    std::vector<Charge> charges();
    std::vector<StorePurchase> pendingPurchases();
    std::vector<std::string> finishedPurchases();
    bool isFinished(const std::string& transactionId);
    // Forgets everything in memory; the ledger is read again from its file at the next use.
    void clear();

private:
    std::filesystem::path ledgerPath() const;
    void loadLedger();
    void saveLedger();
    StorePurchase newCharge(const std::string& productId);
    void later(std::function<void()> step);
    void answerCompleted(const StorePurchase& purchase);
    void replayUnfinished();
    const char* mode() const;

    std::vector<StoreProductRequest> requested_;
    std::vector<StoreProduct> catalogue_;
    std::vector<StoreProduct> known_;
    bool initialized_ = false;
    std::weak_ptr<StoreListener> listener_;
    std::deque<InitScript> initScripts_;
    std::deque<PurchaseScript> purchaseScripts_;
    std::vector<std::string> held_;
    int initializations_ = 0;
    int purchaseRequests_ = 0;
    bool ledgerLoaded_ = false;
    std::filesystem::path loadedFrom_;
    std::vector<Charge> ledger_;
    int64_t lastNumber_ = 0;
    int generation_ = 0;  // answers scheduled before a clear() are dropped
};

Store& store();
StoreStandIn& storeStandIn();
void installStore(std::shared_ptr<Store> service);

}  // namespace platform
