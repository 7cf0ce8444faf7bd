// Template caches and pool registrations of the battle.
#include "game/resources/GamePrefabManager.h"

#include "engine/core/World.h"
#include "engine/pool/ObjectPools.h"
#include "engine/resources/Resources.h"
#include "game/core/SimpleLog.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LoaderCalls.h"
#include "game/resources/ResourceStore.h"

namespace {

// Hands out battle templates, loading each on first request, keeping it, and registering an object
// pool for most of them. Fixed effects sit in one slot each, while enemies, bullets and damage
// effects sit in maps filled on demand. Before a kept template is reused it is checked against the
// current resources, and one that is no longer registered is loaded again. A failed load gives an
// empty result and is not remembered, so the next request tries again.
constexpr const char* kTextDMG = "Prefabs/UI/Common/TextDMGEffect";
constexpr const char* kBlood = "Prefabs/Gameplay/Characters/Common/Blood";
constexpr const char* kEnemyDie = "Prefabs/Gameplay/Characters/Common/FXEnemyDie";
constexpr const char* kSleep = "Prefabs/GamePlay/Characters/CommonEffect/FX_Sleep";
constexpr const char* kBlind = "Prefabs/GamePlay/Characters/CommonEffect/FX_Blind";
constexpr const char* kItemReward = "Prefabs/UI/Items/ItemReward";
constexpr const char* kPerkFX = "Prefabs/Gameplay/Effect/PerkFX/";

// Without a current Resources object the answer is false, so every kept template counts as stale.
bool stillRegistered(const engine::Template& prefab) {
    engine::Resources* resources = engine::Resources::current();
    return resources != nullptr && resources->hasTemplate(prefab.path());
}

void registerPool(const GamePrefabManager::PrefabTemplate& prefab, engine::PoolOptions options) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    // Skips quietly when there are no pools, when the template is empty or when it is stale.
    // Callers can therefore pass on the result of a load without testing it.
    if (pools == nullptr || !prefab || !stillRegistered(*prefab)) return;
    SimpleLog::Log("CreateRecyleBin: " + prefab->name());
    pools->createPool(*prefab, options);
}

// Loads the template once into `slot`.
GamePrefabManager::PrefabTemplate& loadOnce(GamePrefabManager::PrefabTemplate& slot, const char* path) {
    // A stale slot is overwritten even when the new load fails, so it ends up empty rather than
    // holding the old template.
    if (!slot || !stillRegistered(*slot)) slot = ResourceStore::LoadTemplate(path);
    return slot;
}

}  // namespace

// Looks for the registered instance first, then for one already in the world, and only then asks
// the singleton base by name. Without the second step, a manager placed in the world but not yet
// registered would be missed.
GamePrefabManager* GamePrefabManager::getInstance() {
    if (GamePrefabManager* live = instance().get()) return live;
    if (GamePrefabManager* found = engine::findFirst<GamePrefabManager>()) return found;
    return SingletonObject::getInstance("GamePrefabManager");
}

// Shared lookup for the three maps: returns a copy of the kept template, or nothing when the key
// is unknown or its template is stale.
template <class Map, class Key>
GamePrefabManager::PrefabTemplate GamePrefabManager::findLive(Map& cache, const Key& key) {
    auto it = cache.find(key);
    if (it == cache.end()) return std::nullopt;
    if (!stillRegistered(it->second)) {
        // Dropping the stale entry lets the caller's load and insert start fresh.
        cache.erase(it);
        return std::nullopt;
    }
    return it->second;
}

void GamePrefabManager::CreateRecyleBin(const PrefabTemplate& pPrefab, int32_t amount) {
    registerPool(pPrefab, engine::PoolOptions{amount, 0, false});
}

void GamePrefabManager::CreateRecyleBinPersist(const PrefabTemplate& pPrefab, int32_t amount) {
    registerPool(pPrefab, engine::PoolOptions{amount, 0, true});
}

// Passes the limit as the second pool option; the two variants above pass 0 there and differ only
// in the last flag.
void GamePrefabManager::CreateRecyleBinWithHardLimit(const PrefabTemplate& pPrefab, int32_t amount,
                                                     int32_t hardLimit) {
    registerPool(pPrefab, engine::PoolOptions{amount, hardLimit, false});
}

// Asks for the pools on every call, even when the slots are already filled, whereas GetBloodEffect
// and GetFXEnemyDie do so only when they have to reload.
void GamePrefabManager::LoadSinglePrefab() {
    CreateRecyleBin(loadOnce(m_PrefTextDMGNew, kTextDMG), 500);
    CreateRecyleBin(loadOnce(m_PrefBlood, kBlood), 100);
    CreateRecyleBin(loadOnce(m_EnemyDieFX, kEnemyDie), 100);
}

void GamePrefabManager::LoadPrefabs() {
    LoadSinglePrefab();
    LoadHashtablePrefab();
}

// Covers only enemies and bullets that were requested earlier, since the maps are filled on
// demand. Stale entries stay in the maps but get no pool. Damage effects are not covered here.
void GamePrefabManager::LoadHashtablePrefab() {
    for (const auto& [kind, prefab] : listPrefabEnemy)
        CreateRecyleBin(prefab, 5);
    for (const auto& [code, prefab] : listPrefabEnemyBullet)
        CreateRecyleBin(prefab, 5);
}

