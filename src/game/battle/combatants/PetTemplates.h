// The battle pets' templates: one factory per shipped pet building its figure, fire point and pet
// component from templates/pets/<name_code>.json of the package, and the pets' bullets.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

struct PetTemplateData {
    std::string nameCode;
    std::string skeleton;
    engine::Vec2 figureSize{0.7f, 0.7f};
    engine::Vec2 firePoint{0.3f, 0.35f};
    // Template paths; empty for none.
    std::string bullet;
    std::string meleeEffect;
};

namespace PetTemplates {

constexpr const char* kDataFolder = "templates/pets/";
constexpr const char* kPetFolder = "Prefabs/GamePlay/Characters/Pets/";
constexpr const char* kBulletFolder = "Prefabs/Gameplay/Bullet/PetBullet/";
// The pets that ship with a template.
constexpr const char* kPets[] = {"white_chicken", "brown_snail", "red_cat",
                                 "blue_bird",     "silver_wolf", "fire_drake"};

// One file's text; none with the reason in `error` when it is not a valid pet template.
std::optional<PetTemplateData> Parse(const std::string& text, std::string& error);
// The pet's object; a pet without usable values gets the built-in look under its own name.
engine::GameObject* BuildPet(const std::string& nameCode);
// Registers the shipped pets and their bullets.
void Register(engine::Resources& resources);

}  // namespace PetTemplates
