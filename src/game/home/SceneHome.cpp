// Home screen controller: wake-up and start steps, sub-screens, the popup counter and the tutorial gate.
#include "game/home/SceneHome.h"

#include <exception>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/HandleWrites.h"
#include "game/account/OneSignalManager.h"
#include "game/ads/AdMediationMgr.h"
#include "game/ads/FavourManager.h"
#include "game/ads/FlyingBoxManager.h"
#include "game/ads/TkAdUtils.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/PopupPerkKinds.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/EquipmentUtils.h"
#include "game/home/HomeNotices.h"
#include "game/home/UIBattle.h"
#include "game/home/UIBottomHome.h"
#include "game/home/UIHeader.h"
#include "game/liveops/BattlePassCalls.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventCalls.h"
#include "game/modes/minievents/MiniEventManager.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/player/UserData.h"
#include "game/quests/Challenge7DaysCalls.h"
#include "game/rules/PaidOfferGrants.h"
#include "game/screens/liveops/PopupPatrol.h"
#include "game/server/MyTimeManager.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/shop/OfferMgr.h"
#include "game/shop/Purchaser.h"
#include "game/startup/ATTUtils.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/tutorial/TutorialTrigger.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/Popup.h"
#include "game/ui/ScreenCalls.h"

namespace {
// Connects the home screen to the rest of the game and controls what may open on it. The
// UpCallInstall objects let the interface, the fight and the live events reach the current screen
// without holding it; the ones written as lambdas cope with there being no home. awake claims the
// shared handle, prepares the services and loads the interface, and start follows with the daily
// checks. The popup counter, the tutorial mask flag and m_CurHomeSubScreen are the shared state
// that decides whether tutorials and delayed popups may run.
constexpr float kDeferredCheckDelay = 0.5f;
// Game seconds from LoadUI to the call that sends the push id again.
constexpr double kOnesignalResendDelay = 2.0;

// What the interface toolkit asks of the home screen, while there is one.
const UpCallInstall popupShown(ScreenCalls::HomePopupShown, []() -> engine::Handle<engine::Component> {
    SceneHome* home = SceneHome::Instance();
    if (home == nullptr) return {};
    // The home that counted the popup is returned, so the matching hide can be charged to the same
    // one.
    home->OnShowPopup();
    return engine::Handle<engine::Component>(home);
});
// Takes the handle given out at the show instead of asking for the current home. A popup opened
// over one home and closed under the next therefore leaves the new home's counter alone; an empty
// handle makes the cast null and nothing is counted.
const UpCallInstall popupHidden(ScreenCalls::HomePopupHidden,
                                [](const engine::Handle<engine::Component>& countedBy) {
                                    if (auto* home = dynamic_cast<SceneHome*>(countedBy.get()))
                                        home->OnHidePopup();
                                });
const UpCallInstall homeCover(UIDungeonCover::HomeCover, []() -> UIDungeonCover* {
    SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->panelDungeonCover.get() : nullptr;
});
const UpCallInstall checksNotices(ScreenCalls::HomeChecksNotices, [] {
    if (SceneHome* home = SceneHome::Instance()) home->CheckNotiFeatures();
});
const UpCallInstall checksQuestNotice(ScreenCalls::HomeChecksQuestNotice, [] {
    SceneHome* home = SceneHome::Instance();
    if (HomeNotices* notices = home != nullptr ? home->gameObject().getComponent<HomeNotices>() : nullptr)
        notices->CheckNotiFeature_DailyQuest();
});
const UpCallInstall checksNewGear(ScreenCalls::HomeChecksNewGear, [] {
    if (SceneHome* home = SceneHome::Instance()) home->ShowNewNotice(EquipmentUtils::CanShowAllNew());
});
const UpCallInstall opensShop(ScreenCalls::HomeOpensShop, [] {
    if (SceneHome* home = SceneHome::Instance()) home->OnClickShop();
});
const UpCallInstall mainArea(ScreenCalls::HomeMainArea, []() -> engine::ui::RectTransform* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->UIHome.get() : nullptr;
});
const UpCallInstall effectsLayer(ScreenCalls::HomeEffectsLayer, []() -> engine::ui::RectTransform* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->UIFX.get() : nullptr;
});

