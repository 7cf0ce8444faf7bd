// The offer card and its template.
#include "game/screens/shop/ShopOfferItem.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/screens/shop/OfferCardParts.h"
#include "game/screens/shop/ShopCardParts.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/shop/Purchaser.h"
#include "game/shop/ShopUtils.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop {

// Builds the offer card's object tree and fills a card from a catalogue row. SetShopItem stores
// the row, takes its price state into `_saleStatus`, fills the texts, picture and preview, and
// then shows the countdown and the price. UpdateStatus chooses the price text by the unit in that
// state, so the state has to be refreshed before it runs. ReloadShopItem repeats just these two
// steps and leaves the name, preview and countdown as they were. A click on the buy button passes
// the row's name code to ShopCardParts::PostBuy, and no purchase is made in the card itself.
engine::GameObject* ShopOfferItem::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Image* panel = engine::ui::createImage("ShopOfferItem", nullptr,
                                                       ElementOptions::at({0.5f, 0.5f}, {}, {600.0f, 380.0f}),
                                                       PopupBuilder::kBoxSprite);
    panel->setColor(Color::fromRgba8(58, 60, 92));
    engine::GameObject* root = &panel->gameObject();
    auto* card = root->addComponent<ShopOfferItem>();
    engine::ui::Image* background = engine::ui::createImage(
        "Bg", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -5.0f}, {580.0f, 170.0f}));
    background->setRaycastTarget(false);
    card->bg = background;
    card->txtName = PopupBuilder::Label("TxtName", root, {0.0f, 160.0f}, {440.0f, 40.0f}, 28.0f);
    card->txtMultiple = PopupBuilder::Label("TxtMultiple", root, {240.0f, 160.0f}, {100.0f, 40.0f}, 26.0f);
    card->txtMultiple->setColor(Color::fromRgba8(255, 196, 64));
    card->txtDesc = PopupBuilder::Label("TxtDesc", root, {0.0f, 122.0f}, {560.0f, 34.0f}, 20.0f);
    engine::GameObject* time = engine::ui::createElement(
        "LayoutTime", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 90.0f}, {560.0f, 28.0f}));
    card->txtTime = PopupBuilder::Label("TxtTime", time, {}, {560.0f, 28.0f}, 18.0f);
    // Hidden until a row is set; from then on ShowEndCountdown works on this object and its text.
    time->setActive(false);
    card->layoutTime = time;
    engine::GameObject* holder = engine::ui::createElement(
        "RewardHolder", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 150.0f}));
    card->gachaBoxItem = GachaBoxItem::Create(holder, 560.0f);
    card->txtOldPrice = PopupBuilder::Label("TxtOldPrice", root, {-170.0f, -150.0f}, {160.0f, 36.0f}, 22.0f);
    engine::ui::Button* buy = PopupBuilder::CaptionButton("BtnBuy", root, {120.0f, -150.0f}, {220.0f, 64.0f},
                                                          Color::fromRgba8(74, 168, 84));
    card->txtPrice = PopupBuilder::CaptionOf(buy);
    engine::ui::Image* icon = engine::ui::createImage(
        "PriceIcon", &buy->gameObject(), ElementOptions::at({0.0f, 0.5f}, {28.0f, 0.0f}, {40.0f, 40.0f}));
    // The icon lies over the buy button and is only decoration, so it is kept from taking pointer
    // hits itself.
    icon->setRaycastTarget(false);
    // UpdateStatus shows it for prices in ruby or gold.
    icon->gameObject().setActive(false);
    card->priceIcon = icon;
    // txtMultiple is left out because it has its own colour from above, and txtPrice because it is
    // the caption that came with the button.
    for (engine::ui::Text* text :
         {card->txtName.get(), card->txtDesc.get(), card->txtTime.get(), card->txtOldPrice.get()})
        ShopCardParts::LightText(text);
    PopupBuilder::OnClick(buy, card, &ShopOfferItem::ClickBuy);
    return root;
}

