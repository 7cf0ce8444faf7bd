// Status of the fight from the controller.
#include "game/battle/combatants/UIBattleStatus.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/battle/session/BattleController.h"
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
    m_WaveProgress =
        count > 0 ? std::clamp(static_cast<float>(controller->current_wave_index) / count, 0.0f, 1.0f) : 0.0f;
    const bool bossWave =
        count > 0 && controller->current_wave_index < count &&
        (*waves)[static_cast<size_t>(controller->current_wave_index)] &&
        (*waves)[static_cast<size_t>(controller->current_wave_index)]->m_WaveType == WaveType::Boss;
    m_ShowBossTimer = bossWave && controller->BOSS_TIMER;
    m_BossTimeRatio = controller->m_BossTime > 0
                          ? std::clamp(controller->m_CurrentBossTime / controller->m_BossTime, 0.0f, 1.0f)
                          : 0.0f;
    m_ShowAttackBoss = controller->m_LoopNormalWave && !bossWave && m_Mode == GameMode::StoryMode;
}

void UIBattleStatus::update() {
    if (m_ShowBossTimer) UpdateUI();
}