// What the fight asks of the home screen it plays under.
const UpCallInstall skillBar(FightCalls::SkillBar, []() -> SkillController* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->skillController.get() : nullptr;
});
const UpCallInstall relics(FightCalls::Relics, []() -> RelicSkillController* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->relicSkillController.get() : nullptr;
});
const UpCallInstall battlePassNotice(BattlePassCalls::RefreshesHomeNotice, [] {
    const SceneHome* home = SceneHome::Instance();
    if (HomeNotices* notices = home != nullptr ? home->gameObject().getComponent<HomeNotices>() : nullptr)
        notices->CheckStatusFeature_BattlePass();
});
const UpCallInstall challengeButton(Challenge7DaysCalls::RefreshesHomeButton, [] {
    const SceneHome* home = SceneHome::Instance();
    if (HomeNotices* notices = home != nullptr ? home->gameObject().getComponent<HomeNotices>() : nullptr)
        notices->CheckStatusFeature_BeginnerChallenge();
});
const UpCallInstall specialEventNotice(MiniEventCalls::RefreshesSpecialEventNotice, [] {
    const SceneHome* home = SceneHome::Instance();
    if (HomeNotices* notices = home != nullptr ? home->gameObject().getComponent<HomeNotices>() : nullptr)
        notices->CheckStatusFeature_SpecialEvent();
});
// Switches the quest line's own object, while SetShowUIBattle switches the holder; the line is
// visible only when neither is off.
const UpCallInstall questLineShows(FightCalls::QuestLineShows, [](bool show) {
    const SceneHome* home = SceneHome::Instance();
    if (UIQuestQueue* quests = home != nullptr ? home->uiQuestQueue.get() : nullptr)
        quests->gameObject().setActive(show);
});
const UpCallInstall newFeaturesCheck(FightCalls::NewFeaturesCheck, [] {
    if (SceneHome* home = SceneHome::Instance()) home->CheckNewFeaturesUnlock();
});
const UpCallInstall questLineIndex(FightCalls::QuestLineIndex, []() -> int32_t {
    const SceneHome* home = SceneHome::Instance();
    const UIQuestQueue* quests = home != nullptr ? home->uiQuestQueue.get() : nullptr;
    // A positive index from the quest line wins; zero or less, or no quest line, falls through to
    // the saved record. With 3 on the line the answer is 3; with 0 on the line and 12 in the
    // record it is 12.
    if (quests != nullptr && quests->CurrentQuestIndex() > 0) return quests->CurrentQuestIndex();
    // A finished line: the record's index, past the last row.
    const auto gameData = DBHelper::GetGameData();
    // Each level of the record may be missing, and the answer is then 0.
    return gameData && gameData->data && gameData->data->quest_queue
               ? gameData->data->quest_queue->current_quest_index
               : 0;
});
const UpCallInstall questLineGoalReached(FightCalls::QuestLineGoalReached, [] {
    const SceneHome* home = SceneHome::Instance();
    const UIQuestQueue* quests = home != nullptr ? home->uiQuestQueue.get() : nullptr;
    return quests != nullptr && quests->IsGoalReached();
});
const UpCallInstall homeUpgradePanel(FightCalls::UpgradePanel, []() -> engine::Handle<engine::Component> {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? engine::Handle<engine::Component>(home->mainUpgradeController) : nullptr;
});
// Three answers are possible: no value means there is no home at all, which a caller can tell
// apart from a home that refuses the tutorial.
const UpCallInstall allowsTutorial(FightCalls::HomeAllowsTutorial, []() -> std::optional<bool> {
    if (const SceneHome* home = SceneHome::Instance()) return home->CanShowTut();
    return std::nullopt;
});
// The mask flag is static and can be set without a home, so a live home is asked for as well.
const UpCallInstall maskShowing(FightCalls::HomeTutorialMaskShowing, [] {
    return SceneHome::Instance() != nullptr && PopupTutorialMask::m_IsShowing;
});
// Stricter than CanShowTut about sub-screens: the dungeon counts as busy here, though a tutorial
// may show over it.
const UpCallInstall homeBusy(FightCalls::HomeBusy, [] {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr && (PopupTutorialMask::m_IsShowing || home->GetPopupCount() > 0 ||
                               home->m_CurHomeSubScreen != HomeSubScreen::None);
});
const UpCallInstall homeOpens(FightCalls::HomeOpens, &SceneHome::Open);

