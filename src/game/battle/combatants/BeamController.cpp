// The beam's parts, traces, hits and scrolling texture.
#include "game/battle/combatants/BeamController.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/InGameManager.h"

namespace {

engine::GameObject* part(const std::optional<engine::Template>& prefab) {
    // A beam may be set up without some of its parts. The missing ones stay null, and each use
    // tests for that.
    return prefab ? prefab->instantiate({0.0f, 0.0f, 0.0f}, 0.0f) : nullptr;
}

void lookAt(engine::GameObject* object, engine::Vec3 target) {
    if (object == nullptr) return;
    const engine::Vec3 at = object->transform().position();
    // Two equal positions give no direction, so the old rotation is kept. Otherwise a target 3
    // right and 3 up turns the part to 45 degrees.
    if (target.x == at.x && target.y == at.y) return;
    object->transform().setRotationZ(std::atan2(target.y - at.y, target.x - at.x) * 180.0f /
                                     std::numbers::pi_v<float>);
}

}  // namespace

void BeamController::awake() {
    beamStart = part(beamStartPrefab);
    beamEnd = part(beamEndPrefab);
    beam = part(beamLineRendererPrefab);
    if (engine::GameObject* object = beam.get()) line = object->getComponent<engine::LineRenderer>();
    // ShootBeamInDir writes the texture scale and offset into the material, so a line that has
    // none is given one.
    if (engine::LineRenderer* renderer = line.get(); renderer != nullptr && !renderer->material())
        renderer->setMaterial(std::make_shared<engine::Material>());
    // Comes after the parts are created, so that they start out hidden until StartShoot.
    EndShoot();
    for (engine::GameObject* end : {beamStart.get(), beamEnd.get()})
        if (end != nullptr) end->transform().setLocalScale({0.5f, 0.5f, 0.5f});
}

void BeamController::update() {
    // A beam with a hero takes over his facing on each update; one without keeps the direction
    // last set.
    if (const HeroController* hero = mHero.get()) SetDirect(hero->m_MoveDirect);
    if (isShooting) ShootBeamInDir(transform().position(), {static_cast<float>(direct), 0.0f, 0.0f});
}

void BeamController::SetDirect(MoveDirect newDirect) {
    direct = newDirect;
    // The test against itself stops endless recursion when a beam is linked to itself. Longer
    // loops are not detected, so a chain must not lead back to an earlier beam.
    if (BeamController* next = SubBeam(); next != nullptr && next != this) next->SetDirect(newDirect);
    ShootBeamInDir(transform().position(), {static_cast<float>(newDirect), 0.0f, 0.0f});
}

// The ray is cast along the stored direction, while the end point of a miss is built from dir and
// the beam's own position. Callers must therefore pass that position and the stored direction, as
// update and SetDirect do.
void BeamController::ShootBeamInDir(engine::Vec3 start, engine::Vec3 dir) {
    engine::LineRenderer* renderer = line.get();
    if (renderer != nullptr) {
        renderer->setPositionCount(2);
        renderer->setPosition(0, start);
    }
    if (engine::GameObject* head = beamStart.get()) head->transform().setPosition(start);
    engine::PhysicsWorld* physics = engine::PhysicsWorld::current();
    const engine::RaycastHit2D hit =
        physics != nullptr
            ? physics->raycast({start.x, start.y}, {static_cast<float>(direct), 0.0f}, maxLenght)
            : engine::RaycastHit2D{};
    engine::Vec3 end;
    // While not shooting, the hit is ignored: the beam is laid out at full length and hurts
    // nobody, which lets SetDirect be called at any time.
    if (hit && isShooting) {
        end = {hit.point.x, hit.point.y, 0.0f};
        if (auto* enemy = hit.collider->gameObject().getComponentInParent<EnemyController>()) {
            const engine::Vec2 d = end.xy() - start.xy();
            const float length = std::hypot(d.x, d.y);
            DamModel dm;
            dm.m_Dam = kDamage;
            dm.m_DamType = DamType::Bullet;
            if (InGameManager* manager = InGameManager::getInstance())
                dm.m_InstanceID = manager->GenDamInstanceID();
            // The direction is cut to length 1, and a hit at zero distance gives a zero vector
            // instead of a division by zero.
            dm.m_ImpactDirect = length > 0 ? engine::Vec2{d.x / length, d.y / length} : engine::Vec2{};
            enemy->DoHitted(dm);
        }
    } else {
        // With maxLenght 15, a start at x = 2 and dir (1, 0, 0), the beam ends at x = 17.
        end = transform().position() + dir * maxLenght;
    }
    if (engine::GameObject* tail = beamEnd.get()) tail->transform().setPosition(end);
    if (renderer == nullptr) return;
    renderer->setPosition(1, end);
    lookAt(beamStart.get(), end);
    lookAt(beamEnd.get(), start);
    if (const std::shared_ptr<engine::Material>& material = renderer->material()) {
        const engine::Vec3 span = end - start;
        engine::MaterialProperties& values = material->properties();
        // Keeps the texture's density the same at any length: with the default 3, a beam of 15
        // units gets a scale of 5 and one of 6 units a scale of 2.
        values.setFloat(kTextureScaleX, std::hypot(span.x, span.y, span.z) / textureLengthScale);
        values.setFloat(kTextureScaleY, 1.0f);
        engine::Vec2 offset = values.textureOffset(engine::material_property::kMainTexture);
        // Scrolling depends on time, not on the frame count: at speed 8, a step of 0.02 s moves
        // the offset by 0.16.
        offset.x -= engine::Time::deltaTime() * textureScrollSpeed;
        values.setTextureOffset(engine::material_property::kMainTexture, offset);
    }
}

BeamController* BeamController::SubBeam() const {
    // An empty handle or a component of another type gives null, which ends the chain.
    return dynamic_cast<BeamController*>(subBeam.get());
}

void BeamController::StartShoot() {
    for (BeamController* link = this; link != nullptr; link = link->SubBeam()) {
        for (engine::GameObject* piece : {link->beamStart.get(), link->beamEnd.get(), link->beam.get()})
            if (piece != nullptr) piece->setActive(true);
        // Each beam traces in its own update by its own flag, so the flag is set on every link and
        // not just on the first.
        link->isShooting = true;
        // A beam linked to itself would keep this loop running forever.
        if (link->SubBeam() == link) break;
    }
}

void BeamController::EndShoot() {
    for (BeamController* link = this; link != nullptr; link = link->SubBeam()) {
        for (engine::GameObject* piece : {link->beamStart.get(), link->beamEnd.get(), link->beam.get()})
            if (piece != nullptr) piece->setActive(false);
        link->isShooting = false;
        if (link->SubBeam() == link) break;
    }
}
