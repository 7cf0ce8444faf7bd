// Shrinks a full-screen panel vertically to the screen's safe area (clear of notches and system bars). The
// area is applied once per panel; later changes are not followed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

class MySafeAreaDetector : public engine::Component {
public:
    engine::Handle<engine::ui::RectTransform> m_RectTransform;
    engine::ScreenRect lastSafeArea;  // the area applied
    bool m_AppliedSafeArea = false;

    // Anchors the panel from the bottom to the top of the safe area, across the full width.
    void ApplySafeArea();

protected:
    void awake() override;
    // Until it has been applied (a screen of no height yet has no area to apply).
    void update() override { ApplySafeArea(); }
};
