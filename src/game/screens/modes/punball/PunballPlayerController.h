// The ball board's shooter: during the aim phase a held pointer aims (a circle cast along the shoot point's
// up direction places the arrow and the target circle), a release fires one volley of balls, one every
// 0.05 s of game time; the figure walks to where the volley gathers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"

class PunballGameController;

class PunballPlayerController : public engine::Component {
public:
    static constexpr int32_t kBulletsAhead = 20;
    static constexpr float kCastRadius = 0.25f;
    static constexpr float kCastDistance = 1000.0f;
    static constexpr float kMaxArrowHeight = 3.3f;
    static constexpr float kArrowGap = 0.2f;
    static constexpr double kBulletInterval = 0.05;
    static constexpr float kMoveSeconds = 0.2f;

    float bulletForce = 0.0f;
    engine::Handle<engine::Camera> gameCamera;
    engine::Handle<engine::GameObject> player;
    float moveSpeed = 2.0f;
    float startMoveTime = 0.0f;
    float journeyLength = 0.0f;
    float maxHealth = 100.0f;
    engine::Handle<engine::GameObject> shootPoint;
    engine::Vec2 minMaxAngle{-75.0f, 75.0f};
    engine::Vec2 cancelAngle{-80.0f, 80.0f};
    engine::LayerMask collideMask = engine::kEveryLayer;
    engine::Handle<engine::GameObject> lineGuider;
    std::optional<engine::Template> punBallBulletPref;
    engine::Handle<engine::GameObject> targetCircle;
    engine::Handle<engine::SpriteRenderer> arrow;
    bool canShoot = false;
    float angle = 0.0f;
    engine::RaycastHit2D raycast;

    int32_t CurrentPlayerBullet() const { return _currentPlayerBullet; }
    // A negative count is ignored.
    void SetCurrentPlayerBullet(int32_t count);
    float CurrentHeath() const { return _currentHealth; }
    // Clamped into 0 to maxHealth; not a number gives maxHealth.
    void SetCurrentHeath(float health);

    // The ball count of a volley from the controller (when not negative).
    void ReloadPlayerBullet();
    // Walks the figure to `destPosition` in 0.2 s at constant speed, then calls onDone.
    void MoveTo(engine::Vec3 destPosition, std::function<void()> onDone = {});
    // The aim arrow's height for a cast that hit at `distance`: distance - 0.2 below 3.3 (not below 0),
    // else 3.3.
    static float ArrowHeight(float distance);
    // The aim angle in degrees from the shoot point's screen point to the pointer's: atan2 - 90.
    static float AimAngle(engine::Vec2 from, engine::Vec2 to);

    // The board's single controller.
    static PunballGameController* punballGameController();

protected:
    void awake() override;
    void update() override;

private:
    engine::Transform* playerTransform() const;
    engine::Transform* shootPointTransform() const;
    engine::Vec2 ShootDirection() const;
    void Disarm();
    void Aim();
    engine::Task<void> Volley();
    void Fire();

    int32_t _currentPlayerBullet = 0;
    float _currentHealth = 100.0f;
    // A press that began on an interface control (a button of the scene) neither aims nor shoots.
    bool pressOnInterface_ = false;
};
