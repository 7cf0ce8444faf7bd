// The templates of the skills' companions: the sunflower, the eagle and its bomb, the tempest bat. A
// companion's authored values live in the "companion" section of its skill's file: "figure" (its skeleton
// figure, held by a child "animHolder"), "fire_point" (where its shots start), "fields" and "templates".
#pragma once

namespace engine {
class Resources;
}

namespace SkillCompanionTemplates {

constexpr const char* kSunFlowerPath = "Prefabs/Gameplay/Skill/sun_flower/sun_flower";
constexpr const char* kEaglePath = "Prefabs/Gameplay/Skill/eagle_hugs_bomb/eagle";
constexpr const char* kEagleBombName = "bullet_eagle_bomb";
constexpr const char* kEagleBombPath = "Prefabs/Gameplay/Skill/eagle_hugs_bomb/bullet_eagle_bomb";
constexpr const char* kTempestBatPath = "Prefabs/Gameplay/Skill/apocalyptic_tempest/tempest_bat";

void Register(engine::Resources& resources);

}  // namespace SkillCompanionTemplates
