// Feature "go to" jumps and first-unlock effects on the home screen.
#include "game/home/FeatureNavigation.h"

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "game/ads/FavourManager.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/MiniEventTables.h"
#include "game/home/HomeNotices.h"
#include "game/home/SceneHome.h"
#include "game/home/UIBottomHome.h"
#include "game/home/UIHeader.h"
#include "game/home/UILoadout.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/player/FeatureUnlockCalls.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/QuestNotices.h"
#include "game/screens/castle/UICastle.h"
#include "game/screens/modes/dungeons/UIDungeon.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/ui/TabController.h"

namespace {

using F = GameFeature;

// Takes the player from a feature to its place on the home screen, and applies the follow-up
// effects when a feature has been unlocked. The two installs make both entry points reachable
// through FeatureUnlockCalls. GoToFeature opens a tab or a home popup and, for some features, goes
// on into the screen behind the tab. OnFinishUnlockFeature unlocks companion features or prepares
// their data, then refreshes the screens that exist. Screens are looked up at the moment of use,
// and a missing one just ends or skips that step.
const UpCallInstall goesToFeature(FeatureUnlockCalls::HomeGoesToFeature, &FeatureNavigation::GoToFeature);
const UpCallInstall finishesUnlock(FeatureUnlockCalls::HomeFinishesUnlock,
                                   &FeatureNavigation::OnFinishUnlockFeature);

// Null when there is no home scene or it has no HomeNotices, so callers test the result.
HomeNotices* notices() {
    SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->gameObject().getComponent<HomeNotices>() : nullptr;
}

void openTab(SceneHome& home, HomeSubScreen tab) {
    if (UIBottomHome* bar = home.panelBottom.get()) bar->OnClickTab(static_cast<int32_t>(tab));
}

void openShopSummonTab(SceneHome& home) {
    openTab(home, HomeSubScreen::Shop);
    engine::GameObject* shop = home.panelShop.get();
    // Looked up after the shop tab has been opened. Without a panel or tab controller the jump
    // simply ends at the shop.
    if (TabController* tabs = shop != nullptr ? shop->getComponentInChildren<TabController>(true) : nullptr)
        tabs->ShowTab(0);
}

void openSkillTab(SceneHome& home) {
    openTab(home, HomeSubScreen::Loadout);
    // The inner tab is chosen only after a delay, and the loadout is looked up inside the
    // callback, because the one that counts is the one live at that time.
    home.callDelayed(FeatureNavigation::kSkillTabDelay, engine::TimeKind::Game, [] {
        UILoadout* loadout = UILoadout::Live();
        if (loadout == nullptr) return;
        loadout->ShowTab(1);
        // The loadout and its tab strip are both moved to tab 1, so the page shown and the marked
        // tab agree.
        if (TabController* strip = loadout->m_TabController.get()) strip->ShowTab(1);
    });
}

// A mini-event's hub unlocks with it, and its state starts empty.
void startMiniEvent(MiniEventType type) {
    if (!GameFeaturesUtils::IsUnlockedFeature(F::SpecialEvent))
        GameFeaturesUtils::SetUnlockFeature(F::SpecialEvent);
    if (const auto gameData = DBHelper::GetGameData(); gameData && gameData->data) {
        // The container is created only when absent, so the states of other mini-events survive;
        // the next line replaces just the entry of this type.
        if (!gameData->data->mini_event_data) gameData->data->mini_event_data.emplace();
        gameData->data->mini_event_data->set(MiniEventNameCode(type), std::make_shared<MiniEventData>());
        DBHelper::SaveGameData(gameData, false);
    }
    // Comes after the save, so the day check finds the fresh state in place. It also runs when
    // there is no game data.
    DBHelper::CheckNewDayMiniEvent(type);
}

// BossRaid has no case of its own and comes from the default, as would a feature that isn't a
// dungeon. A new dungeon feature therefore needs a case here as well as in GoToFeature.
GameMode dungeonModeOf(GameFeature feature) {
    switch (feature) {
        case F::GoldRush:
            return GameMode::GoldRush;
        case F::FallenWarrior:
            return GameMode::FallenWarrior;
        case F::TyrantDragon:
            return GameMode::TyrantDragon;
        default:
            return GameMode::BossRaid;
    }
}

void unlock(std::initializer_list<GameFeature> features) {
    for (const GameFeature feature : features)
        GameFeaturesUtils::SetUnlockFeature(feature);
}

}  // namespace

