// The shard card of the shop and its template.
#include "game/screens/shop/ShopShardItem.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsTime.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/ShopCardParts.h"
#include "game/screens/shop/ShopItem.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/shop/ShopUtils.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop {

using ShopCardParts::Show;

// Builds the shard card as a tree of UI objects and fills it from one shop record. BuildTemplate
// stores handles to the parts in the component, and the later methods draw through those handles.
// SetShopItem keeps the record, writes the name, description, picture and frame, then calls
// ReloadShopItem. That fetches the sale status and lets UpdateStatus draw the price and countdown,
// so _saleStatus has to be loaded before UpdateStatus runs. A press on the card reaches ClickBuy,
// which posts a purchase request with the name code.
engine::GameObject* ShopShardItem::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Button* button = engine::ui::createButton(
        "ShopShardItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {180.0f, 250.0f}));
    engine::GameObject* root = &button->gameObject();
    // The BG child draws the card, so the button's own image is made transparent.
    if (auto* hit = root->getComponent<engine::ui::Image>()) hit->setColor(Color::clear());
    auto* card = root->addComponent<ShopShardItem>();
    card->bg = engine::ui::createImage("BG", root, ElementOptions::stretch(),
                                       "Images/UI/Common/Item_Box/itembox_silver");
    // The colour word forms both the object name and the sprite path: "green" gives "Bg_green" and
    // itembox_green. The frames start hidden, and SetShopItem shows the one that matches the
    // record.
    const std::array<std::pair<const char*, engine::Handle<engine::GameObject>*>, 4> frames{
        std::pair{"green", &card->bgGreen}, std::pair{"blue", &card->bgBlue},
        std::pair{"purple", &card->bgPurple}, std::pair{"yellow", &card->bgYellow}};
    for (const auto& [colour, slot] : frames) {
        engine::ui::Image* frame =
            engine::ui::createImage(std::string("Bg_") + colour, root, ElementOptions::stretch(),
                                    std::string("Images/UI/Common/Item_Box/itembox_") + colour);
        frame->gameObject().setActive(false);
        *slot = &frame->gameObject();
    }
    card->txtName = PopupBuilder::Label("TxtName", root, {0.0f, 100.0f}, {170.0f, 40.0f}, 18.0f);
    card->txtDesc = PopupBuilder::Label("TxtDesc", root, {0.0f, -28.0f}, {170.0f, 30.0f}, 15.0f);
    engine::ui::Image* icon = engine::ui::createImage(
        "ImgIcon", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 30.0f}, {84.0f, 84.0f}));
    icon->setPreserveAspect(true);
    card->imgIcon = icon;
    // The countdown label sits inside this holder, so hiding the holder hides the label with it.
    engine::GameObject* freeHolder = engine::ui::createElement(
        "TxtFreeHolder", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 74.0f}, {170.0f, 24.0f}));
    card->txtFreeTime = PopupBuilder::Label("TxtFreeTime", freeHolder, {}, {170.0f, 26.0f}, 18.0f);
    freeHolder->setActive(false);
    card->txtFreeHolder = freeHolder;

    engine::ui::Image* price = engine::ui::createImage(
        "PriceHolder", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 30.0f}, {150.0f, 48.0f}),
        "Images/UI/btn_green");
    // The price strip is a picture inside the card's button; with raycasts off it does not catch
    // presses meant for the card.
    price->setRaycastTarget(false);
    engine::GameObject* unit = engine::ui::createElement(
        "PriceIcon", &price->gameObject(), ElementOptions::at({0.5f, 0.5f}, {-50.0f, 0.0f}, {34.0f, 34.0f}));
    auto* unitAnim = unit->addComponent<UI::Common::ImageAnim>();
    unitAnim->img = engine::ui::createImage("Img", unit, ElementOptions::stretch());
    // The animated price icons, named like their units.
    for (const char* name : {"ruby", "gold"}) {
        // UpdateStatus passes the price unit to ShowAnim, so these names have to stay equal to the
        // unit strings it compares with.
        engine::ui::Image* anim =
            engine::ui::createImage(name, unit, ElementOptions::stretch(), ShopCardParts::CurrencyIcon(name));
        anim->gameObject().setActive(false);
        unitAnim->anims.push_back(&anim->gameObject());
    }
    card->priceIcon = unitAnim;
    card->priceUnit = unitAnim;
    card->txtPrice =
        PopupBuilder::Label("TxtPrice", &price->gameObject(), {12.0f, 0.0f}, {110.0f, 40.0f}, 24.0f);
    // The ad strip has the same place and size as PriceHolder and stays hidden until UpdateStatus
    // meets the unit "ad".
    engine::ui::Image* ads = engine::ui::createImage(
        "BtnAds", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 30.0f}, {150.0f, 48.0f}),
        "Images/UI/btn_yellow");
    ads->setRaycastTarget(false);
    ads->gameObject().setActive(false);
    card->btnAds = &ads->gameObject();
    for (engine::ui::Text* text :
         {card->txtName.get(), card->txtDesc.get(), card->txtFreeTime.get(), card->txtPrice.get()})
        ShopCardParts::LightText(text);
    PopupBuilder::OnClick(button, card, &ShopShardItem::ClickBuy);
    return root;
}

