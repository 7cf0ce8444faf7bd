// The unique-skill templates. A skill's authored values live in templates/uniqueskills/<name>.json of the
// package: "fields" (public fields of the skill object by name), "templates" (its bullet and companion
// templates by field name), "bullets" (the bullets it fires, by template name, in the bullet template
// format), "bat" and "avatar" (the companions' looks and numbers), "effects" (the look of its effect
// templates by name). A missing or broken file leaves the construction defaults, with a warning.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {
class Resources;
}

namespace HeroUniqueSkillTemplates {

constexpr const char* kDataFolder = "templates/uniqueskills/";

// The skill's data, or none (logged) when the file is missing or not a JSON object.
std::optional<nlohmann::json> Load(const std::string& name);
// Registers every unique skill under "Prefabs/Gameplay/HeroUniqueSkill/<name>/<name>", with the bullets,
// companions and effects it names.
void Register(engine::Resources& resources);

}  // namespace HeroUniqueSkillTemplates
