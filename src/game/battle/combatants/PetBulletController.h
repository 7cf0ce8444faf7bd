// A pet's bullet: a touch on an enemy while flying deals the pet's attack, with the hero's critical chance
// and critical damage; a taken hit ends a non-piercing bullet with its impact effect.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/BulletController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/combatants/PetController.h"

namespace engine {
class Collider2D;
}

class PetBulletController : public BulletController {
public:
    static constexpr int32_t kImpactPoolSize = 10;
    static constexpr float kImpactSeconds = 1.0f;

    engine::Handle<PetController> m_Pet;
    engine::Handle<HeroController> m_Hero;
    std::optional<engine::Template> m_Impact;

    virtual void OnHitEnemy(engine::Collider2D& collider);
    virtual void SpawnImpact(engine::Vec3 position);

protected:
    void awake() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};
