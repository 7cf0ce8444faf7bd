// The tester panel: a draggable button over every screen that expands into switches for the test flags,
// unlock-all buttons, resets and the ad mediation debugger. One panel, kept across scene loads; only testers
// reach it (the avatar tap gate and the gift-code popup's tester entry).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/debug/tester/TestComponents.h"
#include "game/debug/tester/UITestGameData.h"
#include "game/debug/tester/UITestSubPanels.h"
#include "game/ui/BackButton.h"
#include "game/ui/DragableUI.h"

class UITestGame : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Test/UITestGame";

    enum class LayoutTest : int32_t { Main = 0, TestAd = 1, TestGameData = 2, LocalNoti = 3, Battle = 4 };

    // The live panel; otherwise the first one in the loaded scenes; otherwise a new, hidden one from its
    // template. Null without resources to build it from.
    static UITestGame* getInstance();
    // The live panel or null; never creates one.
    static UITestGame* Instance();
    static engine::GameObject* BuildTemplate();

    LayoutTest m_CurLayout = LayoutTest::Main;
    engine::Handle<DragableUI> m_PanelCollapse;
    engine::Handle<engine::GameObject> m_PanelExpand;
    engine::Handle<engine::GameObject> m_LayoutMain;
    engine::Handle<UITestGameData> m_LayoutTestGameData;
    engine::Handle<UITestLocalNoti> m_LayoutTestLocalNoti;
    engine::Handle<UITestLogin7Day> m_LayoutTestLogin7Day;
    // The battle blocks: the chapter start and the enemy-count override, inside a test-build-only container.
    engine::Handle<engine::GameObject> m_LayoutTestBattle;
    engine::Handle<UITestChapter> m_TestChapter;
    engine::Handle<UITestEnemyCount> m_TestEnemyCount;
    engine::Handle<Utils::BackButton> m_CollapseBackKey;
    engine::Handle<engine::ui::Button> m_BtnBack;
    engine::Handle<engine::ui::Toggle> m_ToggleShowFPS;
    engine::Handle<engine::ui::Toggle> m_ToggleShowLog;
    engine::Handle<engine::ui::Toggle> m_ToggleEnableAllFeatures;
    engine::Handle<engine::ui::Toggle> m_ToggleShowTestIngame;
    engine::Handle<engine::ui::Toggle> m_ToggleHideBattleUI;

    // The whole panel, collapsed or expanded as it was left.
    void Show();
    // Hides the whole panel; an expanded panel stops counting as an open home popup.
    void Hide();
    bool IsShown() const;
    // The draggable button alone; the home screen is told a popup closed.
    void Collapse();
    // The expanded panel on its main layout, refreshed; it counts as an open home popup while expanded.
    void Expand();
    bool IsExpanded() const;
    void ShowLayoutTest(LayoutTest layoutTest);
    void OnClickShowMainPanel() { ShowLayoutTest(LayoutTest::Main); }
    void OnClickShowGameDataPanel() { ShowLayoutTest(LayoutTest::TestGameData); }
    void OnClickShowLocalNotiPanel() { ShowLayoutTest(LayoutTest::LocalNoti); }
    void OnClickShowBattlePanel() { ShowLayoutTest(LayoutTest::Battle); }

    // The switches from the test flags; the log console and the frame-rate overlay follow them.
    void UpdateUI();

    // Starts the season event over and restarts the game from its start-up scene.
    void OnClickResetEventData();
    // The 7-day login's day count and claimed days back to none, the login-day block refreshed; its unlock
    // stays.
    void OnClickResetLogin7DayData();
    void OnClickTestAd();
    // Each owns every row of its table that is not owned yet; owned ones keep their values.
    void OnClickUnlockAllWeapon();
    void OnClickUnlockAllArmor();
    void OnClickUnlockAllSkill();
    void OnClickUnlockAllPet();
    // A level-1, promotion-1 hero row for every hero not owned.
    void OnClickUnlockAllHero();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static engine::Handle<UITestGame>& instance();
    // Binds the switches and collapses the panel, once, after its template has filled the fields.
    void setUp();
    void bindToggles();
    // Lowers the home popup count raised by Expand, once.
    void releaseHomeCount();
    void unlockAllEquipment(const char* type);

    engine::Handle<engine::Component> countedBy_;  // the home screen that counts the panel
    bool counted_ = false;
    bool setUp_ = false;
};
