// The lightning strike: bolts on the first living enemies of the battle, one after another, each an
// area hit around the struck point with a bolt effect, a sound, a camera shake and the "Mjolnir" figure.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/skills/SkillActiveController.h"

class Skill_lightning_strike : public SkillActiveController {
public:
    static constexpr const char* MJOLNIR_ANIMATION = "Mjolnir";
    static constexpr int32_t kAreaCapacity = 30;
    static constexpr float kEffectLifetime = 2.0f;

    int32_t lightning_count = 4;
    float cooldown_lightning = 0;
    float current_cooldown_lightning = 0;
    float damage_radius = 1;
    std::optional<engine::Template> lightning_Pref;
    engine::Handle<BattleController> battleController;
    double m_DmgRatio = 0;
    std::vector<engine::Handle<EnemyController>> list_atk_enemy;

    void StartSkill() override;
    void ApplyData() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void StartSpawnLightning();
    engine::Task<void> SpawnLightningOnEnemy();
    void DoSpawnLightning(float x, float y);
    void DoDamageAOE(float x, float y);
    void DoDamgeEnemy(EnemyController* enemy);

private:
    // False when the record has no main value: the cast deals no damage.
    bool hasRatio_ = false;
};
