// Hero template data and the per-hero factories.
#include "game/battle/combatants/HeroTemplates.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/HeroHitboxController.h"
#include "game/battle/combatants/HeroReviveFX.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/combatants/TemplateFiles.h"
#include "game/battle/combatants/WeaponDamBox.h"
#include "game/battle/combatants/ZombieTargetAttack.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/skills/BloodBar.h"
#include "game/battle/skills/CharacterTutorialChat.h"
#include "game/battle/skills/HeroSkillController.h"
#include "game/resources/ResourceStore.h"

namespace {

using namespace templatefields;

// Turns a hero's JSON data into a complete game object with body, figure, hit boxes, weapon box,
// UI and effects. Register ties the resource paths to Build, Build asks Load for the data, and
// Load goes through the shared cache with Parse as its reader. When Load gives nothing, Build
// carries on with a default HeroTemplateData, so bad data does not stop a hero from being made.
// The cache is emptied by ClearCache and by the reset entry of the Caches stage.
DataCache<std::string, HeroTemplateData>& heroTemplateCache() {
    static DataCache<std::string, HeroTemplateData> files;
    return files;
}

// Constructing this object during static initialisation is what registers the reset. The lambda
// reaches the cache through its function, which creates it on first use, so the order of static
// objects does not matter.
const engine::ResetEntry heroTemplateCacheReset("hero template data", engine::ResetStage::Caches,
                                                [] { heroTemplateCache().clear(); });

void readBox(const Json& object, const char* key, engine::Vec2& size, engine::Vec2& offset) {
    const Json& box = section(object, key);
    readVec2(box, "size", size);
    readVec2(box, "offset", offset);
    // The negated test refuses NaN as well as zero and negative sizes. A hit_box size of 1.2 by 0
    // fails with "hit_box size must be above 0".
    if (!(size.x > 0 && size.y > 0)) throw BadTemplate{std::string(key) + " size must be above 0"};
}

engine::ParticleSystem* effect(const char* name, engine::GameObject* parent, engine::Vec2 at) {
    auto* particles = child(name, parent, at)->addComponent<engine::ParticleSystem>();
    // Effects are built together with the hero, so they must stay still until something plays
    // them.
    particles->setPlayOnAwake(false);
    return particles;
}

// A ring of small sparks rising around the hero, in world units: `loop` keeps it emitting until its caller
// stops it; otherwise one burst that is gone after its lifetime.
engine::ParticleSystem* buffSparks(const char* name, engine::GameObject* parent, engine::Vec2 at,
                                   engine::Color color, bool loop) {
    engine::ParticleSystem* sparks = effect(name, parent, at);
    sparks->setLoop(loop);
    sparks->setDuration(0.6f);
    sparks->setStartLifetime(0.6f);
    // At 0.8 units a second for 0.6 seconds a spark travels about 0.48 units.
    sparks->setStartSpeed(0.8f);
    sparks->setStartSize(0.08f);
    // Rate and burst exclude each other. Looping gives 12 sparks a second, of which about 7 are
    // alive at once (12 × 0.6); otherwise all 12 come in one burst and the rate is 0.
    sparks->setEmissionRate(loop ? 12.0f : 0.0f);
    sparks->setBurstCount(loop ? 0 : 12);
    sparks->setStartColor(color);
    sparks->setSortingOrder(151);
    return sparks;
}

// A short red splash at the hit box, played once per hit taken.
engine::ParticleSystem* bloodBurst(engine::GameObject* parent, engine::Vec2 at) {
    engine::ParticleSystem* blood = effect("BloodOnHitted", parent, at);
    blood->setLoop(false);
    blood->setDuration(0.25f);
    blood->setStartLifetime(0.25f);
    // Drops fly 1.5 units a second for 0.25 seconds, so the splash reaches about 0.375 units.
    blood->setStartSpeed(1.5f);
    blood->setStartSize(0.08f);
    blood->setEmissionRate(0.0f);
    blood->setBurstCount(5);
    blood->setStartColor({0.85f, 0.1f, 0.1f, 1.0f});
    blood->setSortingOrder(151);
    return blood;
}

// HeroReviveFX switches its own object on and off, so it sits on the root and the skeleton hangs
// below it, to be shown and hidden along with it.
engine::GameObject* buildReviveShield() {
    engine::GameObject* root = engine::GameObject::create("HeroReviveFX");
    engine::GameObject* bubble = child("Shield", root, {});
    auto* shield = bubble->addComponent<engine::SkeletonAnimation>("HeroReviveShield");
    shield->setFigureSize({1.6f, 1.8f});
    shield->setSortingOrder(120);
    auto* fx = root->addComponent<HeroReviveFX>();
    fx->m_AnimImmortalShield = shield;
    // Shown by a revive only.
    root->setActive(false);
    return root;
}

}  // namespace

