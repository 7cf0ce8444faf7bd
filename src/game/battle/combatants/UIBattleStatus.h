// The heads-up status of a fight, so far as the battle controller drives it: the mode's panel and title,
// the wave progress, the boss timer on a boss wave, the attack-boss button of the story normal-wave loop
// and the victory animation. It keeps what it shows; the status widgets read it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "game/database/records/GameMode.h"

class UIBattleStatus : public engine::Component {
public:
    // The BattleController shown (a handle to the base: the controller's header includes this one).
    engine::Handle<engine::Component> m_BattleController;

    GameMode m_Mode = GameMode::StoryMode;
    // "{world}-{level}-{chapter}" in story mode, else the mode's member name and "Lv.{level}".
    std::string m_Title;
    // Waves done over the room's waves, 0..1.
    float m_WaveProgress = 0;
    bool m_ShowBossTimer = false;
    // Time left over the timer's length, 0..1.
    float m_BossTimeRatio = 0;
    bool m_ShowAttackBoss = false;
    int32_t m_VictoryPlays = 0;
    // Boss raid, fallen warrior and challenge dungeon: "{wave}/{waves}".
    std::string m_WaveCounter;
    // Story boss countdown "mm:ss" and its colour.
    std::string m_BossTimerText;
    engine::Color m_BossTimerColor{1, 1, 1, 1};
    bool bossClockWarning = false;
    // Animation looped on the countdown clock: "idle", or "noti" while warning.
    std::string m_ClockAnimation = "idle";

    void InitUI(GameMode mode, int32_t world, int32_t level, int32_t chapter);
    // Reads the linked controller; nothing without one.
    void UpdateUI();
    void PlayVictoryAnimation() { ++m_VictoryPlays; }
    // Countdowns, every frame.
    void UpdateRealtimeUI();
    void SetClockWarning(bool is_active);

    // Whole minutes, two digits, ":" and the seconds modulo 60 rounded, at least two digits.
    static std::string CountdownText(float seconds);

protected:
    void update() override;
};
