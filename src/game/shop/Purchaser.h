// The in-app purchase service, in its least form: it gathers the products the game sells and initialises the
// platform store with them, once per run, and completes a charged shop purchase only once it is granted.
// Prices are not served yet.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/core/SingletonObject.h"
#include "game/database/records/ShopTables.h"
#include "game/server/RewardResponses.h"
#include "platform/store/Store.h"

struct IAPInitializeResult {
    IAPInitializeResult(bool successValue, std::string messageValue)
        : success(successValue), message(std::move(messageValue)) {}
    bool success;
    std::string message;
};

class Purchaser : public SingletonObject<Purchaser> {
public:
    static Purchaser* getInstance() { return SingletonObject<Purchaser>::getInstance("Purchaser"); }

    std::vector<std::string> productConsumable;
    std::vector<std::string> productNonConsumable;
    std::vector<std::string> productSubscription;
    std::function<void(const IAPInitializeResult&)> OnInitializeResult;

    // Initialises the store unless it already is; failures are logged and leave the service uninitialised.
    void Init();
    bool IsInitialized() const { return initialized_; }

    // A configuration list: the value split at ",", entries untrimmed and empty ones kept; none for a
    // missing or empty value.
    static std::vector<std::string> getListConfig(const std::string& name);

    // Applies a purchase the store charged for the card (OfflineLogic::PurchaseShopItem) and confirms it at
    // the store only after a success reply; otherwise it stays pending there, to be handed over again.
    static engine::Task<std::shared_ptr<DataServices::API::Response::BaseRewardResponse>>
    CompleteShopPurchase(platform::StorePurchase purchase, DBShopItem item);

private:
    bool initialized_ = false;
    bool initializing_ = false;
};
