// Faults for the commit tests of the rules: inserts into one table that fail inside SQLite, and the
// coalesced game-data write held back, so a file reopened without it shows only what the rules committed.
#pragma once

#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"

namespace rulestest {

// Makes every insert into T's table fail inside SQLite while it lives.
template <class T>
struct FailingInserts {
    FailingInserts() {
        DBService::getInstance().GetConnection().exec("create trigger fail_insert before insert on \"" +
                                                      T::fields().tableName() +
                                                      "\" begin select raise(abort, 'injected'); end");
    }
    ~FailingInserts() { DBService::getInstance().GetConnection().exec("drop trigger fail_insert"); }
    FailingInserts(const FailingInserts&) = delete;
    FailingInserts& operator=(const FailingInserts&) = delete;
};

// Writes the cached game data now, then holds every later coalesced write back for an hour: a process
// killed meanwhile leaves in the file only what the rules committed themselves.
inline void holdGameDataWrites() {
    DBHelper::PersitGameData();
    DBHelper::SetGameDataWriteDelay(3600);
}

}  // namespace rulestest
