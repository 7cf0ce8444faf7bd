// The table steps of the live-event and lookup tables.
#include "game/database/DBTables.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/LookupTables.h"

// Expands TABLE_OPS_DEFINE once for each battle-pass and season record and for the error-code and
// language lookups; the lines share no state, and only the macro decides what they produce.
TABLE_OPS_DEFINE(DBErrorCode)
TABLE_OPS_DEFINE(DBGameLanguage)
TABLE_OPS_DEFINE(DBBattlePassSeason)
TABLE_OPS_DEFINE(DBBattlePassTask)
TABLE_OPS_DEFINE(DBBattlePassReward)
TABLE_OPS_DEFINE(DBSeasonEventConfig)
TABLE_OPS_DEFINE(DBSeasonEventQuest)
TABLE_OPS_DEFINE(DBSeasonEventItem)
TABLE_OPS_DEFINE(DBSeasonEventReward)
TABLE_OPS_DEFINE(DBSeasonSpinItem)
TABLE_OPS_DEFINE(DBSeasonSpinPrice)
