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
};

class StoreStandIn final : public Store {
public:
    void initialize(std::vector<StoreProductRequest> products,
                    std::function<void(const StoreInitResult&)> done) override;
    // The products of the last initialisation, as asked for.
    const std::vector<StoreProductRequest>& requested() const { return requested_; }
    int initializations() const { return initializations_; }
    void clear();

private:
    std::vector<StoreProductRequest> requested_;
    int initializations_ = 0;
};

Store& store();
StoreStandIn& storeStandIn();
void installStore(std::shared_ptr<Store> service);

}  // namespace platform
