// The general shop card and its template.
#include "game/screens/shop/ShopItem.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/ProgressRecords.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/shop/ShopCardParts.h"
#include "game/screens/widgets/ShopTexts.h"
#include "game/shop/ShopUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace UI::Shop {

using ShopCardParts::Show;

namespace {

// Only the common start of the frame paths; BuildTemplate appends a colour word, so the trailing
// underscore has to stay.
constexpr const char* kFrames = "Images/UI/Common/Item_Box/itembox_";

// Looked up on each call and not kept, so a redraw shows whatever the language table returns at
// that moment.
std::string freeText() {
    return LanguageUtils::GetLocalizeShort("Free", LanguageCategory::Shop);
}

}  // namespace

// showBackground compares these words with a row's bg_color, so they must match the table's
// spelling exactly, case included. A value outside the enum gives an empty string.
const char* ItemBGColorName(ItemBGColor color) {
    switch (color) {
        case ItemBGColor::green:
            return "green";
        case ItemBGColor::blue:
            return "blue";
        case ItemBGColor::purple:
            return "purple";
        case ItemBGColor::yellow:
            return "yellow";
    }
    return "";
}

// Builds the object tree once and stores each part in the card's handles, which is how the later
// drawing code reaches them. Parts that depend on the item, such as the icon, reward, countdown,
// check mark and notice dot, start hidden and are switched on by the redraw.
engine::GameObject* ShopItem::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Button* button =
        engine::ui::createButton("ShopItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {180.0f, 250.0f}));
    engine::GameObject* root = &button->gameObject();
    // The button's own picture is made transparent, not removed; the visible frame comes from the
    // Outline and BG children.
    if (auto* hit = root->getComponent<engine::ui::Image>()) hit->setColor(Color::clear());
    auto* card = root->addComponent<ShopItem>();
    card->bg_common = std::string(kFrames) + "silver";
    card->bg_uncommon = std::string(kFrames) + "green";
    card->bg_rare = std::string(kFrames) + "blue";
    card->bg_epic = std::string(kFrames) + "purple";
    card->bg_legendary = std::string(kFrames) + "yellow";
    card->bg_ruby = std::string(kFrames) + "red";

    engine::ui::Image* outline = engine::ui::createImage("Outline", root, ElementOptions::stretch());
    outline->setColor(Color::fromRgba8(34, 26, 40));
    card->outline = outline;
    // Stretched to the parent and 8 units smaller in both directions, so a 180 by 250 card gets a
    // 172 by 242 background and the outline shows as a 4 unit rim around it.
    const ElementOptions inset{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {-8.0f, -8.0f}};
    card->bg = engine::ui::createImage("BG", root, inset, card->bg_common);

    card->txtName = PopupBuilder::Label("TxtName", root, {0.0f, 94.0f}, {170.0f, 40.0f}, 18.0f);
    engine::ui::Image* icon = engine::ui::createImage(
        "IconImg", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 30.0f}, {84.0f, 84.0f}));
    icon->setPreserveAspect(true);
    icon->gameObject().setActive(false);
    card->iconImg = icon;
    ItemReward* reward = ItemReward::Create(root);
    // Without a reward part the handle stays empty, and showDailyDeal then skips the reward
    // picture.
    if (reward != nullptr) {
        if (auto* rect = reward->gameObject().getComponent<engine::ui::RectTransform>()) {
            rect->setSizeDelta({110.0f, 110.0f});
            rect->setAnchoredPosition({0.0f, 30.0f});
        }
        reward->gameObject().setActive(false);
        card->itemReward = reward;
    }
    card->txtValue = PopupBuilder::Label("TxtValue", root, {0.0f, -28.0f}, {170.0f, 30.0f}, 22.0f);
    card->txtRubyBonus = PopupBuilder::Label("TxtRubyBonus", root, {52.0f, 62.0f}, {76.0f, 26.0f}, 18.0f);
    card->txtSale = PopupBuilder::Label("TxtSale", root, {-52.0f, 62.0f}, {76.0f, 26.0f}, 18.0f);
    for (engine::ui::Text* text :
         {card->txtName.get(), card->txtValue.get(), card->txtRubyBonus.get(), card->txtSale.get()})
        ShopCardParts::LightText(text);
    card->txtRubyBonus->setColor(Color::fromRgba8(255, 226, 90));

    // The countdown label is a child of this holder, so hiding the holder hides the text whatever
    // was last written to it.
    engine::GameObject* freeHolder = engine::ui::createElement(
        "TxtFreeHolder", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 74.0f}, {170.0f, 24.0f}));
    card->txtFreeTime = PopupBuilder::Label("TxtFreeTime", freeHolder, {}, {170.0f, 24.0f}, 16.0f);
    ShopCardParts::LightText(card->txtFreeTime.get());
    freeHolder->setActive(false);
    card->txtFreeHolder = freeHolder;

    engine::ui::Image* price = engine::ui::createImage(
        "PriceHolder", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 30.0f}, {150.0f, 48.0f}),
        "Images/UI/btn_green");
    // The price plate is only a picture. With raycasts off it does not take the press from the
    // root button, which covers the whole card.
    price->setRaycastTarget(false);
    card->priceHolder = &price->gameObject();
    engine::GameObject* unit = engine::ui::createElement(
        "PriceUnit", &price->gameObject(), ElementOptions::at({0.5f, 0.5f}, {-50.0f, 0.0f}, {34.0f, 34.0f}));
    auto* unitAnim = unit->addComponent<UI::Common::ImageAnim>();
    unitAnim->img = engine::ui::createImage("Img", unit, ElementOptions::stretch());
    unitAnim->img->setPreserveAspect(true);
    card->priceUnit = unitAnim;
    card->txtPrice =
        PopupBuilder::Label("TxtPrice", &price->gameObject(), {12.0f, 0.0f}, {110.0f, 40.0f}, 24.0f);
    ShopCardParts::LightText(card->txtPrice.get());

    // Same anchor and position as the price plate: a bought deal hides the price and shows this
    // mark in its place.
    engine::ui::Image* check = engine::ui::createImage(
        "CheckHolder", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 30.0f}, {48.0f, 48.0f}));
    check->setColor(Color::fromRgba8(80, 200, 90));
    check->gameObject().setActive(false);
    card->checkHolder = &check->gameObject();

    // The notice dot sits on the card's corner, standing out over the edge, clear of a long name under it.
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, root, ElementOptions::at({1.0f, 1.0f}, {8.0f, 10.0f}, {26.0f, 26.0f}));
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);

    PopupBuilder::OnClick(button, card, &ShopItem::ClickBuy);
    return root;
}

