// Visual effects a template can carry: a melt clone that loops at a spot until its ending plays out, and a
// blink trail that slides sideways and hides. They deal no damage and hold no game state.
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "game/battle/combatants/MoveDirect.h"
#include "game/battle/combatants/ZombieTargetAttack.h"

class FXMelt : public engine::Component {
public:
    static constexpr const char* kIdleAnim = "skill_Melt_clone_idle";
    static constexpr const char* kEndAnim = "skill_Melt_clone_end";

    engine::Handle<engine::SkeletonAnimation> m_SkeletonAnim;
    // Carried by the template; never used.
    engine::Handle<ZombieTargetAttack> m_ZombieTargetAttack;

    void StartFX(engine::Vec3 startPos, MoveDirect direct);
    // Plays the ending; a failure is logged as a warning and changes nothing else.
    void EndEffect();

protected:
    void awake() override;
    void start() override;

private:
    void Restart(const char* animation, bool loop);
};

class FXBlink : public engine::Component {
public:
    static constexpr float kHideDelay = 0.2f;

    engine::Handle<engine::TrailRenderer> m_Trail;

    // Faces `direct` (right for None), shows itself at `startPos` and slides speed x time x direct along x
    // in `time` seconds, then hides 0.2 s later.
    void StartEffect(engine::Vec3 startPos, MoveDirect direct, float speed, float time);
    void EndEffect();

protected:
    void onDestroy() override;

private:
    engine::TweenHandle sequence_;
};
