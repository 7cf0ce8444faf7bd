// The open-map spawner's ring of positions, its spawn and clean-up routines and its stage pacing.
#include "game/battle/combatants/EnemySpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/FixedStepDelay.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/resources/GamePrefabManager.h"

// Resolves the hero, resets stage, kills and delay, and reads the walls before the spawn routine
// starts, since SpawnOne passes the hero on and RandomPosition depends on the bounds. From then on
// ISpawn fills enemyList while the repeated RemoveInactive empties it.
void EnemySpawner::Initialize() {
    if (engine::GameObject* p = player.get()) m_Hero = p->getComponent<HeroController>();
    spawnDelay = 0.1f;
    GamePrefabManager::CreateRecyleBin(enemy, 5);
    stage = 1;
    killCount = 0;
    if (const MapControllerGenerate* map = mapController.get()) {
        // Only a limited axis takes its bounds from the walls, and a missing wall leaves that
        // bound at its earlier value. The positions are read once, so a wall moved later has no
        // effect.
        if (map->m_LimitX) {
            if (const auto* left = map->m_WallLeft.get()) minPos.x = left->transform().position().x;
            if (const auto* right = map->m_WallRight.get()) maxPos.x = right->transform().position().x;
        }
        if (map->m_LimitY) {
            if (const auto* bottom = map->m_WallBottom.get()) minPos.y = bottom->transform().position().y;
            if (const auto* top = map->m_WallTop.get()) maxPos.y = top->transform().position().y;
        }
    }
    startRoutine(ISpawn());
    callRepeating(0.5, 0.5, [this] { RemoveInactive(); });
}

// Runs without end, trying at most one spawn per round. The limit counts list entries, so a
// defeated enemy holds its slot until RemoveInactive drops it. A failed spawn is simply tried
// again in the next round.
engine::Task<void> EnemySpawner::ISpawn() {
    for (;;) {
        if (static_cast<int32_t>(enemyList.size()) < limit) SpawnOne();
        // The delay is read anew each round, so a change by IncreaseStage takes effect from the
        // next wait and not the one in progress.
        const double wait = spawnDelay;
        co_await engine::fixedDelay(wait);
    }
}

void EnemySpawner::SpawnOne() {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (pools == nullptr || !enemy) return;
    engine::GameObject* object = pools->spawn(*enemy, {0.0f, 0.0f, 0.0f});
    if (object == nullptr) return;
    if (EnemyController* spawned = object->getComponent<EnemyController>()) {
        // The hero is assigned before the reset and the entrance, so both already run with this
        // spawner's target.
        spawned->m_Hero = m_Hero;
        spawned->ResetData();
        spawned->DoAppear(0);
        spawned->CAN_MOVE = true;
    }
    // The object comes from the pool at the origin and is placed after the enemy's setup, so the
    // random position is the last one written here.
    object->transform().setPosition(RandomPosition());
    object->setActive(true);
    enemyList.emplace_back(object);
}

// Drops entries whose object is gone or inactive, which frees their slots under the limit. Only
// the handle is removed; the object itself is not touched. If entries 0 and 1 are both inactive, 0
// goes now and the other, moved to index 0, on the next pass.
void EnemySpawner::RemoveInactive() {
    // An entry that moves into a removed one's place waits for the next pass.
    for (size_t i = 0; i < enemyList.size(); ++i) {
        const engine::GameObject* entry = enemyList[i].get();
        if (entry == nullptr || !entry->activeInHierarchy())
            enemyList.erase(enemyList.begin() + static_cast<long>(i));
    }
}

engine::Vec2 EnemySpawner::playerPosition() const {
    const engine::GameObject* p = player.get();
    if (p == nullptr) return {};
    const engine::Vec3 at = p->transform().position();
    return {at.x, at.y};
}

// Draws points on a ring around the player until one lies within the limited axes, giving up after
// kMaxPositionDraws.
engine::Vec3 EnemySpawner::RandomPosition() {
    const engine::Vec2 centre = playerPosition();
    const MapControllerGenerate* map = mapController.get();
    const bool limitX = map != nullptr && map->m_LimitX;
    const bool limitY = map != nullptr && map->m_LimitY;
    engine::Random& random = engine::random().gameplay();
    engine::Vec2 point{};
    for (int32_t draw = 0; draw < kMaxPositionDraws; ++draw) {
        const float angle = random.Range(0.0f, 6.2831855f);
        // The ring is two units wide: a spawn radius of 10 gives distances from 9 to 11.
        const float radius = random.Range(spawnRadius - 1, spawnRadius + 1);
        point = {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        // An axis without a limit accepts any value. On a limited one, a point exactly on a wall
        // is refused.
        const bool insideX = !limitX || (point.x > minPos.x && point.x < maxPos.x);
        const bool insideY = !limitY || (point.y > minPos.y && point.y < maxPos.y);
        if (insideX && insideY) return {point.x, point.y, 0.0f};
    }
    // The ring misses the allowed rectangle: the nearest point of it instead of drawing for ever.
    if (limitX) point.x = std::clamp(point.x, std::min(minPos.x, maxPos.x), std::max(minPos.x, maxPos.x));
    // The bounds are ordered first because std::clamp is undefined when its lower bound exceeds
    // the upper. A last draw of y 12 with walls at -8 and 8 ends up at 8, while an unlimited axis
    // keeps its drawn value.
    if (limitY) point.y = std::clamp(point.y, std::min(minPos.y, maxPos.y), std::max(minPos.y, maxPos.y));
    return {point.x, point.y, 0.0f};
}

engine::Vec2 EnemySpawner::GetNearestEnemyPosition() const {
    const engine::Vec2 centre = playerPosition();
    // The start value is 2 to the power of 31 and is compared with squared distances, so enemies
    // beyond roughly 46,341 units are not considered.
    float best = 2147483648.0f;
    std::optional<engine::Vec2> nearest;
    for (const auto& entry : enemyList) {
        const engine::GameObject* live = entry.get();
        if (live == nullptr) continue;
        const engine::Vec3 at = live->transform().position();
        const float dx = at.x - centre.x;
        const float dy = at.y - centre.y;
        const float distance = dx * dx + dy * dy;
        // Squared distances order the same way as real ones, so no root is needed. At equal
        // distance the earlier entry wins.
        if (distance < best) {
            best = distance;
            nearest = engine::Vec2{at.x, at.y};
        }
    }
    // With no enemy found the player's own position is returned, so callers cannot tell this from
    // an enemy standing there.
    return nearest.value_or(centre);
}

engine::Vec2 EnemySpawner::GetRandomEnemyPosition() const {
    if (enemyList.empty()) return playerPosition();
    // The index is used unchecked, so the upper bound must be exclusive: 3 entries allow 0 to 2.
    // The list must not be empty, hence the early return.
    const int index = engine::random().gameplay().Range(0, static_cast<int>(enemyList.size()));
    const engine::GameObject* live = enemyList[static_cast<size_t>(index)].get();
    // A vanished entry gives the player's position and is not drawn again.
    if (live == nullptr) return playerPosition();
    const engine::Vec3 at = live->transform().position();
    return {at.x, at.y};
}

void EnemySpawner::IncreaseStage() {
    const int32_t old = stage;
    ++stage;
    // The stage before the increase decides. Starting from 1, the first call leaves the delay
    // alone, the second and third each multiply it, and later calls change only the stage. With a
    // factor of 0.5, a delay of 0.1 would go to 0.05 and then 0.025.
    if (old == 2 || old == 3) spawnDelay *= DecreseSpawnDelayTime;
}
