// The home scene's answers to what the screens ask of it (scene/ScreenOpens.h).
#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/core/GameFeature.h"
#include "game/home/FeatureUnlockRequire.h"
#include "game/home/HomeUtils.h"
#include "game/home/PopupSettings.h"
#include "game/home/SceneHome.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/hero/MainUpgradeController.h"

namespace {

// ---- asked by the hero, gear and loadout screens ----

// (end of the hero, gear and loadout screens' answers)

// ---- asked by the quest, live-ops and shop screens ----

// (end of the quest, live-ops and shop screens' answers)

// ---- asked by the mode, castle, ad and account screens ----

const UpCallInstall fight(ScreenOpens::HomeFight, []() -> InGameBase* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->inGameBase() : nullptr;
});
const UpCallInstall dungeonPanel(ScreenOpens::HomeDungeonPanel, []() -> engine::GameObject* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->panelDungeon.get() : nullptr;
});
const UpCallInstall castlePanel(ScreenOpens::HomeCastlePanel, []() -> engine::GameObject* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->panelCastle.get() : nullptr;
});
const UpCallInstall startsBossRaid(ScreenOpens::HomeStartsBossRaid, []() -> std::optional<bool> {
    SceneHome* home = SceneHome::Instance();
    if (home == nullptr) return std::nullopt;
    return home->DoStartBossRaid();
});
const UpCallInstall startsGoldRush(ScreenOpens::HomeStartsGoldRush, []() -> std::optional<bool> {
    SceneHome* home = SceneHome::Instance();
    if (home == nullptr) return std::nullopt;
    return home->DoStartGoldRush();
});
const UpCallInstall instanceClears(ScreenOpens::HomeInstanceClears, &SceneHome::ClearInstance);
const UpCallInstall tracksRubyAdsOpen(ScreenOpens::HomeTracksRubyAdsOpen, &HomeUtils::TrackRubyAdsOpen);
const UpCallInstall unlockRequire(ScreenOpens::FeatureUnlockRequireShows,
                                  &FeatureUnlockRequire::ShowGameFeatureUnlockRequire);
const UpCallInstall featureRequire(ScreenOpens::FeatureRequireShows,
                                   &FeatureUnlockRequire::ShowGameFeatureRequire);
const UpCallInstall settingsCloses(ScreenOpens::PopupSettingsCloses, [] {
    if (PopupSettings* settings = PopupSettings::Instance()) settings->RemovePopup();
});

// (end of the mode, castle, ad and account screens' answers)

// ---- asked by start-up and the tutorial ----

const UpCallInstall popupCount(ScreenOpens::HomeOpenPopupCount, []() -> std::optional<int32_t> {
    const SceneHome* home = SceneHome::Instance();
    if (home == nullptr) return std::nullopt;
    return home->GetPopupCount();
});
const UpCallInstall subScreen(ScreenOpens::HomeShowsSubScreen, [] {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr && home->m_CurHomeSubScreen != HomeSubScreen::None;
});
const UpCallInstall dungeon(ScreenOpens::HomeShowsDungeon, [] {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr && home->m_CurHomeSubScreen == HomeSubScreen::Dungeon;
});
const UpCallInstall loadoutPanel(ScreenOpens::HomeLoadoutPanel, []() -> engine::GameObject* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->panelLoadout.get() : nullptr;
});
const UpCallInstall battleStatus(ScreenOpens::HomeBattleStatus, []() -> UIBattleStatus* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->uiBattleStatus.get() : nullptr;
});
const UpCallInstall opensLoadout(ScreenOpens::HomeOpensLoadout, [] {
    if (SceneHome* home = SceneHome::Instance()) home->OnClickLoadOut();
});
const UpCallInstall featureStatus(ScreenOpens::HomeChecksFeatureStatus, [] {
    if (SceneHome* home = SceneHome::Instance()) home->CheckGameFeaturesStatus();
});
const UpCallInstall upgradeHand(ScreenOpens::MainUpgradeHidesHand, [] {
    const SceneHome* home = SceneHome::Instance();
    if (MainUpgradeController* upgrade = home != nullptr ? home->mainUpgradeController.get() : nullptr)
        upgrade->HideHandTut();
});
const UpCallInstall openingAd(ScreenOpens::HomeOpeningAdArmed,
                              [](bool armed) { SceneHome::show_ads_open = armed; });

// (end of the start-up and tutorial answers)

}  // namespace
