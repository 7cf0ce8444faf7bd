// The equipment screen's hero-side reloads and its hero tab.
#include "game/hero/screens/UIEquipment.h"

#include "engine/core/World.h"
#include "game/battle/session/GameDataManager.h"
#include "game/hero/screens/PopupHeroes.h"
#include "game/hero/screens/SceneEquipment.h"
#include "game/home/UILoadout.h"

void UIEquipment::OnReloadEquipment() {
    std::shared_ptr<HeroModel> current;
    if (GameDataManager* run = GameDataManager::GetRunning()) current = run->LoadHeroData();
    if (current)
        if (SceneEquipment* scene = engine::findFirst<SceneEquipment>()) scene->OnSelectHero(current);
    if (UILoadout* loadout = UILoadout::Live()) loadout->CheckNoti();
}

void UIEquipment::OnSelectTabHero() {
    PopupHeroes* popup = PopupHeroes::getInstance();
    if (popup == nullptr) return;
    popup->uiEquipment = this;
    popup->Show();
}
