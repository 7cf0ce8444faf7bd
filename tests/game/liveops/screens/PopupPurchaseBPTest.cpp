// Covers the pass purchase popup headless through the purchase service and the store stand-in on a real save
// file: opened from the battle pass popup's premium button, prices with the "$" fallback, the Normal and Plus
// purchases with their boxes and level raises, a store failure, a refusal after payment that stays pending
// and is granted at the next start, taps while a purchase runs, a replay of a granted transaction, and a
// screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/DBTables.h"
#include "game/database/JsonForm.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ShopTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/PaidOfferGrants.h"
#include "game/screens/liveops/BattlePassWidgets.h"
#include "game/screens/liveops/PopupBattlePass.h"
#include "game/screens/liveops/PopupPurchaseBP.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/screens/shop/ShopHelper.h"
#include "game/shop/Purchaser.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/RewardUiFixture.h"
#include "platform/store/Store.h"

namespace {

// Both ids are written again as the iap_id texts in offers(), and startStore() sells products
// under them. Change one and the other places have to follow, or the popup finds no store price
// for its row.
constexpr const char* kNormalPass = "vexbolt.battlepass.normal";
constexpr const char* kPlusPass = "vexbolt.battlepass.plus";
// With 100 tokens a level, the last level starts at (25 - 1) * 100 = 2400. The capped purchase
// cases below count on that number.
constexpr int32_t kPassLevels = 25;

// The price text is used twice: with a "$" in front as the string the player sees, and parsed as
// the amount. The parse result is dereferenced at once, so the text must be a plain number such as
// "4.49".
platform::StoreProduct passProduct(const char* id, const char* price) {
    platform::StoreProduct product;
    product.id = product.storeSpecificId = id;
    product.localizedPriceString = std::string("$") + price;
    product.localizedPrice = *platform::StorePrice::parse(price);
    product.isoCurrencyCode = "USD";
    return product;
}

std::string passPopupText(const engine::Handle<engine::ui::Text>& label) {
    return label.get() != nullptr ? label->text() : std::string("<none>");
}

class PopupPurchaseBPTest : public gameui::RewardUiTest {
protected:
    // The order matters: the player's data comes first, then the season, level, task, box and shop
    // rows, then the pass check and the save. The store starts last because its start can already
    // grant a purchase, which needs all of those rows.
    void SetUp() override {
        RewardUiTest::SetUp();
        gameData = OfflineMgr::InitData("bp-buyer");
        gameData->gold = 0;
        gameData->ruby = 0;
        gameData->data->SetUnlockedFeature(GameFeature::BattlePass);
        platform::remoteConfigStandIn().activate({{"bp_require_internet", "0"}});
        // The season began two hours ago and lasts 30 days, so the present time lies well inside
        // it. Its number 4 is repeated in the level and task rows, which belong to it through that
        // value.
        const engine::DateTime start = engine::Clock::UtcNow().AddHours(-2);
        auto season = std::make_shared<DBBattlePassSeason>();
        season->id = season->season = 4;
        season->show = 1;
        season->name_code = "ember";
        season->start_date = start;
        season->end_date = start.AddDays(30);
        DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{season});
        // Levels 1 to 25, one every 100 tokens; a weekly task that needs the pass.
        RecordList<DBBattlePassReward> levels;
        for (int32_t level = 1; level <= kPassLevels; ++level) {
            auto row = std::make_shared<DBBattlePassReward>();
            row->id = row->rewardId = level;
            row->season = 4;
            // A row holds the token count at which its level begins: 0 for level 1, 200 for level
            // 3, 2400 for level 25. So 250 tokens mean level 3 with 50 left over.
            row->token = (level - 1) * 100;
            levels.push_back(row);
        }
        DBHelper::SaveConfigs(levels);
        auto weekly = std::make_shared<DBBattlePassTask>();
        weekly->id = weekly->quest_id = 101;
        weekly->season = 4;
        weekly->type = "weekly";
        weekly->action = "DefeatEnemy";
        weekly->goal = 5;
        DBHelper::SaveConfigs(RecordList<DBBattlePassTask>{weekly});
        // Box "BPN" gives 100 gold, box "BPP" 7 ruby.
        RecordList<DBGachaBox> boxes;
        for (auto [id, box, item, amount] : {std::tuple{1, "BPN", "Gold", 100}, {2, "BPP", "Ruby", 7}}) {
            auto row = std::make_shared<DBGachaBox>();
            row->id = id;
            row->boxId = box;
            row->item = item;
            // Equal bounds leave nothing to chance, so the tests can expect exact amounts of gold
            // and ruby.
            row->min = row->max = amount;
            boxes.push_back(row);
        }
        DBHelper::SaveConfigs(boxes);
        offers("BPN", "BPP");
        // Runs after the season, level and task rows are stored and before the save, so the file
        // starts out with the state the check leaves behind.
        BattlePassUtils::CheckAndResetBattlePass();
        DBHelper::SaveGameData(gameData, true);
        startStore();
    }
    void TearDown() override {
        // Instance() is asked here, not getInstance(), and the result may be null: a test need not
        // have opened each popup.
        if (PopupPurchaseBP* popup = PopupPurchaseBP::Instance()) popup->RemovePopup();
        if (PopupBattlePass* popup = PopupBattlePass::Instance()) popup->RemovePopup();
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        RewardUiTest::TearDown();
    }

