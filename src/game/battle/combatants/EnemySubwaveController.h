// The runner of one sub-wave: one group spawner per group, side by side from the battle's spawn point,
// each with its enemy's health, attack and speed scaled for the room and the game mode, all started at
// once. Rooms built as scene objects use its timed passes and the wave runner above it.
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
#include "game/battle/combatants/EnemyGroupController.h"
#include "game/modes/RoomModel.h"

class EnemyWaveController;

class EnemySubwaveController : public engine::Component {
public:
    // The BattleController of the fight.
    engine::Handle<engine::Component> battleController;
    // A shallow copy of the sub-wave record: its group list is the room's own.
    std::shared_ptr<EnemySubwaveModel> m_EnemySubwaveData;
    // The EnemyWaveController above a scene-built runner.
    engine::Handle<engine::Component> m_EnemyWaveController;
    int32_t m_TotalEnemiesSpawn = 0;
    int32_t m_CountZombieDie = 0;
    double m_HPScale = 1;
    double m_ATKScale = 1;
    WaveType m_WaveType = WaveType::Normal;
    std::vector<engine::Handle<EnemyGroupController>> m_ListGroupZombie;
    std::function<void()> m_OnFinish;
    std::function<void(EnemyController*)> m_OnSpawnEnemy;
    std::function<void(EnemyController*)> m_OnEnemyDie;
    engine::Vec3 m_EnemySpawnPos{};
    bool m_IsCompleted = false;
    // The record's delay and delta time, prepared by Initialize.
    double subWaveDelay = 0;
    double subWaveDeltaTime = 0;

    virtual ~EnemySubwaveController() = default;

    void Initialize();
    // Creates and starts one group spawner per group; the number of enemies announced.
    int32_t GenarateListEnemies();
    void OnSpawnEnemy(EnemyController* enemy);
    void OnEnemyDie(EnemyController* enemy);
    void Finish();
    bool CheckFinish() const { return m_CountZombieDie >= m_TotalEnemiesSpawn; }

    // Scene-built rooms: the spawners placed under this runner.
    void UpdateData();
    void RemoveDisplay();
    void ShowInfo();
    void HideInfo();
    // Waits the sub-wave delay, then repeats a spawn pass every delta time until finished.
    void StartSpawn();
    // Waits the sub-wave delay, then spawns the boss of a boss wave.
    void StartSpawnNonMob();
    virtual void SpawnNonMobSubwaves();
    // One pass over the placed spawners with their records' own stats; the runner's object goes a second
    // later.
    void Spawn();
    void SpawnBoss();

private:
    engine::Task<void> IStartSpawn();
    engine::Task<void> ISpawnSubWaves();
    engine::Task<void> IStartSpawnNonMob();
    // The placed group spawners in scene order.
    std::vector<EnemyGroupController*> placedGroups();

    int32_t announced_ = 0;
};

// The runner of one wave of a scene-built room, above its sub-wave runners.
class EnemyWaveController : public engine::Component {
public:
    std::shared_ptr<EnemyWaveModel> m_EnemyWaveData = std::make_shared<EnemyWaveModel>();
    std::vector<engine::Handle<EnemySubwaveController>> m_ListSubwave;
    engine::Handle<engine::GameObject> m_ZombieParent;
    int32_t m_WaveIndex = 0;
    int32_t m_CurSubwaveIndex = 0;
    float m_HPScale = 1;
    float m_ATKScale = 1;
    std::function<void(EnemyWaveController*)> m_OnStart;
    std::function<void()> m_OnFinish;
    std::function<void(EnemyController*)> m_OnSpawnZombie;

    // Collects the sub-wave runners placed under this one into the wave record.
    void UpdateData();
    void RemoveDisplay();
    void ShowInfo();
    void HideInfo();
    void OnSpawnEnemy(EnemyController* enemy);
};
