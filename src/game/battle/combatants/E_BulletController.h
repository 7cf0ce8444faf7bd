// An enemy's bullet: a touch on the hero's hit box while flying becomes one hit at the firing enemy's
// attack, and the end shows the impact effect.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/BulletController.h"
#include "game/battle/combatants/CharacterBase.h"

namespace engine {
class Collider2D;
}
class EnemyController;

class E_BulletController : public BulletController {
public:
    static constexpr int32_t kImpactPoolSize = 10;
    static constexpr float kImpactSeconds = 1.0f;

    // The enemy that fired it (held through its base).
    engine::Handle<CharacterBase> m_Enemy;
    // The shooter's attack at launch: the hit deals it even after the shooter died.
    double m_LaunchATK = 0;
    std::optional<engine::Template> m_Impact;

    virtual void OnHitHero(engine::Collider2D& collider);
    virtual void SpawnImpact(engine::Vec3 pos);
    void End() override;

    EnemyController* Enemy() const;
    // Links the shooter for this flight and takes its attack.
    void SetShooter(EnemyController* enemy);

protected:
    void awake() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};
