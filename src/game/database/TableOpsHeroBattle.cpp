// The table steps of the hero, battle, dungeon and gacha tables.
#include "game/database/DBTables.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/HeroTables.h"

// Expands TABLE_OPS_DEFINE once for each hero, weapon, enemy, level and gacha record, leaving the
// work to the macro; a record added here also needs its header among the includes, as DBDungeon
// and DBGachaBox have theirs.
TABLE_OPS_DEFINE(DBHeroConfig)
TABLE_OPS_DEFINE(DBHeroSkill)
TABLE_OPS_DEFINE(DBPet)
TABLE_OPS_DEFINE(DBHeroUpgrade)
TABLE_OPS_DEFINE(DBSkin)
TABLE_OPS_DEFINE(DBWeaponConfig)
TABLE_OPS_DEFINE(DBMissionConfig)
TABLE_OPS_DEFINE(DBEnemy)
TABLE_OPS_DEFINE(DBLevelInGame)
TABLE_OPS_DEFINE(DBWorldConfig)
TABLE_OPS_DEFINE(DBRoom)
TABLE_OPS_DEFINE(DBEnemyWeapon)
TABLE_OPS_DEFINE(DBChapter)
TABLE_OPS_DEFINE(DBDungeon)
TABLE_OPS_DEFINE(DBGachaBox)