// A null item leaves the last drawing on screen, because the reload returns early, while
// GetNameCode gives an empty string from then on.
void ShopItem::SetShopItem(std::shared_ptr<DBShopItem> item) {
    _dbShopItem = std::move(item);
    ReloadShopItem();
}

// The status has to be fetched before drawing: showCatalogue and the countdown read _saleStatus,
// so calling UpdateUI alone redraws with the price state of the last reload.
void ShopItem::ReloadShopItem() {
    if (!_dbShopItem) return;
    _saleStatus = ShopUtils::GetChestStatus(*_dbShopItem);
    UpdateUI();
}

// Empty both for a card without an item and for an item without a code.
std::string ShopItem::GetNameCode() const {
    return _dbShopItem ? _dbShopItem->name_code.value_or("") : std::string();
}

// Puts the shared parts back to a known state, then lets one of the two drawing paths change them.
// The resets must come first, since a card is redrawn many times and the paths mostly switch on
// just what they need.
void ShopItem::UpdateUI() {
    if (!_dbShopItem) return;
    const DBShopItem& item = *_dbShopItem;
    const ShopItemData& data = ShopCardParts::DataOf(item);
    Show(checkHolder, false);
    Show(iconImg, false);
    // A box without rows holds nothing.
    const auto rows = DBHelper::GetListGachaBox(item.box);
    const int32_t packAmount = rows.empty() || !rows.front() ? 0 : rows.front()->min;
    Show(itemReward, false);
    Show(txtName, false);
    // A starting value only: the ad offers hide the holder again further down, as there is nothing
    // to wait for while one can be used.
    Show(txtFreeHolder, data.sale_time > 0);
    // A redraw starts from a shown price: a deal bought up yesterday is buyable again after the reset.
    Show(priceHolder, true);
    Show(txtPrice, true);
    // Cleared here because the drawing paths only ever switch the dot on.
    showNotice(false);

    if (item.category.value_or("") == "Daily")
        showDailyDeal(item);
    else
        showCatalogue(item, packAmount);

    // A row without a colour keeps the picture the card already has; on a new card that is the
    // common frame.
    if (data.bg_color && !data.bg_color->empty()) showBackground(*data.bg_color);
    if (data.sale_time >= 1)
        ShopCardParts::SetText(
            txtFreeTime, LanguageUtils::GetLocalizeString("free_in", "Free in ", LanguageCategory::Default) +
                             MyUtils::FormatTimeDayOrHour(_saleStatus.sale_wait));
}

