// The loadout panel of the home screen, as far as the hero tab goes: its hero panel (the current hero's
// name, level, rarity, unique skill and owned effects, with the button that opens the hero change popup)
// and the hero tab's notice. The skill, mastery and relic tabs come with their own screens.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/hero/screens/HeroOwnedEffectItem.h"

class UILoadoutHero : public engine::Component {
public:
    // A panel with its labels, owned-effect row and change-hero button, under `parent`.
    static UILoadoutHero* Create(engine::GameObject* parent);

    engine::Handle<engine::ui::Text> txtHeroName, txtHeroLevel, txtUniqueSkillName;
    engine::Handle<engine::ui::Image> imgRarity;
    engine::Handle<engine::GameObject> ownedEffectHolder;
    std::vector<engine::Handle<HeroOwnedEffectItem>> listOwnedEffect;
    engine::Handle<engine::GameObject> changeHeroNoti;  // "icon_notice" of the change-hero button

    // Reloads the current hero from the player's records and redraws the panel.
    void UpdateHero();
    void OnClickChangeHero();
    // The change-hero notice shows while some hero can level up.
    void CheckNoti();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Handle<IngameNotificationCenter> bus_;
    IngameNotificationCenter::Observer onHideChangeHero_;
};

class UILoadout : public engine::Component {
public:
    // The panel on a canvas of its own, over the fight's screen layer like the home view.
    static UILoadout* Create();
    // The loadout panel of the live home screen, or null.
    static UILoadout* Live();
    static UILoadoutHero* HeroPanel();

    engine::Handle<UILoadoutHero> m_PanelHero;
    engine::Handle<engine::GameObject> heroTabNoti;

    // Re-evaluates the hero tab's notice (the only tab built so far).
    void CheckNoti();

    // Opens the loadout's tab of that id with its tab strip; the tab operations install it.
    std::function<void(int32_t)> onShowTab;
};
