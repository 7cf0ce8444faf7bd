// The equipment scene as far as its hero goes: the selected hero's details panel, the upgrade panel shown
// in its place by the upgrade button and left by the back button, and the hero tab that opens the heroes
// popup. Selecting a hero stores it as the current hero and shows it in both panels.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/hero/HeroModel.h"
#include "game/hero/screens/PanelHeroUpgrade.h"
#include "game/hero/screens/UIEquipment.h"

class SceneEquipment : public engine::Component {
public:
    // The scene's screen on a canvas of its own, the current hero selected.
    static SceneEquipment* Create();

    engine::Handle<UIEquipment> uiEquipment;
    engine::Handle<UI::Equipment::PanelHeroDetails> panelHeroDetails;
    engine::Handle<UI::Equipment::PanelHeroUpgrade> panelHeroUpgrade;
    std::shared_ptr<HeroModel> m_CurHero;

    void OnSelectHero(const std::shared_ptr<HeroModel>& hero);
    void OnClickUpgrade();
    void OnClickBack();
    void OnClickHeroTab();

protected:
    void start() override;

private:
    // After a level-up the hero is read again from its record and selected.
    void onHeroUpgraded();
};