// The tutorial mask flag starts cleared with the game's state.
const engine::ResetEntry maskReset("tutorial mask", engine::ResetStage::Instances,
                                   [] { PopupTutorialMask::m_IsShowing = false; });

const BattleController* battleController() {
    const InGameBase* root = InGameBase::instance.get();
    return root != nullptr ? root->GetBattleController() : nullptr;
}

// An active object of the older message-box popup class exists.
bool anyMessageBoxShows() {
    engine::World* world = engine::World::current();
    if (world == nullptr) return false;
    bool found = false;
    world->forEachObject([&](const engine::GameObject& object) {
        // Overwriting the result at each object is correct only because the walk ends on the first
        // match, when the callback returns false.
        found = object.activeInHierarchy() && object.getComponent<Popup>() != nullptr;
        return !found;
    });
    return found;
}

using engine::ui::setShown;

}  // namespace

// A name added here also needs a branch in onEnable, which skips everything but the shop's
// closing.
const std::vector<std::string> SceneHome::HOME_EVENTS = {
    std::string(GameConstants::GameEvent::EVENT_SHOP_CLOSE)};

engine::Handle<SceneHome>& SceneHome::instance() {
    static engine::Handle<SceneHome> live;
    return live;
}

SceneHome* SceneHome::Instance() {
    return instance().get();
}

void SceneHome::ClearInstance() {
    instance().reset();
}

// Looks for the screen in three steps: the stored handle, then an object already in the world,
// then a new object with only this component. The panel handles of a home made in the last step
// are not set here, which is why the methods below test them.
SceneHome* SceneHome::getInstance() {
    if (SceneHome* live = instance().get()) return live;
    engine::World* world = engine::World::current();
    SceneHome* found = nullptr;
    if (world != nullptr) {
        world->forEachObject([&](const engine::GameObject& object) {
            found = object.getComponent<SceneHome>();
            return found == nullptr;
        });
    }
    if (found == nullptr) found = engine::GameObject::create("SceneHome")->addComponent<SceneHome>();
    // Stored for a found screen too, since its awake may not have claimed the handle yet.
    instance() = found;
    return found;
}

void SceneHome::ShowNewNotice(bool show) {
    setShown(newNotice, show);
}

InGameBase* SceneHome::inGameBase() const {
    return InGameBase::instance.get();
}

// ---- start-up ----

