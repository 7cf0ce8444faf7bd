// The game server's own SQLite store: players, the digests of their tokens and installation secrets, social
// sign-ins, uploads by row key, player values, mail, gift codes and their claims, and feedback. Records are
// kept as the JSON texts of the game's record types. The file is readable by its owner only.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/database/SqlConnection.h"

namespace gameserver {

struct StoredMail {
    int64_t id = 0;
    std::string body;  // the DBMail JSON as it was added
    bool isRead = false;
    bool isClaimed = false;
};

struct StoredToken {
    std::string playerId;
    int64_t issuedAtMillis = 0;
};

struct StoredUpload {
    std::string playerId;
    std::string rowKey;
    std::string body;
};

class ServerStore {
public:
    // ":memory:" or empty keeps the store in memory. A new file is made with mode 0600, an existing one
    // is narrowed to it. Tokens of a store from before tokens had an issue time count as issued at
    // `openedAtMillis`.
    ServerStore(const std::string& path, int64_t openedAtMillis);

    // Held across a check and the write that depends on it; every operation also locks on its own.
    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(mutex_); }

    std::optional<std::string> player(const std::string& uid);  // the DBPlayer JSON
    void savePlayer(const std::string& uid, const std::string& playerJson);
    // A new player and, when it came with one, the digest of its installation secret, in one transaction.
    void addPlayer(const std::string& uid, const std::string& playerJson,
                   const std::optional<std::string>& secretDigest);
    int32_t playerCount();
    std::vector<std::string> players();  // every DBPlayer JSON

    void addToken(const std::string& digest, const std::string& playerId, int64_t issuedAtMillis);
    std::optional<StoredToken> token(const std::string& digest);

    // The digest of the installation secret a player was created with; none for a player made without.
    std::optional<std::string> secretDigest(const std::string& playerId);

    // Social identities are keyed on the provider and subject their verified ID token names.
    std::optional<std::string> socialOwner(const std::string& provider, const std::string& subject);
    bool hasSocialIdentity(const std::string& playerId);
    // In one transaction: the player's earlier identity of that provider goes, the identity maps to the
    // player, and the player's record becomes `playerJson`.
    void linkSocial(const std::string& provider, const std::string& subject, const std::string& playerId,
                    const std::string& playerJson);
    // Every token of the player stops working.
    void revokeTokens(const std::string& playerId);

    // One row per (player, collection, row key): a repeat replaces, never adds.
    void putUpload(const std::string& playerId, const std::string& collection, const std::string& rowKey,
                   const std::string& body);
    std::optional<std::string> upload(const std::string& playerId, const std::string& collection,
                                      const std::string& rowKey);
    std::vector<std::pair<std::string, std::string>> uploads(const std::string& playerId,
                                                             const std::string& collection);
    std::vector<StoredUpload> uploadsOfEveryone(const std::string& collection);
    void deleteUpload(const std::string& playerId, const std::string& collection, const std::string& rowKey);
    void clearUploads(const std::string& playerId);

    void putPlayerValue(const std::string& playerId, const std::string& key, const std::string& value);

    int64_t addMail(const std::string& playerId, const std::string& body);
    std::vector<StoredMail> mail(const std::string& playerId);  // not deleted, in id order
    enum class MailMark { Read, Claimed, Deleted };
    void markMail(const std::string& playerId, int64_t id, MailMark mark);

    void putGiftCode(const std::string& code, const std::string& body, bool reusable = false);
    bool isReusableGiftCode(const std::string& code);
    std::optional<std::string> giftCode(const std::string& code);
    // A claim answered with the code's reward; one per player and code.
    void addGiftClaim(const std::string& code, const std::string& playerId, int64_t atMillis);
    std::vector<std::string> giftClaimants(const std::string& code);

    // A value of the server itself (its keys), made by `make` on first use and kept.
    std::string serverValue(const std::string& name, const std::function<std::string()>& make);

    void addFeedback(const std::string& playerId, const std::string& body, int64_t atMillis);

private:
    void migrate(int64_t openedAtMillis);
    std::optional<std::string> singleText(std::string_view sql, const std::vector<std::string>& args);
    void run(std::string_view sql, const std::vector<std::string>& args);

    std::recursive_mutex mutex_;
    SqlConnection connection_;
};

}  // namespace gameserver
