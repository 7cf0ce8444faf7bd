// The tappable gear slot of the per-item gear lists: rarity box, picture, level and power-up arrow, its tap
// running the slot's click action.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/screens/gear/BasicSlotItem.h"

namespace ItemSlotTemplate {

inline constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/ItemSlot";
inline constexpr float kSize = 110.0f;

// A slot of `size` under `parent` (a root when null).
BasicSlotItem* Build(const std::string& name, engine::GameObject* parent, float size);
engine::GameObject* BuildTemplate();

}  // namespace ItemSlotTemplate
