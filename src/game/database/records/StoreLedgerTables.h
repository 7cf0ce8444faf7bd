// The device's own record of store transactions: the ones granted, and what a purchase flow offered before
// it asked the store. The tables live only in the player's file: never shipped, never uploaded, kept when
// the player changes (a store transaction is granted once, whoever is signed in).
#pragma once

#include <optional>
#include <string>

#include "game/database/RecordFields.h"

// A store transaction whose grant has committed; the row commits with the grant.
struct DBStoreTransaction {
    std::optional<std::string> transaction_id;
    std::optional<std::string> product_id;
    std::optional<std::string> player_id;

    std::string getId() const { return transaction_id.value_or(""); }
    static const RecordFields<DBStoreTransaction>& fields();
};

// What a purchase flow is about to buy: the product, the shop row and, for a "Fuse" row, the offer shown.
// One per product: a new flow replaces it; the grant of the product removes it in its commit.
struct DBStoreIntent {
    std::optional<std::string> product_id;
    std::optional<std::string> item_code;   // the shop row's name code
    std::optional<std::string> offer_json;  // the offered bundle as JSON; none outside "Fuse" rows

    std::string getId() const { return product_id.value_or(""); }
    static const RecordFields<DBStoreIntent>& fields();
};
