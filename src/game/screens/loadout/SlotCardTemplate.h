// The card of the pet and skill lists: an item picture in a rarity box with its level, the equipped label,
// the lock cover, the shard bar with its power-up mark, and the equip and remove buttons (hidden until the
// card shows them); and the parts the pet screen and the skill tab lay out round their cards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageCategory.h"
#include "game/database/OrderedMap.h"
#include "game/server/GearResponses.h"
#include "game/ui/BaseSlotItem.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ResultRevealCalls.h"

namespace SlotCardTemplate {

inline constexpr float kWidth = 128.0f;
inline constexpr float kHeight = 186.0f;

// A card button named `name` carrying a BaseSlotItem with every part; the captions are read in `category`.
engine::ui::Button* Build(const char* name, LanguageCategory category);

// Sends the taps on the card `root` and on its slot's equip and remove buttons to `item` while it lives.
template <class Item>
void BindCardButtons(engine::ui::Button* root, Item* item, BaseSlotItem* slot, void (Item::*onSlot)(),
                     void (Item::*onEquip)(), void (Item::*onRemove)()) {
    if (slot != nullptr) {
        if (engine::GameObject* equip = slot->btnEquip.get())
            if (auto* button = equip->getComponent<engine::ui::Button>())
                PopupBuilder::OnClick(button, item, onEquip);
        if (engine::GameObject* remove = slot->btnUnequip.get())
            if (auto* button = remove->getComponent<engine::ui::Button>())
                PopupBuilder::OnClick(button, item, onRemove);
    }
    PopupBuilder::OnClick(root, item, onSlot);
}

// The card's shard bar (the full marker hidden first: a level that needs shards again leaves it behind), the
// equipped mark of an unlocked card and the lock of a locked one.
template <class Model>
void ShowCardState(BaseSlotItem& slot, const Model& model) {
    if (engine::GameObject* full = slot.fillMax.get()) full->setActive(false);
    slot.ShowItemShard(model.m_RequireShard, model.m_Shard);
    if (model.m_Unlocked) slot.ShowEquiped(model.m_Equiped, true);
    slot.ShowLock(!model.m_Unlocked);
}

// A caption button placed by its centre from the top centre of `parent`.
engine::ui::Button* TopButton(const std::string& name, engine::GameObject* parent, float x, float y,
                              engine::Vec2 size, engine::Color color, const std::string& caption);
// The owned-effect line at `effectY` and, at `buttonsY`, enhance-all (with its notice) on the left and
// summon on the right, their captions read in `category`; heights from the top edge of `parent`.
struct TopRow {
    engine::ui::Text* ownedEffect = nullptr;
    engine::ui::Button* enhanceAll = nullptr;
    engine::ui::Button* summon = nullptr;
};
TopRow BuildTopRow(const std::string& effectName, engine::GameObject* parent, float effectY, float buttonsY,
                   LanguageCategory category);
// The area from `top` points below the top edge of `parent` down to its bottom edge.
engine::GameObject* ListArea(const std::string& name, engine::GameObject* parent, float top);
// A scrolled grid of cards, four a row, in a list area; returns the content the cards go in.
engine::GameObject* CardGrid(const std::string& scrollName, engine::GameObject* parent, float top);

// The replace panel over the list: a cover, the hint, the card of `cardTemplate` showing what waits for a
// slot (null without the template) and a cancel button that answers the back key. Built hidden.
struct ReplacePanel {
    engine::GameObject* area = nullptr;
    engine::GameObject* waiting = nullptr;
    engine::ui::Button* cancel = nullptr;
};
ReplacePanel BuildReplacePanel(const std::string& name, engine::GameObject* parent, float top,
                               const std::string& hint, const std::string& cardTemplate);

// The name codes an enhance-all reply touched, once each: the fused, those given shards, then those
// enhanced.
std::vector<std::string> TouchedNames(const std::vector<std::string>& fused,
                                      const OrderedMap<std::string, int32_t>& reward,
                                      const DataServices::API::Response::EnhanceList& enhanced);

// The reveals of an enhance-all: "Fuse All" when shards were fused, and "Enhance All" once that is
// confirmed when some level rose; without a fuse the "Enhance All" reveal at once.
void RevealEnhanceAll(ResultRevealCalls::RevealKind kind, const std::vector<std::string>& fused,
                      const OrderedMap<std::string, int32_t>& reward,
                      const DataServices::API::Response::EnhanceList& enhanced);

}  // namespace SlotCardTemplate
