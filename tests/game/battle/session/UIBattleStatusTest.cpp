// Covers the status display's wave progress, wave counters, the story boss countdown text and its clock
// warning, read from the battle controller it is linked to.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/session/BattleFixture.h"
#include "game/core/MyUtilsText.h"

namespace {

using battletest::BattleTest;
using battletest::makeRoom;

class UIBattleStatusTest : public BattleTest {
protected:
    // A room of `normal` normal waves and one boss wave, shown at `index`.
    void showRoom(int normal, int32_t index, GameMode mode = GameMode::StoryMode) {
        std::vector<battletest::Wave> waves(static_cast<size_t>(normal), {WaveType::Normal, {}});
        waves.push_back({WaveType::Boss, {}});
        *controller->roomModel = *makeRoom(waves, mode);
        controller->current_wave_index = index;
        controller->BOSS_TIMER = index == normal && mode == GameMode::StoryMode;
        status->InitUI(mode, 1, 1, 1);
    }
    void countdown(float left) {
        controller->m_BossTime = 20;
        controller->m_CurrentBossTime = left;
        status->UpdateRealtimeUI();
    }
};

TEST_F(UIBattleStatusTest, AStoryRoomOfSixWavesFillsItsBarThenShowsTheBossCountdown) {
    showRoom(5, 3);
    EXPECT_FLOAT_EQ(status->m_WaveProgress, 0.6f);
    EXPECT_FALSE(status->m_ShowBossTimer);

    controller->current_wave_index = 5;
    controller->BOSS_TIMER = true;
    status->UpdateUI();
    EXPECT_TRUE(status->m_ShowBossTimer);
    countdown(12.3f);
    EXPECT_EQ(status->m_BossTimerText, "00:12");
    EXPECT_FLOAT_EQ(status->m_BossTimeRatio, 12.3f / 20.0f);
}

TEST_F(UIBattleStatusTest, ARoomOfOneWaveFillsNothing) {
    *controller->roomModel = *makeRoom({{WaveType::Normal, {}}});
    controller->current_wave_index = 0;
    status->InitUI(GameMode::StoryMode, 1, 1, 1);
    EXPECT_FLOAT_EQ(status->m_WaveProgress, 0.0f);
}

TEST_F(UIBattleStatusTest, TheCountdownWarnsRedWhenTheTimeModuloSixtyIsFiveSecondsOrLess) {
    struct Case {
        float left;
        const char* text;
        bool warning;
    };
    for (const Case& c :
         std::vector<Case>{{12.3f, "00:12", false}, {4.2f, "00:04", true}, {65.0f, "01:05", true}}) {
        SCOPED_TRACE(c.left);
        showRoom(5, 5);
        ASSERT_TRUE(status->m_ShowBossTimer);
        countdown(c.left);
        EXPECT_EQ(status->m_BossTimerText, c.text);
        EXPECT_EQ(status->bossClockWarning, c.warning);
        EXPECT_EQ(status->m_ClockAnimation, c.warning ? "noti" : "idle");
        const engine::Color expected = MyUtils::ParseColor(c.warning ? "#FF2A00" : "#FFFFFF");
        EXPECT_FLOAT_EQ(status->m_BossTimerColor.r, expected.r);
        EXPECT_FLOAT_EQ(status->m_BossTimerColor.g, expected.g);
        EXPECT_FLOAT_EQ(status->m_BossTimerColor.b, expected.b);
    }
    // The warning holds until the next wave update turns it off.
    countdown(12.0f);
    EXPECT_TRUE(status->bossClockWarning);
    status->UpdateUI();
    EXPECT_FALSE(status->bossClockWarning);
    EXPECT_EQ(status->m_ClockAnimation, "idle");
}

TEST_F(UIBattleStatusTest, DungeonModesCountTheirWaves) {
    showRoom(9, 2, GameMode::BossRaid);
    EXPECT_EQ(status->m_WaveCounter, "3/10");
    showRoom(2, 0, GameMode::FallenWarrior);
    EXPECT_EQ(status->m_WaveCounter, "1/3");
}

TEST_F(UIBattleStatusTest, CountdownTextTruncatesTheMinutesAndRoundsTheSeconds) {
    EXPECT_EQ(UIBattleStatus::CountdownText(0.0f), "00:00");
    EXPECT_EQ(UIBattleStatus::CountdownText(59.4f), "00:59");
    EXPECT_EQ(UIBattleStatus::CountdownText(125.0f), "02:05");
    EXPECT_EQ(UIBattleStatus::CountdownText(-3.0f), "00:00");
}

}  // namespace
