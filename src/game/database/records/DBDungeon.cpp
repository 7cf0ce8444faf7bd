// The field lists of the records declared in DBDungeon.h.
#include "game/database/records/DBDungeon.h"

// Maps one dungeon mode to its table, with id as both the key and the source of getId(). The list
// is built on the first call and then reused; a fresh row's numbers start at 0.
const RecordFields<DBDungeon>& DBDungeon::fields() {
    static const auto list = RecordFields<DBDungeon>::table("DBDungeon")
                                 .key("id", &DBDungeon::id)
                                 .column("version", &DBDungeon::version)
                                 .column("name_code", &DBDungeon::name_code)
                                 .column("daily_key", &DBDungeon::daily_key)
                                 .column("ads_key", &DBDungeon::ads_key)
                                 .column("max_level", &DBDungeon::max_level)
                                 .column("time", &DBDungeon::time);
    return list;
}
