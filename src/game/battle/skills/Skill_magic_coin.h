// The magic coin: coins spread over the skill's duration, each lifted above the hero and then sent homing
// at the target (ahead of the hero without one).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/SkillActiveController.h"

class HeroBulletController;

class Skill_magic_coin : public SkillActiveController {
public:
    static constexpr int32_t kCoinPoolSize = 10;
    static constexpr float kLiftSeconds = 0.5f;
    static constexpr float kCoinLifeTime = 6;
    static constexpr float kCoinSpeed = 13;

    int32_t coin_count = 9;
    float coin_delta_time = 0.25f;
    std::optional<engine::Template> m_Coin_Ref;

    void LoadPrefab() override;
    void ApplyData() override;
    void StartSkill() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void ThrowCoin();
    engine::Task<void> SpawnCoin();
    // Sends a lifted coin at its hero's target; a coin fires even after its skill has stopped.
    static void FireCoin(HeroBulletController* bullet);

private:
    void LiftCoin(HeroController* hero);
};
