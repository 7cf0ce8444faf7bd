// A held perk's row in the in-battle pause popup: its icon and its level stars (the super star for an
// evolved perk).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/hero/PerkModel.h"

class PerkLevelInfo : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Perk/PerkLevelInfo";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> m_PerkImage;
    engine::Handle<engine::GameObject> m_InactiveStarContainer, m_ActiveStarContainer, m_SuperStarContainer;
    std::vector<engine::Handle<engine::ui::Image>> m_ActiveStars;

    void SetPerkInfo(const PerkModel& perk);
    void DeactivePerkInfo();
    void DeactiveActiveStars();
};
