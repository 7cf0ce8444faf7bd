// Covers which shop categories show (the shard level, the tutorial locks) and the containers and cards made
// for categories and rows: only the known names, only from registered templates, and nothing left behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/time/Clock.h"
#include "game/core/GameFeature.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/TutorialTables.h"
#include "game/shop/ShopCards.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopUtils.h"
#include "game/tutorial/TutorialMgr.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// Asks ShopUtils which categories show, whether a chest can be opened and what gets built for a
// row, all against a guest player's live game data. Tests change the level, an opened tutorial, a
// config value or a key count and then ask again, so later checks build on the state that earlier
// lines left. The derived card fixture adds an engine and a grid object, because cards and
// containers come from templates registered with the engine's resources.
class ShopUtilsCatalogueTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest();
    }

    // Stores one tutorial row per name. The list size is read before the push, so ids count from
    // 1: two names get the ids 1 and 2.
    static void tutorials(std::initializer_list<const char*> names) {
        RecordList<DBTutorial> list;
        for (const char* name : names) {
            auto row = std::make_shared<DBTutorial>();
            row->id = row->tutorialId = static_cast<int32_t>(list.size()) + 1;
            row->name_code = name;
            list.push_back(row);
        }
        DBHelper::SaveConfigs(list);
    }

    std::shared_ptr<DBGameData> gameData;
};

TEST_F(ShopUtilsCatalogueTest, TheShardCategoryShowsFromItsPlayerLevel) {
    // The default threshold is inclusive: level 3 hides the category and level 4 shows it.
    gameData->level = 3;
    EXPECT_FALSE(ShopUtils::CanShowShopCategory("Shard"));
    gameData->level = 4;
    EXPECT_TRUE(ShopUtils::CanShowShopCategory("Shard"));

    // Raising the threshold to 6 hides the category again from the same level 4 player, so the
    // config has to be read at the time of the call.
    setConfig({{"shop_shard_level_show", "6"}});
    EXPECT_FALSE(ShopUtils::CanShowShopCategory("Shard"));
    // Only name_code is filled, so the overload taking a row must decide from the name alone, as
    // the overload taking a string does.
    DBShopCategory row;
    row.name_code = "Shard";
    gameData->level = 6;
    EXPECT_TRUE(ShopUtils::CanShowShopCategory(row));
}

TEST_F(ShopUtilsCatalogueTest, ACategoryLockedByATutorialShowsOnceItWasSeen) {
    tutorials({"Equipment"});
    // The built-in lock of "Chest" names "Equipment"; the lock key is the category in lower case.
    EXPECT_FALSE(ShopUtils::CanShowShopCategory("Chest"));
    TutorialMgr::SetTutorialOpened("Equipment");
    EXPECT_TRUE(ShopUtils::CanShowShopCategory("Chest"));

    // The category "Gold" is looked up as shop_lock_gold_tut. No stored row backs the tutorial
    // named here, so the lock is ignored instead of hiding the category for good.
    platform::remoteConfigStandIn().activate({{"shop_lock_gold_tut", "NoSuchTutorial"}});
    EXPECT_TRUE(ShopUtils::CanShowShopCategory("Gold")) << "a lock naming no tutorial row";
    EXPECT_TRUE(ShopUtils::CanShowShopCategory("Ruby")) << "no lock";
}

TEST_F(ShopUtilsCatalogueTest, OpeningAChestNeedsTheShopTheChestCategoryAndAReadyChest) {
    RecordList<DBShopItem> items;
    auto chest = std::make_shared<DBShopItem>();
    JsonForm::ReadTextInto(
        R"({"id":1,"name_code":"c","category":"Chest","data":{"sale_time":30,"key_type":"silver","key_need":1}})",
        *chest);
    items.push_back(chest);
    DBHelper::SaveConfigs(items);
    // Starting the wait now leaves the full 30 minutes to run, so unlocking the shop is not enough
    // by itself.
    DBHelper::SetChestTime("c", engine::Clock::Now());
    TutorialMgr::SetTutorialOpened("Equipment");

    EXPECT_FALSE(ShopUtils::CanOpenChest()) << "the shop is locked";
    gameData->data->SetUnlockedFeature(GameFeature::Shop);
    EXPECT_FALSE(ShopUtils::CanOpenChest()) << "the chest waits";
    if (!gameData->data->keys) gameData->data->keys.emplace();
    // One silver key meets the key_need of 1 and opens the chest while its wait is still running.
    gameData->data->keys->set("silver", 1);
    EXPECT_TRUE(ShopUtils::CanOpenChest()) << "a silver key opens it";
    // The key is taken away first, so that only elapsed time can open the chest: 31 minutes is
    // past the sale_time of 30.
    gameData->data->keys->set("silver", 0);
    clock->advance(engine::TimeSpan::FromMinutes(31));
    EXPECT_TRUE(ShopUtils::CanOpenChest()) << "ready";
}

