// Explosions: AOEDamFX damages every enemy (and breakable object) inside its circle 0.15 s after the
// boom, all with one damage instance so an enemy found through several colliders is hit once, and goes back
// to its pool 1 s after its life ends; AOEEnemyDamFX damages the battle's hero when its hit box stands
// inside the circle.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/resources/ResourceEnums.h"

namespace engine {
class Collider2D;
}

class AOEDamFX : public engine::Component {
public:
    static constexpr int32_t kCapacity = 100;
    static constexpr float kCheckDelay = 0.15f;
    static constexpr float kDisappearDelay = 1.0f;

    float m_Dmg = 0;
    // Stored with the boom; not applied.
    DamEffect m_DamEffect = DamEffect::None;
    bool IS_ACTIVE = false;
    float m_AOERange = 4;
    float m_TimeLife = 3;
    // Not read.
    bool m_IsCustomFX = false;
    std::string m_CurAnimName;
    bool REQUIRE_SHAKE_CAM = false;
    engine::Handle<engine::SkeletonAnimation> m_SkeletonAnim;
    engine::Handle<engine::ParticleSystem> m_ParticleFX;
    engine::Handle<engine::SpriteRenderer> m_MeshRender;
    int32_t m_DamInstanceID = 0;
    std::array<engine::Collider2D*, kCapacity> checkAOEColliders{};

    virtual void UpdateRenderOrder();
    virtual void ResetData();
    // Ignored while the explosion is live.
    virtual void DoBoom(float dam, engine::Vec2 pos, DamEffect damEffect);
    virtual void ForceDestroy();
    virtual void EndMove();
    void CheckDamAOE();
    void DoDisappear();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void CancelTimedCalls();
};

class AOEEnemyDamFX : public engine::Component {
public:
    float m_Dmg = 0;
    float m_AOERange = 4;
    float m_TimeLife = 3;
    bool REQUIRE_SHAKE_CAM = false;
    bool IS_ACTIVE = false;
    engine::Handle<engine::ParticleSystem> m_ParticleFX;
    // Not read.
    int32_t m_DamInstanceID = 0;
    // The effect belongs to one owner and stays out of the pool at its end.
    bool m_Personal = true;

    // Ignored while the explosion is live.
    void DoBoom(float dam, engine::Vec2 pos);
    // Explodes where it stands.
    void DoBoom(float dam);
    void ResetData() { IS_ACTIVE = false; }
    void CheckDamAOE();
    void EndMove();
};
