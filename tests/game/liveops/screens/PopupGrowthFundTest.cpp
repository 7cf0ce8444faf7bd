// Covers the growth fund headless on a real save file: the step queries, the rows (claimable, locked and
// hidden cells, the level bar, rows rebound on reopening), claims through the rule with the reward display,
// the fund prices with their "$" fallback, and a fund bought through the purchase service and the store
// stand-in, owned after the database file is reopened and granted once when replayed; and a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBGameConfig.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/GiftTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/liveops/DBHelperGrowthFund.h"
#include "game/liveops/GrowthFundUtils.h"
#include "game/rules/PaidOfferGrants.h"
#include "game/screens/liveops/PopupGrowthFund.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/shop/Purchaser.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/RewardUiFixture.h"
#include "platform/store/Store.h"

namespace {

// Parsing from JSON lets a step leave a list out entirely, which is a different input from an
// empty list; the level-5 step uses both.
std::shared_ptr<DBGrowthFund> fundStep(const std::string& json) {
    return std::make_shared<DBGrowthFund>(JsonForm::FromText<DBGrowthFund>(json));
}

platform::StoreProduct fundProduct(const char* id) {
    platform::StoreProduct product;
    // One id serves as both the catalogue id and the store's own id, so a lookup by either finds
    // the product.
    product.id = product.storeSpecificId = id;
    product.localizedPriceString = "$3.49";
    // The parsed result is dereferenced without a check, so the text must be a valid price. At
    // 3.49 it also differs from the configured fallback of $4.99, which tells the two sources
    // apart.
    product.localizedPrice = *platform::StorePrice::parse("3.49");
    product.isoCurrencyCode = "USD";
    return product;
}

// A part under an inactive parent counts as hidden, and so does an empty handle.
bool fundShown(const engine::Handle<engine::GameObject>& part) {
    return part.get() != nullptr && part->activeInHierarchy();
}

// The player is level 5, so the steps at levels 1 and 5 are reached and the one at 10 is not. The
// reward amounts run from 10 to 70 without repeats, so a balance tells which cell has paid.
class PopupGrowthFundTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        auto gameData = OfflineMgr::InitData("fund-player");
        gameData->gold = 0;
        gameData->ruby = 0;
        gameData->level = 5;
        // The record is saved here because the helpers below read it back through DBHelper instead
        // of keeping this pointer.
        DBHelper::SaveGameData(gameData, true);
        // Steps at levels 1, 5 and 10; the level-5 step has no Fund2 list and an empty Fund1 one.
        DBHelper::SaveConfigs(
            RecordList<DBGrowthFund>{fundStep(R"({"id":1,"fundId":11,"pack":"Normal","level":1,
                "reward_free":[{"item_type":"gold","amount":10}],"reward_fund1":[{"item_type":"gold","amount":20}],
                "reward_fund2":[{"item_type":"ruby","amount":30}]})"),
                                     fundStep(R"({"id":2,"fundId":12,"pack":"Elite","level":5,
                "reward_free":[{"item_type":"gold","amount":40}],"reward_fund1":[]})"),
                                     fundStep(R"({"id":3,"fundId":13,"pack":"Normal","level":10,
                "reward_free":[{"item_type":"gold","amount":50}],"reward_fund1":[{"item_type":"gold","amount":60}],
                "reward_fund2":[{"item_type":"ruby","amount":70}]})")});
    }
    // Popups opened by a test are shared instances and must be gone before the base fixture is
    // taken down.
    void TearDown() override {
        if (PopupGrowthFund* popup = PopupGrowthFund::Instance()) popup->RemovePopup();
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        RewardUiTest::TearDown();
    }

    // Fetched anew on each call, so it stays valid for tests that replace or reopen the stored
    // data.
    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    static double gold() { return DBHelper::GetGameData()->gold; }
    static double ruby() { return DBHelper::GetGameData()->ruby; }
    // Indexes the steps in table order from 0 without a bounds check, so it must stay below the
    // number of saved steps.
    static std::shared_ptr<DBGrowthFund> step(size_t i) { return DBHelper::GetListDBGrowthFund()[i]; }
    // A null record means the current player's own data is changed.
    static void own(GrowthFundType type) { GrowthFundUtils::SetPurchaseGF(type, true, nullptr); }

    PopupGrowthFund* open() {
        PopupGrowthFund::ShowPopupGrowth();
        run(0.5);  // a row per 0.05 s
        PopupGrowthFund* popup = PopupGrowthFund::Instance();
        // A popup that exists but has switched itself off is reported as null, the same as one
        // that was never created.
        return popup != nullptr && popup->gameObject().activeSelf() ? popup : nullptr;
    }
    static GrowthFundRewardItem* row(PopupGrowthFund* popup, size_t i) {
        // An index past the end gives null, which the tests assert on before using the row.
        return i < popup->listGfRewardItem.size() ? popup->listGfRewardItem[i].get() : nullptr;
    }
    void closeReveal() {
        PopupChestOpen2* reveal = PopupChestOpen2::Instance();
        ASSERT_TRUE(reveal != nullptr && reveal->gameObject().activeInHierarchy());
        ASSERT_TRUE(driver.click("BtnOk"));
        run(0.6);
    }
    // The products and the grant rules must be in place before Init, since starting the purchaser
    // may at once deliver a purchase left from an earlier run.
    void startStore() {
        // Both funds are listed as non-consumable, the kind of product that is bought once and
        // stays owned.
        setConfig("iap_non_comsumable", "growth_fund_iap_1,growth_fund_iap_2");
        platform::storeStandIn().addProduct(fundProduct(GrowthFundUtils::kFund1IapId));
        platform::storeStandIn().addProduct(fundProduct(GrowthFundUtils::kFund2IapId));
        PaidOfferGrants::Register();
        Purchaser* purchaser = Purchaser::getInstance();
        purchaser->requestTimeoutSeconds = 2;
        purchaser->Init();
        run(0.2);
    }
    static std::string messageShown() {
        PopupMessage* box = PopupMessage::getInstance();
        if (box == nullptr || !box->gameObject().activeSelf() || !box->m_LbMsg.get()) return "<none>";
        return box->m_LbMsg->text();
    }
};

