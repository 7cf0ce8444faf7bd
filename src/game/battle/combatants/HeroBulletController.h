// The hero's bullet: a touch on an enemy while flying becomes one hero-side damage record, the steering
// point follows the owner's target, and the end shows the impact effect.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/BulletController.h"
#include "game/battle/combatants/HeroController.h"

namespace engine {
class Collider2D;
}

class HeroBulletController : public BulletController {
public:
    static constexpr int32_t kImpactPoolSize = 10;
    static constexpr float kImpactSeconds = 1.0f;

    engine::Handle<HeroController> m_Hero;
    std::optional<engine::Template> m_Impact;

    void OnFixedStep() override;
    void End() override;
    virtual void OnHitEnemy(engine::Collider2D& collider);
    virtual void SpawnImpact(engine::Vec3 position);

    // The crit rule of hero-side damage: critical when chance x 100 is above the roll (0..99).
    static bool IsCritical(double critChance, int32_t roll) { return critChance * 100 > roll; }

protected:
    void awake() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};
