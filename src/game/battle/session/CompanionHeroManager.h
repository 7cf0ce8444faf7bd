// The companion heroes of a challenge fight: stationary heroes that cannot be hit and strike with the
// player's attack, one per anchor.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/combatants/HeroController.h"

class HeroModel;

class CompanionHeroManager : public engine::Component {
public:
    bool IS_ACTIVE = false;
    // The owning BattleController; not used by the manager.
    engine::Handle<engine::Component> m_BattleController;
    std::vector<std::shared_ptr<HeroModel>> m_ListHeroModel;
    std::vector<engine::Handle<HeroController>> m_ListHeroes;
    // One anchor per companion position.
    std::vector<engine::Handle<engine::GameObject>> m_ListHeroHolder;

    // Places the companions, at most one per anchor; extra models are ignored.
    void LoadListHero(const std::vector<std::shared_ptr<HeroModel>>& listHeroModel);
    void ClearListHero();
};
