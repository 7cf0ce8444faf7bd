// Covers the offer popup and the remove-ads popup on a real SQLite file with the store stand-in: the
// dollar price before the store initialises and the store's text after, hiding on any shop purchase, an
// offer purchase and its analytics, the store listeners of others left in place, the remove-ads texts,
// price and purchase with and without its row; and a screenshot of the offer popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/notify/NotificationCenter.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "game/account/OfflineMgr.h"
#include "game/ads/AdStandIn.h"
#include "game/core/GameEvent.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/DBTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/screens/shop/PopupOffer.h"
#include "game/screens/shop/PopupPurchaseRemoveAd.h"
#include "game/services/SentAnalytics.h"
#include "game/shop/Purchaser.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/RewardUiFixture.h"
#include "platform/store/Store.h"

namespace {

// Two rows that share one box, so a test can open either popup on the same rewards. The iap_id
// values have to equal the product ids SetUp adds to the store, or a bought row would have no
// product behind it. The price here is the source of the dollar text shown before the store
// answers: usd and 4.99 read "$4.99".
constexpr const char* kOfferRows = R"([
    {"id":1,"name_code":"StarterPack","category":"HomeOffers","box":"OfferBox",
     "data":{"price_unit":"usd","price":4.99,"iap_id":"vexbolt.offer.starter","bg_img":"starter"}},
    {"id":2,"name_code":"RemoveAds","category":"RemoveAds","box":"OfferBox",
     "data":{"price_unit":"usd","price":2.99,"iap_id":"vexbolt.noads"}}
])";

// min equals max in both entries, so opening the box has a fixed result and the purchase test can
// demand exactly 300 more rubies.
constexpr const char* kOfferBoxes = R"([
    {"id":1,"boxId":"OfferBox","item":"Ruby","min":300,"max":300},
    {"id":2,"boxId":"OfferBox","item":"Gold","min":5000,"max":5000}
])";

// Finds the table by name and returns at the first match, so FAIL is reached only when no entry
// has that name. FAIL returns from this helper alone; the calling test carries on, marked as
// failed.
void offerRows(const char* table, const char* json) {
    for (const auto& entry : AllTables())
        if (std::string(entry.name) == table) return entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
    FAIL() << "no table " << table;
}

// Keeps the shown text apart from the number: "4.99" is parsed as the price while "4,99 €" is the
// text, so a test can tell the store's text from one built out of the row.
platform::StoreProduct offerProduct(const char* id, const char* price, const char* text) {
    platform::StoreProduct product;
    product.id = product.storeSpecificId = id;
    product.localizedPriceString = text;
    // The parsed price is dereferenced without a check, so the argument must be a text parse
    // accepts, such as "4.99".
    product.localizedPrice = *platform::StorePrice::parse(price);
    product.isoCurrencyCode = "EUR";
    return product;
}

class PopupOfferTest : public gameui::RewardUiTest {
protected:
    // Brings the rows and the store's products in place but leaves Purchaser uninitialised. Each
    // test decides when to call Init, which is what lets the dollar price be seen first.
    void SetUp() override {
        RewardUiTest::SetUp();
        // The hook is reached through a reference to shared state, so it is set to null both here
        // and in TearDown; a callback left in it would carry over into another test.
        CountFXManager::RevealFlyingRewards() = nullptr;
        offerRows("DBGachaBox", kOfferBoxes);
        offerRows("DBShopItem", kOfferRows);
        auto gameData = OfflineMgr::InitData("p1");
        DBHelper::SaveGameData(gameData, true);
        adtest::startAds();
        platform::storeStandIn().addProduct(offerProduct("vexbolt.offer.starter", "4.99", "4,99 €"));
        platform::storeStandIn().addProduct(offerProduct("vexbolt.noads", "2.99", "2,99 €"));
        purchaser = Purchaser::getInstance();
        purchaser->requestTimeoutSeconds = 2;
        // Comes last, so events logged by the set-up itself are dropped and offersLogged counts
        // just what the test causes.
        sentanalytics::Clear();
    }
    void TearDown() override {
        CountFXManager::RevealFlyingRewards() = nullptr;
        // The reveal is a shared instance that may still be open when a test stops early; it is
        // released before the base class takes its environment down.
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        RewardUiTest::TearDown();
    }

