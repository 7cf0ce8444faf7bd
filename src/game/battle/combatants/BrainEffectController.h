// A flying gore chunk: thrown upwards from where it spawns, it turns to face its flight, lands on "Ground"
// or "Platform" (or gives up after 5 s), waits, fades out and goes back to its pool, once per throw. Its
// randomness is cosmetic.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"

class BrainEffectController : public engine::Component, public engine::ContactHandler {
public:
    static constexpr float kGiveUpSeconds = 5.0f;

    engine::Handle<engine::Rigidbody2D> m_RigidBody;
    engine::Handle<engine::SpriteRenderer> m_StateFlying;
    engine::Handle<engine::SpriteRenderer> m_StateLanding;
    engine::Handle<engine::TrailRenderer> m_TrailRender;
    bool IS_LANDED = false;
    engine::Vec3 oldPos{};
    engine::Color m_Color = engine::Color::white();

    // A chunk from the template's pool at `pos`, thrown; null without pools.
    static BrainEffectController* Spawn(const engine::Template& prefab, engine::Vec3 pos, float strength);
    void ThrowBrain(float strength);
    void SetColor(engine::Color colour);
    // Starts the fade back to the pool; a chunk already fading ignores it.
    void Disappear();
    bool IsDisappearing() const { return disappearing_; }

protected:
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    bool disappearing_ = false;
};
