// A standalone campaign scene: the current hero runs to the right from a start point on its own while
// the camera watches a fixed object; at the start trigger the player takes control and the camera follows
// the hero; the hero's death shows a game-over panel with the ways home and back to the equipment scene.
// No flow of the game opens it; it is registered under kSceneName.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/battle/combatants/HeroControlEventHandler.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/GameCameraController.h"
#include "game/ui/MyScene.h"

namespace engine {
class SceneManager;
}

class SceneCampaign : public MyScene, public engine::ContactHandler {
public:
    static constexpr const char* kSceneName = "SceneCampaign";

    engine::Handle<engine::GameObject> m_UIGameOver;
    engine::Handle<GameCameraController> m_CameraController;
    engine::Handle<engine::Collider2D> m_ClockCameraCollider;  // its object is watched before the start
    bool m_IsStartMission = false;
    engine::Handle<engine::Collider2D> m_TriggerDetectHero;
    engine::Handle<engine::GameObject> m_UIHeroControl;
    engine::Handle<HeroController> m_Hero;
    engine::Handle<engine::GameObject> m_HeroStartPos;
    engine::Handle<engine::GameObject> m_HeroParent;
    engine::Handle<HeroControlEventHandler> m_HeroControlEventHandler;

    static void Register(engine::SceneManager& scenes);
    // Builds the scene's objects in the current world, the controller last.
    static SceneCampaign* Build();

    // Replaces any hero with a new one of the run's current hero at the start point, running right.
    void LoadHero();
    // Once: the player takes control and the camera follows the hero.
    void StartMission();
    void OnHeroDie();
    void OnClickHome();
    void OnClickReplay();

    // A hero hit box entering the controller's trigger starts the mission.
    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void awake() override;
    void start() override;
};
