// The heads-up status of a fight, so far as the battle controller drives it: the mode's panel and title,
// the wave progress, the boss timer on a boss wave, the attack-boss button of the story normal-wave loop
// and the victory animation. It keeps what it shows; the status widgets read it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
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

    void InitUI(GameMode mode, int32_t world, int32_t level, int32_t chapter);
    // Reads the linked controller; nothing without one.
    void UpdateUI();
    void PlayVictoryAnimation() { ++m_VictoryPlays; }

protected:
    void update() override;
};
