// The holder of the hero's unique skill: at each hero reset it destroys the skill objects it made and
// creates the one the hero's configuration row names, under its holder object.
#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/skills/HeroUniqueSkill.h"

class HeroController;

class HeroSkillController : public engine::Component {
public:
    // The hero it serves (held through its base: the hero's header includes this one).
    engine::Handle<CharacterBase> m_Hero;
    // Cleared at each reset; nothing reads it.
    bool m_IsRegenerating = false;
    // The parent of the skill objects; the controller's own object when unset.
    engine::Handle<engine::GameObject> uniqueSkillHolder;
    // The skill objects made for the current hero (at most one), owned and destroyed at the next reset.
    std::map<HeroUniqueSkillNameCode, engine::Handle<HeroUniqueSkill>> m_UniqueSkills;

    HeroController* Hero() const;
    // ClearHeroUniqueSkill, then ApplyHeroUniqueSkills.
    void ResetData();
    void ClearHeroUniqueSkill();
    // Creates the skill the hero's configuration row names; a missing template or a name that is no skill
    // is logged and leaves the hero without one.
    void ApplyHeroUniqueSkills();
    // Stops every unique skill of the hero (its death).
    void DeactiveSkill();
    void ReActivateSkill() {}
    void DeactiveAllSkill() {}
    // The live skill under the key; null when there is none.
    HeroUniqueSkill* GetUniqueSkill(HeroUniqueSkillNameCode code) const;

protected:
    void onDestroy() override { ClearHeroUniqueSkill(); }
};
