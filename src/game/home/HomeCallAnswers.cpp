// The home scene's answers to what the screens ask of it (scene/ScreenOpens.h).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/GameFeature.h"
#include "game/database/records/BattleTables.h"
#include "game/home/FeatureUnlockRequire.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeUtils.h"
#include "game/home/ItemWorld.h"
#include "game/home/PopupSettings.h"
#include "game/home/SceneHome.h"
#include "game/home/UILoadout.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/hero/MainUpgradeController.h"
#include "game/screens/hero/MainUpgradeItem.h"

namespace {

// The home scene's notices; null without the home scene.
HomeNotices* homeNotices() {
    // Looked up anew on each call instead of being cached, so no pointer outlives the home scene.
    // The notices component is expected on the same object as SceneHome.
    SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->gameObject().getComponent<HomeNotices>() : nullptr;
}

// ---- asked by the hero, gear and loadout screens ----

const UpCallInstall homeClosesTab(ScreenOpens::HomeClosesTab, [] {
    // The installs in this file are namespace-scope objects, constructed before a home scene need
    // exist. Each answer therefore looks the scene up when it is called, and without one this
    // request does nothing.
    if (SceneHome* home = SceneHome::Instance()) home->CloseAllTab();
});
const UpCallInstall homeBlocksTabMenu(ScreenOpens::HomeBlocksTabMenu, [](bool block) {
    if (SceneHome* home = SceneHome::Instance()) home->SetBlockTabMenu(block);
});
// Null has two causes that the caller can't tell apart: no home scene, or a home scene whose panel
// handle is empty.
const UpCallInstall homePetPanel(ScreenOpens::HomePetPanel, []() -> engine::GameObject* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->panelPet.get() : nullptr;
});
const UpCallInstall showsLoadoutNotice(ScreenOpens::HomeShowsLoadoutNotice,
                                       [](bool canEquip, bool canUpgrade, bool canUpgradeHero, bool canFuse) {
                                           // The four flags are plain bools, so swapping two of
                                           // them would still compile and light the wrong notice.
                                           // Keep the order the same in the lambda, in this call
                                           // and at the callers.
                                           if (HomeNotices* notices = homeNotices())
                                               notices->ShowLoadoutNoti(canEquip, canUpgrade, canUpgradeHero,
                                                                        canFuse);
                                       });
const UpCallInstall checksLoadoutNotice(ScreenOpens::HomeChecksLoadoutNotice, [] {
    // Unlike the answer above, this one receives no flags: the notices component works out the
    // loadout state itself.
    if (HomeNotices* notices = homeNotices()) notices->CheckNotiFeatures_Loadout();
});
const UpCallInstall checksEquipmentDetailNotice(ScreenOpens::HomeChecksEquipmentDetailNotice, [] {
    if (HomeNotices* notices = homeNotices()) notices->CheckNoti_Loadout_EquipmentDetails();
});
// Installed directly, without a lambda, so its bool result reaches the asking screen: true after a
// jump, false when the feature is locked.
const UpCallInstall homeGoesToFeature(ScreenOpens::FeatureGoesToOrShowsRequire,
                                      &FeatureUnlockRequire::GoToFeatureOrShowRequire);

