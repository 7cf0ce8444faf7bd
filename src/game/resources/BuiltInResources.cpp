// The built-in template registrations.
#include "game/resources/BuiltInResources.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/combatants/EnemyTemplates.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/PetController.h"
#include "game/battle/session/BattleMapTemplates.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/resources/AssetBundleManager.h"
#include "game/resources/GamePrefabManager.h"
#include "game/resources/ResourceStore.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundSource.h"
#include "game/startup/PopupLoading.h"
#include "game/startup/PopupTransition.h"
#include "game/startup/ScreenLoading.h"
#include "game/ui/GameUiTemplates.h"

namespace {

// A stand-in object drawn as the renderer's placeholder shape.
engine::GameObject* placeholder(const std::string& name) {
    engine::GameObject* root = engine::GameObject::create(name);
    root->addComponent<engine::SpriteRenderer>();
    return root;
}

void registerPlaceholder(engine::Resources& resources, const std::string& path) {
    // Takes the text after the last slash, so "Prefabs/Gameplay/Characters/Common/Blood" gives
    // "Blood". Without a slash, rfind returns npos, adding 1 wraps to 0 and the whole path is the
    // name.
    const std::string name = path.substr(path.rfind('/') + 1);
    // The name is captured by value because the builder outlives this call.
    resources.registerTemplate(path, [name] { return placeholder(name); });
}

// Battle templates the first fight needs before their subsystems register their own. Where the loaders
// spell one folder two ways, both spellings are served.
constexpr const char* kBattlePlaceholders[] = {
    "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_flower1",
    "Prefabs/GamePlay/Characters/Enemy/EnemyBullet/e_bullet_flower1",
    "Prefabs/Gameplay/Characters/Common/Blood",
    "Prefabs/Gameplay/Characters/Common/FXEnemyDie",
    "Prefabs/GamePlay/Characters/CommonEffect/FX_Sleep",
    "Prefabs/Gameplay/Characters/CommonEffect/FX_Sleep",
    "Prefabs/GamePlay/Characters/CommonEffect/FX_Blind",
    "Prefabs/Gameplay/Characters/CommonEffect/FX_Blind",
    "Prefabs/UI/HeroAvatar/Knight/Knight",
    "Prefabs/UI/Character/Heroes/Knight",
    "Prefabs/UI/Pet/white_chicken",
    "Prefabs/UI/Tutorial/character_default",
};

// The least battle figures: a placeholder body of the figure's own sprite path on the figure's component,
// until the figures' own templates draw them. The skeleton data beside them lives in assets/animation/.
// Enemies have templates of their own (EnemyTemplates).
constexpr const char* kHeroes[] = {"Knight", "Archer", "Pirate", "Wizard"};
// Each name serves both as the last part of the template path and as the sprite name under
// "Characters/Pets/".
constexpr const char* kPets[] = {"white_chicken", "brown_snail", "red_cat",
                                 "blue_bird",     "silver_wolf", "fire_drake"};

// Builds the shared shape of heroes and pets: a root carrying the Figure component and a sprite
// drawn at the given size. Figure must be a component type that can be added without arguments.
template <class Figure>
engine::GameObject* figure(const std::string& name, const std::string& sprite, engine::Vec2 size) {
    engine::GameObject* root = engine::GameObject::create(name);
    root->addComponent<Figure>();
    auto* body = root->addComponent<engine::SpriteRenderer>(sprite);
    body->setSize(size);
    body->setSortingOrder(10);
    return root;
}

// The hero's figure with what enemies need of it: a hit box their attack boxes meet and the target point
// gunners aim at.
engine::GameObject* heroFigure(const std::string& hero) {
    // The root carries the controller and the sprite; the two boxes below are children, so they
    // move with it and can have their own tag, layer and position.
    engine::GameObject* root = figure<HeroController>(hero, "Characters/Heroes/" + hero, {1.2f, 1.6f});
    auto* controller = root->getComponent<HeroController>();
    engine::GameObject* hitBox = engine::GameObject::create("HitBox", &root->transform());
    hitBox->setTag(GameTag::HERO_HITBOX);
    // With no collider offset set here, the box of height 1.4 centred at 0.7 spans 0 to 1.4 above
    // the hero's origin, which puts its lower edge at the origin.
    hitBox->transform().setLocalPosition({0.0f, 0.7f, 0.0f});
    // The layer number is looked up by name in the physics table, so renumbering the table needs
    // no change here. When no entry has the tag's name, the object keeps the layer it was created
    // with.
    for (const BattlePhysicsLayer& layer : BattlePhysicsLayers::Table())
        if (std::string_view(layer.name) == GameTag::HERO_HITBOX) hitBox->setLayer(layer.number);
    auto* hitCollider = hitBox->addComponent<engine::BoxCollider2D>();
    hitCollider->setSize({0.8f, 1.4f});
    // As a trigger the box reports overlaps without pushing bodies apart.
    hitCollider->setTrigger(true);
    engine::GameObject* target = engine::GameObject::create("ZombieTargetAttack", &root->transform());
    // Centred at 0.6 with a height of 0.8, the target box spans 0.2 to 1.0, inside the height of
    // the hit box.
    target->transform().setLocalPosition({0.0f, 0.6f, 0.0f});
    // The controller gets a direct pointer to the component on its own child, so the target object
    // must live as long as the hero does.
    controller->m_ZombieTargetAttack = target->addComponent<ZombieTargetAttack>();
    auto* targetBox = target->addComponent<engine::BoxCollider2D>();
    targetBox->setSize({0.6f, 0.8f});
    targetBox->setTrigger(true);
    return root;
}

// Registers the figures by the paths the loaders use. Each hero gets both folder spellings, so
// four heroes give eight entries, such as "Prefabs/Gameplay/Characters/Heroes/Knight/Knight"; the
// pets get one path each.
void registerBattleFigures(engine::Resources& resources) {
    // The loop variable is a std::string built from the array entry, so each builder captures its
    // own copy of the name.
    for (const std::string hero : kHeroes) {
        for (const char* folder :
             {"Prefabs/Gameplay/Characters/Heroes/", "Prefabs/GamePlay/Characters/Heroes/"})
            resources.registerTemplate(std::string(folder) + hero + "/" + hero,
                                       [hero] { return heroFigure(hero); });
    }
    EnemyTemplates::Register(resources);
    // Pet paths have no folder per pet: "Prefabs/GamePlay/Characters/Pets/red_cat", where a hero's
    // path repeats the name as folder and file.
    for (const std::string pet : kPets)
        resources.registerTemplate("Prefabs/GamePlay/Characters/Pets/" + pet, [pet] {
            return figure<PetController>(pet, "Characters/Pets/" + pet, {0.7f, 0.7f});
        });
    BattleMapTemplates::Register(resources);
}

}  // namespace