namespace FeatureNavigation {

void GoToFeature(GameFeature feature) {
    // A locked feature opens nothing, not even the tab it belongs to.
    if (!GameFeaturesUtils::IsUnlockedFeature(feature)) return;
    SceneHome* home = SceneHome::Instance();
    if (home == nullptr) return;
    switch (feature) {
        case F::Shop:
            openTab(*home, HomeSubScreen::Shop);
            return;
        // The four summon features share one destination, the shop's tab 0.
        case F::Summon:
        case F::SummonGear:
        case F::SummonSkill:
        case F::SummonPet:
            openShopSummonTab(*home);
            return;
        case F::Skill:
            openSkillTab(*home);
            return;
        case F::Pet:
            openTab(*home, HomeSubScreen::Pet);
            return;
        case F::Loadout:
            openTab(*home, HomeSubScreen::Loadout);
            return;
        case F::Dungeon:
            openTab(*home, HomeSubScreen::Dungeon);
            return;
        case F::GoldRush:
        case F::BossRaid:
        case F::FallenWarrior:
        case F::TyrantDragon:
            openTab(*home, HomeSubScreen::Dungeon);
            // The hub is fetched after its tab has been opened. If it isn't live, the player is
            // left on the dungeon tab; otherwise GoldRush, for example, enters GameMode::GoldRush.
            if (UIDungeon* hub = UIDungeon::Live()) hub->OnClickEnter(dungeonModeOf(feature));
            return;
        case F::Graveyard:
        case F::Research:
            openTab(*home, HomeSubScreen::Castle);
            // Same pattern as the dungeons: the castle tab first, then the item, where anything
            // but Graveyard here can only be Research.
            if (UICastle* hub = UICastle::Live())
                hub->OnClickCastleItem(feature == F::Graveyard ? CastleMode::Graveyard
                                                               : CastleMode::Research);
            return;
        case F::Favour:
            home->OnClickOpenFavour();
            return;
        case F::Mail:
            home->ClickMail();
            return;
        // Features without a place on the home screen are ignored, even when unlocked.
        default:
            return;
    }
}

void OnFinishUnlockFeature(GameFeature feature) {
    switch (feature) {
        case F::Shop:
            // Loadout is named here as well as under SummonGear, so this case is complete without
            // relying on that one.
            unlock({F::Summon, F::SummonGear, F::Loadout});
            break;
        case F::SummonGear:
            unlock({F::Loadout});
            break;
        case F::SummonSkill:
            unlock({F::Skill, F::Skill1});
            break;
        case F::SummonPet:
            unlock({F::Pet, F::Pet1});
            break;
        case F::MainUpgrade:
            if (UIHeader* header = UIHeader::Instance()) header->UpdateButtonMenu();
            break;
        case F::BossRaid:
            // The hub comes with its dungeon: unlocking BossRaid opens Dungeon, just as Graveyard
            // opens Castle below.
            unlock({F::Dungeon});
            break;
        case F::Favour:
            OnFinishUnlockFavour();
            break;
        case F::Graveyard:
            unlock({F::Castle});
            break;
        case F::Mastery:
            unlock({F::GraveyardQuickMining});
            break;
        case F::Patrol:
            OnFinishUnlockPatrol();
            break;
        case F::BeginnerChallenge:
            OnFinishUnlockBeginnerChallenge();
            break;
        case F::Login7Day:
            OnFinishUnlockLogin7Days();
            break;
        case F::BattlePass:
            OnFinishUnlockBattlePass();
            break;
        case F::DailyMission:
            OnFinishUnlockDailyQuest();
            break;
        case F::FlyingBoxRuby:
            OnFinishUnlockFlyingBoxRuby();
            break;
        case F::FlyingBoxGold:
            OnFinishUnlockFlyingBoxGold();
            break;
        case F::FlyingBoxCooldown:
            // Triggered directly, since this box has no first-time mark to save, unlike the Ruby
            // and Gold ones.
            FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Cooldown);
            break;
        case F::Monopoly:
            OnFinishUnlockMonopoly();
            break;
        case F::WhackAMole:
            OnFinishUnlockWhackAMole();
            break;
        case F::PunBall:
            OnFinishUnlockPunBall();
            break;
        // Leaves the switch without returning, so a feature with no effect of its own still gets
        // the refresh below.
        default:
            break;
    }
    // The locks of the screens already built follow at once: the loadout's tabs, the dungeon rows and the
    // castle cells.
    if (UILoadout* loadout = UILoadout::Live()) loadout->UpdateTab();
    if (UIDungeon* dungeon = UIDungeon::Live()) dungeon->UpdateUI();
    if (UICastle* castle = UICastle::Live()) castle->UpdateUI();
    // Follows the switch so that companions unlocked there are counted too. With no home scene,
    // the unlocks above still stand.
    if (SceneHome* home = SceneHome::Instance()) {
        home->CheckGameFeaturesUnlockStatus();
        home->CheckNotiFeatures();
    }
}

