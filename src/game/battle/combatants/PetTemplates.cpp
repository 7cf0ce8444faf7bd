// Pet template data and the pet factories.
#include "game/battle/combatants/PetTemplates.h"

#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/combatants/BulletTemplates.h"
#include "game/battle/combatants/PetController.h"
#include "game/battle/combatants/TemplateFiles.h"

namespace {

using namespace templatefields;

// Reads the file again at each call. A missing or refused file is logged and gives none, which
// BuildPet turns into the defaults of the struct.
std::optional<PetTemplateData> load(const std::string& nameCode) {
    return loadData<PetTemplateData>(PetTemplates::kDataFolder + nameCode + ".json", "pet",
                                     "the pet uses its built-in look", &PetTemplates::Parse);
}

}  // namespace

namespace PetTemplates {

// Fields absent from the text keep the defaults of PetTemplateData. A refused field makes
// readObject return false, and the whole result is dropped, including fields already read.
std::optional<PetTemplateData> Parse(const std::string& text, std::string& error) {
    PetTemplateData data;
    if (!readObject(text, error, [&](const Json& document) {
            readText(document, "name_code", data.nameCode);
            readText(document, "skeleton", data.skeleton);
            readVec2(document, "figure_size", data.figureSize);
            readVec2(document, "fire_point", data.firePoint);
            readText(document, "bullet", data.bullet);
            readText(document, "melee_effect", data.meleeEffect);
            // The check runs on the final size, so an absent figure_size passes as 0.7 x 0.7,
            // while [0.7, 0] refuses the file.
            if (!(data.figureSize.x > 0 && data.figureSize.y > 0))
                throw BadTemplate{"figure_size must be above 0"};
        }))
        return std::nullopt;
    return data;
}

engine::GameObject* BuildPet(const std::string& nameCode) {
    PetTemplateData data = load(nameCode).value_or(PetTemplateData{});
    // The requested name wins over the file's name_code, so the data always matches the object
    // created below.
    data.nameCode = nameCode;
    engine::GameObject* root = engine::GameObject::create(nameCode);
    engine::GameObject* holder = child("SpineHolder", root, {});
    engine::GameObject* figureObject = child("Skeleton", holder, {});
    auto* figure = figureObject->addComponent<engine::SkeletonAnimation>();
    // With no skeleton in the data, the component keeps the skeleton name it was created with.
    if (!data.skeleton.empty()) figure->setSkeletonName(data.skeleton);
    figure->setFigureSize(data.figureSize);
    figure->setStartingAnimation("idle", true);
    // The fire point hangs from the root and not from the spine holder, so changes to the holder's
    // transform leave it in place.
    engine::GameObject* firePoint = child("FirePoint", root, data.firePoint);

    auto* pet = root->addComponent<PetController>();
    pet->m_SpineHolder = holder;
    pet->m_SkeletonAnim = figure;
    pet->m_FirePoint = firePoint;
    // Looked up when the pet is built: an empty or unregistered path leaves the pet without a
    // bullet, and likewise without a melee effect.
    pet->m_Bullet_Pref = registeredTemplate(data.bullet);
    pet->m_MeleeAtkFX = registeredTemplate(data.meleeEffect);
    return root;
}

void Register(engine::Resources& resources) {
    // Each name is copied into a string that the factories capture by value, since they run after
    // the loop has ended. For red_cat the bullet is registered as bullet_pet_red_cat in the bullet
    // folder and the pet as red_cat in the pet folder.
    for (const std::string pet : kPets) {
        const std::string bullet = std::string("bullet_pet_") + pet;
        resources.registerTemplate(kBulletFolder + bullet,
                                   [bullet] { return BulletTemplates::BuildPetBullet(bullet); });
        resources.registerTemplate(kPetFolder + pet, [pet] { return BuildPet(pet); });
    }
}

}  // namespace PetTemplates
