// Twinkles a group's opacity from 0 to 1 and back, forever, in real time, from its first frame. Disabling
// stops it for good: it starts again only on a new component.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"

class TwinklingEffect : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> m_CanvasGroup;  // its own when not set

protected:
    void start() override;
    void onDisable() override { twinkle_.kill(); }

private:
    engine::TweenHandle twinkle_;
};
