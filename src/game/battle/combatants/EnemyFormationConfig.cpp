// Pose figures of a group's enemy for the layout of a formation.
#include "game/battle/combatants/EnemyFormationConfig.h"

#include "engine/core/Transform.h"
#include "game/core/EnumNames.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/ui/MyUtilsObjects.h"

// Fills a formation with pose figures, one per call, loaded by the name of the group's enemy code,
// or of None without group data. A failed load returns false and leaves the list unchanged.
bool EnemyFormationConfig::AddEnemy() {
    const EnemyNameCode code = enemyGroupData ? enemyGroupData->m_EnemyNamecode : EnemyNameCode::None;
    const auto pose = GameUtilsLoaders::LoadPrefabEnemyPose(EnumToString(code));
    if (!pose) return false;
    engine::GameObject* container = enemyContainer.get();
    engine::GameObject* figure = pose->instantiate(container ? &container->transform() : nullptr);
    // Whatever local offset or scale the prefab carries is overwritten here.
    figure->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    figure->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    enemyList.emplace_back(figure);
    return true;
}

void EnemyFormationConfig::ResetFormation() {
    // Emptied first, so the list holds no handles to figures being removed.
    enemyList.clear();
    if (engine::GameObject* container = enemyContainer.get()) MyUtils::RemoveAllChildrenObject(container);
}
