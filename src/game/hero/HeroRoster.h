// The hero families of the facade: hero records from configuration and the player's hero rows, the hero
// lists, the current hero with its starter-hero fallback, shards, caps, the promotion, hero-upgrade, in-run
// and account level tables and hero skills. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/database/OrderedMap.h"
#include "game/database/TableMapper.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/ShopTables.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroSkill.h"

namespace DBHelper {

// The owned heroes' records by player-hero uid, in the order the uids entered; kept by the hero writes and
// the generic writes of hero rows, emptied by ClearCache.
inline OrderedMap<std::string, std::shared_ptr<HeroModel>> cache_ListHeroes;
// One record per configuration row, built by the first GetAllPlayersHeroModels after a cache clear.
inline std::vector<std::shared_ptr<HeroModel>> m_listConfigHeros;

// Empties both hero caches (part of ClearCache).
void ClearHeroCaches();
// cache_ListHeroes[uid] = the record of every player hero row.
void ReloadHeroCache();

// ---- configuration rows ----

void SaveHeroConfigs(const RecordList<DBHeroConfig>& list);
RecordList<DBHeroConfig> GetListHeroConfigs();
// The first row of `list` whose hero_name_code equals `nameCode`, or null.
std::shared_ptr<DBHeroConfig> GetHeroConfigByNameCode(const RecordList<DBHeroConfig>& list,
                                                      const std::string& nameCode);
HeroSkill GetHeroSkillFromDB(const DBHeroSkill& row);

// ---- hero records ----

std::shared_ptr<HeroModel> GetHeroFromConfig(const std::shared_ptr<DBHeroConfig>& dbHero);
// Null for no row or a row without configuration.
std::shared_ptr<HeroModel> GetHeroFromPlayerHero(const std::shared_ptr<DBPlayerHero>& playerHero);
std::shared_ptr<HeroModel> GetHeroFromPlayerHero(const std::shared_ptr<DBPlayerHero>& playerHero,
                                                 const RecordList<DBHeroConfig>& listHero,
                                                 const std::shared_ptr<DBPlayerEquipment>& playerEquipment);
std::shared_ptr<HeroModel> GetHeroFromPlayerHeroId(const std::string& hero_uid);
std::vector<std::shared_ptr<HeroModel>> GetAllHeroModel();

// ---- hero lists ----

// The owned heroes in player-hero order, then every configured hero not owned, in table order.
std::vector<std::shared_ptr<HeroModel>> GetListHero();
// The owned heroes; creates the starter hero "Knight" when the player has no hero row.
std::vector<std::shared_ptr<HeroModel>> GetListUnlockedHero();
// One record per hero name code: owned heroes first (cache order, highest level), then the others at
// level 0, not owned.
std::vector<std::shared_ptr<HeroModel>> GetAllPlayersHeroModels();
// The stored current hero, else the one named by current_hero_name_code, else the first owned one (the
// choice is stored under "cur_hero"); null when the player owns none.
std::shared_ptr<HeroModel> GetCurrentHero();
// An empty name code takes the first owned hero's; stored in the progress record, saved without a write.
void SaveCurrentEquipHero(const std::string& namecode);
bool CanUpgradeAnyHero();

// ---- shards and caps ----

int32_t GetHeroShard(const std::string& name_code);
void SetHeroShard(const std::string& name_code, int32_t num);
int32_t GetHeroShardUnlock();
// 100 outside 1..4 and when the configured text has fewer than `cur_evolve` pieces (logged); a piece that
// is not a number gives 0.
int32_t GetEvolveHeroShardRequire(int32_t cur_evolve);
int32_t GetHeroMaxLevel(const HeroModel& heroModel);
// The icon of a hero skill at an evolve: "Images/Character/Heroes/IconSkill/" + the perk's member name +
// `evolve`; none when no picture is stored there.
SpritePath LoadIconHeroSkill(PerkType perk, int32_t evolve);

// ---- promotion, upgrade and level tables ----

RecordList<DBHeroPromo> GetListHeroPromos(const std::string& hero_name_code);
std::shared_ptr<DBHeroPromo> GetHeroPromoAt(const std::string& name_code, int32_t level);
RecordList<DBHeroPromo> GetHeroPromoWithinLevel(const std::string& name_code, int32_t level);
RecordList<DBHeroPromo> GetHeroPromoForAllWithinLevel(const std::string& name_code, int32_t level);
// The experience of the hero-upgrade row of `level`; none (logged) when the table has no such row.
std::optional<int32_t> GetHeroUpgradeExpAt(int32_t level);
RecordList<DBHeroUpgrade> GetListDBHeroUpgrade();
OrderedMap<int32_t, int32_t> GetHeroLevelUpConfig();
RecordList<DBLevelInGame> GetAllLevelEXP();
// 100 for a level without a row.
float GetEXPIngameOfLevel(int32_t level);
// 0 for a level without a row.
int64_t GetXPLevel(int32_t level);

}  // namespace DBHelper
