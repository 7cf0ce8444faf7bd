// Starts a skeletal animation by itself: a start animation followed by a looping one (or only one of
// them), on the world figure and the interface figure that are present. Plays at its first frame, or at
// every enable with `restartOnEnable`; PlayAnim() restarts it (the loading screen does).
#pragma once

#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AutoLoopAnim : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> skeletonAnimation;  // world figure
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;      // interface figure
    std::string anim_start;
    std::string anim_loop;
    bool playBoth = true;
    bool onlyPlayStart = false;
    bool onlyPlayIdle = false;
    bool restartOnEnable = false;

    void PlayAnim();

protected:
    void start() override {
        if (!restartOnEnable) PlayAnim();
    }
    void onEnable() override {
        if (restartOnEnable) PlayAnim();
    }

private:
    void play(engine::SkeletonAnimation& figure) const;
};