// Reads the deal's own status afresh and does not use _saleStatus. Name and reward are drawn
// before the bought check, so a deal that is used up still shows what it held. With no game data
// or no matching deal there is no reward and the buy count is taken as 0.
void ShopItem::showDailyDeal(const DBShopItem& item) {
    const ShopItemData& data = ShopCardParts::DataOf(item);
    const std::string nameCode = item.name_code.value_or("");
    ShopCardParts::SetText(txtValue, ShopCardParts::NameOf(item));
    const ShopDailyStatus status = ShopUtils::GetShopDailyStatus(item);
    const auto gameData = DBHelper::GetGameData();
    const std::shared_ptr<ShopDailyItem> deal =
        gameData && gameData->data ? gameData->data->GetShopDailyItem(nameCode) : nullptr;
    // A deal without a reward shows none.
    const auto rewards = OfferData::GetListItemRewardData(deal ? deal->reward_data : nullptr);
    // Only the first reward of the list is drawn.
    if (ItemReward* reward = itemReward.get(); reward != nullptr && !rewards.empty()) {
        reward->gameObject().setActive(true);
        reward->SetData(rewards.front());
    }
    if (!status.can_buy) {
        Show(priceHolder, false);
        Show(txtPrice, false);
        Show(checkHolder, true);
        return;
    }
    // UpdateUI does not reset the price icon, so each price kind has to show or hide it itself.
    if (status.price_unit == "free") {
        hidePriceIcon();
        ShopCardParts::SetText(txtPrice, freeText());
        showNotice(true);
    } else if (status.price_unit == "ad") {
        showPriceIcon(ShopCardParts::kIconWatch);
        const int32_t bought = deal ? deal->buy_count : 0;
        // The number is the purchases left: with max_buy 5 and 2 already bought the label reads
        // "Free (3)".
        ShopCardParts::SetText(txtPrice, fmt::format("Free ({})", data.max_buy - bought));
        Show(txtFreeHolder, false);
        showNotice(true);
    } else if (status.price_unit == "ruby" || status.price_unit == "gold") {
        showPriceIcon(ShopCardParts::CurrencyIcon(status.price_unit));
        ShopCardParts::SetText(txtPrice, ShopTexts::Number(status.price));
        ShopCardParts::ColourPrice(txtPrice, status.price_unit, status.price);
    }
}

