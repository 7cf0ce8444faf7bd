// Small pieces the shop's cards share: showing parts through handles that may read absent, the player's
// currency beside a price, and the item's name and data.
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"

namespace ShopCardParts {

template <class T>
void Show(const engine::Handle<T>& part, bool shown) {
    if (T* live = part.get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            live->setActive(shown);
        else
            live->gameObject().setActive(shown);
    }
}
void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text);
// Shows the built-in picture at `path` on the image (none when it is not built in).
void SetSprite(const engine::Handle<engine::ui::Image>& image, const std::string& path);
// White when the player holds at least `price` of the unit ("ruby" or "gold"), else red.
void ColourPrice(const engine::Handle<engine::ui::Text>& label, const std::string& unit, float price);
// The icon of a ruby or gold price.
const char* CurrencyIcon(const std::string& unit);
// Posts "OnShopBuyItem" from the card with the row's name code and, when given, the object shown for it as
// "shop_item".
void PostBuy(const engine::Component* card, const std::string& nameCode, engine::GameObject* shown);
// Lays the children of `holder` side by side, centred, at their own sizes.
void RowLayout(engine::GameObject* holder, float spacing);
// A bold, light title whose top sits `below` points under the parent's top edge, `x` from its centre.
engine::ui::Text* Title(const std::string& name, engine::GameObject* parent, const std::string& text, float x,
                        float below, engine::Vec2 size, float fontSize);
// The light letters with a dark outline of the cards' texts.
void LightText(engine::ui::Text* text);
// The row's data, or the defaults of a row without any.
const ShopItemData& DataOf(const DBShopItem& item);
// The short localised text of the row's name code (category Shop).
std::string NameOf(const DBShopItem& item, const std::string& suffix = "");

inline constexpr const char* kIconRuby = "Images/UI/icon_ruby";
inline constexpr const char* kIconGold = "Images/UI/icon_gold";
inline constexpr const char* kIconWatch = "Images/UI/icon_watch";
inline constexpr const char* kShopImages = "Images/Shop/";

}  // namespace ShopCardParts
