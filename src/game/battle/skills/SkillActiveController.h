// The base of every active-skill object, and a skill template loaded for use: the object tree it builds
// and the record its objects carry.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/HeroController.h"
#include "game/loadout/SkillModel.h"

namespace engine {
class GameObject;
}

class SkillActiveController : public engine::Component {
public:
    // The slot that spawned it; 0 for a relic's cast.
    int32_t index = 0;
    // The skill code, set by the template.
    std::string namecode;
    SkillModel m_SkillModel;
    engine::Handle<HeroController> m_Hero;

    // The base runs ApplyData; a skill begins its work here.
    virtual void StartSkill();
    // A skill reads its record here.
    virtual void ApplyData() {}
    // Runs on a copy of the template that never wakes, each time the template is loaded for use; a skill
    // registers the pools of its projectiles and effects here.
    virtual void LoadPrefab() {}
    // Back to the pool, then the bus event "OnSkillStop" with "name_code" and "skill_index".
    virtual void StopSkill();

    // The template's data: "fields" sets public fields by name, "templates" names the effect and
    // projectile templates; what is absent keeps its construction default. The base reads nothing.
    virtual void ApplyTemplateData(const nlohmann::json& data) { (void)data; }
};

struct SkillPrefab {
    explicit SkillPrefab(engine::Template source) : prefab(std::move(source)) {}

    engine::Template prefab;
    // What every spawned copy carries.
    SkillModel m_SkillModel;

    // The template's LoadPrefab, on a copy built under a sleeping holder and destroyed afterwards.
    void LoadPrefab() const;
    // A copy from the template's pool under `holder` at local position zero (at the origin without a
    // holder), with the record, the hero and the slot set; not started. Null when the pool gives none or
    // the template holds no skill object.
    SkillActiveController* Spawn(engine::GameObject* holder, HeroController* hero, int32_t slot) const;
};
