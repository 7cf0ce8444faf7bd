// The messages a store purchase ends with when it is not granted at once: a failure, or a charge the store
// has still to confirm (a text code of the Shop category with its English default).
#pragma once

namespace PurchaseMessages {

inline constexpr const char* kFailed = "Purchase Failed. Please try again!";
inline constexpr const char* kPendingCode = "purchase_pending";
inline constexpr const char* kPending = "Your purchase will be delivered as soon as the store confirms it.";

}  // namespace PurchaseMessages
