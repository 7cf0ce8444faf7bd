// Shell casings, the projectile wait routine and the development bullet.
#include "game/battle/combatants/BulletCompanions.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TweenManager.h"

// Shell casings live in the object pool: spawning stores the firing side, the throw turns it into
// velocity and spin, and a tween fades the sprite before handing the object back. The development
// bullet splits its work between two callbacks that share one flag, with keys read per frame and
// the launch done in the physics step. The wait routine stands apart and uses no state of its
// object.
CartoucheController* CartoucheController::SpawnCartouche(const std::optional<engine::Template>& prefab,
                                                         engine::Vec3 position, MoveDirect fireDirect) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !prefab) return nullptr;
    engine::GameObject* object = pools->spawn(*prefab, position);
    if (object == nullptr) return nullptr;
    auto* casing = object->getComponent<CartoucheController>();
    // The return to the pool is started by the casing component itself, so an instance without one
    // goes back here.
    if (casing == nullptr) {
        pools->despawn(object);
        return nullptr;
    }
    // Must come before the throw, which reads the side for its horizontal direction.
    casing->m_FireDirect = fireDirect;
    casing->Throw();
    return casing;
}

void CartoucheController::Throw() {
    engine::SpriteRenderer* sprite = m_Sprite.get();
    // A reused casing comes back with the alpha its last fade left, so it is made opaque again
    // first.
    if (sprite != nullptr) sprite->setColor(sprite->color().withAlpha(1.0f));
    engine::Random& random = engine::random().cosmetic();
    const float a = random.Range(1.0f, 1.5f);
    const float b = random.Range(3.0f, 3.5f);
    const float c = random.Range(2.5f, 3.0f);
    const int spin = random.Range(240, 360);
    if (engine::Rigidbody2D* body = m_RigidBody.get()) {
        // The shared factor c scales both axes: a * c lies between 2.5 and 4.5, b * c between 7.5
        // and 10.5.
        body->setVelocity({a * -static_cast<float>(m_FireDirect) * c, b * c});
        body->setAngularVelocity(static_cast<float>(spin));
    }
    const engine::Handle<CartoucheController> self(this);
    // Works through a handle because the casing may be gone by the time the fade completes.
    const auto finish = [self] {
        CartoucheController* casing = self.get();
        engine::ObjectPools* pools = engine::ObjectPools::current();
        if (casing != nullptr && pools != nullptr) pools->despawn(&casing->gameObject());
    };
    if (sprite == nullptr) {
        finish();
        return;
    }
    const engine::Handle<engine::SpriteRenderer> spriteHandle(sprite);
    engine::TweenManager::current()
        .to<float>([spriteHandle] { return spriteHandle ? spriteHandle->color().a : 0.0f; },
                   [spriteHandle](float alpha) {
                       if (engine::SpriteRenderer* s = spriteHandle.get())
                           s->setColor(s->color().withAlpha(alpha));
                   },
                   0.0f, kFadeSeconds)
        .setTarget(this, aliveCheck())
        .onComplete(finish);
}

// The action is taken by value, so the coroutine keeps its own copy across the wait.
engine::Task<void> ActiveProjectile::WaitToCallFunc(float time, bool isRealTime,
                                                    std::function<void()> action) {
    const double wait = time;
    co_await engine::delay(wait, isRealTime ? engine::TimeKind::Real : engine::TimeKind::Game);
    if (action) action();
}

void BouncingBullet::awake() {
    if (!m_Rigibody) m_Rigibody = gameObject().getComponent<engine::Rigidbody2D>();
}

void BouncingBullet::update() {
    if (engine::GameObject* pivot = m_ShotDirCenter.get()) {
        engine::Transform& turn = pivot->transform();
        if (engine::Input::getKey(engine::Key::X))
            turn.setLocalRotationZ(turn.localRotationZ() + kTurnDegrees);
        if (engine::Input::getKey(engine::Key::Z))
            turn.setLocalRotationZ(turn.localRotationZ() - kTurnDegrees);
    }
    // A key press shows for one frame, which may have no physics step, so it is held until the
    // next one.
    if (engine::Input::getKeyDown(engine::Key::C)) m_Shoot = true;
}

void BouncingBullet::fixedUpdate() {
    if (!m_Shoot) return;
    // Cleared before the checks, so a press made while a reference is missing is dropped and not
    // fired later.
    m_Shoot = false;
    engine::Rigidbody2D* body = m_Rigibody.get();
    const engine::GameObject* pivot = m_ShotDirCenter.get();
    const engine::GameObject* aim = m_ShotDirObj.get();
    if (body == nullptr || pivot == nullptr || aim == nullptr) return;
    const engine::Vec2 d = aim->transform().position().xy() - pivot->transform().position().xy();
    const float length = std::hypot(d.x, d.y);
    // Rescales the aim to launch speed: an offset of (3, 4) has length 5 and gives (9, 12). A zero
    // offset leaves the velocity alone.
    if (length > 0) body->setVelocity(d * (kLaunchSpeed / length));
}
