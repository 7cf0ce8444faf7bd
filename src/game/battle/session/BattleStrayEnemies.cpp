// Enemies only ever walk towards negative x: one that got behind the hero and out of the camera's view
// would walk on for ever and its sub-wave would never end. It enters again at the view's right edge.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/BattleController.h"

namespace {

// How far past the view's edge an enemy must be (its figure is about a unit wide), and where it re-enters.
constexpr float kOutsideMargin = 1.0f;
constexpr float kReentryMargin = 0.5f;

}  // namespace

void BattleController::BringBackStrayEnemies() {
    const engine::Camera* camera = mainCamera.get();
    const HeroController* fighter = hero.get();
    // Only while a started fight runs: enemies placed by hand outside a fight stay where they are.
    if (camera == nullptr || fighter == nullptr || END_GAME || fightId_ == 0) return;
    const engine::Vec3 view = camera->transform().position();
    const float halfWidth = camera->orthographicSize() * engine::Camera::aspect();
    const float heroX = fighter->transform().position().x;
    for (const auto& handle : listAliveEnemy) {
        EnemyController* enemy = handle.get();
        if (enemy == nullptr || !enemy->IS_ALIVE || enemy->m_CurrentState == EnemyState::Die ||
            enemy->IS_KNOCKING_BACK)
            continue;
        const engine::Vec3 at = enemy->transform().position();
        if (at.x >= heroX || at.x >= view.x - halfWidth - kOutsideMargin) continue;
        enemy->SetSpawnPosition({view.x + halfWidth + kReentryMargin, at.y, at.z});
    }
}
