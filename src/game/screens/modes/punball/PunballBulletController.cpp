// A ball of the volley and its collection at the bottom of the board.
#include "game/screens/modes/punball/PunballBulletController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPools.h"
#include "game/screens/modes/punball/PunballGameController.h"

// Counts a ball's touches of the collector and, on the second, hands the ball over to
// PunballGameController. The first ball of a volley finds collectBulletPosition at zero, stores
// its own position there and sends the player to that x; later balls find the point set and keep
// it. AddBulletCollected may change the board's phase, so the gathering point is stored before it.
void PunballBulletController::awake() {
    triggerCount = 0;
    if (!rigidbody2D) rigidbody2D = gameObject().getComponent<engine::Rigidbody2D>();
}

void PunballBulletController::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(kCollectorTag)) return;
    if (triggerCount == 0 || triggerCount == 1) ++triggerCount;
    if (triggerCount < 2) return;
    PunballGameController* board = PunballGameController::getInstance();
    const engine::Vec3 at = transform().position();
    engine::Vec3 point = board->collectBulletPosition;
    if (point.x == 0.0f && point.y == 0.0f) {
        point = at;
        board->MovePlayer(at.x, 0.0f, {});
    } else {
        point.z = 0.0f;
    }
    // The ball is stopped before it goes back to the pool, so it does not carry its speed into the
    // next use.
    if (engine::Rigidbody2D* body = rigidbody2D.get()) body->setVelocity({0.0f, 0.0f});
    board->SetCollectBulletPosition(point);
    board->AddBulletCollected();
    if (engine::ObjectPools* pools = engine::ObjectPools::current()) pools->despawn(&gameObject());
    // The same object can be spawned again, and its next launch must count as touch one.
    triggerCount = 0;
}
