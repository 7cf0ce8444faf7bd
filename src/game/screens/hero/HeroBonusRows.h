// The bonus rows of the heroes popup: a level bonus (its level, description and a lock while the hero is
// below it) and an evolve bonus (its stars, description and a greyed overlay while not reached).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/records/HeroTables.h"

class HeroUnlockLevelBonus : public engine::Component {
public:
    static constexpr float kHeight = 34.0f;
    static HeroUnlockLevelBonus* Create(engine::GameObject* parent, float width);

    engine::Handle<engine::GameObject> m_IconLock;
    engine::Handle<engine::ui::Text> m_TextDescription;
    engine::Handle<engine::ui::Text> m_TextLevel;

    // "Lv. " + level, the lock while not unlocked, and ["allHero" + " "] + the stat's text with "{value}"
    // replaced by its formatted value.
    void UpdateUI(const HeroLevelBonusStat& heroLevelBonusStat, bool isUnlock);
};

class HeroEvolveBonus : public engine::Component {
public:
    static constexpr float kHeight = 34.0f;
    static HeroEvolveBonus* Create(engine::GameObject* parent, float width);

    std::vector<engine::Handle<engine::GameObject>> m_ListStar;
    engine::Handle<engine::ui::Text> m_EvolveDescription;
    engine::Handle<engine::GameObject> m_DisablePanel;

    // The first `star` stars and, when not enabled, the overlay. A step with empty_level > 0 keeps the
    // description it had; otherwise the stats are joined by ", " (a "skill_lv" stat and one with
    // ignore_des > 0 are left out; an ability adds only its separator).
    void UpdateUI(const HeroEvolveBonusStat& evolveBonusStat, int32_t star, bool isEnable);
    // Hides the overlay and every star.
    void ResetUI();
};
