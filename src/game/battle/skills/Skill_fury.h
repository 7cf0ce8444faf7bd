// The fury: raises the hero's attack speed by the main value while it acts, with an effect that follows
// the hero.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/skills/SkillActiveController.h"

namespace engine {
class GameObject;
}

class Skill_fury : public SkillActiveController {
public:
    std::optional<engine::Template> skillFX_Pref;
    engine::Handle<engine::GameObject> skillFX;

    void StartSkill() override;
    void StopSkill() override;
    void ApplyTemplateData(const nlohmann::json& data) override;

    void BuffASPD();
    void StopBuff();
    // Waits the given seconds, then ends the buff.
    engine::Task<void> IEStopBuff(float duration);

private:
    static void SetFuryBonus(double value);
};
