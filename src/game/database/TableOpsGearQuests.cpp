// The table steps of the gear, quest, challenge and tutorial tables.
#include "game/database/DBTables.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/TutorialTables.h"

// Expands TABLE_OPS_DEFINE once for each equipment, gloves, challenge, tutorial, achievement and
// quest record; the file has no logic of its own, and the record headers above must declare a type
// before its line can name it.
TABLE_OPS_DEFINE(DBEquipment)
TABLE_OPS_DEFINE(DBEquipmentStat)
TABLE_OPS_DEFINE(DBEquipmentUpgrade)
TABLE_OPS_DEFINE(DBGloves)
TABLE_OPS_DEFINE(DBGlovesUpgrade)
TABLE_OPS_DEFINE(DBChallengeMode)
TABLE_OPS_DEFINE(DBTutorial)
TABLE_OPS_DEFINE(DBTutorialAction)
TABLE_OPS_DEFINE(DBAchievement)
TABLE_OPS_DEFINE(DBChallengePeriod)
TABLE_OPS_DEFINE(DBChallengePeriodReward)
TABLE_OPS_DEFINE(DBQuestQueue)
TABLE_OPS_DEFINE(DBDailyQuest)
TABLE_OPS_DEFINE(DBWeeklyQuest)
TABLE_OPS_DEFINE(DBGameAchievement)