TEST_F(PopupGrowthFundTest, StepsAreReadInTableOrderByPackAndByTheLevelsReached) {
    EXPECT_EQ(DBHelper::GetListDBGrowthFund().size(), 3u);
    const auto normal = DBHelper::GetListDBGrowthFundByPack(GrowthFundPack::Normal);
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(normal[0]->fundId, 11);
    EXPECT_EQ(normal[1]->fundId, 13);
    EXPECT_TRUE(DBHelper::GetListDBGrowthFundByPack(GrowthFundPack::Expert).empty());
    // The result counts the steps reached, not their levels: account level 4 has passed only the
    // step at 1 and gives 1, while 5 equals the second step's level and gives 2.
    struct Case {
        int32_t level, reached;
    } cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {99, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(DBHelper::GetCurrentGrowthLevelByAccLevel(c.level), c.reached) << "level " << c.level;
    EXPECT_EQ(DBHelper::GetCurrentGrowthLevel(), 2);
    EXPECT_EQ(GrowthFundUtils::GetGrowthFundIapId(GrowthFundType::Free), "");
    EXPECT_EQ(GrowthFundUtils::GetGrowthFundIapId(GrowthFundType::Fund2), "growth_fund_iap_2");

    // A later step below an earlier one is never reached: the walks stop at the first step above.
    DBHelper::SaveConfigs(RecordList<DBGrowthFund>{
        fundStep(R"({"id":1,"fundId":21,"level":8,"reward_free":[{"item_type":"gold","amount":1}]})"),
        fundStep(R"({"id":2,"fundId":22,"level":2,"reward_free":[{"item_type":"gold","amount":1}]})")});
    // The player's level 5 is below the first step's 8, so the walk ends at once with 0, although
    // the second step asks only for level 2. With no step reached, there is nothing to claim
    // either.
    EXPECT_EQ(DBHelper::GetCurrentGrowthLevel(), 0);
    EXPECT_FALSE(GrowthFundUtils::CanGetGrowthFund());
}

TEST_F(PopupGrowthFundTest, OwnershipIsRecordedOnceAndNeverTakenBack) {
    EXPECT_TRUE(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Free));
    EXPECT_FALSE(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund1));
    // With the map removed, recording a purchase has to create it first.
    data().growth_fund_purchase.reset();
    own(GrowthFundType::Fund2);
    EXPECT_TRUE(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund2));
    EXPECT_FALSE(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund1));
    // Passing false does not clear an ownership already recorded.
    GrowthFundUtils::SetPurchaseGF(GrowthFundType::Fund2, false, nullptr);
    EXPECT_TRUE(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund2));
    GrowthFundUtils::SetPurchaseGF(GrowthFundType::Free, true, nullptr);
    // The free track counts as owned without any entry, so setting it writes nothing to the map.
    EXPECT_FALSE(data().growth_fund_purchase->contains("Free"));
    // With a record given, that record is changed and nothing is cached.
    auto other = std::make_shared<DBGameData>();
    other->data = std::make_shared<DBUserProperty>();
    other->data->growth_fund_purchase.reset();
    GrowthFundUtils::SetPurchaseGF(GrowthFundType::Fund1, true, other);
    ASSERT_TRUE(other->data->growth_fund_purchase);
    EXPECT_TRUE(mapValue(other->data->growth_fund_purchase, std::string("Fund1"), false));
    // Fund1 was recorded in the other record only, and the current player must not appear to own
    // it.
    EXPECT_FALSE(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund1));
}

