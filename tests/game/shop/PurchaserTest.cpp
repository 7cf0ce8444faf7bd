// Covers the store initialisation of the purchase service: the product lists it gathers from the
// configuration and the shop catalogue, the store stand-in's empty answer, and a single initialisation.
#include <gtest/gtest.h>

#include "game/database/DBTables.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBGameConfig.h"
#include "game/shop/Purchaser.h"
#include "game/ui/GameUiFixture.h"
#include "platform/store/Store.h"

namespace {

void setConfig(const char* name, const char* value) {
    auto row = std::make_shared<DBGameConfig>();
    row->name = name;
    row->value = value;
    DBHelper::AddNewItem(row);
}

void saveRows(const char* table, const char* json) {
    for (const auto& entry : AllTables())
        if (std::string(entry.name) == table) return entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
    FAIL() << "no table " << table;
}

class PurchaserTest : public gameui::GameUiTest {};

TEST_F(PurchaserTest, InitGathersTheProductsAndInitialisesTheStoreOnce) {
    setConfig("iap_consumable", "vexbolt.gold, vexbolt.ruby.small,,");
    setConfig("iap_non_comsumable", "vexbolt.noads");
    saveRows("DBShopItem", R"([
        {"id":1,"name_code":"ruby_small","category":"Ruby","data":{"iap_id":"vexbolt.ruby.small"}},
        {"id":2,"name_code":"gold_ad","category":"Gold","data":{"alt_price_unit":"ad","iap_id":""}},
        {"id":3,"name_code":"pack","category":"Package","data":{"iap_id":"vexbolt.pack"}}
    ])");
    Purchaser* purchaser = Purchaser::getInstance();
    int answers = 0;
    bool success = false;
    std::string message;
    purchaser->OnInitializeResult = [&](const IAPInitializeResult& result) {
        ++answers;
        success = result.success;
        message = result.message;
    };
    purchaser->Init();
    // Untrimmed entries and empty ones stay; the catalogue's ids follow unless already listed.
    EXPECT_EQ(purchaser->productConsumable,
              (std::vector<std::string>{"vexbolt.gold", " vexbolt.ruby.small", "", "", "vexbolt.ruby.small",
                                        "vexbolt.pack"}));
    EXPECT_EQ(purchaser->productNonConsumable, std::vector<std::string>{"vexbolt.noads"});
    EXPECT_TRUE(purchaser->productSubscription.empty());
    const auto& requested = platform::storeStandIn().requested();
    ASSERT_EQ(requested.size(), 7u);
    EXPECT_EQ(requested[6].id, "vexbolt.noads");
    EXPECT_EQ(requested[6].type, platform::ProductType::NonConsumable);
    EXPECT_EQ(requested[0].type, platform::ProductType::Consumable);
    EXPECT_TRUE(purchaser->IsInitialized());
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(success);
    EXPECT_EQ(message, "Ok");

    purchaser->Init();
    EXPECT_EQ(platform::storeStandIn().initializations(), 1);
    EXPECT_EQ(answers, 1);
}

// A store that refuses.
class RefusingStore final : public platform::Store {
public:
    void initialize(std::vector<platform::StoreProductRequest>,
                    std::function<void(const platform::StoreInitResult&)> done) override {
        platform::StoreInitResult result;
        result.message = "PurchasingUnavailable";
        done(result);
    }
    void purchase(const std::string&,
                  std::function<void(const platform::StorePurchaseResult&)> done) override {
        platform::StorePurchaseResult result;
        result.message = "PurchasingUnavailable";
        done(result);
    }
    void confirmPurchase(const std::string&) override {}
};

TEST_F(PurchaserTest, ARefusedInitialisationLeavesTheServiceUninitialised) {
    platform::installStore(std::make_shared<RefusingStore>());
    Purchaser* purchaser = Purchaser::getInstance();
    std::string message;
    purchaser->OnInitializeResult = [&](const IAPInitializeResult& result) { message = result.message; };
    purchaser->Init();
    EXPECT_FALSE(purchaser->IsInitialized());
    EXPECT_EQ(message, "PurchasingUnavailable");
    EXPECT_TRUE(purchaser->productConsumable.empty());
    platform::installStore(nullptr);
}

}  // namespace
