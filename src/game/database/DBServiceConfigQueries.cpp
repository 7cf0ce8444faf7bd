// The typed queries of the service over the hero, mission and enemy tables: straight to the file.
#include "game/database/DBService.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/HeroTables.h"

// Builds a Where for a hero, skill, mission or enemy lookup and hands it to GetList, Query or
// QueryFirst; whole lists are saved through ReplaceItems. Those templates take the service's lock
// themselves, so nothing here locks. Reads keep the default RowErrors::Skip, so a null or shorter
// result can mean a row that did not parse as well as one that does not exist.
RecordList<DBHeroConfig> DBService::GetHeros() {
    return GetList<DBHeroConfig>();
}

std::shared_ptr<DBHeroConfig> DBService::GetHeroById(int32_t heroId) {
    return QueryFirst<DBHeroConfig>(Where().eq("heroId", heroId));
}

RecordList<DBHeroSkill> DBService::GetHeroSkills(int32_t heroId) {
    return Query<DBHeroSkill>(Where().eq("hero_ref_id", heroId));
}

void DBService::SaveHeroSkills(const std::optional<RecordList<DBHeroSkill>>& list) {
    if (list) ReplaceItems(*list);
}

RecordList<DBMissionConfig> DBService::GetListMissionForActId(int32_t actId) {
    return Query<DBMissionConfig>(Where().eq("act_ref_id", actId));
}

std::shared_ptr<DBMissionConfig> DBService::GetMissionConfigById(int32_t missionId) {
    return QueryFirst<DBMissionConfig>(Where().eq("missionId", missionId));
}

// Both conditions go into one Where; if several rows share an act and number, the first in storage
// order wins.
std::shared_ptr<DBMissionConfig> DBService::GetMissionConfigByActAndNum(int32_t act, int32_t num) {
    return QueryFirst<DBMissionConfig>(Where().eq("act_ref_id", act).eq("number", num));
}

// ReplaceItems deletes before it inserts, so the check must come first: an empty list would
// otherwise leave no missions.
void DBService::SaveMissionConfigs(const RecordList<DBMissionConfig>& list) {
    if (!list.empty()) ReplaceItems(list);
}

RecordList<DBEnemy> DBService::GetEnemyConfigs() {
    return GetList<DBEnemy>();
}

std::shared_ptr<DBEnemy> DBService::GetEnemyConfigByClass(const std::optional<std::string>& enemy_class) {
    return QueryFirst<DBEnemy>(Where().eq("enemy_class", enemy_class));
}

std::shared_ptr<DBEnemy> DBService::GetEnemyConfigByBossClass(const std::optional<std::string>& boss_class) {
    return QueryFirst<DBEnemy>(Where().eq("name_code", boss_class));
}

std::shared_ptr<DBEnemy> DBService::GetEnemyConfigByNameCode(const std::optional<std::string>& name_code) {
    return QueryFirst<DBEnemy>(Where().eq("name_code", name_code));
}

void DBService::SaveEnemyConfigs(const RecordList<DBEnemy>& list) {
    if (!list.empty()) ReplaceItems(list);
}
