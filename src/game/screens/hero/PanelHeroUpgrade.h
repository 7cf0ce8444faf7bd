// The equipment scene's hero panels: the details panel (name, level against the player's level, damage and
// health) and the upgrade panel shown in its place, with a level-up tab and an evolve tab. Tabs load only
// when chosen or when another hero is selected while the panel is open.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroModel.h"
#include "game/screens/hero/HeroEvolveInfo.h"
#include "game/screens/hero/HeroUpgradeInfo.h"
#include "game/ui/Star.h"
#include "game/ui/ButtonTab.h"

namespace UI::Equipment {

class PanelHeroDetails : public engine::Component {
public:
    static PanelHeroDetails* Create(engine::GameObject* parent);

    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::ui::Image> imgElement;
    engine::Handle<engine::ui::Text> txtHeroName;
    engine::Handle<Star> heroStar;
    engine::Handle<engine::ui::Text> txtHp, txtDmg;

    void SetHero(const std::shared_ptr<HeroModel>& heroModel);
    void Open() { gameObject().setActive(true); }
    void Hide() { gameObject().setActive(false); }
};

class PanelHeroUpgrade : public engine::Component {
public:
    static PanelHeroUpgrade* Create(engine::GameObject* parent);

    engine::Handle<HeroUpgradeInfo> heroUpgradeInfo;
    engine::Handle<HeroEvolveInfo> heroEvolveInfo;
    std::shared_ptr<HeroModel> _heroModel;
    engine::Handle<PanelHeroDetails> panelHeroDetails;
    engine::Handle<ButtonTab> m_TabLevelUp, m_TabEvolve;
    bool isShow = false;
    int32_t currentTab = 0;
    std::function<void()> m_OnHeroUpgrade, m_OnHeroEvolve;

    // Shows the panel for the hero: the details and the tab notice, no tab content.
    void Open(const std::shared_ptr<HeroModel>& heroModel);
    void Hide();
    // While shown: holds the hero, fills the details, reloads the current tab and checks the notice.
    void UpdateHero(const std::shared_ptr<HeroModel>& heroModel);
    void OnTabClick(int32_t tabIndex);
    // The level-up tab's notice shows while the hero's status allows its action.
    void CheckNotice();
    void OnHeroUpgrade();
    void OnHeroEvolve();
};

}  // namespace UI::Equipment
