// Stages the achievement, enemy, perk, pet, skill, equipment, gloves and upgrade lists of a configuration
// update.
#include "game/database/records/AdTables.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/SkillTables.h"
#include "game/server/UpdateDataStaging.h"

namespace updatestaging {

// Appends the second group of entries, right after the worlds lists; with every list present these
// are entries 18 to 34. An absent list adds nothing, so an entry has to be found by its name and
// not by its position. A row that does not read throws out of this function, which ends the
// staging before any table has been written.
void StageGearTables(std::vector<StagedConfigTable>& s, const UpdateData& d) {
    stage<DBAchievement>(s, "achievement", d.achievement);
    stage<DBEnemy>(s, "enemy", d.enemy);
    // The row type's header is AdTables.h, but the list is stored here, between enemy and
    // enemy_weapon.
    stage<DBAdBoost>(s, "adboost", d.adboost);
    stage<DBEnemyWeapon>(s, "enemy_weapon", d.enemy_weapon);
    stage<DBPerk>(s, "perk", d.perk);
    stage<DBPet>(s, "pet", d.pet);
    stage<DBSkill>(s, "skill", d.skill);
    stage<DBMastery>(s, "mastery", d.mastery);
    stage<DBEquipment>(s, "equipment", d.equipment);
    stage<DBEquipmentStat>(s, "equipment_stat", d.equipment_stat);
    stage<DBEquipmentUpgrade>(s, "equipment_upgrade", d.equipment_upgrade);
    stage<DBGloves>(s, "gloves", d.gloves);
    stage<DBGlovesUpgrade>(s, "gloves_upgrade", d.gloves_upgrade);
    stage<DBLevelInGame>(s, "level_ingame", d.level_ingame);
    stage<DBQuestQueue>(s, "quest_queue", d.quest_queue);
    stage<DBUpgrade>(s, "upgrade", d.upgrade);
    stage<DBUpgradePrice>(s, "upgrade_price", d.upgrade_price);
}

}  // namespace updatestaging
