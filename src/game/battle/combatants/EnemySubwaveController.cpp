// Sub-wave spawning.
#include "game/battle/combatants/EnemySubwaveController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattleRoom.h"
#include "game/battle/session/InGameManager.h"
#include "game/database/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/resources/GamePrefabManager.h"

void EnemySubwaveController::Initialize() {
    plan_.clear();
    if (!m_EnemySubwaveData) return;
    const auto* groups = battleroom::groupsOf(*m_EnemySubwaveData);
    if (groups == nullptr) return;
    float blockStart = 0;
    for (const auto& group : *groups) {
        if (!group) continue;
        const int32_t count = std::max(1, group->m_NumberEnemy);
        const EnemyNameCode code =
            group->m_EnemyNamecode == EnemyNameCode::None ? EnemyNameCode::orc1 : group->m_EnemyNamecode;
        for (int32_t k = 0; k < count; ++k) {
            Planned planned;
            planned.code = code;
            planned.position = m_SpawnPosition + engine::Vec3{blockStart + group->m_DeltaPos * k, 0.0f, 0.0f};
            planned.delay = group->m_DelayTime + group->m_DeltaTime * k;
            plan_.push_back(planned);
        }
        blockStart += group->m_DeltaPos * count + m_EnemySubwaveData->m_DeltaPos;
    }
}

int32_t EnemySubwaveController::GenarateListEnemies() {
    double hpScale = m_HPScale;
    double atkScale = m_ATKScale;
    auto* controller = dynamic_cast<BattleController*>(battleController.get());
    if (controller != nullptr && controller->m_GameMode == GameMode::StoryMode &&
        m_WaveType == WaveType::Boss) {
        const auto gameData = DBHelper::GetGameData();
        const float nerf = gameData && gameData->data ? gameData->data->story_mode_boss_nerf_scale : 0.0f;
        controller->story_mode_nerf_scale = nerf;
        hpScale *= 1.0 - nerf;
        atkScale *= 1.0 - nerf;
    }
    GamePrefabManager* prefabs = GamePrefabManager::getInstance();
    engine::GameObject* parent = InGameManager::GetEnemyParent();
    std::vector<std::pair<float, engine::Handle<EnemyController>>> order;
    for (const Planned& planned : plan_) {
        const auto prefab = prefabs->GetPrefabEnemy(planned.code);
        if (!prefab) {
            engine::log::warn("EnemySubwaveController: no template for enemy {}", EnumToString(planned.code));
            continue;
        }
        engine::GameObject* object =
            prefab->instantiate(planned.position, 0.0f, parent ? &parent->transform() : nullptr);
        EnemyController* enemy = object->getComponent<EnemyController>();
        if (enemy == nullptr) enemy = object->addComponent<EnemyController>();
        enemy->InitEnemy(DBHelper::GetZombieModelByNameCode(EnumToString(planned.code)), hpScale, atkScale);
        if (m_OnSpawnEnemy) m_OnSpawnEnemy(enemy);
        order.emplace_back(planned.delay, enemy);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto made = static_cast<int32_t>(order.size());
    startRoutine(IEAppear(std::move(order)));
    return made;
}

engine::Task<void> EnemySubwaveController::IEAppear(
    std::vector<std::pair<float, engine::Handle<EnemyController>>> order) {
    float waited = 0;
    for (const auto& [at, enemy] : order) {
        if (at > waited) {
            const double wait = at - waited;
            co_await engine::delay(wait, engine::TimeKind::Game);
            waited = at;
        }
        if (EnemyController* live = enemy.get()) live->Appear();
    }
    engine::destroy(&gameObject());
}