// Draws name, amount and icon first, then the price. An available ad offer wins over the normal
// price and ends the method early.
void ShopItem::showCatalogue(const DBShopItem& item, int32_t packAmount) {
    const ShopItemData& data = ShopCardParts::DataOf(item);
    const std::string nameCode = item.name_code.value_or("");
    const std::string category = item.category.value_or("");
    Show(txtName, true);
    ShopCardParts::SetText(txtName, ShopCardParts::NameOf(item));
    ShopCardParts::SetText(txtValue, ShopTexts::GroupedThousands(packAmount));
    // Replaces the plain amount written above. The product is formed in 64 bits and divided last,
    // so small packs keep their precision: 1200 gold an hour and an amount of 2500 give 3000000 /
    // 1000 = 3000. Any remainder is dropped.
    if (category == "Gold") {
        // A gold pack holds thousandths of an hour of patrol gold.
        const int64_t gold = static_cast<int64_t>(DBHelper::GetGoldPatrolHourly()) * packAmount / 1000;
        ShopCardParts::SetText(txtValue, std::to_string(gold));
    } else if (category == "Ruby") {
        // The amount in the box already includes the bonus, so it is split into two equal parts:
        // 160 is shown as "x80" and "+80". The division rounds down.
        const std::string half = ShopTexts::GroupedThousands(packAmount / 2);
        ShopCardParts::SetText(txtValue, fmt::format("x{}", half));
        ShopCardParts::SetText(txtRubyBonus, fmt::format("+{}", half));
    }
    Show(iconImg, true);
    ShopCardParts::SetSprite(iconImg,
                             fmt::format("{}{}", ShopCardParts::kShopImages, data.icon.value_or("")));
    Show(priceUnit, true);

    if (_saleStatus.ads_available) {
        showPriceIcon(ShopCardParts::kIconWatch);
        if (_saleStatus.alt_price_unit == "daily_free") {
            // Free claims and watched ads draw on the same limit: with a maximum of 5, 1 free
            // claim and 2 watched ads, 2 are left.
            const int32_t left = DBHelper::GetMaxShopItemFree() - DBHelper::GetShopItemFree(nameCode) -
                                 DBHelper::GetShopItemWatch(nameCode);
            ShopCardParts::SetText(txtPrice, fmt::format("{} ({})", freeText(), left));
        } else {
            ShopCardParts::SetText(txtPrice, freeText());
        }
        Show(txtFreeHolder, false);
        showNotice(true);
        return;
    }
    const std::string& unit = _saleStatus.price_unit;
    if (unit == "ad") {
        showPriceIcon(ShopCardParts::kIconWatch);
        ShopCardParts::SetText(txtPrice, "Free");
        Show(txtFreeHolder, false);
        showNotice(true);
    } else if (unit == "ruby" || unit == "gold") {
        showPriceIcon(ShopCardParts::CurrencyIcon(unit));
        ShopCardParts::SetText(txtPrice, ShopTexts::Number(_saleStatus.price));
    } else if (unit == "usd") {
        // A store price has no currency picture; the label alone carries it.
        hidePriceIcon();
        const std::string productId = data.iap_id.value_or("");
        const std::string price = ShopTexts::StorePrice(productId, data.price);
        ShopCardParts::SetText(txtPrice, price);
        engine::log::info("IAP: On ShopItem {}: {}", productId, price);
    } else if (unit == "free") {
        hidePriceIcon();
        ShopCardParts::SetText(txtPrice, freeText());
        showNotice(true);
    }
}

// An exact text match; a colour that matches nothing falls back to the common frame. "ruby" is not
// a member of ItemBGColor, so it is compared as a literal.
void ShopItem::showBackground(const std::string& colour) {
    engine::ui::Image* image = bg.get();
    std::string sprite = bg_common;
    if (colour == ItemBGColorName(ItemBGColor::green))
        sprite = bg_uncommon;
    else if (colour == ItemBGColorName(ItemBGColor::blue))
        sprite = bg_rare;
    else if (colour == ItemBGColorName(ItemBGColor::purple))
        sprite = bg_epic;
    else if (colour == ItemBGColorName(ItemBGColor::yellow))
        sprite = bg_legendary;
    else if (colour == "ruby") {
        sprite = bg_ruby;
        // The ruby frame is the one drawn without the dark rim.
        Show(outline, false);
    }
    if (image != nullptr) image->setSprite(sprite);
}

// Shows the icon as well as loading it, so it also works after hidePriceIcon.
void ShopItem::showPriceIcon(const char* path) {
    Show(priceUnit, true);
    if (UI::Common::ImageAnim* unit = priceUnit.get()) unit->LoadImages("", path);
}

// Hides the icon alone; the price plate and its text stay.
void ShopItem::hidePriceIcon() {
    Show(priceUnit, false);
}

// The card keeps no handle to its dot: it passes its own object, under which BuildTemplate placed
// the dot with the shared notice name.
void ShopItem::showNotice(bool shown) {
    MyUtils::ShowNoticeOnObject(&gameObject(), shown, NoticeType::Notice);
}

// Decides nothing about price or availability; it only reports the press, with the card as sender.
// The icon's object goes along even when the icon is hidden, as on a daily deal, and is null only
// if the icon is gone.
void ShopItem::ClickBuy() {
    engine::ui::Image* icon = iconImg.get();
    ShopCardParts::PostBuy(this, GetNameCode(), icon != nullptr ? &icon->gameObject() : nullptr);
}

}  // namespace UI::Shop