// Shares ownership of the record. A null item clears the stored record and returns early, leaving
// the last drawing in place; the other methods then do nothing or yield an empty name code.
void ShopShardItem::SetShopItem(std::shared_ptr<DBShopItem> item) {
    _shopItem = std::move(item);
    if (!_shopItem) return;
    const ShopItemData& data = ShopCardParts::DataOf(*_shopItem);
    // The name code is also the text key: a code "abc" reads "abc" for the name and "abc_desc" for
    // the description.
    const std::string nameCode = GetNameCode();
    ShopCardParts::SetText(txtName, LanguageUtils::GetLocalizeShort(nameCode, LanguageCategory::Default));
    ShopCardParts::SetText(txtDesc,
                           LanguageUtils::GetLocalizeShort(nameCode + "_desc", LanguageCategory::Default));
    ShopCardParts::SetSprite(imgIcon,
                             fmt::format("{}{}", ShopCardParts::kShopImages, data.icon.value_or("")));
    const std::string colour = data.bg_color.value_or("");
    // Without a colour the frames stay as they are, which on a fresh card means hidden. A colour
    // that matches none of the four names hides them all.
    if (!colour.empty()) {
        const std::array<std::pair<ItemBGColor, engine::Handle<engine::GameObject>*>, 4> frames{
            std::pair{ItemBGColor::green, &bgGreen}, std::pair{ItemBGColor::blue, &bgBlue},
            std::pair{ItemBGColor::purple, &bgPurple}, std::pair{ItemBGColor::yellow, &bgYellow}};
        for (const auto& [member, frame] : frames)
            Show(*frame, colour == ItemBGColorName(member));
    }
    ReloadShopItem();
}

// Fetches the status anew from the stored record, so it can be called again whenever the offer may
// have changed.
void ShopShardItem::ReloadShopItem() {
    if (!_shopItem) return;
    _saleStatus = ShopUtils::GetChestStatus(*_shopItem);
    UpdateStatus();
}

void ShopShardItem::UpdateStatus() {
    if (!_shopItem) return;
    const ShopItemData& data = ShopCardParts::DataOf(*_shopItem);
    Show(txtFreeHolder, data.sale_time >= 1);
    // Hidden first and shown again only in the ad branch, so a card that moves from an ad offer to
    // a ruby price loses its ad strip.
    Show(btnAds, false);
    const std::string& unit = _saleStatus.price_unit;
    if (unit == "ad") {
        if (UI::Common::ImageAnim* icon = priceIcon.get()) icon->LoadImages("", ShopCardParts::kIconWatch);
        ShopCardParts::SetText(txtPrice, "Free");
        // An ad offer hides the countdown even when sale_time is 1 or more, overriding the Show
        // call above.
        Show(txtFreeHolder, false);
        Show(btnAds, true);
    } else if (unit == "ruby" || unit == "gold") {
        if (UI::Common::ImageAnim* icon = priceIcon.get()) icon->ShowAnim(unit);
        ShopCardParts::SetText(txtPrice, ShopTexts::Number(_saleStatus.price));
    }
    if (data.sale_time >= 1)
        ShopCardParts::SetText(
            txtFreeTime, LanguageUtils::GetLocalizeString("free_in", "Free in ", LanguageCategory::Default) +
                             MyUtils::FormatTimeDayOrHour(_saleStatus.sale_wait));
}

std::string ShopShardItem::GetNameCode() const {
    return _shopItem ? _shopItem->name_code.value_or("") : std::string();
}

void ShopShardItem::ClickBuy() {
    // The handle may be empty; the request is then posted with a null icon object.
    engine::ui::Image* icon = imgIcon.get();
    ShopCardParts::PostBuy(this, GetNameCode(), icon != nullptr ? &icon->gameObject() : nullptr);
}

}  // namespace UI::Shop
