// The field lists of the records declared in DBConfigVersion.h.
#include "game/database/records/DBConfigVersion.h"

// Maps the row to its table through a list built once and shared by later calls. The key is name,
// so id is a plain column although getId() returns it.
const RecordFields<DBConfigVersion>& DBConfigVersion::fields() {
    static const auto list = RecordFields<DBConfigVersion>::table("DBConfigVersion")
                                 .column("id", &DBConfigVersion::id)
                                 .key("name", &DBConfigVersion::name)
                                 .column("version", &DBConfigVersion::version)
                                 .column("config_set_name", &DBConfigVersion::config_set_name);
    return list;
}
