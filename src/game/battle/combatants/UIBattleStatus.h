// The heads-up status of a fight: the mode's panel and title, the story wave progress or boss countdown,
// the dungeon counters and countdowns, the gold-rush gold, the attack-boss button of the story normal-wave
// loop and the victory banner. It keeps what it shows in plain fields; the widgets built by BuildWidgets
// (absent on a bare component) show the same values.
#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/skills/BloodBar.h"
#include "game/database/records/GameMode.h"

class UIBattleStatus : public engine::Component {
public:
    static constexpr const char* kBossAnimPreference = "show_btn_boss_anim";
    static constexpr const char* kBossTutorialProperty = "boss_attack_tutorial";
    // The attack-boss button's entrance starts this far below its home and this much larger: over the
    // fight, clear of the hero panel and of the side buttons.
    static constexpr float kBossEntranceDrop = 40.0f;
    static constexpr float kBossEntranceScale = 1.3f;

    // The BattleController shown (a handle to the base: the controller's header includes this one).
    engine::Handle<engine::Component> m_BattleController;

    // ---- widgets (BuildWidgets) ----
    engine::Handle<engine::GameObject> m_PanelStoryMode, m_PanelBossRaid, m_PanelGoldRush,
        m_PanelFallenWarrior, m_PanelTyrantDragon, m_PanelChallengeBalrog;
    engine::Handle<engine::ui::Text> txt_BossRaidWave, txtFallenWarriorWave, txtChallengeBalrog;
    engine::Handle<engine::ui::Text> txt_StoryModeBossTimer, txtBtnBoss, txtDungeonTimer,
        txtFallenWarriorTimer;
    engine::Handle<engine::ui::Text> txt_RoomName, txtTyrantDragonChest, txtGoldrushGold;
    engine::Handle<engine::GameObject> progressBar, btnAttackBoss, bossTimer, groupWarningText, groupTimer;
    engine::Handle<engine::GameObject> clockFallenWarrior, uiTopLeftPanel, uiTopRightPanel;
    engine::Handle<engine::ui::Image> progressFiller, bossTimerFiller;
    engine::Handle<engine::SkeletonGraphic> animBtnBoss, animClockWarning, animVictory;
    engine::Handle<BloodBar> tyrantDragonBloodBar;

    engine::Vec3 btnBossPos{};
    engine::Vec3 btnBossScale{1.0f, 1.0f, 1.0f};
    bool canShowBossTut = false;
    bool bossClockWarning = false;
    double goldrushGoldReward = 0;

    // ---- what is shown ----
    GameMode m_Mode = GameMode::StoryMode;
    // The room title: the story chapter name, else "<Mode> {level}".
    std::string m_Title;
    // Waves done over the room's waves, 0..1.
    float m_WaveProgress = 0;
    bool m_ShowProgress = false;
    bool m_ShowBossTimer = false;
    // Time left over the timer's length, 0..1.
    float m_BossTimeRatio = 0;
    bool m_ShowAttackBoss = false;
    int32_t m_VictoryPlays = 0;
    bool m_ShowVictory = false;
    // Boss raid, fallen warrior and challenge dungeon: "{wave}/{waves}".
    std::string m_WaveCounter;
    // Story boss countdown "mm:ss" and its colour.
    std::string m_BossTimerText;
    engine::Color m_BossTimerColor{1, 1, 1, 1};
    // Boss raid, gold rush, tyrant dragon and fallen warrior countdown.
    std::string m_DungeonTimerText;
    bool m_ShowFallenWarriorClock = false;
    // Gold earned so far in a gold rush.
    std::string m_GoldrushGoldText;
    // Animation looped on the countdown clock: "idle", or "noti" while warning.
    std::string m_ClockAnimation = "idle";

    // Builds the panel's widgets under `parent` and takes the button's home position and scale.
    void BuildWidgets(engine::GameObject* parent);

    void InitUI(GameMode mode, int32_t world, int32_t level, int32_t chapter);
    // Reads the linked controller; nothing without one.
    void UpdateUI();
    // Countdowns and gold, every frame.
    void UpdateRealtimeUI();
    void SetClockWarning(bool is_active);
    // The button's entrance: 250 below at double size back home in 1 s of real time.
    void DoAnimTutBtnBoss();
    // The hand tutorial on the attack-boss button, retried every 5 s of game time while it cannot show.
    void CheckNotiAttackBoss();
    void OnClickBtnBoss();
    void PlayVictoryAnimation();
    // Nothing: the tyrant dragon's bar and chests keep what InitUI set.
    void UpdateUITyrantDragon(double /*haelthBar*/, int32_t /*chest_count*/) {}

    // Whole minutes, two digits, ":" and the seconds modulo 60 rounded, at least two digits.
    static std::string CountdownText(float seconds);

protected:
    void onEnable() override;
    void update() override;

private:
    void setBossTimerColor(engine::Color color);
};
