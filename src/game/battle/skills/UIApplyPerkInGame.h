// The banner that announces an applied perk: its icon, name and description scale in, stay for a while
// and go.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/battle/skills/AppliedBanner.h"
#include "game/hero/PerkModel.h"

class UIApplyPerkInGame : public AppliedBanner<UIApplyPerkInGame> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/UIApplyPerkInGame";
    static constexpr const char* kObjectName = "UIApplyPerkInGame";
    static engine::GameObject* BuildTemplate();

    std::shared_ptr<PerkModel> m_PerkData;
    engine::Handle<engine::ui::Image> m_ImgPerk;

    // Scales in and shows the perk; after `duration` s of game time (when above 0) it goes again.
    void Show(const std::shared_ptr<PerkModel>& perk, float duration);
    void UpdateUI() override;
};
