// The home screen controller: its wake-up and start steps, the five sub-screens over the fight, the count of
// open popups with the checks deferred until the last one closes, the tutorial gate, the server-time sync,
// and the preparation of story, challenge, gold-rush and boss-raid runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/combatants/UIBattleStatus.h"
#include "game/battle/modes/UIDungeonCover.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/battle/skills/SkillController.h"
#include "game/core/GameFeature.h"
#include "game/database/records/GameMode.h"
#include "game/home/HomeTrigger.h"
#include "game/home/UIBattle.h"
#include "game/home/UIBottomHome.h"
#include "game/screens/hero/MainUpgradeController.h"
#include "game/screens/quests/UIQuestQueue.h"
#include "game/server/InternetHelper.h"
#include "game/ui/MyScene.h"

class InGameBase;

// The sub-screens of the home screen; the values are also the tab ids of the bottom bar.
enum class HomeSubScreen : int32_t {
    None = -1,
    Loadout = 0,
    Pet = 1,
    Dungeon = 2,
    Castle = 3,
    Shop = 4,
};

// The checks the home screen runs, in the order ChecksRun records them.
enum class HomeCheck : int32_t {
    Notices,        // CheckNotiFeatures
    NewFeatures,    // CheckNewFeaturesUnlock
    ForcePopups,    // CheckForceShowPopup
    FeatureStatus,  // CheckGameFeaturesUnlockStatus
};

class SceneHome : public MyScene {
public:
    // Where the player came from and the tab asked for, as the last Open (or the shop and equipment scenes)
    // wrote them; home takes no decision on either.
    static inline std::string FROM_SCENE;
    static inline std::string TO_TAB;
    // Set by the splash scene before it opens home: an interstitial is due when home opens.
    static inline bool show_ads_open = false;
    // The named notifications the controller observes while enabled.
    static const std::vector<std::string> HOME_EVENTS;

    // The live home screen or null; the popup base reads this and never creates one.
    static SceneHome* Instance();
    // The live home screen; otherwise the first in the loaded objects; otherwise a new bare object
    // "SceneHome" carrying one.
    static SceneHome* getInstance();
    // Forgets the single-instance reference (a restart through the splash scene); the object is untouched.
    static void ClearInstance();

    // FROM_SCENE = from_scene, TO_TAB = toTab (empty stays empty), then loads the home scene: from
    // "StoryMode" behind the loading screen with ads allowed, otherwise with the busy popup.
    static void Open(const std::string& from_scene, const std::string& toTab);
    static const std::string& FromScene() { return FROM_SCENE; }
    static const std::string& ToTab() { return TO_TAB; }
    // Reloads the home scene with the busy popup.
    static void OpenEventStoryMode();

    // ---- the popup counter ----
    // A counted popup opened; returns the new count.
    int32_t OnShowPopup();
    // A counted popup closed: the count falls (never below 0); at 0 the quest line refreshes and, when the
    // fight loops its normal waves and Defeat is locked, the defeat tutorial is asked for 0.5 s of real time
    // later; every call refreshes the quest line and the notices; at 0 with no tutorial mask the new-feature
    // check and then the forced-popup check run 0.5 s of real time later, each only if the count is still 0
    // and no mask shows. Returns the count.
    int32_t OnHidePopup();
    int32_t GetPopupCount() const { return m_PopupShowCount; }

    // No tutorial mask, the fight allows tutorials, no sub-screen but the dungeon's, no message box, no
    // counted popup, and a story fight.
    bool CanShowTut() const;

    // ---- sub-screens ----
    // Each opens its sub-screen unless it is open already: all five panels hide, then its own shows.
    void OnClickLoadOut();
    void OnClickPet();
    void OnClickDungeon();
    void OnClickCastle();
    void OnClickShop();
    // m_CurHomeSubScreen = subScreen, then all five panels hide.
    void OnChangeHomeTab(HomeSubScreen subScreen);
    // The equipment screen over the loadout: the loadout hides under it, the header shows only the money.
    void OnClickEquipment();
    // Hides the equipment screen; the loadout shows again (refreshed) when it is the open sub-screen, and
    // the header gets its full form back.
    void CloseEquipment();
    // Hides the loadout, pet, dungeon, shop and castle panels, in this order.
    void CloseAllHomePanel();
    // Closes the open tab through the bottom bar, which then runs the unlock and forced-popup checks.
    void CloseAllTab();
    // Shows or hides the blocker over the bottom bar.
    void SetBlockTabMenu(bool is_block);
    void ShowUIHeader();
    // Shows or hides the quest-line holder and the top of the battle interface.
    void SetShowUIBattle(bool is_show);
    void ShowUIDungeonCover(bool is_show);

