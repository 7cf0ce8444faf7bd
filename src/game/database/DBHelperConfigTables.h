// DBHelper lookups over the cached hero, skill, battle, progression and gacha tables: rows by name code,
// level or world, in the orders their readers rely on. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/database/DBHelper.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/SkillTables.h"

namespace DBHelper {

// ---- heroes, skins, pets --------------------------------------------------------------------------------

// Reads the hero table from the file again and puts its rows into the cache, replacing rows of the same
// name code and keeping the others.
void ForceReloadHeroConfigs();
// The hero row of that name code (the cache key), or null.
std::shared_ptr<DBHeroConfig> GetHeroConfigByNameCode(const std::optional<std::string>& hero_name_code);
// The first hero row whose heroId matches, or null.
std::shared_ptr<DBHeroConfig> GetHeroConfigById(int32_t heroId);
// The skill rows of a hero (by hero_ref_id), in list order.
RecordList<DBHeroSkill> GetListHeroSkills(int32_t heroId);
// The experience to reach `level` from the level below, or null without a row.
std::shared_ptr<DBHeroUpgrade> GetHeroUpgradeByLevel(int32_t level);
// The first skin row whose name code is exactly `name_code`; null for an absent or empty name code.
std::shared_ptr<DBSkin> GetSkinByNameCode(const std::optional<std::string>& name_code);
// The skins whose place contains "Summon", in list order.
RecordList<DBSkin> GetListSkinsForGachaBox();
// The first pet row whose namecode is exactly `namecode`, or null.
std::shared_ptr<DBPet> GetDBPetByNamecode(const std::optional<std::string>& namecode);

// ---- skills, perks, relics, traits, mastery --------------------------------------------------------------

std::shared_ptr<DBSkill> GetDBSkillByNamecode(const std::optional<std::string>& namecode);
// The first perk row of that name code, ignoring letter case, or null.
std::shared_ptr<DBPerk> GetDBPerkByNameCode(const std::optional<std::string>& name_code);
// The perks of the ad-perk list (data.ads is 1), in list order.
RecordList<DBPerk> GetListDBPerkAds();
// The draw weights of the perks in a world by name code, read from the chance rows once and kept until
// those rows change (the reference stays valid until then).
struct PerkNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using PerkWeights = std::unordered_map<std::string, int32_t, PerkNameHash, std::equal_to<>>;
const PerkWeights& GetPerkWeights(int32_t world);
// The draw weight of a perk in a world; 0 for a perk without a chance row.
inline int32_t GetPerkWeight(const PerkWeights& weights, std::string_view perk) {
    auto it = weights.find(perk);
    return it != weights.end() ? it->second : 0;
}
inline int32_t GetPerkWeight(std::string_view perk, int32_t world) {
    return GetPerkWeight(GetPerkWeights(world), perk);
}
RecordList<DBRelic> GetListDBRelic();
// The first row of `listRelic` whose namecode equals `namecode`, or null.
std::shared_ptr<DBRelic> GetDBRelicByNamecode(const std::optional<std::string>& namecode,
                                              const RecordList<DBRelic>& listRelic);
// The first relic row of the table whose namecode equals `namecode`, or null.
std::shared_ptr<DBRelic> GetDBRelicByNamecode(const std::optional<std::string>& namecode);
// The relic rows of one class in table order (a new list, possibly empty), of the table or of `listRelic`.
RecordList<DBRelic> getListDBRelicByClass(int32_t relic_class);
RecordList<DBRelic> getListDBRelicByClass(int32_t relic_class, const RecordList<DBRelic>& listRelic);
// Every trait row, in table order.
RecordList<DBTrait> GetListDBTrait();
// The trait rows whose trait_type is exactly `type` (letter case counts), in table order.
RecordList<DBTrait> GetListDBTraitByType(const std::string& type);
// The first trait row whose namecode is exactly `namecode`, or null.
std::shared_ptr<DBTrait> GetDBTraitByNamecode(const std::optional<std::string>& namecode);
RecordList<DBMastery> GetListDBMastery();
// The first mastery row whose mastery_id is exactly `namecode`, or null.
std::shared_ptr<DBMastery> GetDBMasteryByNamecode(const std::optional<std::string>& namecode);
// The first row whose mastery_id is the tree text, "_" and the node number: mastery_type "common", id 2 is
// "common_2". Null when there is none.
std::shared_ptr<DBMastery> GetDBMasteryById(int32_t id, const std::string& mastery_type);
// The rows of a tree ("common", "promotion"), in table order.
RecordList<DBMastery> GetListDBMasteryByType(const std::string& mastery_type);
// The rows of a tree in tier `group` (a row without a condition is in tier 0), in table order.
RecordList<DBMastery> GetListDBMasteryByGroup(const std::string& mastery_type, int32_t group);

// ---- enemies, rooms, chapters, worlds, in-run levels -----------------------------------------------------

// The first enemy row whose name_code equals `name_code` exactly (letter case counts), or null.
std::shared_ptr<DBEnemy> GetDBEnemyByNameCode(const std::optional<std::string>& name_code);
// The enemy weapon of that name code (the cache key), or null.
std::shared_ptr<DBEnemyWeapon> GetDBEnemyWeaponByNameCode(const std::optional<std::string>& name_code);
// The rooms of a world, room_number ascending (equal numbers keep list order).
RecordList<DBRoom> GetListRoomForWorld(int32_t worldId);
// The rooms of the endless mode (world 1000), room_number ascending.
RecordList<DBRoom> GetListRoomEndless();
// The first room of that world with that number, or null.
std::shared_ptr<DBRoom> GetDBRoom(int32_t worldId, int32_t room_number);
// Sets an event's increments on the cached rooms of its world (applied once however often asked; a new
// increase replaces the previous one) and returns those rooms, room_number ascending.
RecordList<DBRoom> SetEventIncreaseForWorld(int32_t worldId, float ehpi, float edmgi);
// Takes the event increase off the cached rooms of the world and returns them.
RecordList<DBRoom> ResetEventIncreaseForWorld(int32_t worldId);
// The first chapter row whose name code is world_level_chapter, or null.
std::shared_ptr<DBChapter> GetChapterByPosition(int32_t world, int32_t level, int32_t chapter);
// The world of that number (the cache key), or null.
std::shared_ptr<DBWorldConfig> GetWorldConfig(int32_t index);
// The worlds of a type ("story", "endless", "event_story", "event_endless"), in list order.
RecordList<DBWorldConfig> GetListWorldByType(const std::string& type);
// The first in-run level row of that level, or null.
std::shared_ptr<DBLevelInGame> GetLevelInGame(int32_t level);

// ---- account levels, talents, stamina, towers ------------------------------------------------------------

// The row of that account level (the cache key), or null: the account cannot rise past it.
std::shared_ptr<DBPlayerLevel> GetDBPlayerLevel(int32_t level);
// Every talent level row, in list order.
RecordList<DBUpgrade> GetListUpgrades();
// The talent row of that name and level (the cache key), or null; GetUpgradeAt is the same reading.
std::shared_ptr<DBUpgrade> GetDBUpgrade(const std::optional<std::string>& upgrade_name, int32_t level);
std::shared_ptr<DBUpgrade> GetUpgradeAt(const std::string& upgrade_name, int32_t level);
// The rows of level 1, one per talent, in list order.
RecordList<DBUpgrade> GetUniqueUpgrades();
// The price row of the talent draw with that 0-based number (the cache key), or null.
std::shared_ptr<DBUpgradePrice> GetUpgradePrice(int32_t number);
// The price row of the draw after the one numbered `purchasesMade` (the stored draw count): GetUpgradePrice
// of purchasesMade + 1.
std::shared_ptr<DBUpgradePrice> GetNextUpgradePrice(int32_t purchasesMade);
std::shared_ptr<DBStaminaConfig> GetStaminaConfig(int32_t staminaId);
std::shared_ptr<DBTower> GetTower(const std::optional<std::string>& name_code);

// ---- gacha boxes ----------------------------------------------------------------------------------------

// The rows whose boxId is exactly `gachaBoxId`, in table order; none for an absent id.
RecordList<DBGachaBox> GetListGachaBox(const std::optional<std::string>& gachaBoxId);

}  // namespace DBHelper
