// Battle templates kept loaded by kind (enemies, enemy bullets, lingering damage effects) with a pool of
// ready instances registered for each, the fixed battle pools, and the one pool-registration operation the
// rest of the game uses. The caches live as long as a battle; the single templates for the whole run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/resources/Template.h"
#include "game/core/EnumNames.h"
#include "game/core/SingletonObject.h"
#include "game/resources/ResourceEnums.h"

class GamePrefabManager : public SingletonObject<GamePrefabManager> {
public:
    using PrefabTemplate = std::optional<engine::Template>;

    PrefabTemplate m_PrefTextDMGNew;
    PrefabTemplate m_PrefBlood;
    PrefabTemplate m_EnemyDieFX;
    PrefabTemplate m_PrefSleepFX;
    PrefabTemplate m_PrefBlind;
    PrefabTemplate m_ItemRewardPrefab;
    std::unordered_map<int32_t, engine::Template> listPrefabEnemy;
    std::unordered_map<std::string, engine::Template> listPrefabEnemyBullet;
    std::unordered_map<std::string, engine::Template> listPrefabSpecialEffect;

    static GamePrefabManager* getInstance();

    void LoadPrefabs();
    void LoadSinglePrefab();
    void ClearAllPrefabs();

    // The enemy template of a kind (its value keys the cache, its member name the path); never none while
    // the orc1 template exists.
    PrefabTemplate GetPrefabEnemy(int32_t enemyKind, std::string_view enemyName);
    template <HasEnumNames E>
    PrefabTemplate GetPrefabEnemy(E enemyNameCode) {
        return GetPrefabEnemy(static_cast<int32_t>(enemyNameCode), EnumToString(enemyNameCode));
    }
    PrefabTemplate FindPrefabEnemy(int32_t enemyKind);
    PrefabTemplate GetPrefabEnemyBullet(const std::string& nameCode);
    // An enemy gun's bullet: its bullet template name first, then its own name code.
    PrefabTemplate GetPrefabEnemyBullet(const std::string& bulletPrefab, const std::string& gunNameCode);
    PrefabTemplate FindPrefabEnemyBullet(const std::string& nameCode);
    PrefabTemplate GetPrefabDamFX(DamEffect damEffect);
    PrefabTemplate GetBloodEffect();
    PrefabTemplate GetFXEnemyDie();
    PrefabTemplate LoadFXSleep();
    PrefabTemplate LoadFXBlind();
    PrefabTemplate GetItemRewardPrefab();
    void LoadHashtablePrefab();

    // Registers a pool for the template with `amount` instances made in advance; the first registration of
    // a template name keeps its size. Nothing without a running pool service or a template.
    static void CreateRecyleBin(const PrefabTemplate& pPrefab, int32_t amount);
    static void CreateRecyleBinPersist(const PrefabTemplate& pPrefab, int32_t amount);
    static void CreateRecyleBinWithHardLimit(const PrefabTemplate& pPrefab, int32_t amount,
                                             int32_t hardLimit);

private:
    // A cached template whose registration is gone counts as missing and leaves the cache.
    template <class Map, class Key>
    PrefabTemplate findLive(Map& cache, const Key& key);
};
