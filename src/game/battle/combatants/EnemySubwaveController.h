// The spawner of one sub-wave: every enemy of every group is made at once, scaled and reported to the
// battle, and each appears after its own delay.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/RoomModel.h"

class EnemySubwaveController : public engine::Component {
public:
    // The BattleController of the fight.
    engine::Handle<engine::Component> battleController;
    engine::Vec3 m_SpawnPosition{};
    std::shared_ptr<EnemySubwaveModel> m_EnemySubwaveData;
    WaveType m_WaveType = WaveType::Normal;
    double m_HPScale = 1;
    double m_ATKScale = 1;
    std::function<void(EnemyController*)> m_OnSpawnEnemy;

    // Lays out where and when each enemy of the sub-wave appears.
    void Initialize();
    // Spawns every enemy from its kind's pool with the kind's record scaled, reports each through
    // m_OnSpawnEnemy at once and lets each appear after its delay; returns how many were made. The spawner
    // removes itself once all have appeared.
    int32_t GenarateListEnemies();

private:
    struct Planned {
        EnemyNameCode code = EnemyNameCode::orc1;
        engine::Vec3 position{};
        float delay = 0;
    };
    engine::Task<void> IRemoveAfter(float seconds);

    std::vector<Planned> plan_;
};