namespace BuiltInResources {

// Registers a builder function under each path; the objects are made inside those builders. A path
// here must match the one its loader asks for, letter case included, which is why classes with a
// kTemplatePath are registered through that constant.
void Register(engine::Resources& resources) {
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
        engine::GameObject* root = engine::GameObject::create("SoundConfig");
        // The configuration is filled inside the builder, so every object built from this template
        // has been through FillFromResources before it is returned.
        root->addComponent<SoundConfig>()->FillFromResources();
        return root;
    });
    GameDataManager::RegisterTemplate(resources);
    TextDMGEffect::RegisterTemplate(resources);
    resources.registerTemplate(AssetBundleManager::kTemplatePath, [] {
        engine::GameObject* root = engine::GameObject::create("AssetBundleManager");
        root->addComponent<AssetBundleManager>();
        return root;
    });
    resources.registerTemplate(PopupLoading::kTemplatePath, &PopupLoading::BuildTemplate);
    resources.registerTemplate(ScreenLoading::kTemplatePath, &ScreenLoading::BuildTemplate);
    resources.registerTemplate(PopupTransition::kTemplatePath, &PopupTransition::BuildTemplate);
    // The paths are string literals with static lifetime; registerPlaceholder still copies the
    // name out of each for its builder.
    for (const char* path : kBattlePlaceholders)
        registerPlaceholder(resources, path);
    registerBattleFigures(resources);

    // Ties the resource path of each enemy skeleton to its short name:
    // "Anim/Characters/Enemy/orc1/orc1_SkeletonData" is registered for "orc1".
    for (const char* skeleton : {"orc1", "slime1"})
        ResourceStore::RegisterSkeletonData(
            std::string("Anim/Characters/Enemy/") + skeleton + "/" + skeleton + "_SkeletonData", skeleton);
    // Interface templates the game loads by path (the reward widget among them), not only through popups.
    GameUiTemplates::EnsureRegistered(resources);
}

}  // namespace BuiltInResources
