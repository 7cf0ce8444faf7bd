// The melt clone and the blink trail.
#include "game/battle/skills/FXMelt.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/core/StringUtils.h"

// ---- melt clone ----------------------------------------------------------------------------------------

void FXMelt::awake() {
    // The clone stays hidden until StartFX activates its object.
    gameObject().setActive(false);
}

void FXMelt::start() {
    engine::SkeletonAnimation* figure = m_SkeletonAnim.get();
    if (figure == nullptr) return;
    const engine::Handle<FXMelt> self(this);
    // Subscribed once here, not at each Restart, so replaying an animation doesn't stack
    // callbacks. The handle is captured instead of `this`, so a completion that arrives after the
    // component is gone finds null.
    figure->state().onComplete([self](engine::TrackEntry entry) {
        FXMelt* live = self.get();
        // The idle animation reports to the same callback, so the name is what tells the ending
        // apart from it.
        if (live != nullptr && StringUtils::CompareStringAlphabet(entry.animationName(), kEndAnim, false))
            live->gameObject().setActive(false);
    });
}

// Throws when the clone can't be animated; StartFX and EndEffect both catch that and log it.
void FXMelt::Restart(const char* animation, bool loop) {
    engine::SkeletonAnimation* figure = m_SkeletonAnim.get();
    if (figure == nullptr) throw std::runtime_error("the clone has no skeleton animation");
    // Old tracks and the pose they left are cleared first, so the new animation starts from the
    // setup pose.
    figure->state().clearTracks();
    figure->skeleton().setToSetupPose();
    if (!figure->state().setAnimation(0, animation, loop))
        throw std::runtime_error(std::string("the clone has no animation ") + animation);
}

void FXMelt::StartFX(engine::Vec3 startPos, MoveDirect direct) {
    gameObject().setActive(true);
    transform().setPosition(startPos);
    // A negative direction mirrors the clone along x; zero or above keeps it unmirrored.
    transform().setLocalScale({static_cast<int32_t>(direct) < 0 ? -1.0f : 1.0f, 1.0f, 1.0f});
    try {
        Restart(kIdleAnim, true);
    } catch (const std::exception& e) {
        engine::log::warn("Effect Melt Error: {}", e.what());
    }
}

void FXMelt::EndEffect() {
    try {
        // Hiding is left to the completion callback set in start, so the ending is seen in full.
        Restart(kEndAnim, false);
    } catch (const std::exception& e) {
        engine::log::warn("Effect Melt Error: {}", e.what());
    }
}

// ---- blink trail ---------------------------------------------------------------------------------------

void FXBlink::StartEffect(engine::Vec3 startPos, MoveDirect direct, float speed, float time) {
    const float facing = static_cast<float>(static_cast<int32_t>(direct));
    transform().setLocalScale({facing < 0 ? -1.0f : 1.0f, 1.0f, 1.0f});
    if (engine::TrailRenderer* trail = m_Trail.get()) trail->clear();
    gameObject().setActive(true);
    transform().setPosition(startPos);
    // A trail restarted in mid-slide would otherwise be moved, and later hidden, by the older
    // sequence too.
    if (sequence_.isActive()) sequence_.kill();
    // With x 2, speed 10, time 0.3 and facing -1, the slide ends at x -1.
    const engine::Vec3 end{startPos.x + speed * time * facing, startPos.y, startPos.z};
    const engine::Handle<FXBlink> self(this);
    sequence_ = engine::TweenManager::current()
                    .sequence()
                    .append(engine::DOMove(gameObject(), end, time))
                    .appendInterval(kHideDelay)
                    .appendCallback([self] {
                        if (FXBlink* live = self.get()) live->EndEffect();
                    })
                    .setTarget(this, aliveCheck());
}

void FXBlink::EndEffect() {
    gameObject().setActive(false);
}

void FXBlink::onDestroy() {
    if (sequence_.isActive()) sequence_.kill();
}
