// Small pieces the shop's cards share.
#include "game/screens/shop/ShopCardParts.h"

#include <optional>
#include <utility>

#include "engine/notify/NotificationCenter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameEvent.h"
#include "game/core/MyUtilsText.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/ResourceStore.h"

namespace ShopCardParts {

// Gives the shop cards their shared way of filling texts and pictures, colouring prices and
// reporting taps. The functions that fill a card take handles and do nothing when the part is
// absent, so cards with different parts can use the same calls. A tap leaves here as a
// notification that SceneShop turns into a purchase.
void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* live = label.get()) live->setText(text);
}

void SetSprite(const engine::Handle<engine::ui::Image>& image, const std::string& path) {
    if (engine::ui::Image* live = image.get()) live->setSprite(ResourceStore::LoadSprite(path).value_or(""));
}

void ColourPrice(const engine::Handle<engine::ui::Text>& label, const std::string& unit, float price) {
    engine::ui::Text* live = label.get();
    if (live == nullptr) return;
    const auto gameData = DBHelper::GetGameData();
    // Any unit other than "ruby" is measured against gold, and missing game data counts as holding
    // 0. Holding exactly the price is enough: 100 held against a price of 100 gives the affordable
    // colour.
    const double held = gameData == nullptr ? 0.0 : unit == "ruby" ? gameData->ruby : gameData->gold;
    live->setColor(MyUtils::GetPriceColor(held >= price));
}

// Any unit other than "ruby" gets the gold icon, so callers rule out key and ad units first.
const char* CurrencyIcon(const std::string& unit) {
    return unit == "ruby" ? kIconRuby : kIconGold;
}

void PostBuy(const engine::Component* card, const std::string& nameCode, engine::GameObject* shown) {
    engine::NotificationData data;
    data.set("name_code", nameCode);
    // Left out when there is no object; the receiver then reads its empty default handle.
    if (shown != nullptr) data.set("shop_item", engine::Handle<engine::GameObject>(shown));
    // The card travels as the sender, whose address SceneShop::inBuyScope looks for among the
    // components of its frame.
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_SHOP_BUY_ITEM, card,
                                             std::move(data));
}

void RowLayout(engine::GameObject* holder, float spacing) {
    auto* layout = holder->addComponent<engine::ui::HorizontalLayoutGroup>();
    layout->setSpacing(spacing);
    layout->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
}

engine::ui::Text* Title(const std::string& name, engine::GameObject* parent, const std::string& text, float x,
                        float below, engine::Vec2 size, float fontSize) {
    // The anchor is the parent's top centre and y grows upwards, so a `below` of 12 becomes a y of
    // -12.
    engine::ui::Text* title = engine::ui::createText(
        name, parent, text, engine::ui::ElementOptions::at({0.5f, 1.0f}, {x, -below}, size));
    title->setAlignment(engine::ui::Alignment::MiddleCenter);
    title->setFontSize(fontSize);
    title->setBold(true);
    LightText(title);
    return title;
}

void LightText(engine::ui::Text* text) {
    text->setColor(engine::Color::fromRgba8(250, 244, 226));
    text->setOutline(engine::Color::black(), 2.0f);
}

const ShopItemData& DataOf(const DBShopItem& item) {
    // Static, so the reference returned for a row without data stays valid after the call.
    // Otherwise the reference points into the row and lives no longer than its data.
    static const ShopItemData none;
    return item.data ? *item.data : none;
}

std::string NameOf(const DBShopItem& item, const std::string& suffix) {
    return LanguageUtils::GetLocalizeShort(item.name_code.value_or("") + suffix, LanguageCategory::Shop);
}

}  // namespace ShopCardParts