namespace HeroTemplates {

// Fills a local object and returns it only when readObject succeeds, so a failure part of the way
// through never hands out half-read data; the caller gets nullopt and the text in error.
std::optional<HeroTemplateData> Parse(const std::string& text, std::string& error) {
    HeroTemplateData data;
    if (!readObject(text, error, [&](const Json& document) {
            readText(document, "name_code", data.nameCode);
            const Json& body = section(document, "body");
            readFloat(body, "mass", data.mass);
            readVec2(body, "size", data.bodySize);
            readVec2(body, "offset", data.bodyOffset);
            readBox(document, "hit_box", data.hitBoxSize, data.hitBoxOffset);
            readBox(document, "target_point", data.targetPointSize, data.targetPointOffset);
            readVec2(document, "fire_point", data.firePoint);
            readVec2(document, "text_anchor", data.textAnchor);
            readBox(document, "weapon_box", data.weaponBoxSize, data.weaponBoxOffset);
            readVec2(section(document, "shadow"), "size", data.shadowSize);
            readVec2(document, "bar_offset", data.barOffset);
            readFloat(document, "magnet_factor", data.magnetFactor);
            readText(document, "bullet", data.bullet);
            readText(document, "skeleton", data.skeleton);
            readVec2(document, "figure_size", data.figureSize);
            // These checks run after all the reads and so judge the final values. A magnet_factor
            // of 0 is accepted while a mass of 0 is not, and the negated comparisons refuse NaN
            // too.
            if (data.nameCode.empty()) throw BadTemplate{"name_code is empty"};
            if (!(data.mass > 0)) throw BadTemplate{"mass must be above 0"};
            if (!(data.magnetFactor >= 0)) throw BadTemplate{"magnet_factor must not be negative"};
            if (data.skeleton.empty()) throw BadTemplate{"skeleton is empty"};
        }))
        return std::nullopt;
    return data;
}

// The name code serves as both the cache key and the file name, so it must match the file's name
// without ".json".
std::optional<HeroTemplateData> Load(const std::string& nameCode) {
    return loadCached(heroTemplateCache(), nameCode, kDataFolder + nameCode + ".json", "hero",
                      "the hero uses the common defaults", &Parse);
}

engine::GameObject* Build(const std::string& nameCode) {
    // Load hands out a value, so setting the name on it below leaves the cached entry alone.
    HeroTemplateData data = Load(nameCode).value_or(HeroTemplateData{});
    data.nameCode = nameCode;
    const int32_t heroLayer = layerNumber(GameTag::HERO);
    const int32_t hitBoxLayer = layerNumber(GameTag::HERO_HITBOX);

    engine::GameObject* root = engine::GameObject::create(nameCode);
    root->setTag(GameTag::HERO);
    root->setLayer(heroLayer);
    engine::Rigidbody2D* rigid = addUprightBody(root, data.mass);
    box(root, data.bodySize, data.bodyOffset, false);

    engine::GameObject* holder = child("SpineHolder", root, {});
    // The figure has a holder of its own, so moving, turning or scaling the holder changes the
    // figure but not the body or the hit boxes, which hang on the root.
    engine::GameObject* figureObject = child("Skeleton", holder, {});
    engine::SkeletonAnimation* figure = addFigure(figureObject, data.skeleton, data.figureSize);

    engine::GameObject* hitBox = child("HitBox", root, {});
    hitBox->setTag(GameTag::HERO_HITBOX);
    hitBox->setLayer(hitBoxLayer);
    engine::BoxCollider2D* hitCollider = box(hitBox, data.hitBoxSize, data.hitBoxOffset, true);
    auto* hitBoxController = hitBox->addComponent<HeroHitboxController>();

    // On the hero's own layer, so its box meets no attack box: gunners only read where it is.
    engine::GameObject* target = child("ZombieTargetAttack", root, {});
    target->setLayer(heroLayer);
    engine::BoxCollider2D* targetBox = box(target, data.targetPointSize, data.targetPointOffset, true);
    auto* targetPoint = target->addComponent<ZombieTargetAttack>();
    targetPoint->m_BoxCollider = targetBox;

    engine::GameObject* firePoint = child("FirePoint", root, data.firePoint);
    engine::GameObject* textAnchor = child("TextAnchor", root, data.textAnchor);
    engine::GameObject* weaponBox = child("WeaponDamBox", root, {});
    weaponBox->setLayer(hitBoxLayer);
    engine::BoxCollider2D* weaponCollider = box(weaponBox, data.weaponBoxSize, data.weaponBoxOffset, true);
    // Starts switched off, so a newly built hero's weapon box touches nothing until other code
    // enables the collider.
    weaponCollider->setEnabled(false);
    weaponBox->addComponent<WeaponDamBox>()->m_Collider = weaponCollider;
    weaponBox->addComponent<WeaponBoxController>();

    engine::GameObject* shadow = child("Shadow", root, {});
    addShadow(shadow, data.shadowSize)->setSortingOrder(20);

    engine::GameObject* ui = child("UIInfo", root, {});
    BloodBar* bar = BloodBar::Create(ui, {data.barOffset.x, data.barOffset.y, 0.0f});
    // Above the health bar.
    CharacterTutorialChat* chat = CharacterTutorialChat::Create(root, data.barOffset.y + 0.7f);

    // The unique skill's object is made under its own holder at each battle reset.
    engine::GameObject* skillHolder = child("UniqueSkillHolder", root, {});
    root->addComponent<HeroSkillController>()->uniqueSkillHolder = skillHolder;

    // Added once its parts exist, but the handles are filled only after addComponent returns; code
    // that runs inside that call cannot see them yet.
    auto* hero = root->addComponent<HeroController>();
    hero->m_RigidBody = rigid;
    hero->m_SpineHolder = holder;
    hero->m_SkeletonAnim = figure;
    hero->m_HitBox = hitBoxController;
    hero->m_HitboxCollider = hitCollider;
    hero->m_ZombieTargetAttack = targetPoint;
    hero->m_FirePoint = firePoint;
    hero->m_TextDamSpawner = textAnchor;
    hero->m_HeroDamBox = weaponBox;
    hero->m_Shadow = shadow;
    hero->m_UIObject = ui;
    hero->m_BloodBar = bar;
    hero->m_TutorialChat = chat;
    // The health and speed sparks loop, so whoever plays them must also stop them; the upgrade
    // sparks are a single burst that ends by itself.
    hero->m_FXHPUp = buffSparks("FXHPUp", root, {0.0f, 0.8f}, {0.3f, 0.9f, 0.3f, 1.0f}, true);
    hero->m_FXSpeedUp = buffSparks("FXSpeedUp", root, {0.0f, 0.2f}, {0.4f, 0.8f, 1.0f, 1.0f}, true);
    hero->m_FXUpgrade = buffSparks("FXUpgrade", root, {0.0f, 0.8f}, {1.0f, 0.85f, 0.3f, 1.0f}, false);
    // The HitBox object sits at the root's origin, so the box's offset is also the right place for
    // the splash under the root.
    hero->m_BloodOnHitted = bloodBurst(root, data.hitBoxOffset);
    // The factor is stored just as the data gives it; nothing is squared here, whatever the
    // field's name suggests.
    hero->m_SqrRangeMagnetItem = data.magnetFactor;
    if (!data.bullet.empty()) {
        const engine::Resources* resources = engine::Resources::current();
        // A bullet whose template is not registered when the hero is built leaves m_Bullet_Pref as
        // it was, with no error. Bullet templates therefore have to be registered before the first
        // Build that needs them.
        if (resources != nullptr && resources->hasTemplate(data.bullet))
            hero->m_Bullet_Pref = ResourceStore::LoadTemplate(data.bullet);
    }
    return root;
}

// Heroes already built are not affected, since Build copied the values into their components; only
// later Loads read the files again.
void ClearCache() {
    heroTemplateCache().clear();
}

void Register(engine::Resources& resources) {
    // Each hero is registered under two folder spellings that differ only in the case of one
    // letter, so a path in either form finds it. The name is a std::string captured by value
    // because the lambda runs after the loop has ended, when the loop variable is gone.
    for (const std::string hero : kHeroes)
        for (const char* folder :
             {"Prefabs/Gameplay/Characters/Heroes/", "Prefabs/GamePlay/Characters/Heroes/"})
            resources.registerTemplate(std::string(folder) + hero + "/" + hero,
                                       [hero] { return Build(hero); });
    // One shield template serves all heroes, so it is registered once, outside the loop, and needs
    // no name.
    resources.registerTemplate(HeroController::kReviveFXPath, &buildReviveShield);
}

}  // namespace HeroTemplates
