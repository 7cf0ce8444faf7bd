// The field lists of the records declared in DBGameConfig.h.
#include "game/database/records/DBGameConfig.h"

// Maps one configuration entry to its table through a list built once. The key column is id, while
// getId() returns name, or empty text when name is unset.
const RecordFields<DBGameConfig>& DBGameConfig::fields() {
    static const auto list = RecordFields<DBGameConfig>::table("DBGameConfig")
                                 .key("id", &DBGameConfig::id)
                                 .column("version", &DBGameConfig::version)
                                 .column("name", &DBGameConfig::name)
                                 .column("value", &DBGameConfig::value);
    return list;
}