    // The two offer rows with these boxes; prices 4.99 and 9.99 (the store sells them for 4.49 and 8.99).
    static void offers(const char* normalBox, const char* plusBox) {
        const auto row = [](const std::string& json) {
            return std::make_shared<DBShopItem>(JsonForm::FromText<DBShopItem>(json));
        };
        // Saving replaces the whole shop table, so both rows are written together each time. Their
        // prices differ from the store's on purpose of the checks: the price on the label tells
        // which source it came from.
        DBHelper::SaveConfigs(RecordList<DBShopItem>{
            row(std::string(R"({"id":15,"name_code":"BattlePassNormalPack","category":"Package","box":")") +
                normalBox + R"(","data":{"iap_id":"vexbolt.battlepass.normal","price":4.99}})"),
            row(std::string(R"({"id":16,"name_code":"BattlePassPlusPack","category":"Package","box":")") +
                plusBox + R"(","data":{"iap_id":"vexbolt.battlepass.plus","price":9.99}})")});
    }

    // A start of the store as the game's start-up does it: the grants registered, then the service.
    void startStore(bool products = true) {
        if (products) {
            platform::storeStandIn().addProduct(passProduct(kNormalPass, "4.49"));
            platform::storeStandIn().addProduct(passProduct(kPlusPass, "8.99"));
        }
        // The grants must be known before Init(), because a charge left pending by an earlier
        // start is handed over during the start and needs its grant by then.
        PaidOfferGrants::Register();
        purchaser = Purchaser::getInstance();
        purchaser->requestTimeoutSeconds = 2;
        purchaser->Init();
        run(0.2);
    }
    // The next start of the game: a new service over the store's ledger file.
    void restart() {
        engine::destroy(&purchaser->gameObject());
        run(0.05);
        platform::storeStandIn().clear();
        startStore();
    }

    static DBUserProperty& data() { return *DBHelper::GetGameData()->data; }
    static double gold() { return DBHelper::GetGameData()->gold; }
    static double ruby() { return DBHelper::GetGameData()->ruby; }
    static size_t passRows() {
        size_t count = 0;
        // Null rows are skipped, and a row without a type counts as an empty text, so neither is
        // taken for a pass purchase.
        for (const auto& row : DBHelper::GetList<DBPlayerShopItem>())
            if (row && row->type.value_or("") == "battle_pass") ++count;
        return count;
    }

