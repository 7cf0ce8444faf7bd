// The home scene's answers to what the screens ask of it (scene/ScreenOpens.h).
#include "game/home/FeatureUnlockRequire.h"
#include "game/home/HomeNotices.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/scene/ScreenOpens.h"

namespace {

// ---- asked by the hero, gear and loadout screens ----

HomeNotices* homeNotices() {
    SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->gameObject().getComponent<HomeNotices>() : nullptr;
}

const UpCallInstall homeFight(ScreenOpens::HomeFight, []() -> InGameBase* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->inGameBase() : nullptr;
});
const UpCallInstall homeClosesTab(ScreenOpens::HomeClosesTab, [] {
    if (SceneHome* home = SceneHome::Instance()) home->CloseAllTab();
});
const UpCallInstall homeBlocksTabMenu(ScreenOpens::HomeBlocksTabMenu, [](bool block) {
    if (SceneHome* home = SceneHome::Instance()) home->SetBlockTabMenu(block);
});
const UpCallInstall homeComesFrom(ScreenOpens::HomeComesFrom,
                                  [](const std::string& scene) { SceneHome::FROM_SCENE = scene; });
const UpCallInstall homePetPanel(ScreenOpens::HomePetPanel, []() -> engine::GameObject* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->panelPet.get() : nullptr;
});
const UpCallInstall showsLoadoutNotice(ScreenOpens::HomeShowsLoadoutNotice,
                                       [](bool canEquip, bool canUpgrade, bool canUpgradeHero, bool canFuse) {
                                           if (HomeNotices* notices = homeNotices())
                                               notices->ShowLoadoutNoti(canEquip, canUpgrade, canUpgradeHero,
                                                                        canFuse);
                                       });
const UpCallInstall checksLoadoutNotice(ScreenOpens::HomeChecksLoadoutNotice, [] {
    if (HomeNotices* notices = homeNotices()) notices->CheckNotiFeatures_Loadout();
});
const UpCallInstall checksEquipmentDetailNotice(ScreenOpens::HomeChecksEquipmentDetailNotice, [] {
    if (HomeNotices* notices = homeNotices()) notices->CheckNoti_Loadout_EquipmentDetails();
});
const UpCallInstall featureRequireShows(ScreenOpens::FeatureRequireShows,
                                        &FeatureUnlockRequire::ShowGameFeatureUnlockRequire);
const UpCallInstall goesToFeature(ScreenOpens::FeatureGoesToOrShowsRequire,
                                  &FeatureUnlockRequire::GoToFeatureOrShowRequire);

const UpCallInstall loadoutChecksNotices(ScreenOpens::LoadoutChecksNotices, [] {
    if (UILoadout* loadout = UILoadout::Live()) loadout->CheckNoti();
});
const UpCallInstall loadoutTabPanel(ScreenOpens::LoadoutTabPanel, [](int32_t index) -> engine::GameObject* {
    const UILoadout* loadout = UILoadout::Live();
    if (loadout == nullptr) return nullptr;
    switch (index) {
        case 0:
            if (UILoadoutHero* hero = loadout->m_PanelHero.get()) return &hero->gameObject();
            return nullptr;
        case 1:
            return loadout->m_PanelSkill.get();
        case 2:
            return loadout->m_PanelMastery.get();
        case 3:
            return loadout->m_PanelRelic.get();
        case 4:
            return loadout->m_PanelTrait.get();
        default:
            return nullptr;
    }
});
const UpCallInstall heroReloadsGear(ScreenOpens::LoadoutHeroReloadsGear, [] {
    if (UILoadoutHero* hero = UILoadout::HeroPanel()) hero->LoadAllEquippedEquipmentSlot();
});
const UpCallInstall heroUpdatesGear(ScreenOpens::LoadoutHeroUpdatesGear, [](EquipmentType type) {
    if (UILoadoutHero* hero = UILoadout::HeroPanel()) hero->UpdateEquippedEquipmentSlot(type);
});
const UpCallInstall heroUpdates(ScreenOpens::LoadoutHeroUpdates, [] {
    if (UILoadoutHero* hero = UILoadout::HeroPanel()) hero->UpdateHero();
});

// (end of the hero, gear and loadout screens' answers)

// ---- asked by the quest, live-ops and shop screens ----

// (end of the quest, live-ops and shop screens' answers)

// ---- asked by the mode, castle, ad and account screens ----

// (end of the mode, castle, ad and account screens' answers)

// ---- asked by start-up and the tutorial ----

// (end of the start-up and tutorial answers)

}  // namespace
