// The field lists of the records declared in DBUpdateTask.h.
#include "game/database/records/DBUpdateTask.h"

// Maps a queued change to its table through a list built once. The autoKey id is unset before the
// insert, and getId() then returns empty text, so it cannot tell unsaved tasks apart.
const RecordFields<DBUpdateTask>& DBUpdateTask::fields() {
    static const auto list = RecordFields<DBUpdateTask>::table("DBUpdateTask")
                                 .autoKey("id", &DBUpdateTask::id)
                                 .column("name_code", &DBUpdateTask::name_code)
                                 .column("type", &DBUpdateTask::type)
                                 .column("data", &DBUpdateTask::data)
                                 .column("status", &DBUpdateTask::status)
                                 .column("retry_count", &DBUpdateTask::retry_count);
    return list;
}
