// Hero records, lists, the current hero, shards, caps and level tables over the cached rows.
#include "game/hero/HeroRoster.h"

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/Guid.h"
#include "game/database/TextPieces.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroRuleCalls.h"
#include "game/hero/PerkModel.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/resources/ResourceStore.h"
#include "game/server/TaskCreator.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "game/services/GamePlayerPrefs.h"

namespace DBHelper {

namespace {

// Builds hero records from cached rows: a configuration row gives the base record, and a player's
// hero row lays uid, level, promotion and experience over it. GetListUnlockedHero creates and
// saves a starter when the player has no hero rows, and GetCurrentHero falls back on that list
// when the stored id gives no hero. GetAllPlayersHeroModels merges owned and configured heroes
// through two caches, which ClearHeroCaches empties. The remaining functions read or change
// shards, caps and level tables, with fallback values where a row or setting is absent.
constexpr const char* kStarterHero = "Knight";

// Returns null unless both the record and its data exist, so callers can use data after a single
// check.
std::shared_ptr<DBGameData> rosterProgress() {
    auto gameData = GetGameData();
    return gameData && gameData->data ? gameData : nullptr;
}

// Both GetHeroFromPlayerHero overloads end here. The equipment row is only attached; the item
// slots stay empty until LoadEquipments runs.
std::shared_ptr<HeroModel> fromPlayerHero(const std::shared_ptr<DBPlayerHero>& playerHero,
                                          const std::shared_ptr<DBHeroConfig>& config,
                                          std::shared_ptr<DBPlayerEquipment> equipment) {
    if (!playerHero || !config) return nullptr;
    auto hero = GetHeroFromConfig(config);
    hero->m_PlayerHeroUId = playerHero->uid.value_or("");
    hero->m_Level = playerHero->level;
    hero->m_Promotion = playerHero->promotion;
    hero->m_Exp = playerHero->exp;
    // A player row is what makes a hero owned, and LoadEquipments fills the slots only when this
    // flag is set.
    hero->m_IsUnlock = true;
    hero->m_PlayerEquipment = std::move(equipment);
    return hero;
}

bool owns(const RecordList<DBPlayerHero>& rows, const std::optional<std::string>& nameCode) {
    // A missing name code never matches, so a configuration row without one counts as not owned.
    for (const auto& row : rows)
        if (row && nameCode && row->hero_name_code == nameCode) return true;
    return false;
}

}  // namespace

void ClearHeroCaches() {
    // Both caches go together: the configured heroes are rebuilt only when their list is empty, so
    // without this they would keep showing old configuration.
    cache_ListHeroes.clear();
    m_listConfigHeros.clear();
}

void ReloadHeroCache() {
    // Entries are added or replaced by uid, and nothing is removed; call ClearHeroCaches first to
    // drop heroes whose rows are gone. A hero is built only from a non-null row, which makes the
    // use of row->uid valid.
    for (const auto& row : GetList<DBPlayerHero>())
        if (auto hero = GetHeroFromPlayerHero(row))
            cache_ListHeroes.set(row->uid.value_or(""), std::move(hero));
}

// ---- configuration rows ----

void SaveHeroConfigs(const RecordList<DBHeroConfig>& list) {
    SaveConfigs(list);
}

RecordList<DBHeroConfig> GetListHeroConfigs() {
    return GetList<DBHeroConfig>();
}

std::shared_ptr<DBHeroConfig> GetHeroConfigByNameCode(const RecordList<DBHeroConfig>& list,
                                                      const std::string& nameCode) {
    // The first match wins when two rows carry the same name code.
    for (const auto& row : list)
        if (row && row->hero_name_code == nameCode) return row;
    return nullptr;
}

HeroSkill GetHeroSkillFromDB(const DBHeroSkill& row) {
    const auto code = EnumFromName<HeroSkill::NameCode>(row.name_code.value_or(""));
    // An unknown or missing name code falls back to Blink, so a skill is returned for every row.
    HeroSkill skill(code.value_or(HeroSkill::NameCode::Blink), row.cool_down);
    skill.m_Name = row.name;
    skill.m_Charge = static_cast<int32_t>(row.charge);
    skill.m_RequireAim = row.require_aim;
    skill.m_RequireJoystick = row.require_joystick;
    // The skill gets its own copy of the data, so changing it leaves the row untouched.
    if (row.data) skill.m_SkillData = std::make_shared<HeroSkill::SkillData>(*row.data);
    skill.m_Desc = row.desc;
    // Comes last so that it works on the fields filled from the row.
    skill.Normalize();
    return skill;
}

// ---- hero records ----

std::shared_ptr<HeroModel> GetHeroFromConfig(const std::shared_ptr<DBHeroConfig>& dbHero) {
    if (!dbHero) return nullptr;
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroConfigId = dbHero->heroId;
    hero->m_Name = dbHero->hero_name.value_or("");
    hero->m_NameCode = dbHero->hero_name_code.value_or("");
    hero->m_CritDmg = 2.0;
    hero->m_CritChance = 0;
    hero->m_MoveSpeed = 3;
    hero->m_Rarity = static_cast<ItemRarity>(dbHero->rarity);
    // Text that names no class gives None, while the rarity number above is cast without a range
    // check.
    hero->m_Class = EnumFromName<HeroClass>(dbHero->hero_class.value_or("")).value_or(HeroClass::None);
    hero->m_Data = dbHero->data ? std::make_shared<DBHeroData>(*dbHero->data) : nullptr;
    hero->m_ListSkins->push_back(HeroSkin::MakeDefault(hero->m_Name, hero->m_NameCode));
    // Level 0 and the locked flag mark a hero that is not owned. Normalize raises the level to 1
    // later, so test m_IsUnlock or the uid for ownership, not the level.
    hero->m_Level = 0;
    hero->m_Promotion = 0;
    hero->m_IsUnlock = false;
    return hero;
}

std::shared_ptr<HeroModel> GetHeroFromPlayerHero(const std::shared_ptr<DBPlayerHero>& playerHero) {
    if (!playerHero) return nullptr;
    const auto config = GetHeroConfigByNameCode(playerHero->hero_name_code);
    if (!config) return nullptr;
    // This overload fetches the configuration and equipment on each call; loops over many heroes
    // can use the one taking both as arguments.
    return fromPlayerHero(playerHero, config, GetPlayerEquipment());
}

std::shared_ptr<HeroModel> GetHeroFromPlayerHero(const std::shared_ptr<DBPlayerHero>& playerHero,
                                                 const RecordList<DBHeroConfig>& listHero,
                                                 const std::shared_ptr<DBPlayerEquipment>& playerEquipment) {
    if (!playerHero || !playerHero->hero_name_code) return nullptr;
    return fromPlayerHero(playerHero, GetHeroConfigByNameCode(listHero, *playerHero->hero_name_code),
                          playerEquipment);
}

std::shared_ptr<HeroModel> GetHeroFromPlayerHeroId(const std::string& hero_uid) {
    return GetHeroFromPlayerHero(GetDBPlayerHeroById(hero_uid));
}

std::shared_ptr<HeroModel> GetHeroByNameCode(const std::optional<std::string>& nameCode) {
    if (!nameCode) return nullptr;
    return GetHeroFromConfig(GetHeroConfigByNameCode(nameCode));
}

std::vector<std::shared_ptr<HeroModel>> GetAllHeroModel() {
    std::vector<std::shared_ptr<HeroModel>> heroes;
    for (const auto& row : GetListHeroConfigs())
        if (auto hero = GetHeroFromConfig(row)) heroes.push_back(std::move(hero));
    return heroes;
}

// ---- hero lists ----

std::vector<std::shared_ptr<HeroModel>> GetListHero() {
    std::vector<std::shared_ptr<HeroModel>> heroes;
    // The rows are read once and serve both the owned heroes, which come first, and the ownership
    // test for the configured ones after them.
    const auto rows = GetListPlayerHeroes();
    for (const auto& row : rows)
        if (auto hero = GetHeroFromPlayerHero(row)) heroes.push_back(std::move(hero));
    for (const auto& config : GetListHeroConfigs())
        if (config && !owns(rows, config->hero_name_code))
            if (auto hero = GetHeroFromConfig(config)) heroes.push_back(std::move(hero));
    return heroes;
}

std::vector<std::shared_ptr<HeroModel>> GetListUnlockedHero() {
    std::vector<std::shared_ptr<HeroModel>> heroes;
    const auto rows = GetListPlayerHeroes();
    for (const auto& row : rows)
        if (auto hero = GetHeroFromPlayerHero(row)) heroes.push_back(std::move(hero));
    // The test is on the rows, not the built heroes: a player whose rows all lack a configuration
    // gets an empty list, not a starter.
    if (!rows.empty()) return heroes;
    // The starter hero of a player without any hero row.
    auto starter = std::make_shared<DBPlayerHero>();
    starter->level = 1;
    starter->promotion = 0;
    const auto player = GetPlayer();
    starter->playerUid = player ? player->uid : std::nullopt;
    starter->hero_name_code = kStarterHero;
    // The uid must be set before the lines below, which store it as the current hero, save the row
    // and queue the update task under the same id.
    starter->uid = Guid::NewGuidText();
    GamePlayerPrefs::SaveCurHeroID(*starter->uid);
    SavePlayerHero(starter);
    TaskCreator::AddTaskUpdateHeroId(*starter->uid);
    // Without a configuration row for the starter the list stays empty, although the player row
    // has been saved.
    if (auto hero = GetHeroFromPlayerHero(starter)) heroes.push_back(std::move(hero));
    return heroes;
}

std::vector<std::shared_ptr<HeroModel>> GetAllPlayersHeroModels() {
    // Built once and reused, so the records returned for unowned heroes are the cached objects,
    // and a caller's change to one remains visible in later calls.
    if (m_listConfigHeros.empty())
        for (const auto& row : GetListHeroConfigs())
            if (auto hero = GetHeroFromConfig(row)) m_listConfigHeros.push_back(std::move(hero));
    // One configuration list and one equipment row for every owned hero of this pass.
    const auto rows = GetListPlayerHeroes();
    if (!rows.empty()) {
        const auto configs = GetListHeroConfigs();
        const auto equipment = GetPlayerEquipment();
        for (const auto& row : rows)
            if (auto hero = GetHeroFromPlayerHero(row, configs, equipment))
                cache_ListHeroes.set(row->uid.value_or(""), std::move(hero));
    }

    std::vector<std::shared_ptr<HeroModel>> candidates;
    // Owned heroes go in first, so they take the earlier places in the result and win ties against
    // configured ones.
    for (const auto& [uid, hero] : cache_ListHeroes)
        if (hero) candidates.push_back(hero);
    for (const auto& hero : m_listConfigHeros) {
        bool cached = false;
        // This match uses the configuration id, whereas the grouping below uses the name code, so
        // rows with different ids but one code still merge there.
        for (const auto& [uid, owned] : cache_ListHeroes)
            if (owned && owned->m_HeroConfigId == hero->m_HeroConfigId) cached = true;
        if (!cached) candidates.push_back(hero);
    }
    // By name code in order of first appearance; the highest level, the earliest on a tie.
    std::vector<std::shared_ptr<HeroModel>> result;
    for (const auto& candidate : candidates) {
        bool grouped = false;
        for (auto& kept : result) {
            if (kept->m_NameCode != candidate->m_NameCode) continue;
            grouped = true;
            // The replacement keeps the group's place: candidates at levels 3, 7 and 7 leave the
            // first level 7 hero in the position of the level 3 one.
            if (candidate->m_Level > kept->m_Level) kept = candidate;
            break;
        }
        if (!grouped) result.push_back(candidate);
    }
    return result;
}

std::shared_ptr<HeroModel> GetCurrentHero() {
    if (auto stored = GetHeroFromPlayerHeroId(GamePlayerPrefs::GetCurHeroID())) return stored;
    // This call can create the starter hero, so asking for the current hero may write player data.
    const auto heroes = GetListUnlockedHero();
    if (const auto gameData = rosterProgress()) {
        const auto& wanted = gameData->data->current_hero_name_code;
        for (const auto& hero : heroes) {
            if (!wanted || hero->m_NameCode != *wanted) continue;
            // Saving the id lets the next call return at the first line, as long as the row can
            // still be found.
            GamePlayerPrefs::SaveCurHeroID(hero->m_PlayerHeroUId);
            return hero;
        }
    }
    if (heroes.empty()) {
        GamePlayerPrefs::SaveCurHeroID("");
        return nullptr;
    }
    // No hero matched the saved name code, so the first unlocked one becomes current.
    GamePlayerPrefs::SaveCurHeroID(heroes.front()->m_PlayerHeroUId);
    return heroes.front();
}

void SaveCurrentEquipHero(const std::string& namecode) {
    std::string chosen = namecode;
    if (chosen.empty()) {
        // An empty name code means the first unlocked hero; if there is none, the empty text
        // itself is stored.
        const auto heroes = GetListUnlockedHero();
        if (!heroes.empty()) chosen = heroes.front()->m_NameCode;
    }
    const auto gameData = rosterProgress();
    if (!gameData) return;
    // Only the name code changes here. GetCurrentHero consults it after the stored hero id has
    // failed to give a hero.
    gameData->data->current_hero_name_code = chosen;
    SaveGameData(gameData, false);
}

bool CanUpgradeAnyHero() {
    // The merged list includes heroes the player does not own, so the rule is asked about them
    // too, until one passes.
    for (const auto& hero : GetAllPlayersHeroModels())
        if (hero && HeroRuleCalls::CanLevelUp.callOr(false, *hero)) return true;
    return false;
}

// ---- shards and caps ----

int32_t GetHeroShard(const std::string& name_code) {
    const auto gameData = rosterProgress();
    // Absent game data, an absent shard table and an unlisted hero all read as 0 shards.
    if (!gameData || !gameData->data->hero_shards) return 0;
    const int32_t* shards = gameData->data->hero_shards->get(name_code);
    return shards ? *shards : 0;
}

void SetHeroShard(const std::string& name_code, int32_t num) {
    const auto gameData = rosterProgress();
    if (!gameData) return;
    // The table is created on the first write. This function makes no save call, so storing the
    // change is up to the caller.
    if (!gameData->data->hero_shards) gameData->data->hero_shards.emplace();
    gameData->data->hero_shards->set(name_code, num);
}

int32_t GetHeroShardUnlock() {
    return GetConfigInt("unlock_hero_shard_require", 80);
}

int32_t GetEvolveHeroShardRequire(int32_t cur_evolve) {
    // Values outside 1 to 4 cost 100 without reading the setting, which also keeps the index below
    // from going negative.
    if (cur_evolve < 1 || cur_evolve > 4) return 100;
    const std::string text =
        GetConfigString("evolve_hero_shard_require", std::string("10|20|30|40")).value_or("10|20|30|40");
    const std::vector<std::string> pieces = SplitPieces(text, '|');
    // With the setting "10|20", evolve 2 costs 20 but evolve 3 has no piece and costs 100.
    if (pieces.size() < static_cast<size_t>(cur_evolve)) {
        engine::log::warn("evolve_hero_shard_require \"{}\" has no piece for evolve {}: 100 shards", text,
                          cur_evolve);
        return 100;
    }
    // The pieces count from 0, so evolve 3 in "10|20|30|40" reads index 2 and costs 30. A piece
    // that does not parse gives 0.
    return ParseLenientInt(pieces[static_cast<size_t>(cur_evolve - 1)]).value_or(0);
}

int32_t GetHeroMaxLevel(const HeroModel& heroModel) {
    // Promotion 0 allows level 100 and promotion 5 allows 200. The promotion is not clamped here,
    // so the bound relies on a normalized hero.
    return heroModel.m_Promotion * 20 + 100;
}

SpritePath LoadIconHeroSkill(PerkType perk, int32_t evolve) {
    std::string path = "Images/Character/Heroes/IconSkill/";
    path += EnumToString(perk);
    path += std::to_string(evolve);
    // The sprite's presence is checked first, so a perk without a picture for this evolve gives an
    // empty result.
    return ResourceStore::HasSprite(path) ? ResourceStore::LoadSprite(path) : std::nullopt;
}

// ---- promotion, upgrade and level tables ----

RecordList<DBHeroPromo> GetListHeroPromos(const std::string& hero_name_code) {
    RecordList<DBHeroPromo> rows;
    for (const auto& row : GetList<DBHeroPromo>())
        if (row && row->name_code == hero_name_code) rows.push_back(row);
    return rows;
}

std::shared_ptr<DBHeroPromo> GetHeroPromoAt(const std::string& name_code, int32_t level) {
    // Null rows were dropped by GetListHeroPromos, so the row needs no check here or in the
    // filters below.
    for (const auto& row : GetListHeroPromos(name_code))
        if (row->level == level) return row;
    return nullptr;
}

RecordList<DBHeroPromo> GetHeroPromoWithinLevel(const std::string& name_code, int32_t level) {
    RecordList<DBHeroPromo> rows;
    // The bound is exclusive: level 3 returns the rows of levels 1 and 2, not 3.
    for (const auto& row : GetListHeroPromos(name_code))
        if (row->level < level) rows.push_back(row);
    return rows;
}

RecordList<DBHeroPromo> GetHeroPromoForAllWithinLevel(const std::string& name_code, int32_t level) {
    RecordList<DBHeroPromo> rows;
    for (const auto& row : GetHeroPromoWithinLevel(name_code, level))
        if (row->all_hero == 1) rows.push_back(row);
    return rows;
}

std::optional<int32_t> GetHeroUpgradeExpAt(int32_t level) {
    // An empty result means no row, which lets callers tell a missing level from one that needs 0
    // experience.
    if (const auto row = GetHeroUpgradeByLevel(level)) return row->exp;
    engine::log::warn("No hero-upgrade row for level {}", level);
    return std::nullopt;
}

RecordList<DBHeroUpgrade> GetListDBHeroUpgrade() {
    return GetList<DBHeroUpgrade>();
}

OrderedMap<int32_t, int32_t> GetHeroLevelUpConfig() {
    OrderedMap<int32_t, int32_t> levels;
    for (const auto& row : GetListDBHeroUpgrade())
        if (row) levels.set(row->level, row->exp);
    return levels;
}

RecordList<DBLevelInGame> GetAllLevelEXP() {
    return GetList<DBLevelInGame>();
}

float GetEXPIngameOfLevel(int32_t level) {
    const auto row = GetLevelInGame(level);
    // A level without a row needs 100 experience.
    return row ? row->exp : 100.0f;
}

int64_t GetXPLevel(int32_t level) {
    const auto row = GetDBPlayerLevel(level);
    // A missing row gives 0, which a caller cannot tell from a stored 0.
    return row ? row->xp : 0;
}

}  // namespace DBHelper
