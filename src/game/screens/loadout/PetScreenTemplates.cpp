// The pet screens' templates.
#include "game/screens/loadout/PetScreenTemplates.h"

#include <optional>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/PetTemplates.h"
#include "game/screens/loadout/PetSlotItem.h"
#include "game/screens/loadout/PopupPetStat.h"

namespace PetScreenTemplates {

namespace {

// A pet's interface figure: its battle skeleton on the canvas, idling in real time, feet near the bottom.
engine::GameObject* buildFigure(const std::string& pet, const std::string& skeleton) {
    using engine::ui::ElementOptions;
    engine::GameObject* root =
        engine::ui::createElement(pet, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {100, 100}));
    engine::GameObject* body =
        engine::ui::createElement("Figure", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 8.0f}, {1, 1}));
    body->transform().setLocalScale({kFigureScale, kFigureScale, 1.0f});
    auto* figure = body->addComponent<engine::SkeletonGraphic>(skeleton);
    figure->setUseUnscaledTime(true);
    figure->setStartingAnimation("idle", true);
    return root;
}

}  // namespace

void Register(engine::Resources& resources) {
    // The figures replace the start-up stand-in of the loaders' fallback pet.
    for (const std::string pet : PetTemplates::kPets) {
        const std::string skeleton = std::string("pet_") + pet;
        resources.registerTemplate(kFigureFolder + pet,
                                   [pet, skeleton] { return buildFigure(pet, skeleton); });
    }
    resources.registerTemplateOnce(PetSlotItem::kTemplatePath, &PetSlotItem::BuildTemplate);
    resources.registerTemplateOnce(PetClassTag::kTemplatePath, &PetClassTag::BuildTemplate);
    resources.registerTemplateOnce(PopupPetStat::kTemplatePath, &PopupPetStat::BuildTemplate);
}

}  // namespace PetScreenTemplates
