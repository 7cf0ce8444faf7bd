// Status of the fight from the controller.
#include "game/battle/combatants/UIBattleStatus.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/battle/session/BattleController.h"
#include "game/core/MyUtilsText.h"
#include "game/database/EnumNames.h"

void UIBattleStatus::InitUI(GameMode mode, int32_t world, int32_t level, int32_t chapter) {
    m_Mode = mode;
    m_Title = mode == GameMode::StoryMode ? fmt::format("{}-{}-{}", world, level, chapter)
                                          : fmt::format("{} Lv.{}", EnumToString(mode), level);
    m_VictoryPlays = 0;
    UpdateUI();
}

void UIBattleStatus::UpdateUI() {
    const auto* controller = dynamic_cast<const BattleController*>(m_BattleController.get());
    if (controller == nullptr || !controller->roomModel) return;
    const auto& waves = controller->roomModel->m_ListWaveData;
    const int32_t count = waves ? static_cast<int32_t>(waves->size()) : 0;
    const int32_t index = controller->current_wave_index;
    // A room of fewer than two waves has no progress to show.
    m_WaveProgress =
        count > 1 ? std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, 1.0f) : 0.0f;
    if (m_Mode == GameMode::BossRaid || m_Mode == GameMode::FallenWarrior ||
        m_Mode == GameMode::DungeonChallengeBalrog)
        m_WaveCounter = fmt::format("{}/{}", index + 1, count);
    const bool bossWave =
        count > 0 && controller->current_wave_index < count &&
        (*waves)[static_cast<size_t>(controller->current_wave_index)] &&
        (*waves)[static_cast<size_t>(controller->current_wave_index)]->m_WaveType == WaveType::Boss;
    m_ShowBossTimer = bossWave && controller->BOSS_TIMER;
    m_BossTimeRatio = controller->m_BossTime > 0
                          ? std::clamp(controller->m_CurrentBossTime / controller->m_BossTime, 0.0f, 1.0f)
                          : 0.0f;
    m_ShowAttackBoss = controller->m_LoopNormalWave && !bossWave && m_Mode == GameMode::StoryMode;
    if (m_ShowBossTimer) SetClockWarning(false);
}

std::string UIBattleStatus::CountdownText(float seconds) {
    const float left = std::max(seconds, 0.0f);
    const int32_t minutes = static_cast<int32_t>(left) / 60;
    return fmt::format("{:02d}:{:02.0f}", minutes, std::fmod(left, 60.0f));
}

void UIBattleStatus::UpdateRealtimeUI() {
    const auto* controller = dynamic_cast<const BattleController*>(m_BattleController.get());
    if (controller == nullptr || m_Mode != GameMode::StoryMode || !m_ShowBossTimer) return;
    const float left = controller->m_CurrentBossTime;
    m_BossTimeRatio =
        controller->m_BossTime > 0 ? std::clamp(left / controller->m_BossTime, 0.0f, 1.0f) : 0.0f;
    m_BossTimerText = CountdownText(left);
    // The warning tests the time modulo 60, so 65 s left warns as 5 s does.
    if (std::fmod(std::max(left, 0.0f), 60.0f) <= 5.0f) SetClockWarning(true);
}

void UIBattleStatus::SetClockWarning(bool is_active) {
    if (bossClockWarning == is_active) return;
    m_ClockAnimation = is_active ? "noti" : "idle";
    m_BossTimerColor = MyUtils::ParseColor(is_active ? "#FF2A00" : "#FFFFFF");
    bossClockWarning = is_active;
}

void UIBattleStatus::update() {
    UpdateRealtimeUI();
}
