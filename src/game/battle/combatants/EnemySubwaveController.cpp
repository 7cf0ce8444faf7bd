// Sub-wave spawning.
#include "game/battle/combatants/EnemySubwaveController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/pool/ObjectPools.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattleRoom.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/BloodBar.h"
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
    engine::ObjectPools* pools = engine::ObjectPools::current();
    float lastDelay = 0;
    int32_t made = 0;
    for (const Planned& planned : plan_) {
        const auto prefab = prefabs->GetPrefabEnemy(planned.code);
        if (!prefab || pools == nullptr) {
            engine::log::warn("EnemySubwaveController: no template for enemy {}", EnumToString(planned.code));
            continue;
        }
        engine::GameObject* object =
            pools->spawn(*prefab, planned.position, 0.0f, parent ? &parent->transform() : nullptr);
        EnemyController* enemy = object ? object->getComponent<EnemyController>() : nullptr;
        if (enemy == nullptr) {
            if (object != nullptr) pools->despawn(object);
            continue;
        }
        auto record = GameDataManager::GetEnemyData(EnumToString(planned.code));
        if (record) enemy->SetConfig(*record);
        enemy->SetCalcStat(std::max(0.1, enemy->m_EnemyData->m_HP * hpScale),
                           std::max(0.1, enemy->m_EnemyData->m_ATK * atkScale),
                           enemy->m_EnemyData->m_MoveSpeed);
        enemy->SetSpawnPosition(planned.position);
        enemy->ResetData();
        InGameManager::ChangeTargetAttack(enemy);
        if (engine::Rigidbody2D* rigid = enemy->m_RigidBody.get()) {
            rigid->setSimulated(false);
            rigid->setConstraints(engine::BodyConstraints::FreezeAll);
        }
        enemy->DoAppear(planned.delay);
        enemy->DoActive();
        if (BloodBar* bar = enemy->m_BloodBar.get()) {
            bar->SetColor(PlayTeam::Team_B);
            bar->SetShowHp(m_WaveType == WaveType::Boss);
        }
        if (m_OnSpawnEnemy) m_OnSpawnEnemy(enemy);
        lastDelay = std::max(lastDelay, planned.delay);
        ++made;
    }
    startRoutine(IRemoveAfter(lastDelay));
    return made;
}

engine::Task<void> EnemySubwaveController::IRemoveAfter(float seconds) {
    const double wait = seconds;
    if (wait > 0) co_await engine::delay(wait, engine::TimeKind::Game);
    engine::destroy(&gameObject());
}
