// Sub-wave and wave runners: the battle's one-shot generation of a sub-wave's groups with the per-mode
// stat rules, and the timed passes of rooms built as scene objects.
#include "game/battle/combatants/EnemySubwaveController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/BattleRoom.h"
#include "game/core/EnumNames.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"

namespace {

// The boss raid's factor: single precision 0.1 widened.
constexpr double kBossRaidFactor = static_cast<double>(0.1f);

// The numbers one group is started with, once scaling and the mode's rules are applied. Health and
// attack are double like the runner's scales; speed takes no scale.
struct Stats {
    double hp = 0;
    double atk = 0;
    float speed = 0;
};

}  // namespace

// Has to run before StartSpawn or StartSpawnNonMob, because both wait for subWaveDelay, which is 0
// until it is copied from the record here. Clearing m_IsCompleted lets the pass loop run again
// after a Finish. Without a record both times are 0.
void EnemySubwaveController::Initialize() {
    m_IsCompleted = false;
    subWaveDelay = m_EnemySubwaveData ? m_EnemySubwaveData->m_DelayTime : 0.0f;
    subWaveDeltaTime = m_EnemySubwaveData ? m_EnemySubwaveData->m_DeltaTime : 0.0f;
}

// Builds the groups in record order and starts each one before the next is built. announced_
// restarts at 0 and rises through OnSpawnEnemy, so the result counts the enemies reported back
// during the loop, not the sum of m_NumberEnemy. Without a sub-wave record or a group list it is
// 0.
int32_t EnemySubwaveController::GenarateListEnemies() {
    m_ListGroupZombie.clear();
    announced_ = 0;
    const auto* groups = m_EnemySubwaveData ? battleroom::groupsOf(*m_EnemySubwaveData) : nullptr;
    if (groups == nullptr) return 0;
    auto* battle = dynamic_cast<BattleController*>(battleController.get());
    // Without a BattleController the groups follow the story rules, boss reduction included.
    const GameMode mode = battle ? battle->m_GameMode : GameMode::StoryMode;
    const engine::Handle<EnemySubwaveController> self(this);
    float offset = 0;
    for (const auto& record : *groups) {
        if (!record) continue;
        // The width this group takes up, added to offset for the one after it. With a sub-wave
        // m_DeltaPos of 1 and 4 enemies at 0.5 each, advance is 1 + 0.5 * 4 = 3, so a group
        // starting at x puts the next at x + 3. A null record takes no width.
        const float advance =
            m_EnemySubwaveData->m_DeltaPos + record->m_DeltaPos * static_cast<float>(record->m_NumberEnemy);
        // Written before the Clone below so that the group's copy carries the base point; the
        // sideways offset goes only into the group's m_EnemySpawnPos.
        record->m_PositionSpawn = m_EnemySpawnPos;

        engine::GameObject* object = engine::GameObject::create("EnemyGroup");
        object->transform().setParent(&transform(), false);
        auto* group = object->addComponent<EnemyGroupController>();
        m_ListGroupZombie.emplace_back(group);
        group->m_EnemyGroupData = record->Clone();
        group->LoadEnemy();
        if (!group->m_EnemyData) {
            // Skipped, not fatal: the other groups keep their places and still spawn.
            engine::log::error("EnemySubwaveController: enemy {} has no record; its group of {} is skipped",
                               EnumToString(group->m_EnemyGroupData->m_EnemyNamecode),
                               group->m_EnemyGroupData->m_NumberEnemy);
            offset += advance;
            continue;
        }

        const EnemyModel& enemy = *group->m_EnemyData;
        Stats stats{enemy.m_HP * m_HPScale, enemy.m_ATK * m_ATKScale, enemy.m_MoveSpeed};
        if (mode == GameMode::BossRaid) {
            // The enemy's own health and attack drop out here: an m_HPScale of 5000 gives about
            // 500 health for whichever enemy the group holds. Speed stays the record's.
            stats.hp = m_HPScale * kBossRaidFactor;
            stats.atk = m_ATKScale * kBossRaidFactor;
        } else if (mode == GameMode::GoldRush) {
            // The scale is the health itself, so 300 means 300 health, and the enemy stands still.
            // Attack keeps the scaled value computed above.
            stats.hp = m_HPScale;
            stats.speed = 0;
        } else if (mode == GameMode::StoryMode && m_WaveType == WaveType::Boss) {
            const auto gameData = DBHelper::GetGameData();
            const float nerf = gameData && gameData->data ? gameData->data->story_mode_boss_nerf_scale : 0.0f;
            if (battle != nullptr) battle->story_mode_nerf_scale = nerf;
            // The share that remains: 1000 health at scale 2 is 2000, and a nerf of 0.2 leaves
            // about 1600. Missing game data gives a nerf of 0, which changes nothing.
            const double kept = 1.0f - nerf;
            stats.hp *= kept;
            stats.atk *= kept;
        }
        group->SetMoveSpeedSpawn(stats.speed);
        group->SetHPSpawn(stats.hp);
        group->SetATKSpawn(stats.atk);
        group->m_EnemySubwaveController = this;
        // The group stores this callback and may outlive the runner. The handle then gives null
        // and the report is dropped, where a captured raw pointer would dangle.
        group->m_OnSpawnEnemy = [self](EnemyController* spawned) {
            if (EnemySubwaveController* runner = self.get()) runner->OnSpawnEnemy(spawned);
        };
        group->m_EnemySpawnPos = {record->m_PositionSpawn.x + offset, record->m_PositionSpawn.y,
                                  record->m_PositionSpawn.z};
        // The first load supplied the record the stats are computed from; this one runs with
        // stats, owner, callback and position in place, just before the start.
        group->LoadEnemy();
        group->StartSpawn();
        offset += advance;
    }
    return announced_;
}

