// The parts the tabs of the loadout screen (and the pet screen beside them) share: the tab's panel, the live
// tab, labels and picture buttons placed from its top edge, the material counter, and the not-enough popup
// for a tab's material.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/records/ItemRewardData.h"

namespace LoadoutTab {

// The panels of the loadout screen, in the order of its tab strip.
enum class Panel : int32_t { Hero = 0, Skill = 1, Mastery = 2, Relic = 3, Trait = 4 };

// The object behind `panel` of the live loadout screen, or null.
engine::GameObject* LivePanel(Panel panel);

// The tab of type T behind `panel` of the live loadout screen, or null.
template <class T>
T* Live(Panel panel) {
    engine::GameObject* object = LivePanel(panel);
    return object != nullptr ? object->getComponent<T>() : nullptr;
}

// The tab's panel `name` carrying a new T, filling `parent` but for `topInset` points at its top; built
// hidden until its tab opens.
template <class T>
T* CreatePanel(const std::string& name, engine::GameObject* parent, float topInset) {
    engine::GameObject* panel =
        engine::ui::createElement(name, parent, engine::ui::ElementOptions::stretch());
    engine::ui::ensureRect(*panel).setOffsetMax({0.0f, -topInset});
    panel->setActive(false);
    return panel->addComponent<T>();
}

// A white centred label that takes no taps, hanging from the top centre of `parent`.
engine::ui::Text* TopLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                           engine::Vec2 size, float fontSize);
// A button showing the nine-sliced `sprite`, hanging from the top centre of `parent`.
engine::ui::Button* SpriteButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                 engine::Vec2 size, const std::string& sprite);
// The material's icon `iconName` at `position` from the top centre of `parent` and, right of it, the
// left-aligned count `labelName`, returned.
engine::ui::Text* MaterialCounter(const std::string& iconName, const std::string& labelName,
                                  engine::GameObject* parent, engine::Vec2 position, const std::string& icon);

// The not-enough popup for `material`: the ad grants the configured "not_enough_<material>_reward_count"
// (10 by default), the go-to box leads to `targetFeature` and closes the home tab; `onWatchAd` runs after the
// ad flow.
void ShowNotEnoughMaterial(RewardType material, const std::string& targetFeature,
                           std::function<void()> onWatchAd);

}  // namespace LoadoutTab
