// The store ledger and the purchase intents, read from the file itself (no record cache): what they say
// must be what a restart would find.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/database/records/StoreLedgerTables.h"

namespace StoreLedger {

// Creates the two tables when the file has none yet; the writes below call it, the reads write nothing.
void EnsureTables();

// Whether the grant of this transaction has committed. False for an empty id.
bool IsGranted(const std::string& transactionId);
// The product whose grant recorded this transaction; none for an empty id or a transaction never granted.
std::optional<std::string> GrantedProduct(const std::string& transactionId);
// Writes the ledger row of a grant; call it inside the grant's transaction.
void RecordGranted(const std::string& transactionId, const std::string& productId,
                   const std::string& playerId);

void SaveIntent(const DBStoreIntent& intent);
// The intent recorded for the product, or none.
std::shared_ptr<DBStoreIntent> GetIntent(const std::string& productId);
// Call it inside the grant's transaction.
void RemoveIntent(const std::string& productId);

}  // namespace StoreLedger
