// The spawner of one group of a sub-wave: loads the group's enemy template and record, then places every
// enemy of the group at once in a row from its spawn point, with jitter in normal waves, each entering
// after its own delay.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/combatants/EnemyModel.h"
#include "game/modes/RoomModel.h"

class EnemySubwaveController;
class GameConfigManager;
class GameDataManager;
class GamePrefabManager;
class InGameBase;
class InGameManager;
class PhysicsManager;
class SoundConfig;

class EnemyGroupController : public engine::Component {
public:
    static constexpr float kBossScale = 1.85f;
    static constexpr float kMinStat = 0.1f;

    std::shared_ptr<EnemyGroupModel> m_EnemyGroupData = std::make_shared<EnemyGroupModel>();
    // The EnemySubwaveController that made this spawner; its wave type is read at every spawn.
    engine::Handle<engine::Component> m_EnemySubwaveController;
    std::vector<engine::Handle<engine::GameObject>> m_FormationPos;
    bool m_IsLastOfWave = false;  // not read
    engine::Vec2 m_TargetDirection{};
    float m_SpawnOffsetX = 0.1f;
    float m_SpawnOffsetY = 0.2f;
    double HP = 1;
    double ATK = 1;
    float MoveSpeed = 1;
    engine::Vec3 m_EnemySpawnPos{};
    std::optional<engine::Template> m_PrefabEnemy;
    // The group's own copy of the enemy record; every enemy of the group shares it.
    std::shared_ptr<EnemyModel> m_EnemyData;
    // Authoring overlay and info panel; hidden while the game runs.
    engine::Handle<engine::GameObject> m_Editor;
    engine::Handle<engine::GameObject> m_UIInfo;
    std::function<void(EnemyController*)> m_OnEnemyDie;
    std::function<void(EnemyController*)> m_OnSpawnEnemy;
    bool ACTIVATE_PORTAL = false;  // not read

    // The single instances (each keeps its own registration).
    InGameManager* GetInGameManager();
    GameDataManager* GetGameDataManager();
    GamePrefabManager* GetGamePrefabManager();
    PhysicsManager* GetPhysicsManager();
    // The current battle scene root; null outside a battle.
    InGameBase* GetInGameMode();
    SoundConfig* GetSoundConfig();
    GameConfigManager* GetGameConfigManager();

    // Normalises the group record, then loads the template and the record of its enemy.
    void LoadEnemy();
    void LoadEnemyGroup() { LoadEnemy(); }
    void LoadEnemyPrefab();
    // A fresh copy of the enemy record; null when the enemy has none.
    void RefreshEnemyData();

    // Raised to at least 0.1.
    void SetHPSpawn(double value);
    void SetATKSpawn(double value);
    void SetMoveSpeedSpawn(float value) { MoveSpeed = value; }

    // Places every enemy of the group now; enemy k enters after delay + delta time x k.
    void StartSpawn();
    // One enemy from the pool; nothing when the pool gives none or there is no template or record.
    void SpawnEnemy(int32_t index, float delay, bool isLastOfWave);
    void OnEnemyDie(EnemyController* enemy);
    void SetTargetDirection(float x, float y);

    // Authoring.
    void UpdateData();
    void ShowUIInfo();
    void HideUIInfo();
    void ShowInfo();
    void HideInfo();
    void RemoveDisplay();

protected:
    void awake() override;
    void start() override;

private:
    EnemySubwaveController* subwave() const;
    WaveType waveType() const;
    // The test switch of the group sizes holds for this fight and wave.
    bool testAmountApplies() const;
};
