// An open-map spawner: keeps spawning enemies of one template in a ring around the player, inside the
// map's walls, faster at the early stages, and forgets the enemies that went inactive.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/HeroController.h"
#include "game/battle/session/MapControllerGenerate.h"

class EnemySpawner : public engine::Component {
public:
    static constexpr float maxX = 10;
    static constexpr float maxY = 16;  // not read
    static constexpr float DecreseSpawnDelayTime = 0.8f;
    // Draws of RandomPosition before it settles for the nearest allowed point.
    static constexpr int32_t kMaxPositionDraws = 100;

    enum class Direction : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };  // not used

    engine::Handle<engine::GameObject> player;
    std::vector<engine::Handle<engine::GameObject>> enemyList;
    float spawnDelay = 0;
    int32_t stage = 0;
    int32_t killCount = 0;
    float spawnRadius = 14;
    engine::Handle<MapControllerGenerate> mapController;
    int32_t limit = 10000;
    std::optional<engine::Template> enemy;
    engine::Vec2 minPos{};
    engine::Vec2 maxPos{};
    engine::Handle<HeroController> m_Hero;

    EnemySpawner() { enemyList.reserve(10000); }

    void Player(engine::GameObject* value) { player = value; }
    void Initialize();
    // A point on a ring of radius spawnRadius +- 1 around the player, strictly inside the limited axes'
    // bounds; after kMaxPositionDraws misses the last draw clamped into the bounds.
    engine::Vec3 RandomPosition();
    // The player's position when the list holds no live enemy.
    engine::Vec2 GetNearestEnemyPosition() const;
    engine::Vec2 GetRandomEnemyPosition() const;
    void IncreaseStage();
    void IncreaseKillCount() { ++killCount; }
    int32_t GetListCount() const { return static_cast<int32_t>(enemyList.size()); }
    // One pass of the clean-up routine.
    void RemoveInactive();

private:
    engine::Task<void> ISpawn();
    void SpawnOne();
    engine::Vec2 playerPosition() const;
};
