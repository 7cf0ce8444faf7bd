// The battle map templates "LevelDesign/Map/Map{t}/map{t}_{v}" and the fixed maps of the room texts, built
// from the theme data under assets/templates/maps/ (written by scripts/gen-map-templates.py), story maps
// with their route's position triggers numbered from left to right, and the lesson and hint triggers of the
// themes that carry them. A theme whose data is missing or unreadable builds the plain ground strip.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

namespace BattleMapTemplates {

inline constexpr int32_t kThemes = 20;
inline constexpr int32_t kVariants = 5;
// Sorting layer of everything a map draws: behind the fighters, whose sprites sit on layer 0.
inline constexpr int32_t kSortingLayer = -1;

void Register(engine::Resources& resources);
// The map of a theme and variant (both from 1).
engine::GameObject* Build(int32_t theme, int32_t variant);

}  // namespace BattleMapTemplates