void SceneHome::awake() {
    _internetHelper = gameObject().getComponent<InternetHelper>();
    if (!_internetHelper) _internetHelper = gameObject().addComponent<InternetHelper>();
    // Set before the steps below, because the popups they can open reach the counter through
    // Instance().
    instance() = this;
    UIDungeonCover::instance = panelDungeonCover;
    m_CurHomeSubScreen = HomeSubScreen::None;
    // Entering home ends the opening: later starts go straight here.
    if (!UserData::GetIsFinishTut()) UserData::SaveIsFinishTut(true);
    // Nothing is run on the answer; when the clock is still unknown later, CheckNotiFeatures sees
    // to the sync.
    MyTimeManager::getInstance()->LoadServerTime(nullptr);
    InGameManager* battle = InGameManager::getInstance();
    battle->ResetColliderArrayCache();
    battle->ResetWaitCache();
    ShowUIHeader();
    CheckShowAdsOpen();
    PopupPerkStart::ForceDestroy();
    PopupPerkInstant::ForceDestroy();
    PopupPerkLevelUp::ForceDestroy();
    PaidOfferGrants::Register();
    Purchaser::getInstance()->Init();
    // Clears any speed-up a fight left behind.
    battle->GAME_SPEED = 1;
    LoadUI();
    _FirstLoad = true;
    // The helper may answer after this screen is gone, so the callback holds a handle and tests
    // it, where a plain pointer would dangle.
    const engine::Handle<SceneHome> self(this);
    // The requirement comes from the remote configuration and defaults to 1. DoStartMission is
    // left to the helper's callback, so awake can end before the mission starts.
    _internetHelper->Init(MyFirebase::GetRemoteConfigInt("endless_require_internet", 1), [self] {
        if (SceneHome* home = self.get()) home->DoStartMission();
    });
}

void SceneHome::LoadUI() {
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    CountFXManager::getInstance();
    AdMediationMgr::CheckReloadRewardVideo();
    OfferMgr::CheckNewVersionMessage();
    // A failure while reading the player or setting the push id is logged, and the patrol and
    // feature checks below still run. An exception thrown before the timer is set also leaves out
    // the later resend.
    try {
        const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
        const std::string uid = player != nullptr ? player->getId() : std::string();
        // Without a player record, or with a blank id, no user id is set; the resend is scheduled
        // all the same.
        if (!uid.empty()) OneSignalManager::SetUserID(uid);
        const engine::Handle<SceneHome> self(this);
        callDelayed(
            kOnesignalResendDelay, engine::TimeKind::Game,
            [self] {
                if (SceneHome* home = self.get()) home->CheckOnesignalId();
            },
            "CheckOnesignalId");
    } catch (const std::exception& e) {
        SimpleLog::LogError("SceneHome push id:", e.what());
    }
    ATTUtils::CheckAndShowATT("home");
    if (PatrolUtils::IsUnlockPatrol()) {
        // With nothing to collect only the button is brought up; a patrol that can be collected
        // opens its popup at once.
        if (!DBHelper::CanGetPatrol()) {
            ShowPatrolButtonDelay();
        } else if (PopupPatrol* patrol = PopupPatrol::getInstance()) {
            patrol->Show();
        }
    }
    CheckGameFeaturesUnlockStatus();
    // Comes after the patrol popup and the feature status, so it starts from the state they leave.
    CheckForceShowPopup();
}

void SceneHome::onEnable() {
    const engine::Handle<SceneHome> self(this);
    // Emptied first, so enabling the screen twice does not register the same observer twice.
    homeEvents_.clear();
    for (const std::string& name : HOME_EVENTS) {
        if (name != GameConstants::GameEvent::EVENT_SHOP_CLOSE) continue;
        // The returned registration is kept in homeEvents_, and onDisable gives it up by clearing
        // the list; a result thrown away here would not be under that control.
        homeEvents_.push_back(engine::notifications().AddObserver(name, [self](const engine::Notification&) {
            if (SceneHome* home = self.get()) home->OnShopClose();
        }));
    }
}

void SceneHome::onDisable() {
    homeEvents_.clear();
}

// The day change, battle pass, favour and event steps come before the notices, which then read the
// new day's state instead of yesterday's.
void SceneHome::start() {
    MyScene::start();
    GameUtils::CheckNewDay();
    BattlePassUtils::CheckAndResetBattlePass();
    FavourManager::UpdateFavourStatus();
    FlyingBoxManager::getInstance()->UpdateCooldownBuff();
    DBHelper::CheckNewDayAllMiniEvent();
    MiniEventManager::getInstance()->StartRefillAllMiniEventToken();
    CheckNotiFeatures();
}