TEST_F(PopupGrowthFundTest, RowsShowClaimableLockedAndHiddenCellsAndTheReachedBar) {
    // Owning only the second fund gives both a locked and an open paid track within the same row.
    own(GrowthFundType::Fund2);
    PopupGrowthFund* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_initialized);
    ASSERT_EQ(popup->listGfRewardItem.size(), 3u);
    GrowthFundRewardItem* first = row(popup, 0);
    GrowthFundRewardItem* reached = row(popup, 1);
    GrowthFundRewardItem* above = row(popup, 2);
    ASSERT_TRUE(first && reached && above);
    EXPECT_EQ(reached->growthLevel->text(), "5");
    // The row keeps the step's fundId, 12, and not its table id, 2.
    EXPECT_EQ(reached->reward_index, 12);
    // Fund2 owned, Fund1 not: the Fund2 cells of reached steps are claimable, the Fund1 ones locked.
    EXPECT_TRUE(first->canClaimFree);
    EXPECT_FALSE(first->canClaimFund1);
    EXPECT_TRUE(first->canClaimFund2);
    EXPECT_TRUE(fundShown(first->boxRewardFund1->objLock));
    EXPECT_FALSE(fundShown(first->boxRewardFund2->objLock));
    EXPECT_TRUE(fundShown(first->boxRewardFund2->notiClaim));
    // The level equal to the step's makes it claimable; no Fund2 list and an empty Fund1 list hide those
    // cells.
    EXPECT_TRUE(reached->canClaimFree);
    EXPECT_FALSE(fundShown(reached->itemFund2));
    EXPECT_FALSE(fundShown(reached->itemFund1));
    // The cell is hidden, and there is also no claim behind it that a click could start.
    EXPECT_FALSE(reached->canClaimFund1);
    EXPECT_FALSE(above->canClaimFree);
    // Fund2 is owned, but the step at level 10 is not reached; a claim needs both.
    EXPECT_FALSE(above->canClaimFund2);
    EXPECT_TRUE(fundShown(above->boxRewardFree->objLock));
    EXPECT_EQ(above->imgGFLevel->sprite(), GrowthFundRewardItem::kUncheckedSprite);
    EXPECT_EQ(reached->imgGFLevel->sprite(), GrowthFundRewardItem::kCheckedSprite);
    // Two reached steps at 175 units each make the bar 350 high.
    EXPECT_FLOAT_EQ(engine::ui::ensureRect(popup->bpProgressBar->gameObject()).sizeDelta().y, 2 * 175.0f);
    // The buy buttons: Fund1 for sale, Fund2 owned.
    EXPECT_TRUE(popup->btnBuyFund1->gameObject().activeSelf());
    EXPECT_FALSE(popup->btnBuyFund2->gameObject().activeSelf());
    EXPECT_TRUE(popup->txtFund2Title->gameObject().activeSelf());
    EXPECT_FALSE(popup->txtFund1Title->gameObject().activeSelf());
    // Without a store the prices fall back to the configured defaults.
    EXPECT_EQ(popup->txtFund1Price->text(), "$4.99");
    EXPECT_EQ(popup->txtFund2Price->text(), "$19.99");
    std::string error;
    const auto shot = std::filesystem::path(::testing::TempDir()) / "growth-fund.png";
    EXPECT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;
}

