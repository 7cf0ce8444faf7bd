// The platform's store purchasing: initialised with the products the game sells, it answers once with the
// products it knows or a failure. The desktop build has no store: its stand-in's catalogue is empty, so it
// initialises knowing none of the products asked for.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct StoreProductRequest {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A purchase the store has charged for. It stays pending, and a real store hands it over again at the next
// start, until the game confirms it after granting what was bought.
struct StorePurchase {
    std::string productId;
    std::string receipt;
    std::string transactionId;
    double price = 0;  // the localised price
    std::string isoCode;
};

struct StorePurchaseResult {
    bool success = false;
    std::string message;  // the failure reason; empty on success
    StorePurchase purchase;
};

struct StoreInitResult {
    bool success = false;
    std::string message;                     // the failure reason; empty on success
    std::vector<std::string> knownProducts;  // ids the store can sell
};

class Store {
public:
    virtual ~Store() = default;
    // Answers exactly once (the stand-in before returning).
    virtual void initialize(std::vector<StoreProductRequest> products,
                            std::function<void(const StoreInitResult&)> done) = 0;
    // Buys one product; answers exactly once with the charged purchase, pending until confirmed, or a
    // failure.
    virtual void purchase(const std::string& productId,
                          std::function<void(const StorePurchaseResult&)> done) = 0;
    // Completes a pending purchase: the store will not hand it over again. Unknown ids are ignored.
    virtual void confirmPurchase(const std::string& transactionId) = 0;
};

class StoreStandIn final : public Store {
public:
    void initialize(std::vector<StoreProductRequest> products,
                    std::function<void(const StoreInitResult&)> done) override;
    // The products of the last initialisation, as asked for.
    const std::vector<StoreProductRequest>& requested() const { return requested_; }
    int initializations() const { return initializations_; }

    // Every purchase succeeds with a receipt and transaction id of its own, unless a failure is set.
    void purchase(const std::string& productId,
                  std::function<void(const StorePurchaseResult&)> done) override;
    void confirmPurchase(const std::string& transactionId) override;
    // The next purchases fail with this message; empty lets them succeed again.
    void setPurchaseFailure(std::string message) { purchaseFailure_ = std::move(message); }
    // Charged purchases not confirmed yet, oldest first, and the confirmed transaction ids.
    const std::vector<StorePurchase>& pendingPurchases() const { return pending_; }
    const std::vector<std::string>& confirmedPurchases() const { return confirmed_; }
    void clear();

private:
    std::vector<StoreProductRequest> requested_;
    int initializations_ = 0;
    std::string purchaseFailure_;
    std::vector<StorePurchase> pending_;
    std::vector<std::string> confirmed_;
    int purchases_ = 0;
};

Store& store();
StoreStandIn& storeStandIn();
void installStore(std::shared_ptr<Store> service);

}  // namespace platform