void SceneHome::CheckShowAdsOpen() {
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    // A missing record counts as no purchases.
    const int32_t purchases =
        gameData != nullptr && gameData->data != nullptr ? gameData->data->purchase_count : 0;
    // One purchase is enough to clear the flag: with show_ads_open true and a count of 1 it
    // becomes false and no ad is shown.
    show_ads_open = show_ads_open && purchases == 0;
    if (!show_ads_open) return;
    // Lowered before the ad is requested, so one raised flag leads to one ad at most.
    show_ads_open = false;
    TkAdUtils::ShowInterstitial("home", nullptr);
}

void SceneHome::SyncTimeWithServer() {
    const engine::Handle<SceneHome> self(this);
    MyTimeManager::getInstance()->LoadServerTime([self](bool ok, engine::DateTime now) {
        if (SceneHome* home = self.get()) home->OnSyncTimeWithFinish(ok, now);
    });
}

void SceneHome::OnSyncTimeWithFinish(bool isSuccess, engine::DateTime /*timeNow*/) {
    // A failed sync ends here. Checking again would, on a home without HomeNotices, ask for the
    // server time at once and could repeat for as long as the server does not answer.
    if (isSuccess) CheckNotiFeatures();
}

void SceneHome::CheckOnesignalId() {
    OneSignalManager::ReSendIdToServer();
}

// A visit to the shop can change the notices, the header's counts and the offers, so all three are
// refreshed; a missing header or offer component is skipped.
void SceneHome::OnShopClose() {
    CheckNotiFeatures();
    if (UIHeader* header = UIHeader::Instance()) header->UpdateCountFx();
    if (OfferMgr* offers = gameObject().getComponent<OfferMgr>()) offers->UpdateOfferList();
}

void SceneHome::ShowUIHeader() {
    if (UIHeader* header = UIHeader::Instance()) {
        header->Show();
        header->ShowMoney();
    }
}

void SceneHome::SetShowUIBattle(bool is_show) {
    setShown(uiQuestQueueHolder, is_show);
    setShown(uiTop, is_show);
}

void SceneHome::ShowUIDungeonCover(bool is_show) {
    if (UIDungeonCover* cover = panelDungeonCover.get()) cover->gameObject().setActive(is_show);
}

void SceneHome::SetBlockTabMenu(bool is_block) {
    setShown(btnDisableTab, is_block);
}

// ---- the checks other screens build ----

void SceneHome::CheckNotiFeatures() {
    // The notices read the server-corrected clock: they sync first and come back once it is known.
    HomeNotices* notices = gameObject().getComponent<HomeNotices>();
    // HomeNotices, when present, does the checking; without it this screen asks for the time
    // itself and is called again by OnSyncTimeWithFinish.
    if (notices != nullptr)
        notices->CheckNotiFeatures();
    else if (!MyTimeManager::getInstance()->m_IsSyncTimeWithServer)
        SyncTimeWithServer();
    // Noted only once the clock is known, so a call that merely started a sync is not counted and
    // the repeat after it is.
    if (MyTimeManager::getInstance()->m_IsSyncTimeWithServer) checksRun_.push_back(HomeCheck::Notices);
}

void SceneHome::CheckGameFeaturesUnlockStatus() {
    if (HomeNotices* notices = gameObject().getComponent<HomeNotices>())
        notices->CheckGameFeaturesUnlockStatus();
    // Noted without regard to the clock, and also when there is no HomeNotices to do the work.
    checksRun_.push_back(HomeCheck::FeatureStatus);
}

void SceneHome::ShowPatrolButtonDelay() {
    if (HomeNotices* notices = gameObject().getComponent<HomeNotices>()) notices->ShowPatrolButtonDelay();
}

// checksRun_ holds one entry per noted run, repeats included, so the count is taken by walking it.
int32_t SceneHome::ChecksRunOf(HomeCheck check) const {
    int32_t count = 0;
    for (const HomeCheck ran : checksRun_)
        count += ran == check ? 1 : 0;
    return count;
}

