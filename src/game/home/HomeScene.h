// The home scene: the home screen over the story fight. Registers its factory under
// SceneConfig::SCENE_HOME; the factory builds the home screen, the battle camera rig, the physics and
// in-battle managers, the map holder, the battle controller with its scene points, pets and companions,
// the battle widgets, and last the battle scene root, which starts the fight.
#pragma once

namespace engine {
class SceneManager;
}

namespace HomeScene {

void Register(engine::SceneManager& scenes);
// Builds the scene's objects in the current world.
void Build();

}  // namespace HomeScene
