// The templates of the pet screens: the list item, the detail popup with its class tag, and the pets'
// interface figures.
#pragma once

namespace engine {
class Resources;
}

namespace PetScreenTemplates {

inline constexpr const char* kFigureFolder = "Prefabs/UI/Pet/";
// A figure's skeleton units become canvas points through this scale.
inline constexpr float kFigureScale = 52.0f;

void Register(engine::Resources& resources);

}  // namespace PetScreenTemplates