// ---- containers and cards ---------------------------------------------------------------------------------

class ProbeCard : public engine::Component, public IShopItem {
public:
    void SetShopItem(std::shared_ptr<DBShopItem> item) override { item_ = std::move(item); }
    void ReloadShopItem() override {}
    // Gives an empty name both before a row is set and for a row without a name_code.
    std::string GetNameCode() const override { return item_ ? item_->name_code.value_or("") : ""; }

private:
    std::shared_ptr<DBShopItem> item_;
};

class ShopCardsTest : public ShopUtilsCatalogueTest {
protected:
    void SetUp() override {
        ShopUtilsCatalogueTest::SetUp();
        engineLoop = std::make_unique<engine::Engine>();
        grid = engine::GameObject::create("grid");
    }
    // The engine goes down before the base fixture, the reverse of the order in SetUp.
    void TearDown() override {
        engineLoop.reset();
        ShopUtilsCatalogueTest::TearDown();
    }

    // Only the prefab varies between cards, so a null result can be put down to that name.
    static DBShopItem card(const char* prefab) {
        DBShopItem item;
        item.name_code = "item";
        item.prefab = prefab;
        return item;
    }
    static DBShopCategory category(const char* container) {
        DBShopCategory row;
        row.name_code = "Gold";
        row.container = container;
        return row;
    }
    // Counts the direct children of the grid, which exposes an object left there by a call that
    // returned null.
    int32_t madeUnderGrid() const { return grid->transform().childCount(); }

    std::unique_ptr<engine::Engine> engineLoop;
    engine::GameObject* grid = nullptr;
};

TEST_F(ShopCardsTest, NothingIsCreatedForAnUnknownNameOrAnUnregisteredTemplate) {
    // Names must match exactly: an empty name, a different case and a relative path are all
    // refused.
    for (const char* prefab : {"ShopGoldItem", "", "shopitem", "../ShopItem"})
        EXPECT_EQ(ShopUtils::AddShopItem(&grid->transform(), card(prefab)), nullptr) << prefab;
    for (const char* container : {"ShopContainer3", "", "shopcontainer1"})
        EXPECT_EQ(ShopUtils::AddShopContainer(&grid->transform(), category(container)), nullptr) << container;
    // Known names whose templates are not registered yet.
    EXPECT_EQ(ShopUtils::AddShopItem(&grid->transform(), card("ShopChestItem")), nullptr);
    EXPECT_EQ(ShopUtils::AddShopContainer(&grid->transform(), category("ShopContainer1")), nullptr);
    EXPECT_EQ(ShopUtils::AddShopContainer2(&grid->transform()), nullptr);
    EXPECT_EQ(madeUnderGrid(), 0);
}

TEST_F(ShopCardsTest, AKnownCardComesFromItsTemplateUnderTheGrid) {
    // The template key is the shop prefab folder followed by the row's prefab, so "ShopItem" is
    // found under this path.
    engineLoop->resources().registerTemplate("Prefabs/UI/Shop/ShopItem", [] {
        engine::GameObject* root = engine::GameObject::create("ShopItem");
        root->addComponent<ProbeCard>();
        return root;
    });
    // A template whose root is no card.
    engineLoop->resources().registerTemplate("Prefabs/UI/Shop/ShopOfferItem",
                                             [] { return engine::GameObject::create("ShopOfferItem"); });

    IShopItem* made = ShopUtils::AddShopItem(&grid->transform(), card("ShopItem"));
    ASSERT_NE(made, nullptr);
    // The call returns the interface, so the cast proves that the card is the very component the
    // template put on its root.
    auto* probe = dynamic_cast<ProbeCard*>(made);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->transform().parent(), &grid->transform());
    // This template does exist, but its root carries no IShopItem, so the call must give null and
    // also take away what it created.
    EXPECT_EQ(ShopUtils::AddShopItem(&grid->transform(), card("ShopOfferItem")), nullptr);
    EXPECT_EQ(madeUnderGrid(), 1) << "the template without a card left nothing behind";
}

}  // namespace
