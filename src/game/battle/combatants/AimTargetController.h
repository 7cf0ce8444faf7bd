// Aim markers over a target: the animated one that appears after a delay and goes back to its pool when
// hidden, and the plain one that only follows.
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class HawkeyeAimTarget : public engine::Component {
public:
    static constexpr float kHideSeconds = 0.5f;

    engine::Handle<engine::GameObject> m_Target;
    engine::Handle<engine::SkeletonAnimation> m_Anim;

    void SetTarget(engine::GameObject* target, float delayShow);
    void Show();
    void Hide();
    void AutoHide(float timeDelay);
    void AnimAppear();
    void UpdatePostion();

protected:
    void awake() override;
    void update() override { UpdatePostion(); }

private:
    void OnHideFinish();
    void CancelAll();
};

class AimTargetController : public engine::Component {
public:
    engine::Handle<engine::GameObject> m_Target;
    engine::Handle<engine::SkeletonAnimation> m_Anim;

    void SetTarget(engine::GameObject* target);
    void Show();
    void Hide();
    void UpdatePostion();
    void DoShoot() {}

protected:
    void awake() override { SetTarget(nullptr); }
    void update() override { UpdatePostion(); }
};
