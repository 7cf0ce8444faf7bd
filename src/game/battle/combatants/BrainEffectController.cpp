// The gore chunk's throw, facing, landing and fade.
#include "game/battle/combatants/BrainEffectController.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/session/GameTag.h"

namespace {
// Shared by the give-up timer and its cancellation, so that a landing can call off the timer.
constexpr const char* kBrainDisappear = "Disappear";
}

// Gives null without pools, when the spawn fails or when the prefab lacks this component. The
// chunk is placed before it is thrown, because ThrowBrain takes its position as the start of the
// flight.
BrainEffectController* BrainEffectController::Spawn(const engine::Template& prefab, engine::Vec3 pos,
                                                    float strength) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    engine::GameObject* object = pools != nullptr ? pools->spawn(prefab, pos) : nullptr;
    auto* chunk = object != nullptr ? object->getComponent<BrainEffectController>() : nullptr;
    if (chunk != nullptr) chunk->ThrowBrain(strength);
    return chunk;
}

// Brings a reused chunk back to its starting state and throws it, so everything Disappear and the
// landing changed has to be reset here.
void BrainEffectController::ThrowBrain(float strength) {
    engine::Random& random = engine::random().cosmetic();
    const float scale = random.Range(0.5f, 1.0f);
    transform().setLocalScale({scale, scale, scale});
    IS_LANDED = false;
    disappearing_ = false;
    // The old fade must be stopped before the colour is restored; otherwise it would go on pulling
    // the landing sprite's alpha down to zero.
    engine::DOKill(gameObject());
    if (engine::SpriteRenderer* landing = m_StateLanding.get()) landing->setColor(m_Color);
    const float gravity = random.Range(2.0f, 4.0f);
    oldPos = transform().position();
    const float k = random.Range(10.0f, 20.0f);
    const engine::CirclePoint u = random.InsideUnitCircle();
    if (engine::Rigidbody2D* body = m_RigidBody.get()) {
        body->setSimulated(true);
        body->setGravityScale(gravity);
        // The absolute value keeps the throw from ever starting downwards. With k = 10, strength 1
        // and u = (0.6, -0.5), the chunk leaves at (6, 5).
        body->setVelocity({k * strength * u.x, std::abs(k * strength * u.y)});
    }
    if (engine::SpriteRenderer* flying = m_StateFlying.get()) flying->gameObject().setActive(true);
    if (engine::SpriteRenderer* landing = m_StateLanding.get()) landing->gameObject().setActive(false);
    cancelDelayed(kBrainDisappear);
    // A chunk that never touches ground or platform is removed through this timer.
    callDelayed(
        kGiveUpSeconds, engine::TimeKind::Game, [this] { Disappear(); }, kBrainDisappear);
    // Cleared once the chunk is in place, so that no streak is drawn from where its last use
    // ended.
    if (engine::TrailRenderer* trail = m_TrailRender.get()) trail->clear();
}

void BrainEffectController::update() {
    const engine::Vec3 pos = transform().position();
    // Without movement there is no direction to face, so the sprite keeps its last angle. A step
    // of (1, -1) turns it to -45 degrees.
    if (IS_LANDED || (pos.x == oldPos.x && pos.y == oldPos.y)) return;
    if (engine::SpriteRenderer* flying = m_StateFlying.get()) {
        const float degrees =
            std::atan2(pos.y - oldPos.y, pos.x - oldPos.x) * 180.0f / std::numbers::pi_v<float>;
        flying->transform().setRotationZ(degrees);
    }
    oldPos = pos;
}

void BrainEffectController::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (IS_LANDED) return;
    const std::string& tag = collision.otherTag();
    // Contact with anything else leaves the chunk in flight.
    if (tag != GameTag::GROUND && tag != GameTag::PLATFORM) return;
    IS_LANDED = true;
    // Physics stops here, so the chunk stays exactly where it landed.
    if (engine::Rigidbody2D* body = m_RigidBody.get()) body->setSimulated(false);
    if (engine::SpriteRenderer* flying = m_StateFlying.get()) flying->gameObject().setActive(false);
    if (engine::SpriteRenderer* landing = m_StateLanding.get()) landing->gameObject().setActive(true);
    Disappear();
}

void BrainEffectController::Disappear() {
    // Landing and the timer both lead here; the flag lets just one removal sequence start per
    // throw.
    if (disappearing_) return;
    disappearing_ = true;
    cancelDelayed(kBrainDisappear);
    if (engine::Rigidbody2D* body = m_RigidBody.get()) body->setSimulated(false);
    engine::Random& random = engine::random().cosmetic();
    const float wait = random.Range(2.0f, 3.0f);
    const float fade = random.Range(2.0f, 3.0f);
    engine::TweenManager& tweens = engine::TweenManager::current();
    const engine::Handle<engine::SpriteRenderer> landing = m_StateLanding;
    // The game object is the sequence's target, which is how the DOKill in ThrowBrain finds it
    // when the chunk is thrown again.
    engine::TweenHandle sequence = tweens.sequence().setTarget(&gameObject(), aliveCheck());
    sequence.appendInterval(wait);
    if (landing) {
        // The sprite is held by handle and tested at each step, since it may be gone before the
        // fade ends.
        sequence.append(tweens.to([landing] { return landing ? landing->color().a : 0.0f; },
                                  [landing](float alpha) {
                                      if (engine::SpriteRenderer* sprite = landing.get())
                                          sprite->setColor(sprite->color().withAlpha(alpha));
                                  },
                                  0.0f, fade));
    } else {
        // With no sprite to fade, an equal pause keeps the removal at the same 4 to 6 seconds
        // after this call.
        sequence.appendInterval(fade);
    }
    const engine::Handle<engine::GameObject> self(&gameObject());
    sequence.appendCallback([self] {
        engine::GameObject* object = self.get();
        engine::ObjectPools* pools = engine::ObjectPools::current();
        // If there is no pool to take it, the chunk is just switched off.
        if (object != nullptr && (pools == nullptr || !pools->despawn(object))) object->setActive(false);
    });
}

void BrainEffectController::SetColor(engine::Color colour) {
    // Stored as well as applied, because ThrowBrain needs it to restore the landing sprite after a
    // fade.
    m_Color = colour;
    if (engine::SpriteRenderer* flying = m_StateFlying.get()) flying->setColor(colour);
    if (engine::SpriteRenderer* landing = m_StateLanding.get()) landing->setColor(colour);
    if (engine::TrailRenderer* trail = m_TrailRender.get()) {
        trail->setStartColor(colour);
        trail->setEndColor(colour);
    }
}
