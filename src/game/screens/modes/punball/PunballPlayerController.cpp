// The ball board's shooter: aiming, the volley and the walk to the gathering point.
#include "game/screens/modes/punball/PunballPlayerController.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/loop/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPools.h"
#include "engine/render/ScreenInfo.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/resources/GamePrefabManager.h"
#include "game/screens/modes/punball/PunballGameController.h"

namespace {

// Turns a held pointer into an aim and its release into a volley. update() lets input through only
// while the board is playing and in AimPhase; Aim() then turns the shoot point and leaves canShoot
// set or cleared. A release with canShoot still set starts Volley() and moves the board to
// BattlePhase. Volley() paces the calls of Fire(), which spawns one pooled ball and pushes it
// along the shoot point's up direction.
constexpr float kDegreesPerRadian = 57.29578f;

// A screen point of a world point, origin bottom-left as the pointer's.
engine::Vec2 ScreenPointOf(const engine::Camera& camera, engine::Vec3 world) {
    const engine::ScreenInfo screen{engine::Screen::width(), engine::Screen::height()};
    const engine::Vec3 pixel = camera.worldToScreenPoint(world, screen);
    // The camera's y is flipped to match the pointer's: on a screen 1000 high, 300 becomes 700.
    // AimAngle() subtracts the two points, so both must grow upward or the aim would be mirrored.
    return {pixel.x, static_cast<float>(screen.height) - pixel.y};
}

// Whether the pointer is over a control of the scene's interface.
bool OverInterfaceControl(engine::Vec2 pointer) {
    engine::ui::RaycastHit hit;
    if (!engine::ui::Canvas::raycastAll(pointer, hit) || hit.object == nullptr) return false;
    // The search climbs from the hit object, so a press on a label inside a button counts as the
    // button, while a hit with no button above it leaves the press free to aim.
    return hit.object->getComponentInParent<engine::ui::Button>() != nullptr;
}

}  // namespace

PunballGameController* PunballPlayerController::punballGameController() {
    return PunballGameController::getInstance();
}

void PunballPlayerController::awake() {
    // Without a board the handle stays as it was; Aim() falls back to the main camera when it is
    // empty.
    if (PunballGameController* board = punballGameController()) gameCamera = board->GameCamera;
    if (punBallBulletPref) GamePrefabManager::CreateRecyleBin(punBallBulletPref, kBulletsAhead);
    Disarm();
}

engine::Transform* PunballPlayerController::playerTransform() const {
    engine::GameObject* figure = player.get();
    return figure != nullptr ? &figure->transform() : &transform();
}

engine::Transform* PunballPlayerController::shootPointTransform() const {
    engine::GameObject* point = shootPoint.get();
    return point != nullptr ? &point->transform() : nullptr;
}

void PunballPlayerController::SetCurrentPlayerBullet(int32_t count) {
    if (count < 0) return;
    _currentPlayerBullet = count;
}

void PunballPlayerController::SetCurrentHeath(float health) {
    // NaN needs its own test because it fails both comparisons below and would be stored. With
    // maxHealth 100, 130 gives 100 and -5 gives 0.
    if (std::isnan(health) || health > maxHealth) {
        _currentHealth = maxHealth;
    } else {
        _currentHealth = health < 0.0f ? 0.0f : health;
    }
}

void PunballPlayerController::ReloadPlayerBullet() {
    if (PunballGameController* board = punballGameController();
        board != nullptr && board->PlayerBulletCount >= 0)
        _currentPlayerBullet = board->PlayerBulletCount;
}