TEST_F(PopupGrowthFundTest, AClaimPaysOnceShowsTheRewardAndReopeningRebindsTheRows) {
    PopupGrowthFund* popup = open();
    ASSERT_NE(popup, nullptr);
    GrowthFundRewardItem* first = row(popup, 0);
    ASSERT_NE(first, nullptr);
    // A click on the row goes through the popup to the claim rule, which records the claim, pays
    // 10 gold and refreshes the row.
    first->ClickReward(GrowthFundType::Free);
    run(0.5);
    ASSERT_NO_FATAL_FAILURE(closeReveal());
    EXPECT_EQ(gold(), 10);
    EXPECT_TRUE(GrowthFundUtils::IsClaim(*step(0), GrowthFundType::Free));
    EXPECT_TRUE(fundShown(first->boxRewardFree->objClaim)) << "refreshed by the fund's update";
    EXPECT_FALSE(first->canClaimFree);
    // A second claim, even past the row's check, grants nothing.
    first->ClickReward(GrowthFundType::Free);
    // Calls the popup directly, around the row's canClaimFree check, so the rule itself has to
    // refuse the repeat.
    popup->ClickClaim(step(0), GrowthFundType::Free);
    run(0.5);
    EXPECT_EQ(gold(), 10);
    // A locked track is not offered.
    first->ClickReward(GrowthFundType::Fund1);
    run(0.5);
    EXPECT_EQ(gold(), 10);

    popup->Hide();
    popup = open();
    ASSERT_NE(popup, nullptr);
    // The same pointer as before closing shows that the row object was kept, and its claimed mark
    // is still right after the new binding.
    EXPECT_EQ(row(popup, 0), first) << "rebound, not rebuilt";
    EXPECT_TRUE(fundShown(first->boxRewardFree->objClaim));
}

TEST_F(PopupGrowthFundTest, ABoughtFundIsOwnedAfterReopeningTheFileAndItsRewardsOpen) {
    startStore();
    PopupGrowthFund* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtFund1Price->text(), "$3.49") << "the store's price";
    // The scripted cancel applies to the first click below; the second click runs without a script
    // and succeeds.
    platform::storeStandIn().scriptPurchase(
        {platform::StoreStandIn::PurchaseScript::Kind::Cancel, "UserCancelled"});
    ASSERT_TRUE(driver.click("btnBuyFund1"));
    run(0.5);
    EXPECT_EQ(messageShown(), "Purchase Failed. Please try again!");
    // A cancelled purchase must leave no ownership behind.
    EXPECT_FALSE(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund1));
    // The message box has to be gone before the buy button is clicked again.
    PopupMessage::HidePopup();
    run(0.6);

    ASSERT_TRUE(driver.click("btnBuyFund1"));
    run(0.5);
    EXPECT_FALSE(popup->IsPurchasing());
    EXPECT_TRUE(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund1));
    EXPECT_FALSE(popup->btnBuyFund1->gameObject().activeSelf());
    // Level 1 was reached long before the purchase, so the row updates without the popup being
    // reopened.
    EXPECT_TRUE(row(popup, 0)->canClaimFund1) << "a reached step opens at once";
    // An empty list means the purchase was finished with the store and would not be delivered
    // again.
    EXPECT_TRUE(platform::storeStandIn().pendingPurchases().empty());
    // Reopening reads the data back from the file, so ownership held only in memory would fail the
    // next check.
    openDatabase();
    EXPECT_TRUE(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund1));
    EXPECT_FALSE(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund2));
}

TEST_F(PopupGrowthFundTest, AFundChargedInAnEarlierRunIsOwnedOnceByTheReplay) {
    // Charged before the purchaser exists, like a payment whose run ended before the grant;
    // startStore then has to pick it up.
    const platform::StorePurchase charged = platform::storeStandIn().charge(GrowthFundUtils::kFund2IapId);
    startStore();
    EXPECT_TRUE(GrowthFundUtils::IsPurchasedGF(GrowthFundType::Fund2));
    // Finishing the transaction is what stops the store from delivering it on later starts.
    EXPECT_TRUE(platform::storeStandIn().isFinished(charged.transactionId));
    size_t rows = 0;
    // The shop history holds one row per granted purchase. The type may be unset, so it is read
    // with an empty default, and a single match shows that the replay granted the fund once.
    for (const auto& purchase : DBHelper::GetList<DBPlayerShopItem>())
        if (purchase && purchase->type.value_or("") == "growth_fund") ++rows;
    EXPECT_EQ(rows, 1u);
}

}  // namespace
