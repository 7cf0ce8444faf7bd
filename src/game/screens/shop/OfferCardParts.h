// What the package card and the offer card show alike: the row's name, its description (a current fuse
// offer's names its gear), the preview of what it grants, the countdown to its window's end and key prices.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/widgets/GachaBoxItem.h"

namespace OfferCardParts {

// Whether the row is a "Fuse" row while a fuse offer is current.
bool IsCurrentFuse(const DBShopItem& row);
// Name, description and preview: a current fuse offer's description fills {0} with its gear's name and its
// preview shows the offer's reward; any other row shows its own gacha box.
void FillOffer(const DBShopItem& row, const engine::Handle<engine::ui::Text>& name,
               const engine::Handle<engine::ui::Text>& desc, const engine::Handle<GachaBoxItem>& preview);
// Shows `group` while the row's window is open and writes "end_in" with the whole minutes left into `text`.
void ShowEndCountdown(const DBShopItem& row, const engine::Handle<engine::GameObject>& group,
                      const engine::Handle<engine::ui::Text>& text);
// Whether `unit` is a key price; then `text` is the keys held of that kind, "/" and `keyNeed`.
bool KeyPrice(const std::string& unit, int32_t keyNeed, std::string& text);

}  // namespace OfferCardParts