void EnemySubwaveController::OnSpawnEnemy(EnemyController* enemy) {
    ++announced_;
    if (m_OnSpawnEnemy) m_OnSpawnEnemy(enemy);
}

void EnemySubwaveController::OnEnemyDie(EnemyController* enemy) {
    if (m_OnEnemyDie) m_OnEnemyDie(enemy);
}

// The flag is set before m_OnFinish, so the callback already sees a completed runner. It also ends
// the loop of ISpawnSubWaves at its next check.
void EnemySubwaveController::Finish() {
    m_CountZombieDie = 0;
    m_IsCompleted = true;
    if (m_OnFinish) m_OnFinish();
}

// ---- scene-built rooms ----

std::vector<EnemyGroupController*> EnemySubwaveController::placedGroups() {
    return gameObject().getComponentsInChildren<EnemyGroupController>(true);
}

void EnemySubwaveController::UpdateData() {
    if (!m_EnemySubwaveData) m_EnemySubwaveData = std::make_shared<EnemySubwaveModel>();
    // A fresh list: copies that shared the old one keep it.
    m_EnemySubwaveData->m_ListGroupData = NewSharedRecordList<EnemyGroupModel>();
    m_ListGroupZombie.clear();
    for (EnemyGroupController* group : placedGroups()) {
        m_ListGroupZombie.emplace_back(group);
        if (!group->m_EnemyGroupData) group->m_EnemyGroupData = std::make_shared<EnemyGroupModel>();
        group->m_EnemyGroupData->Normalize();
        // The record gets a copy taken after Normalize, so changing a placed group's count or
        // spacing later does not reach the record until UpdateData runs again.
        m_EnemySubwaveData->m_ListGroupData->push_back(group->m_EnemyGroupData->Clone());
    }
}

// Walks the handles gathered by UpdateData or GenarateListEnemies, so it does nothing before one
// of them has run. Groups destroyed since then are passed over; ShowInfo and HideInfo work the
// same way.
void EnemySubwaveController::RemoveDisplay() {
    for (const auto& group : m_ListGroupZombie)
        if (EnemyGroupController* live = group.get()) live->RemoveDisplay();
}

void EnemySubwaveController::ShowInfo() {
    for (const auto& group : m_ListGroupZombie)
        if (EnemyGroupController* live = group.get()) live->ShowInfo();
}

void EnemySubwaveController::HideInfo() {
    for (const auto& group : m_ListGroupZombie)
        if (EnemyGroupController* live = group.get()) live->HideInfo();
}

void EnemySubwaveController::StartSpawn() {
    startRoutine(IStartSpawn());
}

engine::Task<void> EnemySubwaveController::IStartSpawn() {
    const double wait = subWaveDelay;
    co_await engine::fixedDelay(wait);
    co_await ISpawnSubWaves();
}

// Completion is checked only between waits: a Finish during a wait does not shorten it but
// prevents the next pass. The delta time is read again for each wait.
engine::Task<void> EnemySubwaveController::ISpawnSubWaves() {
    while (!m_IsCompleted) {
        Spawn();
        const double wait = subWaveDeltaTime;
        co_await engine::fixedDelay(wait);
    }
}

void EnemySubwaveController::StartSpawnNonMob() {
    startRoutine(IStartSpawnNonMob());
}

engine::Task<void> EnemySubwaveController::IStartSpawnNonMob() {
    const double wait = subWaveDelay;
    co_await engine::fixedDelay(wait);
    SpawnNonMobSubwaves();
}

