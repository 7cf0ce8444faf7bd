// Companion factories over their skills' template data.
#include "game/battle/skills/SkillCompanionTemplates.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "game/battle/combatants/BulletTemplates.h"
#include "game/battle/combatants/TemplateFields.h"
#include "game/battle/skills/ApocalypticTempestBatController.h"
#include "game/battle/skills/EagleHugBomb.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/battle/skills/SunFlowerController.h"

namespace {

using namespace templatefields;

// What build hands to the builders below. The root, holder and fire point are set in every case;
// the figure stays null when the data gives none, and look stays an empty object so that it can be
// read without a check.
struct Parts {
    engine::GameObject* root = nullptr;
    engine::GameObject* holder = nullptr;
    engine::SkeletonAnimation* figure = nullptr;
    engine::GameObject* firePoint = nullptr;
    Json look = Json::object();
};

// The companion's root, its "animHolder" with the figure and its "FirePoint", and its section of the skill
// file (empty when the file or the section is missing, or a field is malformed: logged).
Parts build(const char* code, const char* name) {
    Parts parts;
    parts.root = engine::GameObject::create(name);
    parts.holder = child("animHolder", parts.root, {});
    engine::Vec2 fire{};
    if (const std::optional<Json> data = SkillTemplates::Load(code)) {
        // The sections are read in order and the first malformed one ends the reading. A bad
        // "fire_point" therefore comes after the figure is made: the companion keeps its figure
        // but loses its section.
        try {
            if (const Json* look = optionalSection(*data, "companion")) parts.look = *look;
            if (const Json* figure = optionalSection(parts.look, "figure"))
                parts.figure = SkillTemplates::AddFigure(parts.holder, *figure);
            readVec2(parts.look, "fire_point", fire);
        } catch (const BadTemplate& bad) {
            engine::log::warn("{}{}.json: companion {}: {}", SkillTemplates::kDataFolder, code, name,
                              bad.what);
            // Dropping the whole section makes applyData pass an empty object, so the companion
            // stays on its construction defaults.
            parts.look = Json::object();
        }
    }
    // Made outside the try block, so the child exists even when the file could not be read; its
    // position is then zero unless a value was read.
    parts.firePoint = child("FirePoint", parts.root, fire);
    return parts;
}

// Works for a companion of any type with an ApplyTemplateData that takes the section. A malformed
// field is logged and goes no further, so the builder still returns its root; what was set before
// the bad field stays set.
template <class T>
void applyData(T* companion, const Parts& parts, const char* code) {
    try {
        companion->ApplyTemplateData(parts.look);
    } catch (const BadTemplate& bad) {
        engine::log::warn("{}{}.json: companion: {}", SkillTemplates::kDataFolder, code, bad.what);
    }
}

engine::GameObject* buildSunFlower() {
    const Parts parts = build("sun_flower", "sun_flower");
    auto* flower = parts.root->addComponent<SunFlowerController>();
    // Set before applyData, so the companion's parts are in place when its data is read; the
    // figure may be null. The other builders keep this order too.
    flower->skeletonAnimation = parts.figure;
    flower->fire_point = parts.firePoint;
    applyData(flower, parts, "sun_flower");
    return parts.root;
}

engine::GameObject* buildEagle() {
    const Parts parts = build("eagle_hugs_bomb", "eagle");
    auto* eagle = parts.root->addComponent<EagleHugBomb>();
    eagle->m_AnimEagle = parts.figure;
    eagle->animHolder = parts.holder;
    applyData(eagle, parts, "eagle_hugs_bomb");
    return parts.root;
}

// Unlike the others, the bomb is a hero bullet: BulletTemplates builds it by name, and it reads no
// "companion" section here. A null from there is passed on unchanged.
engine::GameObject* buildEagleBomb() {
    engine::GameObject* root = BulletTemplates::BuildHeroBullet(SkillCompanionTemplates::kEagleBombName);
    if (root != nullptr) root->addComponent<EagleBomb>();
    return root;
}

engine::GameObject* buildTempestBat() {
    const Parts parts = build("apocalyptic_tempest", "tempest_bat");
    auto* body = parts.root->addComponent<engine::Rigidbody2D>();
    // Kinematic with no gravity: forces and falling do not move the bat, so its motion has to come
    // from code that drives the body.
    body->setBodyType(engine::BodyType::Kinematic);
    body->setGravityScale(0.0f);
    auto* bat = parts.root->addComponent<ApocalypticTempestBatController>();
    bat->m_AnimBat = parts.figure;
    bat->m_Rigidbody = body;
    applyData(bat, parts, "apocalyptic_tempest");
    return parts.root;
}

}  // namespace

namespace SkillCompanionTemplates {

// The bomb is registered under its path, while its builder looks up the bullet by kEagleBombName;
// renaming the bomb means keeping the two in step.
void Register(engine::Resources& resources) {
    resources.registerTemplate(kSunFlowerPath, &buildSunFlower);
    resources.registerTemplate(kEaglePath, &buildEagle);
    resources.registerTemplate(kEagleBombPath, &buildEagleBomb);
    resources.registerTemplate(kTempestBatPath, &buildTempestBat);
}

}  // namespace SkillCompanionTemplates
