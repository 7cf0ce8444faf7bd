// What the pet screen and the skill tab do alike round their equip slots and card lists: the slot of a
// name code, the first free slot, the replace marks, the card taps, the owned-effect line, and the player
// data and hero stats they update.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/EnumNames.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/ProgressRecords.h"

struct DBUserProperty;
class HeroMainStatModel;
class SoundConfig;

namespace SlotCardScreen {

// Slot index to the name code it holds.
using Equipped = OrderedMap<int32_t, std::optional<std::string>>;

// The player's progress record, or null.
DBUserProperty* Progress();
void SaveGameData();
// The hero stats of the running game, or null.
HeroMainStatModel* HeroStats();
void PlaySound(void (SoundConfig::*play)());

// The slot holding `namecode`, or -1.
int32_t SlotOf(const Equipped& equipped, const std::string& namecode);
// The lowest of the first `unlocked` slots that holds nothing, or -1.
int32_t FirstFreeSlot(const Equipped& equipped, int32_t unlocked);
// Whether the panel exists and is shown.
bool IsShown(const engine::Handle<engine::GameObject>& panel);

template <class Model>
std::string NameOf(const std::shared_ptr<Model>& model) {
    return model ? EnumToString(model->m_NameCode) : std::string();
}

// "ATK +x%" on `label` for a sum of owned-attack fractions.
void SetOwnedEffectText(const engine::Handle<engine::ui::Text>& label, double sum);
// The same for the owned attack of every owned card that `modelOf` finds.
template <class ModelOf>
void ShowOwnedEffect(const engine::Handle<engine::ui::Text>& label, const TextKeyMap<int32_t>* owned,
                     ModelOf modelOf) {
    double sum = 0;
    if (owned != nullptr && *owned)
        for (const auto& [namecode, level] : **owned)
            if (const auto model = modelOf(namecode)) sum += model->m_OwnedAtk;
    SetOwnedEffectText(label, sum);
}

// Marks the unlocked slots as waiting for the replace, or takes the mark off every slot.
template <class Slot>
void MarkReplaceSlots(const std::vector<engine::Handle<Slot>>& slots, bool marked) {
    for (const auto& handle : slots)
        if (Slot* slot = handle.get(); slot != nullptr && (!marked || slot->IS_UNLOCK))
            slot->SetStatusReplace(marked);
}

// Sends a card's taps on itself, its equip and its remove button to the screen while the screen lives.
template <class Screen, class Item, class Model>
void BindCardTaps(Item* item, Screen* screen, void (Screen::*onSlot)(std::shared_ptr<Model>),
                  void (Screen::*onEquip)(std::shared_ptr<Model>),
                  void (Screen::*onRemove)(std::shared_ptr<Model>)) {
    const engine::Handle<Screen> self(screen);
    const auto forward = [self](void (Screen::*method)(std::shared_ptr<Model>)) {
        return [self, method](std::shared_ptr<Model> model) {
            if (Screen* live = self.get()) (live->*method)(std::move(model));
        };
    };
    item->onClickSlot = forward(onSlot);
    item->onClickEquip = forward(onEquip);
    item->onClickRemove = forward(onRemove);
}

}  // namespace SlotCardScreen
