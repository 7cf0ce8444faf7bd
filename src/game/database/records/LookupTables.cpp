// The field lists of the records declared in LookupTables.h.
#include "game/database/records/LookupTables.h"

// Binds each stored name to a member of the record. The list is a function-local static, so it is
// built on the first call and later calls return a reference to that same object.
const RecordFields<DBErrorCode>& DBErrorCode::fields() {
    static const auto list = RecordFields<DBErrorCode>::table("DBErrorCode")
                                 .key("id", &DBErrorCode::id)
                                 .column("error_code", &DBErrorCode::error_code)
                                 .column("msg", &DBErrorCode::msg)
                                 .column("version", &DBErrorCode::version)
                                 .column("msg_vn", &DBErrorCode::msg_vn)
                                 .jsonColumn("db_data", "languages", &DBErrorCode::languages);
    return list;
}

// The key is id, although getId() returns name_code, so the two identify a row by different
// values. Both names given to jsonColumn bind to the one languages member.
const RecordFields<DBGameLanguage>& DBGameLanguage::fields() {
    static const auto list = RecordFields<DBGameLanguage>::table("DBGameLanguage")
                                 .key("id", &DBGameLanguage::id)
                                 .column("version", &DBGameLanguage::version)
                                 .column("name_code", &DBGameLanguage::name_code)
                                 .jsonColumn("db_data", "languages", &DBGameLanguage::languages);
    return list;
}