    // The purchase popup, opened by the battle pass popup's premium button.
    PopupPurchaseBP* openFromPass() {
        // Each step that fails gives null, so one ASSERT_NE in the test covers the whole path. The
        // run before the click gives the pass popup time to open.
        PopupBattlePass* pass = PopupBattlePass::getInstance();
        if (pass == nullptr) return nullptr;
        pass->Show();
        run(0.6);
        if (!driver.click("btnPass")) return nullptr;
        run(0.1);
        PopupPurchaseBP* popup = PopupPurchaseBP::Instance();
        return popup != nullptr && popup->gameObject().activeSelf() ? popup : nullptr;
    }
    static bool revealOpen() {
        PopupChestOpen2* reveal = PopupChestOpen2::Instance();
        return reveal != nullptr && reveal->gameObject().activeInHierarchy();
    }
    // A failed ASSERT only leaves this helper, not the test that called it. Callers therefore wrap
    // the call in ASSERT_NO_FATAL_FAILURE to stop there too.
    void closeReveal() {
        ASSERT_TRUE(revealOpen());
        ASSERT_TRUE(driver.click("BtnOk"));
        run(0.6);
    }
    static std::string messageShown() {
        PopupMessage* box = PopupMessage::getInstance();
        // A hidden message box counts as no message, so a text left from an earlier showing is not
        // mistaken for a new one.
        if (box == nullptr || !box->gameObject().activeSelf() || !box->m_LbMsg.get()) return "<none>";
        return box->m_LbMsg->text();
    }

    std::shared_ptr<DBGameData> gameData;
    // Set anew by each startStore(). After restart() has destroyed the service, the old pointer
    // must not be used until then.
    Purchaser* purchaser = nullptr;
};

TEST_F(PopupPurchaseBPTest, TheOffersShowTheStorePricesAndTheirBoxes) {
    PopupPurchaseBP* popup = openFromPass();
    ASSERT_NE(popup, nullptr) << "the premium button opens the purchase popup";
    EXPECT_EQ(passPopupText(popup->txtBPNormalPrice), "$4.49");
    EXPECT_EQ(passPopupText(popup->txtBPPlusPrice), "$8.99");
    ASSERT_TRUE(popup->boxBPNormal && popup->boxBPPlus);
    EXPECT_EQ(popup->boxBPNormal->shownBoxId(), "BPN");
    EXPECT_EQ(popup->boxBPPlus->shownBoxId(), "BPP");
    ASSERT_TRUE(popup->boxBPNormal->resultOffer());
    EXPECT_EQ(popup->boxBPNormal->resultOffer()->gold, 100);
    std::vector<ItemReward*> icons = popup->boxBPNormal->layoutHolder->getComponentsInChildren<ItemReward>();
    // Without this check an empty list would let the font loop below pass without testing a single
    // icon.
    ASSERT_FALSE(icons.empty());
    for (ItemReward* icon : icons)
        EXPECT_FLOAT_EQ(icon->txtCount->fontSize(), PopupPurchaseBP::kRewardFontSize);
    std::string error;
    const auto shot = std::filesystem::path(::testing::TempDir()) / "battle-pass-purchase.png";
    EXPECT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;
}

TEST_F(PopupPurchaseBPTest, WithoutAStorePriceThePriceIsADollarSignAndTheRowsPrice) {
    // SetUp() has already started a store that sells both passes, so that service and its products
    // have to go before a start without them.
    engine::destroy(&purchaser->gameObject());
    run(0.05);
    platform::storeStandIn().clear();
    startStore(false);  // the store sells neither pass
    PopupPurchaseBP* popup = PopupPurchaseBP::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.1);
    EXPECT_EQ(passPopupText(popup->txtBPNormalPrice), "$4.99");
    EXPECT_EQ(passPopupText(popup->txtBPPlusPrice), "$9.99");

    // The rows are read again at the next showing; a missing row leaves its part untouched.
    popup->Hide();
    DBHelper::SaveConfigs(RecordList<DBShopItem>{std::make_shared<DBShopItem>(JsonForm::FromText<DBShopItem>(
        R"({"id":15,"name_code":"BattlePassNormalPack","box":"BPN","data":{"price":2.5}})"))});
    popup->Show();
    run(0.1);
    EXPECT_EQ(passPopupText(popup->txtBPNormalPrice), "$2.5");
    EXPECT_EQ(passPopupText(popup->txtBPPlusPrice), "$9.99");
    EXPECT_EQ(popup->shopItemBPPlus, nullptr);
}

