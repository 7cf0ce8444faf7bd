// The package card of the shop and its template.
#include "game/screens/shop/ShopPackageItem.h"

#include <fmt/format.h>

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsLayout.h"
#include "game/screens/shop/OfferCardParts.h"
#include "game/screens/shop/ShopCardParts.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/shop/Purchaser.h"
#include "game/shop/ShopUtils.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop {

namespace {

// Builds the package card's object tree, fills it from a catalogue row and keeps its end countdown
// current while the card is enabled. SetShopItem stores the row and its price state, then fills
// the texts, preview, price and countdown. ReloadShopItem later renews the price state and price
// text alone. The countdown runs apart from this: onEnable starts a repeating call under the name
// below, and onDisable cancels it by the same name, so both must use this constant. The card can
// be enabled before it has a row, so the methods that read the row check for it first.
constexpr const char* kTimeCall = "package_time";

}  // namespace

engine::GameObject* ShopPackageItem::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Image* panel = engine::ui::createImage("ShopPackageItem", nullptr,
                                                       ElementOptions::at({0.5f, 0.5f}, {}, {600.0f, 360.0f}),
                                                       PopupBuilder::kBoxSprite);
    panel->setColor(Color::fromRgba8(58, 60, 92));
    engine::GameObject* root = &panel->gameObject();
    auto* card = root->addComponent<ShopPackageItem>();
    // The panel itself serves as the background, so no separate picture is made for it.
    card->bg = panel;
    card->txtName = PopupBuilder::Label("TxtName", root, {0.0f, 150.0f}, {560.0f, 40.0f}, 28.0f);
    card->txtDesc = PopupBuilder::Label("TxtDesc", root, {0.0f, 110.0f}, {560.0f, 34.0f}, 20.0f);
    card->txtMultiple = PopupBuilder::Label("TxtMultiple", root, {240.0f, 150.0f}, {100.0f, 40.0f}, 26.0f);
    engine::GameObject* time = engine::ui::createElement(
        "LayoutTime", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 78.0f}, {560.0f, 28.0f}));
    card->txtTime = PopupBuilder::Label("TxtTime", time, {}, {560.0f, 28.0f}, 18.0f);
    time->setActive(false);
    card->layoutTime = time;
    engine::GameObject* holder = engine::ui::createElement(
        "RewardHolder", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, -10.0f}, {560.0f, 150.0f}));
    // Three handles to one object: moving, resizing or hiding it through one of them shows in the
    // others, and the preview is its child.
    card->rewardHolder = holder;
    card->scroll = holder;
    card->gachaBoxRect = holder;
    card->gachaBoxItem = GachaBoxItem::Create(holder, 560.0f);
    card->txtOldPrice = PopupBuilder::Label("TxtOldPrice", root, {-170.0f, -140.0f}, {160.0f, 36.0f}, 22.0f);
    engine::ui::Button* buy = PopupBuilder::CaptionButton("BtnBuy", root, {120.0f, -140.0f}, {220.0f, 64.0f},
                                                          Color::fromRgba8(74, 168, 84));
    card->txtPrice = PopupBuilder::CaptionOf(buy);
    // The price text is not in the list, as it is the button's caption. The handles are used
    // without a null check because the labels were made just above.
    for (engine::ui::Text* text : {card->txtName.get(), card->txtDesc.get(), card->txtTime.get(),
                                   card->txtMultiple.get(), card->txtOldPrice.get()})
        text->setColor(Color::fromRgba8(236, 238, 246));
    PopupBuilder::OnClick(buy, card, &ShopPackageItem::ClickBuy);
    return root;
}

void ShopPackageItem::SetShopItem(std::shared_ptr<DBShopItem> shopItem) {
    // The copy has to come before the move below, which empties the parameter. Afterwards both
    // members share the same row.
    _shopItem = shopItem;
    dbShopItem = std::move(shopItem);
    if (!_shopItem) return;
    const DBShopItem& item = *_shopItem;
    _saleStatus = ShopUtils::GetChestStatus(item);
    OfferCardParts::FillOffer(item, txtName, txtDesc, gachaBoxItem);
    // The preview's grid settles its size after it is filled.
    const engine::Handle<ShopPackageItem> self(this);
    callDelayed(0.5, engine::TimeKind::Game, [self] {
        ShopPackageItem* live = self.get();
        GachaBoxItem* preview = live != nullptr ? live->gachaBoxItem.get() : nullptr;
        // Also covers a preview with no children, where there would be no child 0 to lay out.
        if (preview == nullptr || preview->transform().childCount() == 0) return;
        if (auto* rect =
                preview->transform().child(0)->gameObject().getComponent<engine::ui::RectTransform>())
            MyUtils::ForceRebuildLayoutImmediate(*rect);
    });
    UpdateStatus();
    UpdateTime();
}

void ShopPackageItem::UpdateStatus() {
    if (!_shopItem) return;
    const ShopItemData& data = ShopCardParts::DataOf(*_shopItem);
    const std::string& unit = _saleStatus.price_unit;
    // Without a unit there is nothing to choose by, and the price text stays as it was.
    if (unit.empty()) return;
    std::string keys;
    if (unit == "ad") {
        ShopCardParts::SetText(txtPrice, "Free");
    } else if (unit == "ruby" || unit == "gold") {
        ShopCardParts::SetText(txtPrice, ShopTexts::Number(_saleStatus.price));
    } else if (OfferCardParts::KeyPrice(unit, data.key_need, keys)) {
        ShopCardParts::SetText(txtPrice, keys);
    } else if (unit == "usd") {
        std::string price = Purchaser::getInstance()->GetProductPrice(data.iap_id.value_or(""));
        // When the store gives no price, the text is made from the catalogue's number and unit
        // with a space between them. A missing unit leaves the number followed by that space.
        if (price.empty())
            price = fmt::format("{} {}", ShopTexts::Number(data.price), data.price_unit.value_or(""));
        ShopCardParts::SetText(txtPrice, price);
    }
}

// The check matters for onEnable and the repeating call, which can both come before SetShopItem.
void ShopPackageItem::UpdateTime() {
    if (_shopItem) OfferCardParts::ShowEndCountdown(*_shopItem, layoutTime, txtTime);
}

// Does not touch the countdown, which has its own refresh.
void ShopPackageItem::ReloadShopItem() {
    if (!_shopItem) return;
    _saleStatus = ShopUtils::GetChestStatus(*_shopItem);
    UpdateStatus();
}

std::string ShopPackageItem::GetNameCode() const {
    return _shopItem ? _shopItem->name_code.value_or("") : std::string();
}

void ShopPackageItem::ClickBuy() {
    ShopCardParts::PostBuy(this, GetNameCode(), nullptr);
}

// Updates at once because the repeating call first runs after a full 60 seconds; a card shown
// again would otherwise display an old countdown for up to a minute.
void ShopPackageItem::onEnable() {
    UpdateTime();
    const engine::Handle<ShopPackageItem> self(this);
    // Runs on real time, not game time, since the end of an offer does not depend on the pace of
    // the game.
    callRepeating(
        kTimeRefresh, kTimeRefresh, engine::TimeKind::Real,
        [self] {
            // The handle is checked at each run, so a call that outlives the card has no effect.
            if (ShopPackageItem* live = self.get()) live->UpdateTime();
        },
        kTimeCall);
}

// Without this the repeat would go on for a hidden card, and the next onEnable would start
// another.
void ShopPackageItem::onDisable() {
    cancelDelayed(kTimeCall);
}

}  // namespace UI::Shop