// Empties the maps only: the single effect slots keep their templates, and no pool is touched.
void GamePrefabManager::ClearAllPrefabs() {
    listPrefabEnemy.clear();
    listPrefabEnemyBullet.clear();
    listPrefabSpecialEffect.clear();
}

GamePrefabManager::PrefabTemplate GamePrefabManager::FindPrefabEnemy(int32_t enemyKind) {
    return findLive(listPrefabEnemy, enemyKind);
}

// The kind is the cache key and the name is used only for loading. Once a kind is kept, a call
// with another name still returns the first template.
GamePrefabManager::PrefabTemplate GamePrefabManager::GetPrefabEnemy(int32_t enemyKind,
                                                                    std::string_view enemyName) {
    if (auto cached = FindPrefabEnemy(enemyKind)) return cached;
    PrefabTemplate loaded = GameUtilsLoaders::LoadPrefabZombie(enemyName);
    if (!loaded) return std::nullopt;
    listPrefabEnemy.insert_or_assign(enemyKind, *loaded);
    // The pool size comes from a replaceable call, with 30 as the value when none is set. This
    // happens only on a fresh load, not on a cache hit.
    CreateRecyleBin(loaded, LoaderCalls::EnemyPoolSize.callOr(30));
    return loaded;
}

GamePrefabManager::PrefabTemplate GamePrefabManager::FindPrefabEnemyBullet(const std::string& nameCode) {
    return findLive(listPrefabEnemyBullet, nameCode);
}

GamePrefabManager::PrefabTemplate GamePrefabManager::GetPrefabEnemyBullet(const std::string& nameCode) {
    if (auto cached = FindPrefabEnemyBullet(nameCode)) return cached;
    PrefabTemplate loaded = GameUtilsLoaders::LoadPrefabEnemyBullet(nameCode);
    if (!loaded) return std::nullopt;
    listPrefabEnemyBullet.insert_or_assign(nameCode, *loaded);
    CreateRecyleBin(loaded, 50);
    return loaded;
}

// Tries the bullet's own name first and falls back to the gun's name code when that name is empty
// or its template cannot be loaded.
GamePrefabManager::PrefabTemplate GamePrefabManager::GetPrefabEnemyBullet(const std::string& bulletPrefab,
                                                                          const std::string& gunNameCode) {
    if (!bulletPrefab.empty())
        if (auto found = GetPrefabEnemyBullet(bulletPrefab)) return found;
    return GetPrefabEnemyBullet(gunNameCode);
}

// The key doubles as the file name: an effect whose text is "Burn" would be kept as "FX_Burn" and
// loaded from "Prefabs/Gameplay/Effect/PerkFX/FX_Burn".
GamePrefabManager::PrefabTemplate GamePrefabManager::GetPrefabDamFX(DamEffect damEffect) {
    const std::string key = "FX_" + EnumToString(damEffect);
    if (auto cached = findLive(listPrefabSpecialEffect, key)) return cached;
    PrefabTemplate loaded = ResourceStore::LoadTemplate(kPerkFX + key);
    if (!loaded) return std::nullopt;
    listPrefabSpecialEffect.insert_or_assign(key, *loaded);
    CreateRecyleBin(loaded, 8);
    return loaded;
}

GamePrefabManager::PrefabTemplate GamePrefabManager::GetBloodEffect() {
    // The test repeats the one in loadOnce so that the pool is registered only when the template
    // is really loaded, not on every request.
    if (!m_PrefBlood || !stillRegistered(*m_PrefBlood)) CreateRecyleBin(loadOnce(m_PrefBlood, kBlood), 100);
    return m_PrefBlood;
}

GamePrefabManager::PrefabTemplate GamePrefabManager::GetFXEnemyDie() {
    if (!m_EnemyDieFX || !stillRegistered(*m_EnemyDieFX))
        CreateRecyleBin(loadOnce(m_EnemyDieFX, kEnemyDie), 100);
    return m_EnemyDieFX;
}

// LoadSinglePrefab does not cover this effect, so its small pool is registered here on the first
// request.
GamePrefabManager::PrefabTemplate GamePrefabManager::LoadFXSleep() {
    if (!m_PrefSleepFX || !stillRegistered(*m_PrefSleepFX))
        CreateRecyleBin(loadOnce(m_PrefSleepFX, kSleep), 5);
    return m_PrefSleepFX;
}

GamePrefabManager::PrefabTemplate GamePrefabManager::LoadFXBlind() {
    if (!m_PrefBlind || !stillRegistered(*m_PrefBlind)) CreateRecyleBin(loadOnce(m_PrefBlind, kBlind), 5);
    return m_PrefBlind;
}

// Only loads and keeps the template; no pool is registered for it here.
GamePrefabManager::PrefabTemplate GamePrefabManager::GetItemRewardPrefab() {
    return loadOnce(m_ItemRewardPrefab, kItemReward);
}