void OnFinishUnlockPatrol() {
    // The first call after the unlock starts the patrol clock.
    PatrolUtils::IsUnlockPatrol();
}

void OnFinishUnlockFavour() {
    FavourManager::UpdateFavourStatus();
}

void OnFinishUnlockDailyQuest() {
    // The reset goes first, so the notice is worked out from the quests as they are after it.
    DailyQuestUtils::CheckAndResetDailyQuest();
    if (HomeNotices* home = notices()) home->CheckStatusFeature_DailyQuest();
}

void OnFinishUnlockBeginnerChallenge() {
    DBHelper::ResetBeginnerChallenge();
}

void OnFinishUnlockLogin7Days() {
    SceneHome* home = SceneHome::Instance();
    // The login popup is not forced over another popup or the tutorial mask. The request is
    // dropped here, not queued for later.
    if (home == nullptr || home->GetPopupCount() > 0 || PopupTutorialMask::m_IsShowing) return;
    home->CheckAndForceShowPopupLogin7Day();
}

void OnFinishUnlockBattlePass() {
    // Same order as the daily quests: reset the pass, then check its notice.
    BattlePassUtils::CheckAndResetBattlePass();
    if (HomeNotices* home = notices()) home->CheckStatusFeature_BattlePass();
}

void OnFinishUnlockFlyingBoxRuby() {
    if (const auto gameData = DBHelper::GetGameData(); gameData && gameData->data) {
        // The mark is set and saved before the box is triggered, so the trigger can already find
        // it. Without game data the mark is skipped, but the trigger still runs.
        gameData->data->flying_box_ruby_first_time = 1;
        DBHelper::SaveGameData(gameData, false);
    }
    FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Ruby);
}

void OnFinishUnlockFlyingBoxGold() {
    if (const auto gameData = DBHelper::GetGameData(); gameData && gameData->data) {
        gameData->data->flying_box_gold_first_time = 1;
        DBHelper::SaveGameData(gameData, false);
    }
    FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Gold);
}

void OnFinishUnlockMonopoly() {
    startMiniEvent(MiniEventType::Monopoly);
}

void OnFinishUnlockWhackAMole() {
    startMiniEvent(MiniEventType::WhackAMole);
}

void OnFinishUnlockPunBall() {
    startMiniEvent(MiniEventType::PunBall);
}

}  // namespace FeatureNavigation
