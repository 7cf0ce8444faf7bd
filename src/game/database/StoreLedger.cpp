// Store ledger rows and purchase intents in the player's file.
#include "game/database/StoreLedger.h"

#include "game/database/DBService.h"
#include "game/database/SqlConnection.h"

namespace StoreLedger {

namespace {

// Reads write nothing: a file without the tables has no rows in them. The read holds the service's lock.
bool hasTable(const char* name) {
    DBService& db = DBService::getInstance();
    bool found = false;
    db.RunInTransaction([&] {
        // The schema table is queried because a select on a table that does not exist would fail
        // to compile.
        auto statement =
            db.GetConnection().prepare("select 1 from sqlite_master where type = 'table' and name = ?");
        statement.bindText(1, name);
        found = statement.step();
    });
    return found;
}

}  // namespace

// Both writing paths call this first, so the tables come into being with the first recorded grant
// or saved intent.
void EnsureTables() {
    DBService& db = DBService::getInstance();
    db.CreateTable<DBStoreTransaction>();
    db.CreateTable<DBStoreIntent>();
}

bool IsGranted(const std::string& transactionId) {
    // An empty id counts as not granted without a look at the file.
    if (transactionId.empty() || !hasTable("DBStoreTransaction")) return false;
    // Row errors are asked to throw because a grant row silently left out would look the same as
    // no grant.
    return !DBService::getInstance()
                .Query<DBStoreTransaction>(Where().eq("transaction_id", transactionId), RowErrors::Throw)
                .empty();
}

std::optional<std::string> GrantedProduct(const std::string& transactionId) {
    if (transactionId.empty() || !hasTable("DBStoreTransaction")) return std::nullopt;
    const auto rows = DBService::getInstance().Query<DBStoreTransaction>(
        Where().eq("transaction_id", transactionId), RowErrors::Throw);
    if (rows.empty() || !rows.front()) return std::nullopt;
    // A granted row without a product gives an empty string, which keeps it distinct from nullopt,
    // the answer for no grant.
    return rows.front()->product_id.value_or("");
}

void RecordGranted(const std::string& transactionId, const std::string& productId,
                   const std::string& playerId) {
    EnsureTables();
    auto row = std::make_shared<DBStoreTransaction>();
    row->transaction_id = transactionId;
    row->product_id = productId;
    row->player_id = playerId;
    // A plain insert: a second grant of one transaction fails its commit.
    DBService::getInstance().InsertNew(row);
}

void SaveIntent(const DBStoreIntent& intent) {
    EnsureTables();
    // The intent is copied into a new shared row, so the caller keeps its own.
    DBService::getInstance().AddNewItem(std::make_shared<DBStoreIntent>(intent));
}

std::shared_ptr<DBStoreIntent> GetIntent(const std::string& productId) {
    if (!hasTable("DBStoreIntent")) return nullptr;
    auto rows = DBService::getInstance().Query<DBStoreIntent>(Where().eq("product_id", productId));
    // Null stands for both a missing table and a missing row.
    return rows.empty() ? nullptr : rows.front();
}

void RemoveIntent(const std::string& productId) {
    // Without the table there is nothing to remove, and the call leaves the file without one.
    if (!hasTable("DBStoreIntent")) return;
    auto row = std::make_shared<DBStoreIntent>();
    // Only the product id is filled in, so it is all that DeleteItem has to find the row by.
    row->product_id = productId;
    DBService::getInstance().DeleteItem(row);
}

}  // namespace StoreLedger
