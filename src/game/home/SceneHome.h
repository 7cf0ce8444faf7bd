// The home screen controller, as far as the popups and effects need it: the open-popup count, the deferred
// checks that wait until the last counted popup has closed, its main area and effects layer, and the way
// to the shop tab. The rest of the home screen builds on this.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/battle/skills/SkillController.h"
#include "game/core/GameFeature.h"
#include "game/hero/screens/MainUpgradeController.h"
#include "game/quests/screens/UIQuestQueue.h"
#include "game/ui/MyScene.h"

class InGameBase;

class SceneHome : public MyScene {
public:
    // The live home screen or null; the popup base reads this and never creates one.
    static SceneHome* Instance();
    // The live home screen; otherwise the first in the loaded objects; otherwise a new bare object
    // "SceneHome" carrying one.
    static SceneHome* getInstance();
    // Forgets the single-instance reference (a restart through the splash scene); the object is untouched.
    static void ClearInstance();

    // A counted popup opened; returns the new count.
    int32_t OnShowPopup();
    // A counted popup closed; returns the count, never below 0. Once it is below 1 and the tutorial mask
    // is not showing, the new-feature check and then the forced-popup check run 0.5 s of real time later,
    // each only if by then no counted popup has opened and the mask is still not showing.
    int32_t OnHidePopup();
    int32_t GetPopupCount() const { return popupCount_; }

    // Remembers where the player comes from and the tab to open, then loads the home scene: from
    // "StoryMode" behind the loading screen, otherwise with the loading popup.
    static void Open(const std::string& from_scene, const std::string& toTab);
    // What the last Open remembered; empty before the first.
    static const std::string& FromScene();
    static const std::string& ToTab();

    // Set by the splash scene before it opens home: whether home opens with an ad.
    static inline bool show_ads_open = false;

    // Whether the tutorial mask covers the screen (the tutorial sets it).
    bool tutorialMaskShowing = false;

    // The two deferred checks; the screens that own them install what they do.
    std::function<void()> onCheckUnlockFeatures;
    std::function<void()> onCheckForcePopups;
    // Refreshes the notice badges of the home screen's entries; the screens that own badges install what
    // that refreshes in onCheckNotiFeatures.
    void CheckNotiFeatures();
    std::function<void()> onCheckNotiFeatures;
    // How many times each deferred check actually ran.
    int32_t unlockChecksRun() const { return unlockChecksRun_; }
    int32_t forceChecksRun() const { return forceChecksRun_; }

    // The main screen area and the full-screen effects layer (the home template sets them): flying icons
    // read their widths, and icons of a battle fly on the effects layer.
    engine::Handle<engine::ui::RectTransform> UIHome;
    engine::Handle<engine::ui::RectTransform> UIFX;

    // The new-item label of the home screen (the home template sets it), shown or hidden; nothing without it.
    engine::Handle<engine::GameObject> newNotice;
    void ShowNewNotice(bool show);

    // Switches to the shop tab unless it shows already; the tab bar installs how.
    void OnClickShop();
    std::function<void()> onClickShopTab;
    // Opens an unlocked feature's tab or screen; the home screen's navigation installs it.
    std::function<void(GameFeature)> onGoToFeature;

    // The quest-line widget (the home template sets it).
    engine::Handle<UIQuestQueue> uiQuestQueue;

    // The battle's relic skills; empty until the relic skills are loaded.
    engine::Handle<RelicSkillController> relicSkillController;
    // The gold stat upgrade panel, or none; the hero takes it at creation.
    engine::Handle<MainUpgradeController> mainUpgradeController;

    // The battle scene root behind the home screen; null when there is none.
    InGameBase* inGameBase() const;
    // The battle's skill bar; the dungeon panel and the loadout panel of the home screen, as objects (the
    // screens that own them set them); absent until then.
    engine::Handle<SkillController> skillController;
    engine::Handle<engine::GameObject> panelDungeon;
    engine::Handle<engine::GameObject> panelLoadout;
    // The sub-screen shown over the home screen; -1 when none.
    int32_t m_CurHomeSubScreen = -1;
    // Tutorials are held while the fight asks it, a sub-screen other than 2 or a popup shows, or the fight
    // is not a story fight.
    bool CanShowTut() const;
    // Runs the new-feature check now (what onCheckUnlockFeatures installs).
    void CheckNewFeaturesUnlock();
    // Closes the open bottom-bar tab; the tab bar installs how.
    void CloseAllTab();
    std::function<void()> onCloseAllTab;
    // Shows or hides the blocker over the tab menu (the home template sets it).
    void SetBlockTabMenu(bool is_block);
    engine::Handle<engine::GameObject> tabMenuBlocker;

protected:
    void awake() override;

private:
    static engine::Handle<SceneHome>& instance();
    bool mayRunDeferred() const { return popupCount_ < 1 && !tutorialMaskShowing; }
    void scheduleDeferredChecks();

    int32_t popupCount_ = 0;
    int32_t unlockChecksRun_ = 0;
    int32_t forceChecksRun_ = 0;
};
