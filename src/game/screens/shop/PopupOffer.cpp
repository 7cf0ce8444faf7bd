// The offer popup and its template.
#include "game/screens/shop/PopupOffer.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/services/TkGameLog.h"
#include "game/shop/Purchaser.h"
#include "game/ui/PopupBuilder.h"

using GameConstants::GameEvent;

// Builds the offer popup's template and drives one showing of it. Show keeps the given shop row in
// _shopItem, and Fill, RetryPrice and ClickBuy all read that row. The price can be set twice: once
// on showing and again when the store reports its initialisation. The two listeners behind this
// are added in onEnable and dropped through StopListening, so they follow the popup's active
// state.
PopupOffer* PopupOffer::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupOffer", &PopupOffer::BuildTemplate);
}

engine::GameObject* PopupOffer::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupOffer", PopupOrder::PopupShop);
    auto* popup = root->addComponent<PopupOffer>();
    popup->shopHelper = root->addComponent<UI::Shop::ShopHelper>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {580.0f, 860.0f})->gameObject();
    // Shares its centre with the preview built below and is slightly larger: 540 x 340 against 520
    // x 300 leaves a border of 10 units at the sides and 20 above and below.
    engine::ui::Image* background = engine::ui::createImage(
        "Bg", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 60.0f}, {540.0f, 340.0f}));
    background->setRaycastTarget(false);
    popup->bg = background;
    popup->txtTitle = PopupBuilder::Label("TxtTitle", body, {0.0f, 370.0f}, {460.0f, 60.0f}, 36.0f);
    popup->txtTitle->setColor(Color::white());
    popup->txtDesc1 = PopupBuilder::Label("TxtDesc1", body, {0.0f, 290.0f}, {500.0f, 70.0f}, 24.0f);
    popup->txtDesc1->setColor(Color::white());
    engine::GameObject* preview = engine::ui::createElement(
        "Preview", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 60.0f}, {520.0f, 300.0f}));
    popup->gachaBoxItem = GachaBoxItem::Create(preview, 520.0f);
    popup->txtDesc2 = PopupBuilder::Label("TxtDesc2", body, {0.0f, -170.0f}, {500.0f, 70.0f}, 22.0f);
    popup->txtDesc2->setColor(Color::white());
    engine::ui::Button* buy = PopupBuilder::CaptionButton("BtnBuy", body, {0.0f, -330.0f}, {260.0f, 90.0f},
                                                          Color::fromRgba8(74, 168, 84));
    // The price has no label of its own; RetryPrice writes it into the buy button's caption.
    popup->txtPrice = PopupBuilder::CaptionOf(buy);
    popup->txtPrice->setFontSize(34.0f);
    PopupBuilder::OnClick(buy, popup, &PopupOffer::ClickBuy);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {255.0f, 395.0f}, {56.0f, 56.0f});
    // Hide is named through the base class, so the popup is cast to that same base for the object
    // and the member pointer to match.
    PopupBuilder::OnClick(close, static_cast<SingletonPopup<PopupOffer>*>(popup), &SingletonPopup::Hide);
    root->setActive(false);
    return root;
}

// The row is stored before Fill and RetryPrice because both take it from _shopItem rather than
// from a parameter. With a null row nothing is filled or logged.
void PopupOffer::Show(std::shared_ptr<DBShopItem> dbShop) {
    gameObject().setActive(true);
    _shopItem = std::move(dbShop);
    if (!_shopItem) return;
    Fill();
    TkGameLog::LogOfferShow(_shopItem->name_code.value_or(""));
    RetryPrice();
}

