// The campaign scene: its objects, the hero's run-in, the hand-over at the start trigger and game over.
#include "game/battle/session/SceneCampaign.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroControlEventHandler.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/MoveDirect.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/GameCameraRig.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/session/PhysicsManager.h"
#include "game/core/SceneNames.h"
#include "game/hero/HeroModel.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/ui/ScreenCalls.h"

namespace {

// Runs the campaign scene from its construction to the way out. Build creates the camera rig,
// marker points, UI and start trigger and wires them into the component; awake then spawns the
// hero, who runs right without player control. When the hero's hit box enters the trigger,
// StartMission hands over control and lets the camera follow. The hero's death shows the game-over
// panel, whose two buttons load other scenes.
engine::GameObject* point(const char* name, engine::Vec3 at) {
    engine::GameObject* object = engine::GameObject::create(name);
    object->transform().setPosition(at);
    return object;
}

engine::BoxCollider2D* campaignBox(engine::GameObject* object, engine::Vec2 size, bool trigger) {
    auto* collider = object->addComponent<engine::BoxCollider2D>();
    collider->setSize(size);
    collider->setTrigger(trigger);
    return collider;
}

}  // namespace

// Registering builds nothing yet; the scene manager runs Build through the stored function.
void SceneCampaign::Register(engine::SceneManager& scenes) {
    scenes.registerScene(kSceneName, [] { Build(); });
}

SceneCampaign* SceneCampaign::Build() {
    using engine::ui::ElementOptions;
    GameCameraController* camera = BuildGameCameraRig();
    // Called for its effect alone: the manager and its layer masks exist before a hero is spawned.
    PhysicsManager::getInstance();

    engine::GameObject* heroParent = point("HeroParent", {0.0f, 0.0f, 0.0f});
    engine::GameObject* heroStart = point("HeroStartPos", {-6.0f, 0.0f, 0.0f});
    // A fixed point for the camera to look at until the mission starts.
    engine::GameObject* watched = point("ClockCamera", {0.0f, 0.0f, 0.0f});
    engine::BoxCollider2D* watchedBox = campaignBox(watched, {1.0f, 1.0f}, true);
    watchedBox->setEnabled(false);  // only its object is read

    engine::ui::Canvas* canvas = engine::ui::createCanvas("UICampaign", {.sortingOrder = 20});
    engine::GameObject* layer = &canvas->gameObject();
    HeroControlEventHandler* handler = HeroControlEventHandler::Create(layer);
    engine::GameObject* control = &handler->gameObject();
    engine::GameObject* gameOver = engine::ui::createElement("UIGameOver", layer, ElementOptions::stretch());
    engine::ui::createImage("BG", gameOver, ElementOptions::stretch())->setColor({0.0f, 0.0f, 0.0f, 0.7f});
    engine::ui::Text* title = engine::ui::createText(
        "Title", gameOver, "Game Over", ElementOptions::at({0.5f, 0.5f}, {0.0f, 120.0f}, {320.0f, 100.0f}));
    title->setColor(engine::Color::white());
    title->setFontSize(48.0f);
    title->setAlignment(engine::ui::Alignment::MiddleCenter);
    engine::ui::Button* home = engine::ui::createButton(
        "BtnHome", gameOver, ElementOptions::at({0.5f, 0.5f}, {-130.0f, -60.0f}, {220.0f, 90.0f}), "Home");
    engine::ui::Button* replay = engine::ui::createButton(
        "BtnReplay", gameOver, ElementOptions::at({0.5f, 0.5f}, {130.0f, -60.0f}, {220.0f, 90.0f}), "Replay");

    engine::GameObject* root = point("SceneCampaign", {6.0f, 0.0f, 0.0f});
    // Centred at x = 6 and 0.5 wide, the box spans x 5.75 to 6.25 and y -6 to 6. The hero starts
    // at x = -6, so the run-in is nearly 12 units long, and the height catches a hero well above
    // or below the ground line.
    engine::BoxCollider2D* trigger = campaignBox(root, {0.5f, 12.0f}, true);
    auto* scene = root->addComponent<SceneCampaign>();
    scene->m_UIGameOver = gameOver;
    scene->m_CameraController = camera;
    scene->m_ClockCameraCollider = watchedBox;
    scene->m_TriggerDetectHero = trigger;
    scene->m_UIHeroControl = control;
    scene->m_HeroStartPos = heroStart;
    scene->m_HeroParent = heroParent;
    scene->m_HeroControlEventHandler = handler;
    // The button listeners hold a handle instead of a raw pointer, so a click after the component
    // is gone does nothing.
    const engine::Handle<SceneCampaign> self(scene);
    home->onClick().addListener([self] {
        if (SceneCampaign* live = self.get()) live->OnClickHome();
    });
    replay->onClick().addListener([self] {
        if (SceneCampaign* live = self.get()) live->OnClickReplay();
    });
    return scene;
}

