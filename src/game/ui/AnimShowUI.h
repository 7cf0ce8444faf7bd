// The show and hide animation of a panel or list entry: it scales up from nothing, slides in from a side
// or fades in each time its element is enabled, and plays the reverse when its owner asks. Tweens run in
// real time; only the start delay may follow game time. A new show or hide first stops the element's
// running animation, so two never fight over it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"

class AnimShowUI : public engine::Component {
public:
    enum class AnimType : int32_t {
        None = -1,
        Scale = 0,
        MoveLeft = 1,
        MoveRight = 2,
        MoveUp = 3,
        MoveDown = 4,
        Fade = 5,
    };

    AnimType m_AnimType = AnimType::Scale;
    engine::Vec2 m_FirstScale{1.0f, 1.0f};
    engine::Vec2 m_FirstPos{};
    engine::Vec2 m_DeltaMove{};
    engine::Handle<engine::ui::CanvasGroup> m_CanvasGroup;
    float m_DelayAnim = 0.0f;
    float m_TimeAnim = 0.35f;
    bool m_ForceSetActive = true;

    // Takes the rest scale and position, the group-opacity component and the slide offset.
    void InitData();
    void StartAnim(bool ignoreTimeScale);
    void AnimShow();
    void AnimHide();

    void DoAnimScale();
    void DoAnimMove();
    void DoAnimFadeIn();
    void HideAnimScale();
    void HideAnimMove();
    void HideAnimFadeOut();

protected:
    void awake() override { InitData(); }
    void onEnable() override { StartAnim(true); }

private:
    static bool animationsOn();
    void stopRunning();
    engine::Vec3 startPosition() const;
};

namespace UI::Common {

// Receives named animation events; only "AnimFinish" means something.
class AnimObserver : public engine::Component {
public:
    void AlertObservers(const std::string& message);
};

}  // namespace UI::Common