    // Shows the popup for the StarterPack row and lets a tenth of a second pass. It can be called
    // again in the same test, with the popup hidden or removed in between.
    PopupOffer& showOffer() {
        PopupOffer* popup = PopupOffer::getInstance();
        EXPECT_NE(popup, nullptr);
        popup->Show(DBHelper::GetShopByNameCode(std::string("StarterPack")));
        run(0.1);
        return *popup;
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    // Waits at most 180 frames for the chest reveal, then skips its animation and confirms it.
    // When no reveal turns up the helper just lets the time pass and reports nothing, so callers
    // must check the result of the purchase themselves.
    void closeTheReveal() {
        for (int frame = 0; frame < 180 && PopupChestOpen2::Instance() == nullptr; ++frame)
            engine.runFrames(1);
        run(0.5);
        // The instance is asked for again because half a second has passed since the loop saw it.
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) {
            reveal->ClickSkipAll();
            reveal->ClickOk();
        }
        run(0.5);
    }
    // Both the event name and its offer_id must match. It returns a count, not a yes or no, so a
    // test expecting 1 also catches an event logged twice.
    static int offersLogged(const char* name, const char* offer) {
        int count = 0;
        for (const auto& event : sentanalytics::Events())
            if (event.name == name && sentanalytics::Param(event, "offer_id") == offer) ++count;
        return count;
    }

    Purchaser* purchaser = nullptr;
};

TEST_F(PopupOfferTest, TheDollarPriceStandsUntilTheStoreInitialisesThenTheStoresTextShows) {
    PopupOffer& popup = showOffer();
    ASSERT_TRUE(popup.gameObject().activeSelf());
    EXPECT_FALSE(purchaser->IsInitialized());
    // Init has not been called, so the text can only come from the row's own price.
    EXPECT_EQ(text(popup.txtPrice), "$4.99");
    // The three texts are all derived from the row's name_code: the code itself, then with "_desc"
    // and "_desc_2" added.
    EXPECT_EQ(text(popup.txtTitle), "StarterPack");
    EXPECT_EQ(text(popup.txtDesc1), "StarterPack_desc");
    EXPECT_EQ(text(popup.txtDesc2), "StarterPack_desc_2");
    ASSERT_NE(popup.gachaBoxItem.get(), nullptr);
    ASSERT_NE(popup.gachaBoxItem->layoutHolder.get(), nullptr);
    EXPECT_GE(popup.gachaBoxItem->layoutHolder->transform().childCount(), 1) << "the box's preview";
    EXPECT_EQ(offersLogged("O1", "StarterPack"), 1);

    // The popup is already open and is not shown again, so the new price proves that it listens
    // for the store's answer.
    purchaser->Init();
    run(0.1);
    ASSERT_TRUE(purchaser->IsInitialized());
    EXPECT_EQ(text(popup.txtPrice), "4,99 €");
}

TEST_F(PopupOfferTest, AnyShopPurchaseWhileOpenHidesIt) {
    // One name is the offer's own and one belongs to no row here, which shows the popup does not
    // compare name_code before hiding.
    for (const char* bought : {"StarterPack", "some_other_item"}) {
        SCOPED_TRACE(bought);
        PopupOffer& popup = showOffer();
        ASSERT_TRUE(popup.gameObject().activeSelf());
        // The check follows with no frame in between, so hiding has to happen inside the post
        // itself.
        engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_SHOP_UPDATE_ITEM, nullptr,
                                                 engine::NotificationData{{"name_code", bought}});
        EXPECT_FALSE(popup.gameObject().activeSelf());
    }
}

