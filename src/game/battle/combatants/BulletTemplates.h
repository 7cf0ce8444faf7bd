// The bullet templates: one factory per bullet building its object (body, trigger collider, sprite,
// trail, bullet component) from templates/bullets/<name>.json of the package, and the impact effects the
// bullets name.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

struct BulletTemplateData {
    std::string name;
    // "circle" or "box".
    std::string shape = "circle";
    float radius = 0.1f;
    engine::Vec2 size{0.2f, 0.2f};
    engine::Vec2 offset{};
    bool trigger = true;
    std::string layer = "Bullet";
    // "Kinematic" or "Dynamic".
    std::string bodyType = "Kinematic";
    float gravityScale = 0;
    float speed = 5;
    float range = 10;
    float lifetime = 5;
    bool piercing = false;
    float curveMaxSpeed = 2.5f;
    float homingTurnRate = 500;
    std::string sprite;
    engine::Vec2 spriteSize{0.3f, 0.1f};
    int32_t spriteOrder = 150;
    bool hasTrail = false;
    float trailTime = 0.15f;
    float trailStartWidth = 0.1f, trailEndWidth = 0.02f;
    engine::Color trailColor{1.0f, 1.0f, 1.0f, 0.8f};
    int32_t trailOrder = 149;
    // The impact effect's template path; empty for none.
    std::string impact;
};

namespace BulletTemplates {

constexpr const char* kDataFolder = "templates/bullets/";
constexpr const char* kHeroBulletFolder = "Prefabs/Gameplay/Bullet/HeroBullet/";
// The hero bullets that ship with a template.
constexpr const char* kHeroBullets[] = {"bullet_knight", "bullet_archer", "bullet_pirate", "bullet_wizard"};
// The enemy bullets that ship with a template: one per shipped gunner and the fallback every other kind
// loads. Where the loaders spell the folder two ways, both spellings are served.
constexpr const char* kEnemyBulletFolders[] = {"Prefabs/Gameplay/Characters/Enemy/EnemyBullet/",
                                               "Prefabs/GamePlay/Characters/Enemy/EnemyBullet/"};
constexpr const char* kEnemyBullets[] = {"e_bullet_orc3",    "e_bullet_goblin1", "e_bullet_bat1",
                                         "e_bullet_eyebat1", "e_bullet_cyclop1", "e_bullet_flower1"};
constexpr const char* kImpacts[] = {
    "Prefabs/Gameplay/Bullet/Impact/impact_arrow", "Prefabs/Gameplay/Bullet/Impact/impact_shot",
    "Prefabs/Gameplay/Bullet/Impact/impact_magic", "Prefabs/Gameplay/Bullet/Impact/impact_enemy"};

// One file's text; none with the reason in `error` when it is not a valid bullet template.
std::optional<BulletTemplateData> Parse(const std::string& text, std::string& error);
// The authored values of a bullet from the package; none (with one log line) when missing or malformed.
std::optional<BulletTemplateData> Load(const std::string& name);
// A hero bullet; a bullet without usable values is built from the defaults under its own name.
engine::GameObject* BuildHeroBullet(const std::string& name);
// A hero bullet from values read elsewhere (another template's file).
engine::GameObject* BuildHeroBullet(const BulletTemplateData& data);
// An enemy bullet, built the same way.
engine::GameObject* BuildEnemyBullet(const std::string& name);
// A pet bullet, built the same way.
engine::GameObject* BuildPetBullet(const std::string& name);
// Registers the shipped hero and enemy bullets and the impact effects.
void Register(engine::Resources& resources);

}  // namespace BulletTemplates
