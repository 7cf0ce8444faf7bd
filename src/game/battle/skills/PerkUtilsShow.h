// Filling a row of perk cards with an offer: the popups reuse their cards, the tester panel makes them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/skills/ItemPerk.h"
#include "game/hero/PerkModel.h"

namespace PerkUtils {

using PerkCardAction = std::function<void(ItemPerk*)>;

// Card b shows perk b (delay b x 0.05 s, number b + 1) with the callbacks and the click permission; a card
// past the end of the list or facing a none entry is hidden. `animSpin` changes nothing.
void ShowPerks(const std::vector<engine::Handle<ItemPerk>>& m_ListItemPerk,
               const std::vector<std::shared_ptr<PerkModel>>& m_ListPerks, bool canClickItemPerk,
               const PerkCardAction& OnClickItemPerk, const PerkCardAction& OnApplyItemPerk, bool showTitle,
               bool animSpin);
// The cards under the panel, one per perk: cards beyond the count are destroyed, missing ones made from
// the card template, each filled as ShowPerks does; in order.
std::vector<ItemPerk*> ShowPerksTest(engine::GameObject* m_PanelPerks,
                                     const std::vector<std::shared_ptr<PerkModel>>& m_ListPerks,
                                     bool canClickItemPerk, const PerkCardAction& OnClickItemPerk,
                                     const PerkCardAction& OnApplyItemPerk, bool showTitle, bool animSpin);

}  // namespace PerkUtils
