// Enemy template data and the per-kind factories.
#include "game/battle/combatants/EnemyTemplates.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Folders.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/combatants/TemplateFiles.h"
#include "game/battle/combatants/TyrantDragonController.h"
#include "game/battle/combatants/ZombieDamBox.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/battle/session/GameTag.h"
#include "game/battle/skills/BloodBar.h"
#include "game/resources/ResourceStore.h"

namespace {

using namespace templatefields;

// The static is built on the first call, so its use does not depend on the order in which globals
// of different source files are initialised.
DataCache<int32_t, EnemyTemplateData>& cache() {
    static DataCache<int32_t, EnemyTemplateData> files;
    return files;
}

// Clears the cached values at the Caches stage of a reset, so the next Load reads the files again.
const engine::ResetEntry cacheReset("enemy template data", engine::ResetStage::Caches,
                                    [] { cache().clear(); });

}  // namespace

namespace EnemyTemplates {

// Starts from the defaults of EnemyTemplateData and overwrites them with what the document holds,
// so a file needs to list only what differs from a plain melee enemy. A BadTemplate thrown in the
// reader ends the parse with no value.
std::optional<EnemyTemplateData> Parse(const std::string& text, std::string& error) {
    EnemyTemplateData data;
    if (!readObject(text, error, [&](const Json& document) {
            std::string code;
            readText(document, "name_code", code);
            // A document without name_code keeps the default orc1. A given code has to be a known
            // kind, and None is refused although it is a valid enum name.
            if (!code.empty()) {
                const auto kind = EnumFromName<EnemyNameCode>(code);
                if (!kind || *kind == EnemyNameCode::None)
                    throw BadTemplate{"name_code " + code + " is no enemy kind"};
                data.nameCode = *kind;
            }
            const Json& body = section(document, "body");
            readFloat(body, "mass", data.mass);
            readVec2(body, "size", data.bodySize);
            readVec2(body, "offset", data.bodyOffset);
            const Json& hitBox = section(document, "hit_box");
            readVec2(hitBox, "size", data.hitBoxSize);
            readVec2(hitBox, "offset", data.hitBoxOffset);
            const Json& attack = section(document, "attack_box");
            readVec2(attack, "size", data.attackBoxSize);
            readVec2(attack, "offset", data.attackBoxOffset);
            // Seeded with the default's own name, so a file without attack_type parses back to
            // Melee, while a misspelt type is still refused.
            std::string attackType = EnumToString(data.attackType);
            readText(attack, "attack_type", attackType);
            const auto parsedType = EnumFromName<EnemyAttackType>(attackType);
            if (!parsedType) throw BadTemplate{"attack_type " + attackType + " is no attack type"};
            data.attackType = *parsedType;
            readBool(attack, "dam_by_touch", data.damByTouch);
            readFloat(attack, "touch_modifier", data.touchModifier);
            readVec2(document, "bullet_point", data.bulletPoint);
            readText(document, "bullet_template", data.bulletTemplate);
            readVec2(document, "text_anchor", data.textAnchor);
            readVec2(section(document, "shadow"), "size", data.shadowSize);
            readVec2(document, "bar_offset", data.barOffset);
            readText(document, "on_hit_effect", data.onHitEffect);
            readText(document, "skeleton", data.skeleton);
            readVec2(document, "figure_size", data.figureSize);
            // Written as a negated comparison so that NaN fails too, along with 0 and negative
            // masses.
            if (!(data.mass > 0)) throw BadTemplate{"mass must be above 0"};
            // The default is orc1, so this fails only for a file that sets the skeleton to an
            // empty text.
            if (data.skeleton.empty()) throw BadTemplate{"skeleton is empty"};
        }))
        return std::nullopt;
    return data;
}

// The kind's number is the cache key and its name is the file name, so orc1 is read from
// templates/enemies/orc1.json.
std::optional<EnemyTemplateData> Load(EnemyNameCode kind) {
    return loadCached(cache(), static_cast<int32_t>(kind), kDataFolder + EnumToString(kind) + ".json",
                      "enemy", "the kind uses the fallback", &Parse);
}

// Assembles the tree from the root down and hands the parts to the controller last, when they all
// exist. The caller gets the root object.
engine::GameObject* Build(EnemyNameCode kind) {
    std::optional<EnemyTemplateData> loaded = Load(kind);
    // The check on orc1 avoids asking a second time for the values that just failed to load.
    if (!loaded && kind != EnemyNameCode::orc1) loaded = Load(EnemyNameCode::orc1);
    const EnemyTemplateData data = loaded.value_or(EnemyTemplateData{});
    // Name, enemy code and controller type follow the loaded data, not the requested kind. A kind
    // that falls back to orc1 therefore becomes an orc1 in all three.
    const std::string name = EnumToString(data.nameCode);
    const int32_t enemyLayer = layerNumber(GameTag::ENEMY);

    engine::GameObject* root = engine::GameObject::create(name);
    root->setTag(GameTag::ENEMY);
    root->setLayer(enemyLayer);
    engine::Rigidbody2D* rigid = addUprightBody(root, data.mass);
    engine::BoxCollider2D* bodyCollider = box(root, data.bodySize, data.bodyOffset, false);

    engine::GameObject* holder = child("AnimationHolder", root, {});
    engine::GameObject* figureObject = child("Skeleton", holder, {});
    engine::SkeletonAnimation* figure = addFigure(figureObject, data.skeleton, data.figureSize);
    // The figure faces the way it walks (towards negative x).
    figure->skeleton().setScaleX(-1.0f);

    engine::GameObject* hitBox = child("HitBox", root, {});
    // The hit box repeats the root's tag because contact code reads the tag of the object that
    // owns the collider, not of its parent.
    hitBox->setTag(GameTag::ENEMY);
    hitBox->setLayer(enemyLayer);
    engine::BoxCollider2D* hitCollider = box(hitBox, data.hitBoxSize, data.hitBoxOffset, true);

    engine::GameObject* attackObject = child("AttackBox", root, {});
    attackObject->setLayer(enemyLayer);
    // With the default values, a width of 1.4 centred at -0.5 covers x from -1.2 to 0.2 around the
    // root, so most of the box lies ahead of an enemy walking towards negative x.
    engine::BoxCollider2D* attackCollider = box(attackObject, data.attackBoxSize, data.attackBoxOffset, true);
    auto* attackBox = attackObject->addComponent<ZombieDamBox>();
    attackBox->m_Collider = attackCollider;
    // The attack box gets a model of its own, separate from the controller's m_EnemyData. Code and
    // attack type are therefore written to both, and a field added to one has to be added to the
    // other if both need it.
    attackBox->m_EnemyData = std::make_shared<EnemyModel>();
    attackBox->m_EnemyData->m_EnemyNameCode = data.nameCode;
    attackBox->m_EnemyData->m_EnemyAtkType = data.attackType;
    attackBox->m_DamByTouch = data.damByTouch;
    attackBox->m_DmgTouchModifier = data.touchModifier;

    engine::GameObject* bulletPoint = child("BulletPoint", root, data.bulletPoint);
    engine::GameObject* textAnchor = child("TextAnchor", root, data.textAnchor);
    engine::GameObject* shadow = child("Shadow", root, {});
    addShadow(shadow, data.shadowSize);

    // The dragon is the one kind with its own controller class. The wiring below uses only
    // EnemyController members, so it serves both.
    EnemyController* enemy = data.nameCode == EnemyNameCode::tyrant_dragon
                                 ? root->addComponent<TyrantDragonController>()
                                 : root->addComponent<EnemyController>();
    // Relies on the controller already holding a model once it has been added; none is created
    // here.
    enemy->m_EnemyData->m_EnemyNameCode = data.nameCode;
    enemy->m_EnemyData->m_EnemyAtkType = data.attackType;
    enemy->m_RigidBody = rigid;
    enemy->m_Collider = bodyCollider;
    enemy->m_HitBox = hitBox;
    enemy->m_HitboxCollider = hitCollider;
    enemy->m_ZombieDamBox = attackBox;
    enemy->m_BulletSpawnPoint = bulletPoint;
    enemy->m_TextDamSpawner = textAnchor;
    enemy->m_Shadow = shadow;
    enemy->m_AnimationHolder = holder;
    enemy->skeletonAnimation = figure;
    // An empty path means the kind has no such template: the load is skipped and the member keeps
    // its initial state. The same goes for the hit effect.
    if (!data.bulletTemplate.empty()) enemy->m_Bullet = ResourceStore::LoadTemplate(data.bulletTemplate);
    if (!data.onHitEffect.empty()) enemy->OnHitDamFx_pref = ResourceStore::LoadTemplate(data.onHitEffect);
    enemy->m_BloodBar = BloodBar::Create(root, {data.barOffset.x, data.barOffset.y, 0.0f});
    return root;
}

// Only factories are stored here; a kind's file is read when Build runs. The kind orc1 ends up
// under Prefabs/Gameplay/Characters/Enemy/orc1 and under the same path spelt GamePlay, both
// building the same tree.
void Register(engine::Resources& resources) {
    for (const auto& entry : EnumNames<EnemyNameCode>::entries) {
        if (entry.value == EnemyNameCode::None) continue;
        // Copied into a local and captured by value, because the factory is called long after this
        // loop iteration has ended.
        const EnemyNameCode kind = entry.value;
        for (const char* folder :
             {"Prefabs/Gameplay/Characters/Enemy/", "Prefabs/GamePlay/Characters/Enemy/"})
            resources.registerTemplate(std::string(folder) + std::string(entry.name),
                                       [kind] { return Build(kind); });
    }
}

}  // namespace EnemyTemplates
