// The hero templates: one factory per hero building the hero's object tree (body, hit box, target point,
// fire point, text anchor, weapon box, shadow, interface group with the health bar, effects, animated
// figure) from the authored values in templates/heroes/<name_code>.json of the package over the common
// defaults below; and the revive shield's template.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

// The authored values of one hero; the defaults are the common ones a file leaves out.
struct HeroTemplateData {
    std::string nameCode = "Knight";
    float mass = 1;
    engine::Vec2 bodySize{0.7f, 1.3f};
    engine::Vec2 bodyOffset{0.0f, 0.65f};
    engine::Vec2 hitBoxSize{0.8f, 1.4f};
    engine::Vec2 hitBoxOffset{0.0f, 0.7f};
    engine::Vec2 targetPointSize{0.6f, 0.8f};
    engine::Vec2 targetPointOffset{0.0f, 0.6f};
    engine::Vec2 firePoint{0.7f, 0.9f};
    engine::Vec2 textAnchor{0.0f, 1.9f};
    engine::Vec2 weaponBoxSize{1.2f, 1.2f};
    engine::Vec2 weaponBoxOffset{0.6f, 0.7f};
    engine::Vec2 shadowSize{1.0f, 0.25f};
    engine::Vec2 barOffset{0.0f, 1.75f};
    // The squared pick-up range factor of the hero.
    float magnetFactor = 0.65f;
    // The auto-attack bullet's template path; empty for none.
    std::string bullet;
    std::string skeleton = "Knight";
    engine::Vec2 figureSize{1.2f, 1.6f};
};

namespace HeroTemplates {

constexpr const char* kDataFolder = "templates/heroes/";
// The heroes that ship with a template.
constexpr const char* kHeroes[] = {"Knight", "Archer", "Pirate", "Wizard"};

// The authored values of a hero, read once per package folder; none (with one log line) when the file is
// missing or malformed.
std::optional<HeroTemplateData> Load(const std::string& nameCode);
// Reads one file's text; none with the reason in `error` when it is not a valid hero template.
std::optional<HeroTemplateData> Parse(const std::string& text, std::string& error);
// Builds the tree of a hero; a hero without usable values is built from the common defaults under its
// own name.
engine::GameObject* Build(const std::string& nameCode);
// Registers every shipped hero under both spellings of the hero folder, and the revive shield.
void Register(engine::Resources& resources);
// Forgets the files read, so the next build reads the package again.
void ClearCache();

}  // namespace HeroTemplates
