// The interface templates of the roster widgets: the hero list item and the heroes' interface figures
// (the Knight's, which heroes without a figure of their own show).
#pragma once

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

namespace HeroUiTemplates {

inline constexpr const char* kFigureFolder = "Prefabs/UI/Character/Heroes/";
inline constexpr const char* kKnightFigurePath = "Prefabs/UI/Character/Heroes/Knight";
// Canvas points per skeleton unit of an interface figure.
inline constexpr float kFigureScale = 120.0f;

// The Knight's interface figure: the Knight skeleton drawn on the canvas, idling in real time.
engine::GameObject* BuildKnightFigure();
// Registers what is not registered yet.
void Register(engine::Resources& resources);

}  // namespace HeroUiTemplates