// ---- the popup counter ----

int32_t SceneHome::OnShowPopup() {
    // Each show needs one OnHidePopup. A popup that never reports its closing keeps the counter
    // above zero, which blocks tutorials and the delayed checks.
    return ++m_PopupShowCount;
}

// Asked both when a delayed check is scheduled and when it fires, because a popup or the mask may
// appear in the half second between.
bool SceneHome::mayRunDeferred() const {
    return m_PopupShowCount == 0 && !PopupTutorialMask::m_IsShowing;
}

int32_t SceneHome::OnHidePopup() {
    // Stops at zero, so a surplus hide cannot make the counter negative and spoil the next show: 2
    // becomes 1, and 0 stays 0.
    m_PopupShowCount = m_PopupShowCount > 0 ? m_PopupShowCount - 1 : 0;
    if (m_PopupShowCount == 0) {
        if (UIQuestQueue* quests = uiQuestQueue.get()) quests->UpdateUI();
        const BattleController* controller = battleController();
        // The defeat tutorial is wanted only while the battle repeats a normal wave and the Defeat
        // feature is still locked.
        if (controller != nullptr && controller->m_LoopNormalWave &&
            !GameFeaturesUtils::IsUnlockedFeature(GameFeature::Defeat))
            scheduleDefeatTutorial();
    }
    if (UIQuestQueue* quests = uiQuestQueue.get()) quests->UpdateUI();
    // Runs at every hide, even with other popups still open, unlike the delayed checks below.
    CheckNotiFeatures();
    if (mayRunDeferred()) scheduleDeferredChecks();
    return m_PopupShowCount;
}

// Waits half a second after the last popup closes and then asks CanShowTut again, since the state
// may have changed.
void SceneHome::scheduleDefeatTutorial() {
    const engine::Handle<SceneHome> self(this);
    CallFuncDelay::CallFunc(
        kDeferredCheckDelay, true,
        [self] {
            SceneHome* home = self.get();
            if (home == nullptr || !home->CanShowTut()) return;
            TutorialTrigger::TriggerTutDefeat();
            // Written only after the tutorial was triggered; a refused attempt returns above and
            // leaves the setting untouched.
            GamePlayerPrefs::SetInt("first_defeat", 1);
        },
        aliveCheck());
}

void SceneHome::scheduleDeferredChecks() {
    const engine::Handle<SceneHome> self(this);
    CallFuncDelay::CallFunc(
        kDeferredCheckDelay, true,
        [self] {
            SceneHome* home = self.get();
            if (home != nullptr && home->mayRunDeferred()) home->CheckNewFeaturesUnlock();
        },
        aliveCheck());
    // A separate call with its own test. If the new-feature check just before opens a counted
    // popup, the counter goes from 0 to 1 and the forced popup is held back instead of opening on
    // top. Closing that popup brings the counter to 0 and schedules both checks again.
    CallFuncDelay::CallFunc(
        kDeferredCheckDelay, true,
        [self] {
            SceneHome* home = self.get();
            if (home != nullptr && home->mayRunDeferred()) home->CheckForceShowPopup();
        },
        aliveCheck());
}

// Every condition must hold: no mask, a battle controller with tutorials enabled, the main home or
// the dungeon in front, no message box or counted popup, and story mode. One missing piece, such
// as no running battle, gives false.
bool SceneHome::CanShowTut() const {
    if (PopupTutorialMask::m_IsShowing) return false;
    const BattleController* controller = battleController();
    if (controller == nullptr || !controller->ENABLE_TUT) return false;
    if (m_CurHomeSubScreen != HomeSubScreen::Dungeon && m_CurHomeSubScreen != HomeSubScreen::None)
        return false;
    // Looked up apart from the counter, by a walk over the world's objects; the cheaper tests
    // above often make the walk unnecessary.
    if (anyMessageBoxShows()) return false;
    if (m_PopupShowCount > 0) return false;
    return controller->m_GameMode == GameMode::StoryMode;
}

