// The built-in template registrations.
#include "game/templates/BuiltInResources.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/combatants/BulletTemplates.h"
#include "game/battle/combatants/EnemyTemplates.h"
#include "game/battle/combatants/HeroTemplates.h"
#include "game/battle/combatants/PetTemplates.h"
#include "game/battle/modes/DungeonWidgets.h"
#include "game/battle/session/BattleMapTemplates.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/HeroUniqueSkillTemplates.h"
#include "game/battle/skills/PopupDefeated.h"
#include "game/battle/skills/PopupPerkKinds.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/battle/skills/UIBossWarning.h"
#include "game/battle/skills/UIFight.h"
#include "game/battle/skills/UIGameOver.h"
#include "game/resources/AssetBundleManager.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/ResourceStore.h"
#include "game/scene/ScreenLoading.h"
#include "game/screens/hero/HeroUiTemplates.h"
#include "game/screens/modes/dungeons/DungeonPopups.h"
#include "game/screens/modes/dungeons/PopupChallengeBalrogLobby.h"
#include "game/screens/modes/minievents/MiniEventWidgets.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundSource.h"
#include "game/startup/PopupTransition.h"
#include "game/templates/PopupTemplates.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "game/tutorial/PopupTutorialDialog.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/tutorial/PopupTutorialMask2.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/PopupLoading.h"

namespace {

// A stand-in object drawn as the renderer's placeholder shape.
engine::GameObject* placeholder(const std::string& name) {
    engine::GameObject* root = engine::GameObject::create(name);
    root->addComponent<engine::SpriteRenderer>();
    return root;
}

void registerPlaceholder(engine::Resources& resources, const std::string& path) {
    // Takes the part after the last slash as the object's name: "Prefabs/UI/Pet/white_chicken"
    // gives "white_chicken". For a path without a slash, rfind returns npos, which wraps to 0 when
    // 1 is added, so the whole path becomes the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    // The name is captured by value because the factory can run long after this function has
    // returned; a reference to the local string would dangle by then.
    resources.registerTemplate(path, [name] { return placeholder(name); });
}

// Battle templates the first fight needs before their subsystems register their own. Where the loaders
// spell one folder two ways, both spellings are served.
constexpr const char* kBattlePlaceholders[] = {
    "Prefabs/Gameplay/Characters/Common/Blood",
    "Prefabs/Gameplay/Characters/Common/FXEnemyDie",
    "Prefabs/GamePlay/Characters/CommonEffect/FX_Sleep",
    "Prefabs/Gameplay/Characters/CommonEffect/FX_Sleep",
    "Prefabs/GamePlay/Characters/CommonEffect/FX_Blind",
    "Prefabs/Gameplay/Characters/CommonEffect/FX_Blind",
    "Prefabs/UI/HeroAvatar/Knight/Knight",
    "Prefabs/UI/Pet/white_chicken",
    "Prefabs/UI/Tutorial/character_default",
};

// Must run after the placeholders are registered. A later registration of a path replaces an
// earlier one, so in the other order a placeholder would take the place of a real figure that
// shares its path.
void registerBattleFigures(engine::Resources& resources) {
    HeroTemplates::Register(resources);
    BulletTemplates::Register(resources);
    SkillTemplates::Register(resources);
    HeroUniqueSkillTemplates::Register(resources);
    EnemyTemplates::Register(resources);
    PetTemplates::Register(resources);
    BattleMapTemplates::Register(resources);
}

}  // namespace

namespace BuiltInResources {

void Register(engine::Resources& resources) {
    // The factory body runs when the template is built, not at registration, so no object exists
    // yet when Register returns.
    resources.registerTemplate("Prefabs/SoundObject", [] {
        engine::GameObject* root = engine::GameObject::create("SoundObject");
        root->addComponent<SoundSource>();
        return root;
    });
    resources.registerTemplate(SoundManager::kTemplatePath, [] {
        engine::GameObject* root = engine::GameObject::create("SoundManager");
        root->addComponent<SoundManager>();
        return root;
    });
    resources.registerTemplate(SoundConfig::kTemplatePath, [] {
        // FillFromResources runs inside the factory for the same reason: the config is filled when
        // its template is built, by which time the rest of Register can have finished. Moving the
        // call out of the lambda would make it depend on the order of the lines here.
        engine::GameObject* root = engine::GameObject::create("SoundConfig");
        root->addComponent<SoundConfig>()->FillFromResources();
        return root;
    });
    GameDataManager::RegisterTemplate(resources);
    TextDMGEffect::RegisterTemplate(resources);
    // This call and several below it, among them the perk, tutorial, game-over, fight and dungeon
    // ones, are made a second time by PopupTemplates::Register at the end. A class's registration
    // method therefore has to bear being called twice on the same resources.
    PopupDefeated::RegisterTemplate(resources);
    PerkPopups::RegisterTemplates(resources);
    PopupHandTutorial::RegisterTemplate(resources);
    PopupTutorialMask::RegisterTemplate(resources);
    PopupTutorialMask2::RegisterTemplate(resources);
    PopupTutorialDialog::RegisterTemplate(resources);
    UIBossWarning::RegisterTemplates(resources);
    UIGameOver::RegisterTemplate(resources);
    UIFight::RegisterTemplate(resources);
    DungeonPopups::RegisterTemplates(resources);
    ChallengeBalrogPopups::RegisterTemplates(resources);
    DungeonWidgets::RegisterTemplates(resources);
    resources.registerTemplate(AssetBundleManager::kTemplatePath, [] {
        engine::GameObject* root = engine::GameObject::create("AssetBundleManager");
        root->addComponent<AssetBundleManager>();
        return root;
    });
    // PopupTemplates::Register later offers the same path and builder for these three through
    // registerTemplateOnce. Keep the builders in both places equal, or the template would depend
    // on which registration counts.
    resources.registerTemplate(PopupLoading::kTemplatePath, &PopupLoading::BuildTemplate);
    resources.registerTemplate(ScreenLoading::kTemplatePath, &ScreenLoading::BuildTemplate);
    resources.registerTemplate(PopupTransition::kTemplatePath, &PopupTransition::BuildTemplate);
    // The placeholders go in before the battle figures, so that a subsystem that registers one of
    // these paths has the last word. Paths are compared as written: "Prefabs/GamePlay/..." and
    // "Prefabs/Gameplay/..." are two entries, and dropping either spelling leaves the loaders that
    // use it without a template.
    for (const char* path : kBattlePlaceholders)
        registerPlaceholder(resources, path);
    registerBattleFigures(resources);
    // Called again from PopupTemplates::Register, which has to work on its own as well.
    HeroUiTemplates::Register(resources);
    MiniEventWidgets::RegisterTemplates(resources);

    // ghost4: the ball board's enemy.
    for (const char* skeleton : {"orc1", "slime1", "ghost4"})
        ResourceStore::RegisterSkeletonData(
            std::string("Anim/Characters/Enemy/") + skeleton + "/" + skeleton + "_SkeletonData", skeleton);
    // Interface templates the game loads by path (the reward widget among them), not only through popups.
    GameUiTemplates::EnsureRegistered(resources);
    // Comes last and goes over much of the ground above again. It mostly uses
    // registerTemplateOnce, which suits paths that already have a template, and it adds the popups
    // that nothing above has named.
    PopupTemplates::Register(resources);
}

}  // namespace BuiltInResources
