// An icon slot showing one held perk in the perk popups, or an empty tint.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/hero/PerkModel.h"

class PerkImage : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Perk/PerkImage";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> m_Container;
    engine::Handle<engine::GameObject> emptyTint;
    PerkType m_CurrentPerkName = PerkType::None;

    // Nothing for the type already shown; otherwise a fresh copy of the run's icon of the type (none for
    // None or a type without a cached icon).
    void SetImage(PerkType type);
    // Puts the icon in the container, fitted at scale 1; nothing for none.
    void SetImage(engine::GameObject* image);
    void ClearImage();
    // Rebuilds of the icon so far (one per type change).
    int32_t m_Rebuilds = 0;
};
