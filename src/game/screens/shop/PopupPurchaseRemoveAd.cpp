// The remove-ads popup and its template.
#include "game/screens/shop/PopupPurchaseRemoveAd.h"

#include <optional>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/resources/LanguageUtils.h"
#include "game/services/TkGameLog.h"
#include "game/shop/Purchaser.h"
#include "game/ui/PopupBuilder.h"

// Builds the remove-ads popup and sells one fixed shop row through the shared shop helper. The
// first Show looks the row up and writes the texts and price; later shows reuse them. Fill leaves
// the row in dbShopItem, which is what OnClickBuy passes on, so a purchase depends on an earlier
// Show having found it.
PopupPurchaseRemoveAd* PopupPurchaseRemoveAd::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupPurchaseRemoveAd",
                                       &PopupPurchaseRemoveAd::BuildTemplate);
}

engine::GameObject* PopupPurchaseRemoveAd::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("PopupPurchaseRemoveAd", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupPurchaseRemoveAd>();
    popup->shopHelper = root->addComponent<UI::Shop::ShopHelper>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 520.0f})->gameObject();
    popup->txtTitle = PopupBuilder::Label("TxtTitle", body, {0.0f, 200.0f}, {440.0f, 56.0f}, 34.0f);
    popup->txtTitle->setColor(Color::white());
    engine::ui::Image* icon = engine::ui::createImage(
        "IconNoAds", body, engine::ui::ElementOptions::at({0.5f, 0.5f}, {0.0f, 70.0f}, {150.0f, 150.0f}),
        "Images/UI/icon_watch");
    icon->setRaycastTarget(false);
    popup->txtDesc = PopupBuilder::Label("TxtDesc", body, {0.0f, -60.0f}, {480.0f, 90.0f}, 24.0f);
    popup->txtDesc->setColor(Color::white());
    engine::ui::Button* buy = PopupBuilder::CaptionButton("BtnBuy", body, {0.0f, -180.0f}, {260.0f, 90.0f},
                                                          Color::fromRgba8(74, 168, 84));
    // Fill writes the store's price straight into the buy button's caption.
    popup->txtPrice = PopupBuilder::CaptionOf(buy);
    popup->txtPrice->setFontSize(34.0f);
    PopupBuilder::OnClick(buy, popup, &PopupPurchaseRemoveAd::OnClickBuy);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {245.0f, 225.0f}, {56.0f, 56.0f});
    // The cast to the base matches the class through which Hide is named.
    PopupBuilder::OnClick(close, static_cast<SingletonPopup<PopupPurchaseRemoveAd>*>(popup),
                          &SingletonPopup::Hide);
    // The finished tree is handed back inactive, so it stays out of sight until it is shown.
    root->setActive(false);
    return root;
}

// The base Show runs every time, the filling only once. The flag is cleared after Fill returns, so
// an exception thrown there leaves it set and the next Show fills again.
void PopupPurchaseRemoveAd::Show() {
    SingletonPopup::Show();
    if (!first_load) return;
    Fill();
    first_load = false;
}

// Title and description do not depend on the row and are set even when the lookup finds none; in
// that case the price caption is left as it was.
void PopupPurchaseRemoveAd::Fill() {
    dbShopItem = DBHelper::GetShopByNameCode(std::string(kRemoveAdsRow));
    PopupBuilder::SetText(txtTitle, LanguageUtils::GetLocalizeString("purchase_remove_ad_title", "Remove Ads",
                                                                     LanguageCategory::Shop));
    PopupBuilder::SetText(
        txtDesc, LanguageUtils::GetLocalizeString("purchase_remove_ad_desc",
                                                  "Get all of the bonuses for FREE, without watching ads",
                                                  LanguageCategory::Shop));
    if (!dbShopItem) return;
    // A row without data, or data without an iap_id, yields an empty product id instead of reading
    // an absent optional.
    const std::string productId = dbShopItem->data ? dbShopItem->data->iap_id.value_or("") : std::string();
    PopupBuilder::SetText(txtPrice, Purchaser::getInstance()->GetProductPrice(productId));
}

// The click is logged before the row is tested, so presses without a row are counted too, but they
// leave the popup open. With a row, the popup hides as soon as the helper's ClickBuy call returns,
// and also when the helper is gone and nothing was started. The false argument is where this
// differs from the offer popup, which passes true.
void PopupPurchaseRemoveAd::OnClickBuy() {
    TkGameLog::FirebaseLogEvent("ad_rewards_click_home", nullptr);
    if (!dbShopItem) return;
    if (UI::Shop::ShopHelper* helper = shopHelper.get()) helper->ClickBuy(*dbShopItem, false, std::nullopt);
    Hide();
}
