// The roster widgets' templates.
#include "game/screens/hero/HeroUiTemplates.h"

#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/combatants/HeroTemplates.h"
#include "game/screens/hero/HeroEvolveInfo.h"
#include "game/screens/hero/HeroSkinInfo.h"
#include "game/screens/hero/HeroUpgradeInfo.h"
#include "game/screens/hero/ItemHero.h"
#include "game/screens/hero/ItemHeroSkin.h"
#include "game/screens/hero/ItemSkin.h"
#include "game/screens/hero/PopupChangeHero.h"
#include "game/screens/hero/PopupHeroes.h"
#include "game/screens/hero/PopupPlayerLevelUp.h"
#include "game/screens/hero/PopupPowerDelicate.h"
#include "game/screens/hero/PopupPowerUp.h"
#include "game/screens/hero/PopupUpgradeHeroResult.h"

namespace HeroUiTemplates {

namespace {

// A hero's interface figure: its skeleton drawn on the canvas, idling in real time.
engine::GameObject* buildFigure(const std::string& hero) {
    using engine::ui::ElementOptions;
    // The outer node carries the hero's name and the layout size and stays unscaled, so whoever
    // places the figure can work in plain canvas points.
    engine::GameObject* root =
        engine::ui::createElement(hero, nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {300, 400}));
    // The skeleton stands on the bottom edge; its units become canvas points through the node's scale.
    engine::GameObject* body =
        engine::ui::createElement("Figure", root, ElementOptions::at({0.5f, 0.0f}, {}, {1, 1}));
    // Scaling sits on the inner node alone. At 120 points a unit, a skeleton 2 units tall comes
    // out 240 points high inside the 400 point root.
    body->transform().setLocalScale({kFigureScale, kFigureScale, 1.0f});
    // The same string names the root node and selects the skeleton, so names passed in have to
    // match skeleton names.
    auto* figure = body->addComponent<engine::SkeletonGraphic>(hero);
    // Unscaled time keeps the figure moving when the game's time scale is zero, as behind a paused
    // battle.
    figure->setUseUnscaledTime(true);
    figure->setStartingAnimation("idle", true);
    return root;
}

}  // namespace

// Goes through the same builder as the other heroes, so a change to buildFigure reaches this
// figure too.
engine::GameObject* BuildKnightFigure() {
    return buildFigure("Knight");
}

// Ties prefab paths to the functions that build them, so that widgets can be made by path. The
// figure builders capture the hero's name by value, because they may run after the loop and its
// string are gone.
void Register(engine::Resources& resources) {
    // Every shipped hero has its own figure; the Knight's stays the loaders' fallback.
    for (const std::string hero : HeroTemplates::kHeroes)
        resources.registerTemplateOnce(kFigureFolder + hero, [hero] { return buildFigure(hero); });
    // From here on a widget's own path constant is paired with its own static builder. A
    // mismatched pair would still compile, since these builders share one signature.
    resources.registerTemplateOnce(ItemHero::kTemplatePath, &ItemHero::BuildTemplate);
    resources.registerTemplateOnce(PopupChangeHero::kTemplatePath, &PopupChangeHero::BuildTemplate);
    resources.registerTemplateOnce(PopupLevelupHeroInformation::kTemplatePath,
                                   &PopupLevelupHeroInformation::BuildTemplate);
    resources.registerTemplateOnce(PopupPowerDelicate::kTemplatePath, &PopupPowerDelicate::BuildTemplate);
    resources.registerTemplateOnce(PopupPlayerLevelUp::kTemplatePath, &PopupPlayerLevelUp::BuildTemplate);
    resources.registerTemplateOnce(PopupUpgradeHeroResult::kTemplatePath,
                                   &PopupUpgradeHeroResult::BuildTemplate);
    resources.registerTemplateOnce(PopupHeroes::kTemplatePath, &PopupHeroes::BuildTemplate);
    resources.registerTemplateOnce(UI::Equipment::HeroUpgradeInfo::kPromoRowPath,
                                   &UI::Equipment::HeroUpgradeInfo::BuildPromoRow);
    // HeroEvolveInfo takes this path as the default of prefab_StarInfo and makes its five rows
    // from it.
    resources.registerTemplateOnce(UI::Equipment::ItemStarInfo::kTemplatePath,
                                   &UI::Equipment::ItemStarInfo::BuildTemplate);
    resources.registerTemplateOnce(UI::Skin::ItemHeroSkin::kTemplatePath,
                                   &UI::Skin::ItemHeroSkin::BuildTemplate);
    // This builder calls ItemHeroSkin::BuildTemplate directly instead of going through the path,
    // so the order of these two registrations does not matter.
    resources.registerTemplateOnce(UI::Skin::HeroSkinInfo::kTemplatePath,
                                   &UI::Skin::HeroSkinInfo::BuildTemplate);
    resources.registerTemplateOnce(ItemSkin::kTemplatePath, &ItemSkin::BuildTemplate);
    resources.registerTemplateOnce(UI::Equipment::PopupPowerUp::kTemplatePath,
                                   &UI::Equipment::PopupPowerUp::BuildTemplate);
}

}  // namespace HeroUiTemplates
