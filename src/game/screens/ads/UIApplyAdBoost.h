// The banner that announces a claimed ad boost: its picture, "<name> increase" and "<name> +<value>".
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/battle/skills/AppliedBanner.h"

struct DBAdBoost;

class UIApplyAdBoost : public AppliedBanner<UIApplyAdBoost> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/AdBoost/UIApplyAdBoost";
    static constexpr const char* kObjectName = "UIApplyAdBoost";
    static engine::GameObject* BuildTemplate();

    std::shared_ptr<DBAdBoost> m_AdBoost;
    engine::Handle<engine::ui::Image> m_ImgAdBoost;
    int32_t _worldIndex = 1;

    // Scales in and shows the boost with its value in `worldIndex`; after `duration` s of game time (when
    // above 0) it goes again.
    void Show(const std::shared_ptr<DBAdBoost>& adBoost, int32_t worldIndex, float duration);
    void UpdateUI() override;
};
