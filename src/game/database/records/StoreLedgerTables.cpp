// Field lists of the store ledger tables.
#include "game/database/records/StoreLedgerTables.h"

// Ties each ledger record's members to the column names they are read and written under. Each list
// is built on the first call and shared afterwards by reference. The key matches the member
// getId() returns, so both must change together.
const RecordFields<DBStoreTransaction>& DBStoreTransaction::fields() {
    static const auto list = RecordFields<DBStoreTransaction>::table("DBStoreTransaction")
                                 .key("transaction_id", &DBStoreTransaction::transaction_id)
                                 .column("product_id", &DBStoreTransaction::product_id)
                                 .column("player_id", &DBStoreTransaction::player_id);
    return list;
}

// Keyed by product instead of transaction, which is what holds the table to one intent per
// product.
const RecordFields<DBStoreIntent>& DBStoreIntent::fields() {
    static const auto list = RecordFields<DBStoreIntent>::table("DBStoreIntent")
                                 .key("product_id", &DBStoreIntent::product_id)
                                 .column("item_code", &DBStoreIntent::item_code)
                                 .column("offer_json", &DBStoreIntent::offer_json);
    return list;
}