// The on-screen controls stay hidden during the run-in, and the camera watches the fixed point, so
// the hero runs into a still picture.
void SceneCampaign::awake() {
    if (engine::GameObject* control = m_UIHeroControl.get()) control->setActive(false);
    LoadHero();
    GameCameraController* camera = m_CameraController.get();
    engine::Collider2D* watched = m_ClockCameraCollider.get();
    if (camera != nullptr && watched != nullptr) camera->StartFollow(&watched->gameObject());
}

// The game-over panel is built along with the rest of the UI and is hidden here; OnHeroDie shows
// it again.
void SceneCampaign::start() {
    MyScene::start();
    if (engine::GameObject* panel = m_UIGameOver.get()) panel->setActive(false);
    ScreenCalls::HeaderHides.callIfAny();
}

void SceneCampaign::LoadHero() {
    // Picks up a hero already in the scene when none is remembered, so that it is removed below
    // and does not stand beside the new one.
    if (!m_Hero) m_Hero = engine::findFirst<HeroController>();
    if (HeroController* old = m_Hero.get()) {
        engine::destroy(&old->gameObject());
        m_Hero = nullptr;
    }
    // Input state from before is reset ahead of the spawn, even if the spawn then fails.
    if (HeroControlEventHandler* handler = m_HeroControlEventHandler.get()) handler->ResetControl();

    const std::shared_ptr<HeroModel> current = GameDataManager::getInstance()->m_CurHero;
    // On this and the other failures m_Hero stays empty; StartMission checks for that.
    if (!current) {
        engine::log::error("SceneCampaign: the run has no current hero; no hero is spawned");
        return;
    }
    // The hero is set up from a clone, so m_CurHero itself is not what SetHeroData receives.
    const std::shared_ptr<HeroModel> model = current->Clone();
    const auto made = GameUtilsLoaders::LoadPrefabHero(model->m_NameCode, true);
    if (!made) {
        engine::log::error("SceneCampaign: no template for the hero {}", model->m_NameCode);
        return;
    }
    engine::GameObject* object = made->instantiate();
    HeroController* hero = object != nullptr ? object->getComponent<HeroController>() : nullptr;
    if (hero == nullptr) {
        engine::log::error("SceneCampaign: the template of {} made no hero", model->m_NameCode);
        // An instance without a HeroController is of no use here and is destroyed, so it does not
        // linger in the scene.
        if (object != nullptr) engine::destroy(object);
        return;
    }
    hero->SetHeroData(*model);
    if (engine::GameObject* parent = m_HeroParent.get()) hero->transform().setParent(&parent->transform());
    // The world position is set after the parent, so an offset of the parent cannot shift the hero
    // away from the start point.
    if (engine::GameObject* start = m_HeroStartPos.get())
        hero->transform().setPosition(start->transform().position());
    m_Hero = hero;
    const engine::Handle<SceneCampaign> self(this);
    // The callback is stored in the hero and could outlive this scene component, hence the handle.
    hero->m_OnDie = [self] {
        if (SceneCampaign* scene = self.get()) scene->OnHeroDie();
    };
    // Player control goes off before the automatic run begins; StartMission turns it on again at
    // the trigger.
    hero->StopControl();
    hero->DoAutoMove(MoveDirect::Right);
    // The hero's own step moves it only while it may move: without player control it runs right.
    hero->m_CanMove = true;
}

void SceneCampaign::StartMission() {
    // The hand-over happens once per scene component: several hit-box contacts, or a second entry,
    // change nothing after the first.
    if (m_IsStartMission) return;
    m_IsStartMission = true;
    HeroController* hero = m_Hero.get();
    if (hero != nullptr) hero->StartControl();
    // Moves the camera from the fixed point to the hero; without a hero it keeps watching the
    // point.
    if (GameCameraController* camera = m_CameraController.get(); camera != nullptr && hero != nullptr)
        camera->StartFollow(&hero->gameObject());
    // The trigger has done its job and is switched off, so crossing the spot again raises no
    // contact.
    if (engine::Collider2D* trigger = m_TriggerDetectHero.get()) trigger->setEnabled(false);
    if (hero != nullptr) {
        hero->m_CanControl = true;
        // Going idle ends the automatic run, so the hero waits for input instead of running on.
        hero->DoIdle(false);
    }
    // The controls appear last, when the hero is ready to take input.
    if (engine::GameObject* control = m_UIHeroControl.get()) control->setActive(true);
}

// Shows the panel and nothing more; the scene stays loaded until one of its buttons is clicked.
void SceneCampaign::OnHeroDie() {
    if (engine::GameObject* panel = m_UIGameOver.get()) panel->setActive(true);
}

void SceneCampaign::OnClickHome() {
    FightCalls::LoadsScene.callIfAny(SceneNames::SCENE_HOME, true);
}

// Replay leads to the equipment scene and does not restart the campaign directly.
void SceneCampaign::OnClickReplay() {
    FightCalls::LoadsScene.callIfAny(SceneNames::SCENE_EQUIPMENT, true);
}

// Compares with the hit-box tag, so other colliders that cross the box, even ones on the hero with
// another tag, do not start the mission.
void SceneCampaign::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag() != GameTag::HERO_HITBOX) return;
    StartMission();
}