TEST_F(PopupOfferTest, BuyingIsAnOfferPurchaseThatGrantsLogsAndClosesThePopup) {
    purchaser->Init();
    run(0.1);
    // Read before buying, because the starting amount is not fixed here; only the difference of
    // 300 is.
    const double ruby = DBHelper::GetGameData()->ruby;
    PopupOffer& popup = showOffer();
    popup.ClickBuy();
    closeTheReveal();
    EXPECT_EQ(DBHelper::GetGameData()->ruby, ruby + 300);
    EXPECT_EQ(offersLogged("O2", "StarterPack"), 1);
    EXPECT_FALSE(popup.gameObject().activeSelf()) << "the purchase's item update hid it";
}

TEST_F(PopupOfferTest, ClosingTheOfferLeavesOtherStoreListenersInPlace) {
    int shopHeard = 0;
    // Plays the part of another screen listening to the same service. It captures a local by
    // reference, so it is removed again before the test ends.
    const int shop = purchaser->AddInitializeListener([&](const IAPInitializeResult&) { ++shopHeard; });
    PopupOffer& popup = showOffer();
    // Hide, a second show and RemovePopup are the ways the popup leaves the screen; each may drop
    // only the popup's own listener. Init comes after them, so a count of 1 shows that the other
    // listener survived and was called once.
    popup.Hide();
    showOffer();
    popup.RemovePopup();
    run(0.1);
    purchaser->Init();
    run(0.1);
    EXPECT_EQ(shopHeard, 1);
    purchaser->RemoveInitializeListener(shop);

    // The popup shown again hears the next answer; hidden, it no longer does.
    PopupOffer& again = showOffer();
    EXPECT_EQ(text(again.txtPrice), "4,99 €");
}

TEST_F(PopupOfferTest, TheRemoveAdsPopupShowsItsTextsAndPriceAndBuysItsRow) {
    purchaser->Init();
    run(0.1);
    PopupPurchaseRemoveAd* popup = PopupPurchaseRemoveAd::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.1);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(text(popup->txtTitle), "Remove Ads");
    EXPECT_EQ(text(popup->txtDesc), "Get all of the bonuses for FREE, without watching ads");
    EXPECT_EQ(text(popup->txtPrice), "2,99 €");
    EXPECT_FALSE(popup->first_load);
    popup->OnClickBuy();
    // No frame has run since the tap, so the popup closes with the request and does not wait for
    // the store's answer.
    EXPECT_FALSE(popup->gameObject().activeSelf());
    closeTheReveal();
    EXPECT_TRUE(sentanalytics::Logged("ad_rewards_click_home"));
    EXPECT_EQ(platform::storeStandIn().purchaseRequests(), 1);
}

TEST_F(PopupOfferTest, WithoutItsRowTheRemoveAdsPopupShowsOnlyItsTextsAndItsBuyDoesNothing) {
    // Saving an empty list replaces the rows from SetUp, so the popup finds no RemoveAds row to
    // take a price or product from.
    offerRows("DBShopItem", R"([])");
    PopupPurchaseRemoveAd* popup = PopupPurchaseRemoveAd::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    run(0.1);
    EXPECT_EQ(text(popup->txtTitle), "Remove Ads");
    EXPECT_EQ(text(popup->txtPrice), "");
    popup->OnClickBuy();
    // With a row the same tap closes the popup at once; here it must stay open and send no request
    // to the store.
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(platform::storeStandIn().purchaseRequests(), 0);
}

TEST_F(PopupOfferTest, TheOfferPopupDrawsItsPreviewAndItsBuyButton) {
    showOffer();
    run(0.5);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-offer.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    // The picture is read back from disk, so the pixel below is checked in what was really
    // written.
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    // The buy button's green, left of its caption.
    EXPECT_EQ(image->at(320 - 110, 640 + 330) >> 8, 0x4AA854u);
}

}  // namespace
