// The re-own of the local player rows.
#include "game/database/PlayerReown.h"

#include <fmt/format.h>

#include "game/database/DBHelper.h"
#include "game/database/DBTables.h"
#include "game/database/GameDataStore.h"

namespace DBHelper {

void ReownPlayerData(const std::string& playerId) {
    if (playerId.empty()) throw DBException("The player rows cannot be given to an empty player id");
    EnsureStoredGameDataReadable();
    // The latest progress may still wait in the cache for its coalesced write: it must move with the rest.
    if (!PersitGameData()) throw DBException("The game data could not be saved before it changed owner");
    DBService& service = DBService::getInstance();
    service.RunInTransaction([&] {
        SqlConnection& db = service.GetConnection();
        for (const std::string& table : PlayerTablesInClearOrder()) {
            const std::string column = table == "DBPlayer" ? "uid" : "playerUid";
            SqlStatement has = db.prepare("select 1 from pragma_table_info(?) where name = ?");
            has.bindText(1, table);
            has.bindText(2, column);
            if (!has.step()) continue;
            SqlStatement move = db.prepare(fmt::format(
                "update \"{0}\" set \"{1}\" = ? where \"{1}\" is not null and \"{1}\" <> ''", table, column));
            move.bindText(1, playerId);
            move.step();
        }
    });
    ClearCache();
    memoryCache = MemoryCache();
    ForgetCachedPlayerRows();
}

}  // namespace DBHelper
