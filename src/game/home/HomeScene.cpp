// The home scene's objects.
#include "game/home/HomeScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/CompanionHeroManager.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/GameCameraRig.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/session/PetBattleManager.h"
#include "game/battle/session/PhysicsManager.h"
#include "game/battle/session/SceneCampaign.h"
#include "game/battle/skills/BtnEquippedSkill.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/battle/skills/SkillController.h"
#include "game/battle/skills/UIBossWarning.h"
#include "game/home/FeatureUnlockRequire.h"
#include "game/home/HomeEffectsLayer.h"
#include "game/home/HomeTemplate.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/scene/SceneConfig.h"
#include "game/screens/equipment/SceneEquipment.h"
#include "game/screens/hero/MainUpgradeController.h"
#include "game/screens/hero/PopupPowerDelicate.h"
#include "game/screens/hero/SceneUpgrade.h"
#include "game/screens/modes/punball/ScenePunBall.h"
#include "game/screens/quests/UIQuestQueue.h"

namespace {

// Makes an empty object that serves only as a position. The position is set after the object has
// its parent; with no parent passed, the object gets a null one, as MapHolder and FollowTarget do
// in Build.
engine::GameObject* point(const std::string& name, engine::Vec3 at, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    object->transform().setPosition(at);
    return object;
}

// The battle's screen layer: the quest-line widget, the black splash over the fight (clear, taking no
// taps) and the loading indicator shown while the splash fades in.
struct BattleScreen {
    UIQuestQueue* questQueue = nullptr;
    engine::ui::Image* blackSplash = nullptr;
    engine::GameObject* loading = nullptr;
    SkillController* skillBar = nullptr;
    engine::GameObject* layer = nullptr;
};

// Builds the layer's widgets on one canvas at order 50 and returns raw pointers to them. Build
// passes them on to the home screen, the battle controller and the scene root, so the struct
// itself is only needed while Build runs.
BattleScreen buildBattleScreen() {
    using engine::ui::ElementOptions;
    engine::ui::Canvas* canvas = engine::ui::createCanvas("UIBattleScreen", {.sortingOrder = 50});
    engine::GameObject* layer = &canvas->gameObject();
    BattleScreen screen;
    screen.layer = layer;
    screen.questQueue =
        engine::ui::createElement("UIQuestQueue", layer,
                                  ElementOptions::at({0.0f, 1.0f}, {170.0f, -260.0f}, {300.0f, 90.0f}))
            ->addComponent<UIQuestQueue>();
    screen.blackSplash = engine::ui::createImage("BlackSplash", layer, ElementOptions::stretch());
    screen.blackSplash->setColor(engine::Color::clear());
    // The image spans the whole layer even while it is clear, so as a raycast target it would
    // catch the taps meant for what lies under it.
    screen.blackSplash->setRaycastTarget(false);
    screen.loading = engine::ui::createElement(
        "LoadingAnim", layer, ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f}));
    screen.loading->setActive(false);
    screen.skillBar = SkillController::Create(layer);
    return screen;
}

// A tap on a locked slot of the skill bar says what unlocks it: the first slot opens with the skill summon
// (Skill1), the others by their own features.
void tellLockedSkillSlots(SkillController& bar) {
    for (const engine::Handle<BtnEquippedSkill>& handle : bar.m_ListSkillBtn) {
        BtnEquippedSkill* slot = handle.get();
        auto* button = slot != nullptr ? slot->gameObject().getComponent<engine::ui::Button>() : nullptr;
        // The slot id is used below as an offset from Skill1, so an id outside 0 to kSlotCount - 1
        // would name an unrelated feature. Such slots, empty handles and slots without a Button
        // get no listener.
        if (button == nullptr || slot->id < 0 || slot->id >= SkillController::kSlotCount) continue;
        // The listener runs long after this function has returned, so it holds a handle and looks
        // the slot up again at each tap.
        const engine::Handle<BtnEquippedSkill> self(slot);
        button->onClick().addListener([self] {
            const BtnEquippedSkill* live = self.get();
            const engine::GameObject* lock = live != nullptr ? live->iconLock.get() : nullptr;
            // The lock is read at the tap and not when the listener is added. A slot that unlocks
            // later therefore stops showing the requirement without the listener being removed.
            if (lock == nullptr || !lock->activeSelf()) return;
            // Id 0 gives Skill1 itself and id 2 gives the value two after it, so the slots'
            // features must stay consecutive in GameFeature, in slot order.
            FeatureUnlockRequire::ShowGameFeatureUnlockRequire(
                static_cast<GameFeature>(static_cast<int32_t>(GameFeature::Skill1) + live->id));
        });
    }
}

}  // namespace

