// The enemy templates: one factory per enemy kind building the kind's object tree (body, colliders, hit
// box, attack box, bullet point, text anchor, shadow, health bar, animated figure) from the authored values
// in templates/enemies/<name_code>.json of the package.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "game/battle/combatants/EnemyModel.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

// The authored values of one enemy kind; the defaults are a plain walking melee enemy.
struct EnemyTemplateData {
    EnemyNameCode nameCode = EnemyNameCode::orc1;
    float mass = 1;
    engine::Vec2 bodySize{0.8f, 1.0f};
    engine::Vec2 bodyOffset{0.0f, 0.5f};
    engine::Vec2 hitBoxSize{0.9f, 1.2f};
    engine::Vec2 hitBoxOffset{0.0f, 0.6f};
    engine::Vec2 attackBoxSize{1.4f, 1.2f};
    engine::Vec2 attackBoxOffset{-0.5f, 0.6f};
    EnemyAttackType attackType = EnemyAttackType::Melee;
    bool damByTouch = false;
    float touchModifier = 1;
    engine::Vec2 bulletPoint{-0.4f, 0.7f};
    std::string bulletTemplate;
    engine::Vec2 textAnchor{0.0f, 1.5f};
    engine::Vec2 shadowSize{1.0f, 0.25f};
    engine::Vec2 barOffset{0.0f, 1.35f};
    std::string onHitEffect;
    std::string skeleton = "orc1";
    engine::Vec2 figureSize{1.2f, 1.2f};
};

namespace EnemyTemplates {

constexpr const char* kDataFolder = "templates/enemies/";

// The authored values of a kind, read once per package folder; none (with one log line) when the file is
// missing or malformed.
std::optional<EnemyTemplateData> Load(EnemyNameCode kind);
// Reads one file's text; none with the reason in `error` when it is not a valid enemy template.
std::optional<EnemyTemplateData> Parse(const std::string& text, std::string& error);
// Builds the tree of a kind; a kind without usable values is built as orc1, and without orc1's values
// from the defaults.
engine::GameObject* Build(EnemyNameCode kind);
// Registers every kind under both spellings of the enemy folder.
void Register(engine::Resources& resources);

}  // namespace EnemyTemplates