const UpCallInstall loadoutChecksNotices(ScreenOpens::LoadoutChecksNotices, [] {
    if (UILoadout* loadout = UILoadout::Live()) loadout->CheckNoti();
});
// The return type is written out because the branches return both nullptr and object pointers,
// from which a lambda can't deduce a single type.
const UpCallInstall loadoutTabPanel(ScreenOpens::LoadoutTabPanel, [](int32_t index) -> engine::GameObject* {
    const UILoadout* loadout = UILoadout::Live();
    if (loadout == nullptr) return nullptr;
    // The index is an agreement with the callers: 0 hero, 1 skill, 2 mastery, 3 relic, 4 trait.
    // Renumbering a case here without changing them would hand out the wrong panel; an index
    // outside 0 to 4 gives null.
    switch (index) {
        case 0:
            // The hero panel is held as a component and the other tabs as game objects, so this
            // one is converted. The test comes first because gameObject() can't be called on an
            // empty handle's null pointer.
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
    // Reloads the whole set of equipped slots, while the next answer refreshes only the slot of
    // the given type. Use that one when a single piece changed.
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

MainUpgradeController* upgradePanel() {
    // Shared by the row helpers and the panel answers below, so they handle a missing home scene
    // and a missing panel alike, as null.
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->mainUpgradeController.get() : nullptr;
}

MainUpgradeItem* upgradeRow(int32_t row) {
    MainUpgradeController* panel = upgradePanel();
    // The null test stands before the size is read, and the order must stay so. With three rows, 0
    // to 2 pass, while -1 and 3 give null. A valid row can still give null when its handle is
    // empty, so callers must test the result.
    if (row < 0 || panel == nullptr || static_cast<size_t>(row) >= panel->listUpgradeItems.size())
        return nullptr;
    return panel->listUpgradeItems[static_cast<size_t>(row)].get();
}

const UpCallInstall homeFight(ScreenOpens::HomeFight, []() -> InGameBase* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->inGameBase() : nullptr;
});
const UpCallInstall homeExists(ScreenOpens::HomeExists, [] { return SceneHome::Instance() != nullptr; });
const UpCallInstall startsChallenge(ScreenOpens::HomeStartsChallenge, [](int32_t challengeIndex) {
    SceneHome* home = SceneHome::Instance();
    // False means that there was no home scene to start the challenge in. True only says that the
    // start was requested, as DoStartChallenge's outcome isn't passed on.
    if (home == nullptr) return false;
    home->DoStartChallenge(challengeIndex);
    return true;
});
const UpCallInstall showsWelcome(ScreenOpens::HomeShowsWelcome, [] {
    if (SceneHome* home = SceneHome::Instance()) home->ShowWelcome();
});
const UpCallInstall showsPatrolButton(ScreenOpens::HomeShowsPatrolButtonDelay, [] {
    if (SceneHome* home = SceneHome::Instance()) home->ShowPatrolButtonDelay();
});
const UpCallInstall checksPiggyBank(ScreenOpens::HomeChecksPiggyBank, [] {
    if (HomeNotices* notices = homeNotices()) notices->CheckStatusFeature_PiggyBank();
});
const UpCallInstall checksChapterChest(ScreenOpens::HomeChecksChapterChest, [] {
    if (HomeNotices* notices = homeNotices()) notices->CheckChapterChest();
});
// FROM_SCENE is a static member, so this works without a live home scene. A screen can record
// where the player comes from before the home scene is there.
const UpCallInstall comesFrom(ScreenOpens::HomeComesFrom,
                              [](const std::string& scene) { SceneHome::FROM_SCENE = scene; });
const UpCallInstall rowsCheckQuestLine(ScreenOpens::UpgradeRowsCheckQuestLine, [] {
    // Each row is tested on its own, so an empty handle in the list is skipped and the rows after
    // it are still checked.
    if (MainUpgradeController* panel = upgradePanel())
        for (const auto& row : panel->listUpgradeItems)
            if (MainUpgradeItem* item = row.get()) item->CheckQuestQueue();
});
const UpCallInstall rowButton(ScreenOpens::UpgradeRowButton, [](int32_t row) -> engine::GameObject* {
    const MainUpgradeItem* item = upgradeRow(row);
    // The button handle is tested before it is dereferenced on the next line. Null therefore
    // covers a bad row number, a lost row and a row without its button.
    if (item == nullptr || item->btnUpgrade.get() == nullptr) return nullptr;
    return &item->btnUpgrade->gameObject();
});
const UpCallInstall showsHand(ScreenOpens::UpgradePanelShowsHand, [](int32_t row) {
    MainUpgradeItem* item = upgradeRow(row);
    // Both pointers are needed: the panel draws the hand and the row is its target. A row number
    // out of range leaves the panel as it was instead of giving the hand a null target.
    if (MainUpgradeController* panel = upgradePanel(); panel != nullptr && item != nullptr)
        panel->ShowHandTut(item);
});
const UpCallInstall hidesScrollHand(ScreenOpens::UpgradePanelHidesScrollHand, [] {
    // Only a hand shown while is_scrollTut is set gets hidden, so a hand pointing at a row for
    // another reason stays. MainUpgradeHidesHand below hides it without this condition.
    if (MainUpgradeController* panel = upgradePanel(); panel != nullptr && panel->is_scrollTut)
        panel->HideHandTut();
});
const UpCallInstall worldCard(ScreenOpens::ItemWorld, [](engine::GameObject* parent) {
    // The card goes out as a handle to the base Component, so the asking screen needs no knowledge
    // of ItemWorld. It passes the same handle back to the next answer.
    return engine::Handle<engine::Component>(ItemWorld::Build(parent));
});
const UpCallInstall worldCardMap(ScreenOpens::ItemWorldShowsMap,
                                 [](const engine::Handle<engine::Component>& card,
                                    std::shared_ptr<DBWorldConfig> world) {
                                     // Turns the general handle back into the card. The cast gives
                                     // null both for a card that is gone and for a component of
                                     // another type, and then nothing is shown. The world pointer
                                     // arrived by value, so it can be moved on.
                                     if (auto* live = dynamic_cast<ItemWorld*>(card.get()))
                                         live->SetWorldAnimOnly(std::move(world));
                                 });

// (end of the quest, live-ops and shop screens' answers)

// ---- asked by the mode, castle, ad and account screens ----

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
    // Three outcomes are kept apart: no value without a home scene, otherwise the true or false of
    // DoStartBossRaid. Folding the first into false would hide from the caller that nothing was
    // tried.
    if (home == nullptr) return std::nullopt;
    return home->DoStartBossRaid();
});
const UpCallInstall startsGoldRush(ScreenOpens::HomeStartsGoldRush, []() -> std::optional<bool> {
    SceneHome* home = SceneHome::Instance();
    // The same three-way result as for the boss raid: an empty optional is not a refused start.
    if (home == nullptr) return std::nullopt;
    return home->DoStartGoldRush();
});
// Bound straight to a static function, so it runs without first asking for an instance.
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
    // No value means no home scene, which differs from a count of 0, where the scene exists with
    // no counted popup open.
    if (home == nullptr) return std::nullopt;
    return home->GetPopupCount();
});
const UpCallInstall subScreen(ScreenOpens::HomeShowsSubScreen, [] {
    const SceneHome* home = SceneHome::Instance();
    // False covers both a home scene with no sub-screen and no home scene at all. A caller that
    // must tell them apart has to ask HomeExists as well.
    return home != nullptr && home->m_CurHomeSubScreen != HomeSubScreen::None;
});
const UpCallInstall dungeon(ScreenOpens::HomeShowsDungeon, [] {
    const SceneHome* home = SceneHome::Instance();
    // Narrower than the answer above: while the dungeon sub-screen is current both are true, and
    // on another sub-screen only the first is.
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
    // Runs the scene's own OnClickLoadOut instead of switching panelLoadout on, so whatever else
    // that handler does isn't bypassed.
    if (SceneHome* home = SceneHome::Instance()) home->OnClickLoadOut();
});
const UpCallInstall featureStatus(ScreenOpens::HomeChecksFeatureStatus, [] {
    if (SceneHome* home = SceneHome::Instance()) home->CheckGameFeaturesStatus();
});
const UpCallInstall upgradeHand(ScreenOpens::MainUpgradeHidesHand, [] {
    const SceneHome* home = SceneHome::Instance();
    // The pointer is null when either the scene or its panel is missing, so one test covers both.
    if (MainUpgradeController* upgrade = home != nullptr ? home->mainUpgradeController.get() : nullptr)
        upgrade->HideHandTut();
});
// Sets a static flag, so it can be armed or disarmed while no home scene exists.
const UpCallInstall openingAd(ScreenOpens::HomeOpeningAdArmed,
                              [](bool armed) { SceneHome::show_ads_open = armed; });

// (end of the start-up and tutorial answers)

}  // namespace
