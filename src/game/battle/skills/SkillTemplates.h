// The skill-object templates and their effect templates. A skill's authored values live in
// templates/skills/<code>.json of the package: "fields" (public fields of the skill object by name),
// "templates" (its effect and projectile templates by field name), "figure" (a skeleton figure on the
// skill object) and "effects" (the look of its effect templates by template name). A missing or broken
// file leaves the construction defaults, with a warning.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Template.h"

namespace engine {
class GameObject;
class Resources;
class SkeletonAnimation;
}  // namespace engine

namespace SkillTemplates {

constexpr const char* kDataFolder = "templates/skills/";

// The skill's data, or none (logged) when the file is missing or not a JSON object.
std::optional<nlohmann::json> Load(const std::string& namecode);
// A skeleton figure on a new child "Figure" of `parent` from a "figure" section ("skeleton", "position",
// "size", "sorting_order"); none without a skeleton name. Throws BadTemplate on a field of the wrong kind.
engine::SkeletonAnimation* AddFigure(engine::GameObject* parent, const nlohmann::json& figure);
// The template named by `key` in the data's "templates"; none when absent, empty or not registered.
std::optional<engine::Template> TemplateOf(const nlohmann::json& data, const char* key);
// The templates listed under `key` in the data's "templates", in order, those that exist.
std::vector<engine::Template> TemplateListOf(const nlohmann::json& data, const char* key);
// Registers the skills that have an object, under "Prefabs/Gameplay/Skill/<code>/skill_<code>", and their
// effects and projectiles under "Prefabs/Gameplay/Skill/<code>/<name>" (a projectile is a hero bullet built
// from templates/bullets/<name>.json).
void Register(engine::Resources& resources);

}  // namespace SkillTemplates