void PunballPlayerController::MoveTo(engine::Vec3 destPosition, std::function<void()> onDone) {
    engine::GameObject& figure = playerTransform()->gameObject();
    // Any tween still running on the figure is stopped first, so two walks never pull it toward
    // different points.
    engine::DOKill(figure);
    engine::DOMove(figure, destPosition, kMoveSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete([onDone = std::move(onDone)] {
            if (onDone) onDone();
        });
}

float PunballPlayerController::ArrowHeight(float distance) {
    // The negated test also sends NaN to the longest arrow. A distance of 2.0 gives 1.8, 0.1 gives
    // 0 and 5.0 gives 3.3.
    if (!(distance < kMaxArrowHeight)) return kMaxArrowHeight;
    return distance > kArrowGap ? distance - kArrowGap : 0.0f;
}

float PunballPlayerController::AimAngle(engine::Vec2 from, engine::Vec2 to) {
    // Subtracting 90 makes straight up zero: a pointer directly above gives 0, one directly to the
    // right -90, one directly to the left 90.
    return std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian - 90.0f;
}

engine::Vec2 PunballPlayerController::ShootDirection() const {
    const engine::Transform* point = shootPointTransform();
    if (point == nullptr) return {0.0f, 1.0f};
    // The vector is flattened to x and y and brought to length one, so bulletForce alone sets the
    // strength of the push. A zero length would divide by zero, hence the fallback to straight up.
    const engine::Vec3 up = point->transformVector({0.0f, 1.0f, 0.0f});
    const float length = std::sqrt(up.x * up.x + up.y * up.y);
    return length > 0.0f ? engine::Vec2{up.x / length, up.y / length} : engine::Vec2{0.0f, 1.0f};
}

void PunballPlayerController::Disarm() {
    canShoot = false;
    if (engine::GameObject* guide = lineGuider.get()) guide->setActive(false);
}

void PunballPlayerController::update() {
    PunballGameController* board = punballGameController();
    if (board == nullptr || !board->IsPlaying || board->CurrentState != PunballGameState::AimPhase) {
        Disarm();
        // Forgetting the press here keeps a flag from one aim phase from blocking the next.
        pressOnInterface_ = false;
        return;
    }
    if (engine::Input::getMouseButtonDown(0))
        pressOnInterface_ = OverInterfaceControl(engine::Input::mousePosition());
    // A press is judged once, when it begins, and stays blocked until the button is up. The frame
    // that clears the flag still returns, so letting go of a button cannot fire.
    if (pressOnInterface_) {
        if (!engine::Input::getMouseButton(0)) pressOnInterface_ = false;
        Disarm();
        return;
    }
    if (engine::Input::getMouseButton(0)) Aim();
    if (engine::Input::getMouseButtonUp(0) && canShoot) {
        // Disarming first spends the release and hides the guide. Once the phase has changed,
        // later frames stop at the first check in update(), while the volley goes on as its own
        // routine.
        Disarm();
        startRoutine(Volley());
        board->UpdatePhase(PunballGameState::BattlePhase);
    }
}

void PunballPlayerController::Aim() {
    canShoot = true;
    if (engine::GameObject* guide = lineGuider.get()) guide->setActive(true);
    engine::Transform* point = shootPointTransform();
    if (point == nullptr) return;
    const engine::Vec3 origin = point->position();
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::current())
        raycast = physics->circleCast({origin.x, origin.y}, kCastRadius, ShootDirection(), kCastDistance,
                                      {.layers = collideMask});
    const engine::Camera* camera = gameCamera.get();
    if (camera == nullptr) camera = engine::Camera::main();
    if (camera == nullptr) return;
    angle = AimAngle(ScreenPointOf(*camera, origin), engine::Input::mousePosition());
    // The two ranges leave a band between them. With the default limits, 60 turns the shoot point,
    // 78 keeps the last rotation but can still fire, and 85 disarms. Dragging back re-arms, since
    // each call starts by setting canShoot.
    if (minMaxAngle.x <= angle && angle <= minMaxAngle.y) {
        if (engine::SpriteRenderer* shown = arrow.get()) {
            // Nothing in reach: the longest arrow.
            const float height = raycast ? ArrowHeight(raycast.distance) : kMaxArrowHeight;
            shown->setSize({shown->size().x, height});
            // The arrow grows from the shoot point.
            shown->transform().setLocalPosition({0.0f, height * 0.5f, 0.0f});
        }
        point->setRotationZ(angle);
        if (engine::GameObject* circle = targetCircle.get())
            circle->transform().setPosition({raycast.centroid.x, raycast.centroid.y, 0.0f});
    }
    if (angle <= cancelAngle.x || angle >= cancelAngle.y) Disarm();
}

// One ball every 0.05 s of game time after the release, counted from the release so the gaps do not drift
// with the frame length.
engine::Task<void> PunballPlayerController::Volley() {
    const double released = engine::Time::time();
    for (int32_t i = 0;; ++i) {
        // The board and its count are looked up again for each ball, so a board that is gone or a
        // lowered count ends the volley early.
        PunballGameController* board = punballGameController();
        if (board == nullptr || i >= board->PlayerBulletCount) co_return;
        const double due = released + kBulletInterval * static_cast<double>(i + 1);
        // A release at 10.0 makes balls due at 10.05, 10.10 and so on; the tiny tolerance keeps
        // rounding from costing a ball one more frame.
        auto ready = [due] { return engine::Time::time() >= due - 1e-9; };
        co_await engine::waitUntil(ready);
        Fire();
    }
}

void PunballPlayerController::Fire() {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    engine::Transform* point = shootPointTransform();
    if (pools == nullptr || point == nullptr || !punBallBulletPref) return;
    engine::GameObject* ball = pools->spawn(*punBallBulletPref, point->position(), 0.0f);
    if (ball == nullptr) return;
    if (auto* body = ball->getComponent<engine::Rigidbody2D>())
        body->addForce(ShootDirection() * bulletForce);
    // Reached only after a ball was spawned. Volley() ends by the board's PlayerBulletCount, not
    // by this counter, which stops at 0.
    SetCurrentPlayerBullet(_currentPlayerBullet > 0 ? _currentPlayerBullet - 1 : 0);
}