void EnemySubwaveController::SpawnNonMobSubwaves() {
    if (m_WaveType == WaveType::Boss) SpawnBoss();
}

namespace {

// A placed spawner takes its record's own stats; false when the enemy has no record.
bool takeRecordStats(EnemyGroupController& group) {
    // Enemy data that is already loaded is kept. The runner's m_HPScale and m_ATKScale play no
    // part in these stats.
    if (!group.m_EnemyData) group.LoadEnemy();
    if (!group.m_EnemyData) {
        engine::log::error("EnemySubwaveController: a placed group's enemy has no record; it is skipped");
        return false;
    }
    group.SetMoveSpeedSpawn(group.m_EnemyData->m_MoveSpeed);
    group.SetHPSpawn(group.m_EnemyData->m_HP);
    group.SetATKSpawn(group.m_EnemyData->m_ATK);
    return true;
}

}  // namespace

void EnemySubwaveController::Spawn() {
    const engine::Handle<EnemySubwaveController> self(this);
    const auto groups = placedGroups();
    for (size_t i = 0; i < groups.size(); ++i) {
        EnemyGroupController& group = *groups[i];
        if (!takeRecordStats(group)) continue;
        // Scene order decides: of 3 groups, only the one at index 2 is marked.
        group.m_IsLastOfWave = i + 1 == groups.size();
        // An owner or callback that is already set stays, so a repeated pass does not replace it.
        if (!group.m_EnemySubwaveController) group.m_EnemySubwaveController = this;
        if (!group.m_OnSpawnEnemy)
            group.m_OnSpawnEnemy = [self](EnemyController* spawned) {
                if (EnemySubwaveController* runner = self.get()) runner->OnSpawnEnemy(spawned);
            };
        m_TotalEnemiesSpawn += group.m_EnemyGroupData->m_NumberEnemy;
        group.StartSpawn();
    }
    engine::GameObject* own = &gameObject();
    const engine::Handle<engine::GameObject> object(own);
    // The runner may be destroyed by something else within that second; the handle then gives null
    // and nothing is destroyed twice.
    engine::callAfterFixedDelay(
        1.0,
        [object] {
            if (engine::GameObject* live = object.get()) engine::destroy(live);
        },
        aliveCheck());
}

// The runner is centred before its groups, since moving a parent afterwards would carry them
// along. Unlike Spawn, this schedules no destruction of the runner's object.
void EnemySubwaveController::SpawnBoss() {
    transform().setPosition({0.0f, 0.0f, 0.0f});
    const auto groups = placedGroups();
    for (size_t i = 0; i < groups.size(); ++i) {
        EnemyGroupController& group = *groups[i];
        if (!takeRecordStats(group)) continue;
        group.transform().setPosition({0.0f, 0.0f, 0.0f});
        group.m_IsLastOfWave = i + 1 == groups.size();
        if (!group.m_EnemySubwaveController) group.m_EnemySubwaveController = this;
        m_TotalEnemiesSpawn += group.m_EnemyGroupData->m_NumberEnemy;
        group.StartSpawn();
    }
}

// ---- EnemyWaveController ----

void EnemyWaveController::UpdateData() {
    if (!m_EnemyWaveData) m_EnemyWaveData = std::make_shared<EnemyWaveModel>();
    m_EnemyWaveData->m_ListSubwaveData = NewSharedRecordList<EnemySubwaveModel>();
    m_ListSubwave.clear();
    for (EnemySubwaveController* subwave :
         gameObject().getComponentsInChildren<EnemySubwaveController>(true)) {
        m_ListSubwave.emplace_back(subwave);
        // Must come before the Clone: it creates the sub-wave's record if there is none and
        // refills its group list, which the wave record then takes over.
        subwave->UpdateData();
        m_EnemyWaveData->m_ListSubwaveData->push_back(subwave->m_EnemySubwaveData->Clone());
    }
}

void EnemyWaveController::RemoveDisplay() {
    for (const auto& subwave : m_ListSubwave)
        if (EnemySubwaveController* live = subwave.get()) live->RemoveDisplay();
}

void EnemyWaveController::ShowInfo() {
    for (const auto& subwave : m_ListSubwave)
        if (EnemySubwaveController* live = subwave.get()) live->ShowInfo();
}

void EnemyWaveController::HideInfo() {
    for (const auto& subwave : m_ListSubwave)
        if (EnemySubwaveController* live = subwave.get()) live->HideInfo();
}

void EnemyWaveController::OnSpawnEnemy(EnemyController* enemy) {
    if (m_OnSpawnZombie) m_OnSpawnZombie(enemy);
}