void ShopOfferItem::SetShopItem(std::shared_ptr<DBShopItem> item) {
    // The row is stored even when it is null. The card then keeps its old texts, but GetNameCode
    // returns an empty string and UpdateStatus and ReloadShopItem do nothing.
    _shopItem = std::move(item);
    if (!_shopItem) return;
    const DBShopItem& row = *_shopItem;
    // Must come before UpdateStatus below, which reads the unit and the ruby or gold price from
    // this state.
    _saleStatus = ShopUtils::GetChestStatus(row);
    OfferCardParts::FillOffer(row, txtName, txtDesc, gachaBoxItem);
    if (engine::ui::Image* image = bg.get()) GameUtilsLoaders::LoadShopOfferItemBG(&image->gameObject(), row);
    const int32_t multiple = ShopCardParts::DataOf(row).multiple;
    // A multiple of 0 or 1 says nothing worth showing and becomes "HOT"; 2 becomes "x2".
    ShopCardParts::SetText(txtMultiple, multiple < 2 ? std::string("HOT") : fmt::format("x{}", multiple));
    UpdateTime();
    UpdateStatus();
}

// Dereferences the row without a check. Its one caller, SetShopItem, has already returned for a
// null row, and a new caller must make the same check.
void ShopOfferItem::UpdateTime() {
    OfferCardParts::ShowEndCountdown(*_shopItem, layoutTime, txtTime);
}

// Each unit has its own source: ruby and gold take the price from `_saleStatus`, keys are worded
// by KeyPrice from the row's key_need, and "usd" asks the store first. A unit that matches no
// branch leaves the price text as it was.
void ShopOfferItem::UpdateStatus() {
    if (!_shopItem) return;
    const ShopItemData& data = ShopCardParts::DataOf(*_shopItem);
    const std::string& unit = _saleStatus.price_unit;
    const bool currency = unit == "ruby" || unit == "gold";
    std::string keys;
    // Called for every unit, not just for ruby and gold, so a card that is given a new row also
    // loses the icon of the old one.
    ShopCardParts::Show(priceIcon, currency);
    if (currency) ShopCardParts::SetSprite(priceIcon, ShopCardParts::CurrencyIcon(unit));
    if (unit == "ad") {
        ShopCardParts::SetText(txtPrice, "Free");
    } else if (currency) {
        ShopCardParts::SetText(txtPrice, ShopTexts::Number(_saleStatus.price));
    } else if (OfferCardParts::KeyPrice(unit, data.key_need, keys)) {
        ShopCardParts::SetText(txtPrice, keys);
    } else if (unit == "usd") {
        const std::string productId = data.iap_id.value_or("");
        Purchaser* store = Purchaser::getInstance();
        const std::string price = store->GetProductPrice(productId);
        // An empty string means the store has no price to give, so the catalogue's price and unit
        // stand in. The old price is twice the number in use: a catalogue price of 5 gives 10.
        if (price.empty()) {
            ShopCardParts::SetText(txtPrice,
                                   ShopTexts::Number(data.price) + " " + data.price_unit.value_or(""));
            ShopCardParts::SetText(txtOldPrice, ShopTexts::Number(data.price * 2.0f));
        } else {
            ShopCardParts::SetText(txtPrice, price);
            // The price text is the store's own string, which cannot be doubled, so the old price
            // is worked out from the store's numeric price instead.
            ShopCardParts::SetText(
                txtOldPrice,
                ShopTexts::Number(static_cast<float>(store->GetProductPriceNumber(productId) * 2.0)));
        }
    }
}

// The state is computed anew before the texts are, since UpdateStatus alone would repeat the
// stored state.
void ShopOfferItem::ReloadShopItem() {
    if (!_shopItem) return;
    _saleStatus = ShopUtils::GetChestStatus(*_shopItem);
    UpdateStatus();
}

std::string ShopOfferItem::GetNameCode() const {
    return _shopItem ? _shopItem->name_code.value_or("") : std::string();
}

// Without a row the code sent is an empty string.
void ShopOfferItem::ClickBuy() {
    ShopCardParts::PostBuy(this, GetNameCode(), nullptr);
}

}  // namespace UI::Shop
