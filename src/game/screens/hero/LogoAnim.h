// Plays a named skeletal animation once and reports its end, or plays one animation and then loops
// another (the power-up popup's logo).
#pragma once

#include <functional>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LogoAnim : public engine::Component {
public:
    engine::Handle<engine::SkeletonGraphic> skelGraphic;
    std::function<void()> OnAnimFinish;

    // Plays `animName` once on track 0, posed at once; `OnFinish` runs when an animation of the figure
    // completes (from the component's start on).
    void ShowAnim(const std::string& animName, std::function<void()> OnFinish);
    // Loops `animName` on track 0 without a mix, posed at once; no finish action.
    void SetRepeatAnim(const std::string& animName);
    // `firstAnim` once, then `nextAnim` looping.
    void ShowAnimAndRepeat(const std::string& firstAnim, const std::string& nextAnim);

protected:
    void start() override;
    void onDestroy() override;

private:
    void HandleEvent();
    void play(const std::string& animName, bool loop);

    engine::Handle<engine::SkeletonGraphic> listenedOn_;
    engine::AnimationListenerId listener_ = 0;
};
