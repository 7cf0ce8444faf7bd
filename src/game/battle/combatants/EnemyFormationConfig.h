// An authoring aid that lays out pose figures of a group's enemy under a container.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/modes/RoomModel.h"

class EnemyFormationConfig : public engine::Component {
public:
    std::shared_ptr<EnemyGroupModel> enemyGroupData = std::make_shared<EnemyGroupModel>();
    std::vector<engine::Handle<engine::GameObject>> enemyList;
    engine::Handle<engine::GameObject> enemyContainer;

    // One more pose figure of the group's enemy, at the container's origin; false without its template.
    bool AddEnemy();
    void ResetFormation();
    void UpdatePosition() {}
    void UpdatePositionByData() {}
};