// All three texts come from one name_code: for a row coded "pack", the keys are "pack",
// "pack_desc" and "pack_desc_2". Needs a non-null _shopItem, which Show checks first; the row is
// dereferenced here without another test.
void PopupOffer::Fill() {
    const std::string code = _shopItem->name_code.value_or("");
    PopupBuilder::SetText(txtTitle, LanguageUtils::GetLocalizeShort(code, LanguageCategory::Shop));
    PopupBuilder::SetText(txtDesc1, LanguageUtils::GetLocalizeShort(code + "_desc", LanguageCategory::Shop));
    PopupBuilder::SetText(txtDesc2,
                          LanguageUtils::GetLocalizeShort(code + "_desc_2", LanguageCategory::Shop));
    if (GachaBoxItem* preview = gachaBoxItem.get()) preview->ShowGachaBox(_shopItem->box.value_or(""));
    if (engine::ui::Image* image = bg.get())
        GameUtilsLoaders::LoadShopOfferItemBG(&image->gameObject(), *_shopItem);
}

// Safe to call at any time, since it returns when no row is set; the store's callback relies on
// this.
void PopupOffer::RetryPrice() {
    if (!_shopItem) return;
    const ShopItemData data = _shopItem->data.value_or(ShopItemData{});
    std::string price;
    Purchaser* store = Purchaser::getInstance();
    // The store is asked only once it is initialised. An exception from it is logged and goes no
    // further, so a failed lookup still ends with a price on the button.
    if (store != nullptr && store->IsInitialized()) {
        try {
            price = store->GetProductPrice(data.iap_id.value_or(""));
        } catch (const std::exception& error) {
            engine::log::warn("Offer price of {}: {}", _shopItem->name_code.value_or(""), error.what());
            price.clear();
        }
    }
    // One fallback covers three cases: store not ready, lookup failed, or an empty price returned.
    // In the format string "$" is literal and "{}" takes the number, so a row price that Number
    // renders as 5 shows as "$5".
    if (price.empty()) price = fmt::format("${}", ShopTexts::Number(data.price));
    PopupBuilder::SetText(txtPrice, price);
}

// Runs for failure as well as success; RetryPrice tests the store's state itself, so the result is
// used only for the log.
void PopupOffer::OnInitializeResult(const IAPInitializeResult& result) {
    SimpleLog::Log("IAP Init Offer " + std::string(result.success ? "True" : "False") + ":" + result.message);
    RetryPrice();
}

// The name_code in the notification is logged but not compared with the shown row, so an update of
// a different item closes the popup too.
void PopupOffer::OnShopUpdateItem(const engine::Notification& notification) {
    SimpleLog::Log("Update Item ", notification.data.get("name_code", ""));
    Hide();
}

void PopupOffer::ClickBuy() {
    if (!_shopItem) return;
    if (UI::Shop::ShopHelper* helper = shopHelper.get()) helper->ClickBuy(*_shopItem, true, std::nullopt);
}

void PopupOffer::onEnable() {
    // The callbacks capture a handle instead of the raw pointer, so one that arrives after the
    // popup is gone finds null and does nothing.
    const engine::Handle<PopupOffer> self(this);
    // A non-zero id means a listener is already registered; the test keeps a repeated enable from
    // adding a second one.
    if (initListener_ == 0) {
        Purchaser* store = Purchaser::getInstance();
        // Remembered so that the removal goes to the very store that issued the id.
        listenedStore_ = store;
        initListener_ = store->AddInitializeListener([self](const IAPInitializeResult& result) {
            if (PopupOffer* live = self.get()) live->OnInitializeResult(result);
        });
    }
    shopUpdate_ = engine::notifications().AddObserver(std::string(GameEvent::EVENT_SHOP_UPDATE_ITEM),
                                                      [self](const engine::Notification& notification) {
                                                          if (PopupOffer* live = self.get())
                                                              live->OnShopUpdateItem(notification);
                                                      });
}

void PopupOffer::onDisable() {
    StopListening();
    SingletonPopup::onDisable();
}

void PopupOffer::onDestroy() {
    StopListening();
}

// May run twice, on disable and again on destroy: the second call finds the id at 0 and returns
// early. The id is cleared even when the store no longer exists, so the next onEnable registers
// afresh.
void PopupOffer::StopListening() {
    shopUpdate_.reset();
    if (initListener_ == 0) return;
    if (Purchaser* store = listenedStore_.get()) store->RemoveInitializeListener(initListener_);
    listenedStore_.reset();
    initListener_ = 0;
}