// ---- sub-screens ----

void SceneHome::openSubScreen(HomeSubScreen subScreen, const engine::Handle<engine::GameObject>& panel) {
    // Asking for the sub-screen that is already current changes nothing, so its panel is not
    // closed and shown again.
    if (m_CurHomeSubScreen == subScreen) return;
    m_CurHomeSubScreen = subScreen;
    // Must come before the panel is shown, because it hides all five sub-screen panels, the wanted
    // one included.
    CloseAllHomePanel();
    setShown(panel, true);
}

void SceneHome::OnClickLoadOut() {
    openSubScreen(HomeSubScreen::Loadout, panelLoadout);
}

void SceneHome::OnClickPet() {
    openSubScreen(HomeSubScreen::Pet, panelPet);
}

void SceneHome::OnClickDungeon() {
    openSubScreen(HomeSubScreen::Dungeon, panelDungeon);
}

void SceneHome::OnClickCastle() {
    openSubScreen(HomeSubScreen::Castle, panelCastle);
}

void SceneHome::OnClickShop() {
    openSubScreen(HomeSubScreen::Shop, panelShop);
}

// Records the tab and closes the panels but opens none. It has no test for the same tab, so a
// repeated call closes the panels again.
void SceneHome::OnChangeHomeTab(HomeSubScreen subScreen) {
    m_CurHomeSubScreen = subScreen;
    CloseAllHomePanel();
}

// Leaves m_CurHomeSubScreen as it is; the callers set it first.
void SceneHome::CloseAllHomePanel() {
    // A panel for a further sub-screen has to be added to this list, or it stays open under the
    // next one.
    for (const auto* panel : {&panelLoadout, &panelPet, &panelDungeon, &panelShop, &panelCastle})
        setShown(*panel, false);
    // The equipment screen belongs to the loadout: no other sub-screen opens under it.
    if (engine::GameObject* equipment = panelEquipment.get();
        equipment != nullptr && equipment->activeSelf()) {
        // Does the part of CloseEquipment that gives back the bottom bar and the full header, but
        // does not bring back the loadout, since another panel may be about to open.
        equipment->setActive(false);
        showBottomBar(true);
        ShowUIHeader();
    }
}

void SceneHome::showBottomBar(bool shown) {
    if (UIBottomHome* bar = panelBottom.get()) bar->gameObject().setActive(shown);
}

void SceneHome::OnClickEquipment() {
    engine::GameObject* equipment = panelEquipment.get();
    // An open equipment screen is left alone, so the bar and header are not switched twice.
    if (equipment == nullptr || equipment->activeSelf()) return;
    // The screen covers the bottom bar, whose close mark would take the back key with its own.
    setShown(panelLoadout, false);
    showBottomBar(false);
    equipment->setActive(true);
    if (UIHeader* header = UIHeader::Instance()) {
        header->Show();
        // Follows Show, which would otherwise leave the full header; ShowUIHeader undoes this when
        // the screen closes.
        header->ShowOnlyMoney();
    }
}

void SceneHome::CloseEquipment() {
    engine::GameObject* equipment = panelEquipment.get();
    // A call with the screen already closed must not bring back the loadout or the bar.
    if (equipment == nullptr || !equipment->activeSelf()) return;
    equipment->setActive(false);
    showBottomBar(true);
    // OnClickEquipment leaves m_CurHomeSubScreen unchanged, so this tells whether the loadout was
    // underneath; opened from elsewhere, the equipment screen closes without showing it.
    if (m_CurHomeSubScreen == HomeSubScreen::Loadout) setShown(panelLoadout, true);
    ShowUIHeader();
}

void SceneHome::CloseAllTab() {
    // The bottom bar does the closing, and without one nothing happens; the current sub-screen is
    // not reset in this method.
    if (UIBottomHome* bar = panelBottom.get()) bar->ForceCloseTab();
}
