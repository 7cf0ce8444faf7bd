// The roster widgets' templates.
#include "game/hero/screens/HeroUiTemplates.h"

#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroTemplates.h"
#include "game/hero/screens/HeroEvolveInfo.h"
#include "game/hero/screens/HeroSkinInfo.h"
#include "game/hero/screens/HeroUpgradeInfo.h"
#include "game/hero/screens/ItemHero.h"
#include "game/hero/screens/ItemHeroSkin.h"
#include "game/hero/screens/ItemSkin.h"
#include "game/hero/screens/PopupChangeHero.h"
#include "game/hero/screens/PopupHeroes.h"
#include "game/hero/screens/PopupPlayerLevelUp.h"
#include "game/hero/screens/PopupPowerDelicate.h"
#include "game/hero/screens/PopupPowerUp.h"
#include "game/hero/screens/PopupUpgradeHeroResult.h"

namespace HeroUiTemplates {

namespace {

// A hero's interface figure: its skeleton drawn on the canvas, idling in real time.
engine::GameObject* buildFigure(const std::string& hero) {
    using engine::ui::ElementOptions;
    // Builds the heroes' interface figures and registers the roster widgets' template builders
    // under their resource paths. A figure is a 300 by 400 root named after the hero, with a child
    // that carries the skeleton. Register stores builder functions, so no widget is built while it
    // runs. It checks each path first: a template that is already there stays, and a second call
    // adds nothing.
    engine::GameObject* root =
        engine::ui::createElement(hero, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {300, 400}));
    // The skeleton stands on the bottom edge; its units become canvas points through the node's scale.
    engine::GameObject* body =
        engine::ui::createElement("Figure", root, ElementOptions::at({0.5f, 0.0f}, {}, {1, 1}));
    // Only the child is scaled, so the root keeps its 300 by 400 size whatever the figure scale
    // is. Depth stays at 1.
    body->transform().setLocalScale({kFigureScale, kFigureScale, 1.0f});
    auto* figure = body->addComponent<engine::SkeletonGraphic>(hero);
    // Unscaled time keeps the figure moving while game time is slowed or stopped.
    figure->setUseUnscaledTime(true);
    figure->setStartingAnimation("idle", true);
    return root;
}

}  // namespace

// Takes no argument, so it can be used as a plain template builder, unlike buildFigure, which
// needs the hero's name.
engine::GameObject* BuildKnightFigure() {
    return buildFigure("Knight");
}

// Each figure's path is the folder followed by the hero's name, so Knight gets kFigureFolder with
// Knight at the end. The lambda captures its own copy of the name, because the loop variable is
// gone by the time the builder runs. A new widget needs a pair of its own below, with the same
// path constant in the check and in the registration; if they differ, the check no longer protects
// the path being written.
void Register(engine::Resources& resources) {
    // Every shipped hero has its own figure; the Knight's stays the loaders' fallback.
    for (const std::string hero : HeroTemplates::kHeroes)
        if (const std::string path = kFigureFolder + hero; !resources.hasTemplate(path))
            resources.registerTemplate(path, [hero] { return buildFigure(hero); });
    if (!resources.hasTemplate(ItemHero::kTemplatePath))
        resources.registerTemplate(ItemHero::kTemplatePath, &ItemHero::BuildTemplate);
    if (!resources.hasTemplate(PopupChangeHero::kTemplatePath))
        resources.registerTemplate(PopupChangeHero::kTemplatePath, &PopupChangeHero::BuildTemplate);
    // No header included above is named after this class, so its declaration has to be looked up
    // under another popup's header.
    if (!resources.hasTemplate(PopupLevelupHeroInformation::kTemplatePath))
        resources.registerTemplate(PopupLevelupHeroInformation::kTemplatePath,
                                   &PopupLevelupHeroInformation::BuildTemplate);
    if (!resources.hasTemplate(PopupPowerDelicate::kTemplatePath))
        resources.registerTemplate(PopupPowerDelicate::kTemplatePath, &PopupPowerDelicate::BuildTemplate);
    if (!resources.hasTemplate(PopupPlayerLevelUp::kTemplatePath))
        resources.registerTemplate(PopupPlayerLevelUp::kTemplatePath, &PopupPlayerLevelUp::BuildTemplate);
    if (!resources.hasTemplate(PopupUpgradeHeroResult::kTemplatePath))
        resources.registerTemplate(PopupUpgradeHeroResult::kTemplatePath,
                                   &PopupUpgradeHeroResult::BuildTemplate);
    if (!resources.hasTemplate(PopupHeroes::kTemplatePath))
        resources.registerTemplate(PopupHeroes::kTemplatePath, &PopupHeroes::BuildTemplate);
    // Registers a row used by the upgrade info, not the info panel itself, hence a path constant
    // and builder with names of their own.
    if (!resources.hasTemplate(UI::Equipment::HeroUpgradeInfo::kPromoRowPath))
        resources.registerTemplate(UI::Equipment::HeroUpgradeInfo::kPromoRowPath,
                                   &UI::Equipment::HeroUpgradeInfo::BuildPromoRow);
    if (!resources.hasTemplate(UI::Equipment::ItemStarInfo::kTemplatePath))
        resources.registerTemplate(UI::Equipment::ItemStarInfo::kTemplatePath,
                                   &UI::Equipment::ItemStarInfo::BuildTemplate);
    if (!resources.hasTemplate(UI::Skin::ItemHeroSkin::kTemplatePath))
        resources.registerTemplate(UI::Skin::ItemHeroSkin::kTemplatePath,
                                   &UI::Skin::ItemHeroSkin::BuildTemplate);
    if (!resources.hasTemplate(UI::Skin::HeroSkinInfo::kTemplatePath))
        resources.registerTemplate(UI::Skin::HeroSkinInfo::kTemplatePath,
                                   &UI::Skin::HeroSkinInfo::BuildTemplate);
    // This ItemSkin is in the global namespace and is a different template from
    // UI::Skin::ItemHeroSkin above.
    if (!resources.hasTemplate(ItemSkin::kTemplatePath))
        resources.registerTemplate(ItemSkin::kTemplatePath, &ItemSkin::BuildTemplate);
    if (!resources.hasTemplate(UI::Equipment::PopupPowerUp::kTemplatePath))
        resources.registerTemplate(UI::Equipment::PopupPowerUp::kTemplatePath,
                                   &UI::Equipment::PopupPowerUp::BuildTemplate);
}

}  // namespace HeroUiTemplates
