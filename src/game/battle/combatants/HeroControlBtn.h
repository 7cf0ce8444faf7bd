// The base of the fight's on-screen control buttons: the button's activation effect and an optional
// tutorial hint (a skeletal figure on the canvas) that loops its starting animation with a "focus" pulse.
#pragma once

#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ui/ButtonFXController.h"

class HeroControlBtn : public engine::Component {
public:
    static constexpr const char* kFocusAnim = "focus";

    engine::Handle<ButtonFXController> m_BtnFX;
    engine::Handle<engine::SkeletonAnimation> m_BtnTut;
    // The hint's starting animation, taken when the button is created.
    std::string m_AnimTutName;

    void ShowTut();
    void HideTut();

protected:
    void awake() override;
};