namespace HomeScene {

void Register(engine::SceneManager& scenes) {
    // Registering only stores the factory; the scene's objects are made when the manager runs
    // Build.
    scenes.registerScene(SceneConfig::SCENE_HOME, [] { Build(); });
    // The talent screen; the home screen chooses the way in.
    SceneUpgrade::Register(scenes);
    // Opened by no flow of the game.
    SceneCampaign::Register(scenes);
    // Reached from the campaign's Replay and the game-over screen.
    SceneEquipment::Register(scenes);
    // The ball board, opened from its special-event card by name.
    ScenePunBall::Register(scenes);
}

void Build() {
    // The header is kept across scenes; the home screen shows it when it wakes.
    UIHeader::getInstance();
    auto* home = engine::GameObject::create("SceneHome")->addComponent<SceneHome>();
    home->UIFX = &engine::ui::ensureRect(HomeEffectsLayer::Build()->gameObject());
    const BattleScreen screen = buildBattleScreen();
    home->uiQuestQueue = screen.questQueue;
    // The holder is the queue's own object, so moving the holder, as HomeTemplate does, moves the
    // widget itself.
    home->uiQuestQueueHolder = &screen.questQueue->gameObject();
    home->skillController = screen.skillBar;
    home->relicSkillController = home->gameObject().addComponent<RelicSkillController>();
    // Before the fight: the battle hero takes the panel when it is made.
    home->mainUpgradeController =
        MainUpgradeController::BuildTemplate()->getComponent<MainUpgradeController>();
    // Runs after the quest holder, the skill bar and the upgrade panel are set on home, because it
    // moves those three into their rows. It skips a null one silently, so an earlier call would
    // leave them at the places they were built.
    HomeTemplate::Build(*home);
    GameCameraController* camera = BuildGameCameraRig();
    // The results of these two calls are dropped: they are made so that both managers exist before
    // the battle objects below.
    PhysicsManager::getInstance();
    InGameManager::getInstance();

    engine::GameObject* battle = engine::GameObject::create("BattleController");
    auto* controller = battle->addComponent<BattleController>();
    // MapHolder and FollowTarget stand outside the battle object, while the other scene points
    // hang under it and go with it.
    controller->m_MapHolder = point("MapHolder", {0.0f, 0.0f, 0.0f});
    controller->m_PosStartMission = point("PosStartMission", {-1.0f, 0.0f, 0.0f}, &battle->transform());
    controller->m_HeroParent = point("HeroParent", {0.0f, 0.0f, 0.0f}, &battle->transform());
    // Enemies appear at x 2.5 and the start point is at x -1, which puts 3.5 units between them on
    // the same ground line.
    controller->m_PosSpawnEnemy = point("PosSpawnEnemy", {2.5f, 0.0f, 0.0f}, &battle->transform());
    controller->m_CamFollow = point("CamFollow", {0.0f, 0.0f, 0.0f}, &battle->transform());
    controller->followTarget = point("FollowTarget", {0.0f, 0.0f, 0.0f});
    controller->m_SkillHolder = point("SkillHolder", {0.0f, 0.0f, 0.0f}, &battle->transform());
    controller->m_CameraController = camera;
    // The skill bar was made with the screen layer, before there was a controller, so the link is
    // set here, ahead of the first refresh of its locks.
    screen.skillBar->m_BattleController = controller;
    screen.skillBar->UpdateUnlockSkill();
    tellLockedSkillSlots(*screen.skillBar);
    auto* status = battle->addComponent<UIBattleStatus>();
    // The status widget and the controller point at each other. Both links are set before
    // BuildWidgets puts the status on the screen layer.
    controller->m_UIBattleStatus = status;
    status->m_BattleController = controller;
    status->BuildWidgets(screen.layer);
    UIBossWarning* warning = UIBossWarning::Create(screen.layer);

    auto* pets = engine::GameObject::create("PetBattleManager")->addComponent<PetBattleManager>();
    // The pet holders run leftwards in steps of 0.5: holder 0 stands at x -3, holder 4 at x -5.
    for (int i = 0; i < 5; ++i)
        pets->m_PetHolders.emplace_back(point("PetHolder" + std::to_string(i),
                                              {-3.0f - static_cast<float>(i) * 0.5f, 0.0f, 0.0f},
                                              &pets->transform()));
    controller->petManager = pets;
    auto* companions =
        engine::GameObject::create("CompanionHeroManager")->addComponent<CompanionHeroManager>();
    // Both hero holders stand at x -4, one above the other at y 0 and y 1.
    for (int i = 0; i < 2; ++i)
        companions->m_ListHeroHolder.emplace_back(point("HeroHolder" + std::to_string(i),
                                                        {-4.0f, static_cast<float>(i), 0.0f},
                                                        &companions->transform()));
    controller->companionHeroManager = companions;

    // The root comes last because it starts the fight: by now the controller has its scene points,
    // camera, status, pets and companions. A new part that the fight relies on belongs above this
    // line.
    auto* root = engine::GameObject::create("InGameBase")->addComponent<InGameBase>();
    root->SetBattleController(controller);
    root->m_CameraController = camera;
    root->uiBattleStatus = status;
    root->m_UIBossWarning = warning;
    // The animation object stays part of the boss warning; the root only refers to it.
    root->m_AnimAttackBoss = &warning->m_AnimAttackBoss->gameObject();
    root->m_BlackSplash = screen.blackSplash;
    root->m_LoadingAnim = screen.loading;
    home->uiBattleStatus = status;
    // The power overlay comes back with every home screen and stays shown; its panel shows by itself.
    if (PopupPowerDelicate* power = PopupPowerDelicate::getInstance()) power->Show();
}

}  // namespace HomeScene