    // ---- start-up and refreshes ----
    // The home interface's load: game data, count effects, ads, push id, patrol, then the unlock status and
    // the forced popups. The battle panel runs it again when it is enabled before the wake-up has finished.
    void LoadUI();
    // Consumes show_ads_open: an interstitial at "home" for a player who never bought anything.
    void CheckShowAdsOpen();
    void SyncTimeWithServer();
    void OnSyncTimeWithFinish(bool isSuccess, engine::DateTime timeNow);
    void CheckGameFeaturesStatus() { CheckNotiFeatures(); }
    void CheckOnesignalId();
    // The shop closed: the notices, the header's count targets and the offer buttons refresh.
    void OnShopClose();

    // The notices and the feature-button status go through the home's HomeNotices; these and the unlock
    // and forced-popup checks are recorded in ChecksRun.
    void CheckNotiFeatures();
    void CheckGameFeaturesUnlockStatus();
    // Records every newly earned feature without an introduction tutorial as unlocked (with its
    // first-unlock effects); when the tutorial gate holds at the start of the pass, the first feature with
    // a tutorial starts 0.5 s of real time later, if the gate still holds then. The others wait.
    void CheckNewFeaturesUnlock();
    // Records the feature, runs its first-unlock effects and, 0.05 s of real time later (not for
    // Login7Day), fires its "unlock_feature_<Feature>" tutorial trigger and refreshes the notices.
    void StartUnlockFeature(GameFeature gameFeature);
    // With no counted popup and no tutorial mask: the 7-day login popup when it is due.
    void CheckForceShowPopup();
    // With Login7Day unlocked: counts a new calendar day, then opens the 7-day login popup for days 1 to 7
    // while that day's reward is unclaimed (its close brings the welcome popup). True when it opened.
    bool CheckAndForceShowPopupLogin7Day();
    // The slot toast of Skill3..Skill6 and Pet3..Pet5 (3 s, Info); nothing for other features.
    void CheckNotiUnlockNotiMessenge(GameFeature gameFeature);
    // Once per installation ("pref_show_welcome"): the welcome popup.
    void ShowWelcome();
    void ShowPatrolButtonDelay();
    const std::vector<HomeCheck>& ChecksRun() const { return checksRun_; }
    int32_t ChecksRunOf(HomeCheck check) const;

    // ---- starting runs ----
    // The start button: an endless world goes through the connection gate, any other straight to
    // DoStartMission.
    void ClickStart();
    // Spends the mission's stamina, prepares a story run of the chosen world and has the fight behind home
    // take it up at once. Refused before anything is spent when no such fight can start (no story world,
    // no room for its chapter, a started mission or a dungeon run still on).
    void DoStartMission();
    void DoStartChallenge(int32_t challengeIndex);
    // The daily-event starts: the connection rule first, then the run state of the mode (nothing loads).
    // False, with nothing changed, when the rule refuses (the no-internet message shows).
    bool DoStartGoldRush();
    bool DoStartBossRaid();
    // Checks the connection rule of the dungeon starts and looks the world up; prepares nothing.
    void ClickStartEvent(int32_t WorldID);
    void ShowMsgRequireInternet();

    // ---- the live-feature buttons: each checks its guard, opens its feature's popup, logs its event ----
    // The connection rule of "bp_require_internet"; the pass popup for a running season, else the toast
    // "Battle Pass Ended"; logs the click with the season's name code, level and number.
    void ClickBattlePass();
    // The piggy-bank delay step (a full bank moves on at its fifth opening), then its popup.
    void OnClickPiggyBank();
    void HomeOpenPiggyBank();
    void OnClickGrowthFund();
    void OnClickDailyReward();
    void OnClickPatrol();
    void OnClickDailyEvent();
    // Reachable device, then the season-event state by the server time: coming soon, the spin popup, or
    // over (the held tokens refunded as gold once).
    void OnclickSeasonEventBtn();
    // _ShowableEventStory = true, then OnclickSeasonEventBtn.
    void OpenSeasonEventStoryMode();
    void OnClickSeasonEventOffer();
    void OnClickAdRewards();
    void OnClickRemoveAds();
    // With the clock synced to the server: the challenge popup on days 1 to 7, else the unlock toast.
    // Without: syncs behind the busy popup and tries again, or shows the no-connection message.
    void OnClickBeginerChallenge();
    void OnClickSpecialEvent();
    void OnClickOpenFavour();
    void OnClickDailyQuest();
    void ShowPopupGiftCode();
    void ShowPopupRubyAds();
    void ClickMail();
    bool CanShowDailyEvent() const { return false; }
    void CanShowDailyQuest() {}

