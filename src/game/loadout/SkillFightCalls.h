// What the skill and relic models ask of the fight: a skill template made ready for use, and the battle
// object of a relic. The fight installs the answers at start-up; while a slot is empty there is no fight to
// make them for: no template, no object.
#pragma once

#include <memory>

#include "engine/resources/Template.h"
#include "game/core/UpCall.h"

class RelicActiveSkillModel;
class SkillModel;
struct RelicModel;
struct SkillPrefab;

namespace SkillFightCalls {

// The skill template `found` ready for use: carrying `record` (none: the default record), its LoadPrefab
// run and its pool registered.
inline constinit UpCall<std::shared_ptr<SkillPrefab>(const engine::Template& found,
                                                     const std::shared_ptr<SkillModel>& record)>
    PrepareSkill;
// A new battle object of the relic, carrying a copy of its model.
inline constinit UpCall<RelicActiveSkillModel*(const RelicModel& relic)> RelicSkillObject;

}  // namespace SkillFightCalls
