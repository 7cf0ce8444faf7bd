// The hero tab's view of the hero's owned effects (one row per configured effect, then the promotion row)
// and its unique skill with the lock it wears below its unlock level.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroModel.h"
#include "game/screens/hero/HeroOwnedEffectItem.h"

class LoadoutHeroSkill : public engine::Component {
public:
    // One more row than the longest owned-effect list of the shipped heroes, with a spare.
    static constexpr size_t kOwnedEffectRows = 6;
    // The view under `parent`: the row of owned-effect icons over the unique skill's icon and texts.
    static LoadoutHeroSkill* Create(engine::GameObject* parent);

    std::shared_ptr<HeroModel> heroModel;
    std::vector<engine::Handle<HeroOwnedEffectItem>> heroOwnedEffectItems;
    engine::Handle<engine::ui::Image> skillIcon;
    engine::Handle<engine::GameObject> skillLock;
    engine::Handle<engine::ui::Text> txtSkillName, txtSkillDesc;
    engine::Handle<engine::GameObject> uniqueSkillHolder;  // hidden for a hero without a unique skill

    // Rows 0 .. n-1 show the configured effects (active from their level), row n the promotion effect and
    // the rows beyond are hidden. A hero without a configuration row changes nothing.
    void UpdateOwnedEffect();
    // Icon, name and description of the configured unique skill; the lock shows below its unlock level. A
    // hero without a configuration row changes nothing; one whose row names no unique skill shows none.
    void UpdateUniqueSkill();
};