    // ---- tester controls (laid out for testers only) ----
    // Rolls the box "CmpBoxW5" once, grants the roll with source "test" and shows the reward.
    void ClickTest1();
    // Logs "Test" and the current 10-minute time frame, in test mode only.
    void ClickTest();

    // ---- the scene's objects (the home template sets them) ----
    engine::Handle<engine::GameObject> btnDisableTab;
    engine::Handle<ButtonBottomHome> m_BtnLoadout, m_BtnPet, m_BtnDungeon, m_BtnCastle, m_BtnShop;
    engine::Handle<UIBattleStatus> uiBattleStatus;
    engine::Handle<MainUpgradeController> mainUpgradeController;
    engine::Handle<UIBattle> panelBattle;
    engine::Handle<UIBottomHome> panelBottom;
    engine::Handle<engine::GameObject> panelLoadout, panelPet, panelDungeon, panelCastle, panelShop;
    // The equipment screen's canvas, shown over the loadout by OnClickEquipment.
    engine::Handle<engine::GameObject> panelEquipment;
    engine::Handle<UIDungeonCover> panelDungeonCover;
    engine::Handle<SkillController> skillController;
    engine::Handle<RelicSkillController> relicSkillController;
    engine::Handle<UIQuestQueue> uiQuestQueue;
    // The main screen area and the full-screen effects layer: flying icons read their widths, and icons of
    // a battle fly on the effects layer.
    engine::Handle<engine::ui::RectTransform> UIHome;
    engine::Handle<engine::ui::RectTransform> UIFX;
    engine::Handle<engine::GameObject> uiQuestQueueHolder;
    engine::Handle<engine::GameObject> uiTop;
    // The new-item label of the loadout button, shown or hidden; nothing without it.
    engine::Handle<engine::GameObject> newNotice;
    void ShowNewNotice(bool show);
    // The home trigger component on the controller's object.
    engine::Handle<HomeTrigger> homeTrigger;

    // The battle scene root behind the home screen; null when there is none.
    InGameBase* inGameBase() const;

    HomeSubScreen m_CurHomeSubScreen = HomeSubScreen::None;
    // The connection gate of the start button.
    engine::Handle<InternetHelper> _internetHelper;
    bool _AllowShowPopup = false;
    bool _ShowableEventStory = false;
    // The wake-up step has finished.
    bool _FirstLoad = false;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    void showBottomBar(bool shown);
    static engine::Handle<SceneHome>& instance();
    bool mayRunDeferred() const;
    void scheduleDeferredChecks();
    void scheduleDefeatTutorial();
    // Opens a feature that runs on the server's clock: at once when it is synced; else, online, syncs it
    // behind the busy popup and retries with `open` on success; else (or when the sync fails) tells why
    // with the text `reasonCode` (`reason` in English).
    void openOnServerClock(void (SceneHome::*open)(), const char* reasonCode, const char* reason);
    // The part of `openOnServerClock` after the clock reads synced.
    void openBeginnerChallengeNow();
    void openSpecialEventNow();
    void openSubScreen(HomeSubScreen subScreen, const engine::Handle<engine::GameObject>& panel);
    // Counts a prepared run of any kind and saves the game data.
    static void countPreparedRun();
    // A counted run of `mode` prepared at `world` and `worldScale`: the run fields, the counters, the save.
    static void prepareCountedRun(GameMode mode, int32_t world, int32_t worldScale);

    int32_t m_PopupShowCount = 0;
    std::vector<HomeCheck> checksRun_;
    std::vector<engine::Subscription> homeEvents_;
};
