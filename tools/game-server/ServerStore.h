// The game server's own SQLite store: players, token digests, social sign-ins, uploads by row key, player
// values, mail, gift codes and feedback. Records are kept as the JSON texts of the game's record types.
#pragma once

#include <cstdint>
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

struct StoredUpload {
    std::string playerId;
    std::string rowKey;
    std::string body;
};

class ServerStore {
public:
    // ":memory:" or empty keeps the store in memory.
    explicit ServerStore(const std::string& path);

    // Held across a check and the write that depends on it; every operation also locks on its own.
    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(mutex_); }

    std::optional<std::string> player(const std::string& uid);  // the DBPlayer JSON
    void savePlayer(const std::string& uid, const std::string& playerJson);
    int32_t playerCount();
    std::vector<std::string> players();  // every DBPlayer JSON

    void addToken(const std::string& digest, const std::string& playerId);
    std::optional<std::string> tokenOwner(const std::string& digest);

    std::optional<std::string> socialOwner(int32_t provider, const std::string& userId);
    void linkSocial(int32_t provider, const std::string& userId, const std::string& playerId);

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

    void putGiftCode(const std::string& code, const std::string& body);
    std::optional<std::string> giftCode(const std::string& code);

    void addFeedback(const std::string& playerId, const std::string& body, int64_t atMillis);

private:
    std::optional<std::string> singleText(std::string_view sql, const std::vector<std::string>& args);
    void run(std::string_view sql, const std::vector<std::string>& args);

    std::recursive_mutex mutex_;
    SqlConnection connection_;
};

}  // namespace gameserver