TEST_F(PopupPurchaseBPTest, APassBoughtGrantsItsBoxesAndLevelsOnceAndUnlocksThePassScreens) {
    // Plus raises by twenty levels: 250 tokens are level 3 plus 50, so level 23 starts at 2200 and
    // the result is 2250. At the cap the rest is kept as well: 2050 is level 21 plus 50, ten more
    // would be 31, so it stops at 25 with 2400 + 50 = 2450.
    struct Case {
        const char* what;
        const char* button;
        int32_t tokens;
        double goldAfter, rubyAfter;
        int32_t tokensAfter, levelAfter;
    } cases[] = {
        // 250 is 50 inside level 3: ten levels up is 1,200, plus the 50 back on top.
        {"Normal", "btnBuyNormal", 250, 100, 0, 1250, 13},
        {"Plus, with both boxes", "btnBuyPlus", 250, 100, 7, 2250, 23},
        {"Normal, stopping at the last level", "btnBuyNormal", 2050, 100, 0, 2450, kPassLevels},
        {"Plus, stopping at the last level", "btnBuyPlus", 1050, 100, 7, 2450, kPassLevels},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto live = DBHelper::GetGameData();
        live->gold = live->ruby = 0;
        // The cases share one save, and the premium button opens nothing once the pass is bought.
        // Without this reset the second case could not open the popup.
        live->data->bp_purchase = false;
        live->data->bp_token = c.tokens;
        DBHelper::SaveGameData(live, true);
        // Purchase rows of earlier cases stay in the table, so only the growth by one can be
        // checked.
        const size_t rowsBefore = passRows();
        PopupPurchaseBP* popup = openFromPass();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(driver.click(c.button));
        run(0.5);
        EXPECT_FALSE(popup->gameObject().activeSelf()) << "hidden after the purchase";
        ASSERT_NO_FATAL_FAILURE(closeReveal());
        EXPECT_TRUE(data().bp_purchase);
        EXPECT_EQ(gold(), c.goldAfter);
        EXPECT_EQ(ruby(), c.rubyAfter);
        EXPECT_EQ(data().bp_token, c.tokensAfter);
        EXPECT_EQ(BattlePassUtils::GetCurrentBPLevel(), c.levelAfter);
        EXPECT_EQ(passRows(), rowsBefore + 1);
        EXPECT_TRUE(platform::storeStandIn().pendingPurchases().empty()) << "finished after the grant";
        PopupBattlePass* pass = PopupBattlePass::Instance();
        ASSERT_NE(pass, nullptr);
        // The pass popup is not shown again before this check, so its label must have changed
        // while it stayed open.
        EXPECT_EQ(passPopupText(pass->txt_PremiumPrice), "Activated");
        pass->Hide();
        run(0.1);
    }

    // The weekly task of the open pass popup has lost its lock.
    PopupBattlePass* pass = PopupBattlePass::getInstance();
    pass->Show();
    run(0.6);
    pass->ShowTab(BattlePassTabType::QuestPanel);
    run(0.3);
    // The task table holds just the weekly row from SetUp(), which makes index 0 the task to look
    // at.
    ASSERT_EQ(pass->panelBattlePassQuest->listBpQuestItems.size(), 1u);
    BPTaskItem* weekly = pass->panelBattlePassQuest->listBpQuestItems[0].get();
    ASSERT_NE(weekly, nullptr);
    EXPECT_FALSE(weekly->maskLockPremiumPass->activeInHierarchy());
    // Once bought, the premium button opens nothing.
    PopupPurchaseBP::Instance()->Hide();
    pass->ShowTab(BattlePassTabType::RewardPanel);
    run(0.1);
    // Called directly, so the result depends on the handler itself and not on whether the button
    // can be clicked.
    pass->ClickPurchase();
    run(0.1);
    EXPECT_FALSE(PopupPurchaseBP::Instance()->gameObject().activeSelf());
}

TEST_F(PopupPurchaseBPTest, AStoreFailureChangesNothingAndKeepsThePopupOpen) {
    PopupPurchaseBP* popup = openFromPass();
    ASSERT_NE(popup, nullptr);
    platform::storeStandIn().scriptPurchase(
        {platform::StoreStandIn::PurchaseScript::Kind::Cancel, "UserCancelled"});
    ASSERT_TRUE(driver.click("btnBuyPlus"));
    run(0.5);
    EXPECT_EQ(messageShown(), UI::Shop::ShopHelper::kPurchaseFailed);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The running flag must be cleared after a failure too, or later taps would be ignored like
    // those during a purchase.
    EXPECT_FALSE(popup->IsPurchasing());
    EXPECT_FALSE(data().bp_purchase);
    EXPECT_EQ(ruby(), 0);
    EXPECT_EQ(passRows(), 0u);
    EXPECT_TRUE(platform::storeStandIn().charges().empty());
}

