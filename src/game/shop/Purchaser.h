// The game's one gateway to the platform store: it initialises the store with the products the game sells,
// answers their prices, runs one purchase request at a time and sees that every charged transaction reaches
// the player exactly once. A transaction is finished at the store only after its grant has committed; one
// the store hands over with no request waiting for it (an earlier run's, or one answered after its request
// timed out) goes to the grant registered for its product id.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/core/SingletonObject.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/RuleRecords.h"
#include "game/database/records/ShopTables.h"
#include "game/server/RewardResponses.h"
#include "platform/store/Store.h"

struct IAPInitializeResult {
    IAPInitializeResult(bool successValue, std::string messageValue)
        : success(successValue), message(std::move(messageValue)) {}
    bool success;
    std::string message;
};

// The outcome of one store purchase request.
struct PurchaseResult {
    bool success = false;
    std::string message;    // "OK", or why it failed
    std::string productId;  // the store-specific id; empty when the store was not reached
    std::string receipt;    // empty when the store was not reached
    double price = 0;       // the localised price; 0 when the store was not reached
    std::string isoCurrencyCode;
    std::string transactionId;  // empty except on success
};

namespace Utils {

// ISO 4217 currency codes to their symbols, from the shipped table "Data/currency_symbols.json".
class CurrencyCodeMapper {
public:
    // The symbol of the code (exact match), or the empty text.
    static std::string GetSymbol(const std::string& code);
    static const std::map<std::string, std::string>& SymbolsByCode();
};

}  // namespace Utils

class Purchaser : public SingletonObject<Purchaser> {
public:
    using Reply = std::shared_ptr<DataServices::API::Response::BaseRewardResponse>;
    // Grants a completed purchase; success 1 means the grant has committed.
    using Grant = std::function<engine::Task<Reply>(const PurchaseItemData& data)>;
    using InitializeListener = std::function<void(const IAPInitializeResult&)>;

    static constexpr const char* kNotInitialized = "Not initialized";
    static constexpr const char* kNotAvailable =
        "Not purchasing product, either is not found or is not available for purchase";
    static constexpr const char* kInProgress = "Purchase in progress";
    static constexpr const char* kPending = "Pending";

    static Purchaser* getInstance() { return SingletonObject<Purchaser>::getInstance("Purchaser"); }

    std::vector<std::string> productConsumable;
    std::vector<std::string> productNonConsumable;
    std::vector<std::string> productSubscription;
    // Real seconds a purchase request waits for the store before it completes as "Pending".
    double requestTimeoutSeconds = 120;

    // Listeners of the initialisation outcome, for the screens that wait for prices.
    int AddInitializeListener(InitializeListener listener);
    void RemoveInitializeListener(int id);

    // Initialises the store unless it is initialised or an initialisation waits for its answer; failures
    // are logged and leave the service uninitialised.
    void Init();
    bool IsInitialized() const { return initialized_; }

    std::string GetProductPrice(const std::string& productId);
    std::string GetProductPrice(const std::string& productId, const std::string& defaultPrice);
    double GetProductPriceNumber(const std::string& productId);
    std::string GetProductPriceTitle(const std::string& productId);

    // Starts a store purchase; every outcome reaches `callback` once. One request at a time: a second
    // fails at once with "Purchase in progress".
    bool BuyProductID(const std::string& productId, std::function<void(const PurchaseResult&)> callback);
    engine::Task<PurchaseResult> BuyProductAsync(const std::string& productId);
    void RestorePurchases();

    // What a flow is about to buy, kept before the store is asked so that a replay grants what was offered:
    // the shop row and, for a "Fuse" row, the current fuse offer.
    static void RecordIntent(const std::string& productId, const DBShopItem& item);

    // The grant of the product's transactions that reach no request. The shop's catalogue is registered at
    // every Init; other owners register theirs before.
    static void RegisterGrant(const std::string& productId, Grant grant);
    static void UnregisterGrant(const std::string& productId);

    // Grants a purchase the store completed for a shop card (OfflineLogic::PurchaseShopItem, with the
    // flow's intent) and finishes it at the store only after a success reply; otherwise it stays pending
    // there, to be handed over again.
    static engine::Task<Reply> CompleteShopPurchase(platform::StorePurchase purchase, DBShopItem item);
    static engine::Task<Reply> CompleteShopPurchase(const PurchaseResult& result, DBShopItem item);
    // Finishes the transaction once its grant has committed.
    static void FinishTransaction(const std::string& transactionId);

    // The store's listener operations.
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason, const std::string& message);
    platform::ProcessingResult ProcessPurchase(const platform::StorePurchase& purchase);
    void OnPurchaseFailed(const platform::StoreProduct& product, const std::string& reason);

    // The configuration list: the value split at ",", entries untrimmed, empty ones left out.
    static std::vector<std::string> getListConfig(const std::string& name);

private:
    struct Request {
        uint64_t number = 0;
        std::string productId;
        std::string storeSpecificId;
        std::function<void(const PurchaseResult&)> callback;
    };

    void InitializePurchasing();
    void RegisterShopGrants();
    void Answer(const PurchaseResult& result);
    void Replay(const platform::StorePurchase& purchase);

    bool initialized_ = false;
    bool initializing_ = false;
    std::shared_ptr<platform::StoreListener> listener_;
    std::vector<std::pair<int, InitializeListener>> initListeners_;
    int nextListenerId_ = 0;
    std::optional<Request> request_;
    uint64_t requestNumber_ = 0;
    std::set<std::string> granting_;  // transactions whose replayed grant runs
};
