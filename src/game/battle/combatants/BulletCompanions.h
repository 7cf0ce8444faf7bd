// The small companions of the bullets: the ejected shell casing, the hero-projectile base and the homing
// request (neither of which anything builds), and the keyboard-driven development bullet.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/DamModel.h"
#include "game/battle/combatants/HeroController.h"

class E_BulletController;

class CartoucheController : public engine::Component {
public:
    static constexpr float kFadeSeconds = 3.0f;

    MoveDirect m_FireDirect = MoveDirect::Right;
    engine::Handle<engine::Rigidbody2D> m_RigidBody;
    engine::Handle<engine::SpriteRenderer> m_Sprite;

    // A casing from the pool at `position`, thrown away from the firing side; null without a pool, a
    // template or a casing component on it.
    static CartoucheController* SpawnCartouche(const std::optional<engine::Template>& prefab,
                                               engine::Vec3 position, MoveDirect fireDirect);
    // Draws its throw from the cosmetic stream, then fades out and goes back to its pool.
    void Throw();
};

class ActiveProjectile : public engine::Component {
public:
    engine::Handle<HeroController> m_Hero;
    engine::Handle<engine::Rigidbody2D> m_Rigidbody;
    bool IS_ACTIVE = true;
    engine::Vec2 m_MoveDirection{};
    float m_DmgRatio = 1;
    int32_t m_DmgIDInstance = 0;
    float m_Knockback = 0;
    float m_StartTime = 0;
    float m_LifeTime = 0;
    std::vector<DamEffectModel> m_DamEffectModel;

    virtual void UpdateRenderOrder() = 0;
    virtual void End() = 0;
    virtual void ResetData() = 0;
    engine::Task<void> WaitToCallFunc(float time, bool isRealTime, std::function<void()> action);
};

enum class RotateType : int32_t { Whole = 0, Sprite = 1 };

struct HomingRequestModel {
    E_BulletController* m_Bullet = nullptr;
    engine::Vec3 m_TargetPos{};
    RotateType m_RotateType = RotateType::Whole;
    std::shared_ptr<HomingRequestModel> m_NextRequest;

    HomingRequestModel(E_BulletController* bullet, engine::Vec3 targetPos, RotateType rotateType)
        : m_Bullet(bullet), m_TargetPos(targetPos), m_RotateType(rotateType) {}
};

// X and Z turn the aim pivot, C launches the body along the aim at the next physics step.
class BouncingBullet : public engine::Component {
public:
    static constexpr float kTurnDegrees = 5.0f;
    static constexpr float kLaunchSpeed = 15.0f;

    engine::Handle<engine::GameObject> m_ShotDirCenter;
    engine::Handle<engine::GameObject> m_ShotDirObj;
    engine::Handle<engine::Rigidbody2D> m_Rigibody;
    bool m_Shoot = false;

protected:
    void awake() override;
    void update() override;
    void fixedUpdate() override;
};