TEST_F(PopupPurchaseBPTest, ARefusalAfterPaymentStaysPendingAndTheNextStartGrantsItOnce) {
    // Has to come before the popup is opened, since the rows are read when it is shown.
    offers("", "BPP");  // the Normal pass lost its box
    PopupPurchaseBP* popup = openFromPass();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver.click("btnBuyNormal"));
    run(0.5);
    EXPECT_EQ(messageShown(), UI::Shop::ShopHelper::kPurchasePending) << "not invited to pay again";
    EXPECT_FALSE(revealOpen());
    EXPECT_FALSE(data().bp_purchase);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(passRows(), 0u);
    ASSERT_EQ(platform::storeStandIn().pendingPurchases().size(), 1u) << "the charge stays pending";
    PopupMessage::HidePopup();
    popup->Hide();

    // The box is back: the next start hands the charge over and the pass's own grant applies it, once.
    offers("BPN", "BPP");
    restart();
    EXPECT_TRUE(data().bp_purchase);
    EXPECT_EQ(gold(), 100);
    // The player had 0 tokens, which is level 1 with nothing left over. Ten levels up is level 11,
    // starting at 1000.
    EXPECT_EQ(data().bp_token, 1000);
    EXPECT_EQ(passRows(), 1u);
    EXPECT_TRUE(platform::storeStandIn().pendingPurchases().empty());
    restart();
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(passRows(), 1u);
}

TEST_F(PopupPurchaseBPTest, TapsWhileAPurchaseRunsAreIgnored) {
    PopupPurchaseBP* popup = openFromPass();
    ASSERT_NE(popup, nullptr);
    // The store holds the purchase until releaseHeld(), which keeps it running while the extra
    // taps arrive.
    platform::storeStandIn().scriptPurchase({platform::StoreStandIn::PurchaseScript::Kind::Hold, ""});
    ASSERT_TRUE(driver.click("btnBuyNormal"));
    run(0.1);
    EXPECT_TRUE(popup->IsPurchasing());
    popup->OnClickPurchaseBattlePassNormal();
    popup->OnClickPurchaseBattlePassPlus();
    run(0.1);
    // Counts what reached the store: still 1, so both extra taps were stopped before it. The ruby
    // check further down shows that the Plus tap was not carried out later either.
    EXPECT_EQ(platform::storeStandIn().purchaseRequests(), 1);
    platform::storeStandIn().releaseHeld();
    run(0.5);
    ASSERT_NO_FATAL_FAILURE(closeReveal());
    EXPECT_FALSE(popup->IsPurchasing());
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(ruby(), 0);
    EXPECT_EQ(passRows(), 1u);
}

TEST_F(PopupPurchaseBPTest, AReplayOfAGrantedTransactionGrantsNothing) {
    // Charged and granted, but the run ended before the store was told.
    const platform::StorePurchase charged = platform::storeStandIn().charge(kPlusPass);
    const PurchaseItemData paid(charged.productId, charged.receipt, charged.price, charged.isoCode,
                                charged.transactionId);
    // Grants directly with the store's own transaction id and never finishes the purchase there,
    // so the charge is still pending at the restart.
    ASSERT_EQ(OfflineLogic::PurchaseBPPremium(static_cast<int32_t>(BPPurchaseType::Plus), paid)->success, 1);
    EXPECT_EQ(ruby(), 7);
    restart();
    // A second grant would show as 14 ruby, 200 gold and two rows. The gold is 100 because Plus
    // also opens the Normal box.
    EXPECT_EQ(ruby(), 7);
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(passRows(), 1u);
    EXPECT_TRUE(platform::storeStandIn().pendingPurchases().empty()) << "finished without a second grant";
}

}  // namespace
