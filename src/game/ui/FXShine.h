// Replays a skeletal shine on an interface figure every `m_TimeSchedule` seconds of game time, from its
// first frame until the component is gone.
#pragma once

#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class FXShine : public engine::Component {
public:
    engine::Handle<engine::SkeletonGraphic> m_AnimShine;
    float m_TimeSchedule = 3.0f;
    std::string m_AnimName;  // the figure's starting animation

    // Plays the shine once (a failure of the figure is ignored) and schedules the next one.
    void StartEffect();

protected:
    void awake() override;
    void start() override { StartEffect(); }
};
