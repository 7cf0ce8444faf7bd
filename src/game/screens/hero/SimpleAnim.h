// A skeletal interface animation that forwards one named animation event ("power" unless set otherwise).
#pragma once

#include <functional>
#include <string>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SimpleAnim : public engine::Component {
public:
    engine::Handle<engine::SkeletonGraphic> skelGraphic;
    std::string animName = "idle";  // not read
    std::string eventName = "power";
    std::function<void()> OnAnimEvent;

    // Raises OnAnimEvent at once.
    void ShowAnim();
    // `name` on track 0, looping.
    void SetRepeatAnim(const std::string& name);
    void HandleEvent(const engine::TrackEntry& trackEntry, const engine::AnimationEvent& e);

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::Handle<engine::SkeletonGraphic> listenedOn_;
    engine::AnimationListenerId listener_ = -1;
};
