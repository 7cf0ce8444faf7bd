// Tables and statements of the game server's store. All values are bound parameters, never spliced.
#include "ServerStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace gameserver {
namespace {

// Run in full at each opening, so every statement must be harmless when its table exists. IF NOT
// EXISTS also means that a changed column list here never reaches an existing table; such a change
// needs a step in migrate(). The primary keys decide what the INSERT OR REPLACE and INSERT OR
// IGNORE statements below treat as the same row.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (uid TEXT PRIMARY KEY, body TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, issued_at INTEGER "
    "NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS install_secrets (player_id TEXT PRIMARY KEY, digest TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS social_identities (provider TEXT NOT NULL, subject TEXT NOT NULL, player_id "
    "TEXT NOT NULL, PRIMARY KEY (provider, subject))",
    "CREATE TABLE IF NOT EXISTS uploads (player_id TEXT NOT NULL, collection TEXT NOT NULL, row_key TEXT NOT "
    "NULL, body TEXT NOT NULL, PRIMARY KEY (player_id, collection, row_key))",
    "CREATE TABLE IF NOT EXISTS player_values (player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT "
    "NULL, PRIMARY KEY (player_id, key))",
    "CREATE TABLE IF NOT EXISTS mail (id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, body "
    "TEXT NOT NULL, is_read INTEGER NOT NULL DEFAULT 0, is_claimed INTEGER NOT NULL DEFAULT 0, deleted "
    "INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS gift_codes (code TEXT PRIMARY KEY, body TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS reusable_gift_codes (code TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS gift_code_claims (code TEXT NOT NULL, player_id TEXT NOT NULL, claimed_at "
    "INTEGER NOT NULL, PRIMARY KEY (code, player_id))",
    "CREATE TABLE IF NOT EXISTS server_values (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, "
    "body TEXT NOT NULL, received_at INTEGER NOT NULL)",
};

// Binds texts only; methods that store a time or an id as an integer prepare and bind their
// statements themselves.
SqlStatement bound(SqlConnection& connection, std::string_view sql, const std::vector<std::string>& args) {
    SqlStatement statement = connection.prepare(sql);
    for (size_t i = 0; i < args.size(); ++i) {
        // SQLite numbers parameters from 1, so args[0] fills the first question mark.
        statement.bindText(static_cast<int>(i + 1), args[i]);
    }
    return statement;
}

// SQLite itself would take an empty name as a temporary database on disk; here it means the same
// as ":memory:".
bool inMemory(const std::string& path) {
    return path.empty() || path == ":memory:";
}

// The store holds every player's save and secrets' digests: only its owner may read it. SQLite gives its
// journal files the mode of the database file.
std::string privateFile(const std::string& path) {
    // Leaves before open(), which would otherwise create a real file with that name.
    if (inMemory(path)) return ":memory:";
    // The mode given here counts only when the file is created; an existing one keeps its own and
    // is handled below.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("could not open the store " + path + ": " + std::strerror(errno));
    struct stat status {};
    // The mask 077 picks the group and other bits: 0644 leaves 044, so the file is changed to
    // 0600, while 0600 leaves 0 and fchmod is not called. The result is kept in a variable so that
    // the descriptor is closed before the throw.
    bool narrowed = ::fstat(fd, &status) == 0 && ((status.st_mode & 077) == 0 || ::fchmod(fd, 0600) == 0);
    ::close(fd);
    if (!narrowed) throw std::runtime_error("could not make the store " + path + " private");
    return path;
}

}  // namespace

// privateFile runs while connection_ is being initialized, so the file already has its narrow mode
// when the connection gets the path.
ServerStore::ServerStore(const std::string& path, int64_t openedAtMillis) : connection_(privateFile(path)) {
    // Every upload is a write: without a write-ahead log each would wait for a full sync of the file.
    connection_.exec("PRAGMA journal_mode = WAL");
    // Under the write-ahead log, NORMAL syncs at checkpoints rather than at each commit. A power
    // failure can lose the latest commits but doesn't corrupt the database.
    connection_.exec("PRAGMA synchronous = NORMAL");
    for (const char* statement : kSchema)
        connection_.exec(statement);
    // Comes after the schema, because it inspects and may alter the tokens table, which must exist
    // by then.
    migrate(openedAtMillis);
}

// Brings a tokens table created without issued_at up to the present schema. The column's presence
// is the only sign that the work is done, so later openings return early.
void ServerStore::migrate(int64_t openedAtMillis) {
    bool hasIssueTime = false;
    {
        // Each row of table_info describes one column, with its name at index 1. The inner block
        // ends this statement's life before the table is altered.
        SqlStatement columns = connection_.prepare("PRAGMA table_info(tokens)");
        while (columns.step())
            hasIssueTime = hasIssueTime || columns.columnText(1) == "issued_at";
    }
    if (hasIssueTime) return;
    // Both changes belong to one savepoint. If the column were kept without the stamping, the next
    // opening would find it, return early and leave the old tokens with issue time 0.
    SqlSavepoint transaction(connection_);
    // SQLite accepts a new NOT NULL column only with a default that is not null.
    connection_.exec("ALTER TABLE tokens ADD COLUMN issued_at INTEGER NOT NULL DEFAULT 0");
    // The true issue times were not recorded, so every token already stored counts as issued at
    // this opening.
    SqlStatement stamp = connection_.prepare("UPDATE tokens SET issued_at = ?");
    stamp.bindInt64(1, openedAtMillis);
    while (stamp.step()) {
    }
    transaction.commit();
}

// Gives the first column of the first row, or none when no row matches; an empty stored text is
// still a value. Methods such as serverValue call this while holding the lock, so lock() must let
// the same thread take it again.
std::optional<std::string> ServerStore::singleText(std::string_view sql,
                                                   const std::vector<std::string>& args) {
    auto guard = lock();
    SqlStatement statement = bound(connection_, sql, args);
    if (!statement.step()) return std::nullopt;
    return std::string(statement.columnText(0));
}

// For statements whose rows, if any, don't matter. Like singleText it takes the lock itself, also
// when its caller already has it.
void ServerStore::run(std::string_view sql, const std::vector<std::string>& args) {
    auto guard = lock();
    SqlStatement statement = bound(connection_, sql, args);
    while (statement.step()) {
    }
}

std::optional<std::string> ServerStore::player(const std::string& uid) {
    return singleText("SELECT body FROM players WHERE uid = ?", {uid});
}

void ServerStore::savePlayer(const std::string& uid, const std::string& playerJson) {
    run("INSERT OR REPLACE INTO players (uid, body) VALUES (?, ?)", {uid, playerJson});
}

// The player and the install secret are written under one savepoint, so that a player isn't
// committed without the secret meant for it.
void ServerStore::addPlayer(const std::string& uid, const std::string& playerJson,
                            const std::optional<std::string>& secretDigest) {
    auto guard = lock();
    SqlSavepoint transaction(connection_);
    savePlayer(uid, playerJson);
    // Without a digest nothing is written or removed here: a secret stored earlier for the same
    // uid stays valid.
    if (secretDigest) {
        run("INSERT OR REPLACE INTO install_secrets (player_id, digest) VALUES (?, ?)", {uid, *secretDigest});
    }
    transaction.commit();
}

int32_t ServerStore::playerCount() {
    // singleText returns the count as text, "12" for twelve players, hence the conversion.
    return static_cast<int32_t>(std::stol(singleText("SELECT COUNT(*) FROM players", {}).value_or("0")));
}

std::vector<std::string> ServerStore::players() {
    auto guard = lock();
    // uid is a text column, so the order is that of text: "10" comes before "9".
    SqlStatement statement = connection_.prepare("SELECT body FROM players ORDER BY uid");
    std::vector<std::string> bodies;
    while (statement.step())
        bodies.emplace_back(statement.columnText(0));
    return bodies;
}

// A digest that is already stored gets the new player and issue time, as digest is the table's
// key.
void ServerStore::addToken(const std::string& digest, const std::string& playerId, int64_t issuedAtMillis) {
    auto guard = lock();
    SqlStatement statement =
        connection_.prepare("INSERT OR REPLACE INTO tokens (digest, player_id, issued_at) VALUES (?, ?, ?)");
    statement.bindText(1, digest);
    statement.bindText(2, playerId);
    statement.bindInt64(3, issuedAtMillis);
    while (statement.step()) {
    }
}

std::optional<StoredToken> ServerStore::token(const std::string& digest) {
    auto guard = lock();
    SqlStatement statement =
        bound(connection_, "SELECT player_id, issued_at FROM tokens WHERE digest = ?", {digest});
    if (!statement.step()) return std::nullopt;
    return StoredToken{std::string(statement.columnText(0)), statement.columnInt64(1)};
}

std::optional<std::string> ServerStore::secretDigest(const std::string& playerId) {
    return singleText("SELECT digest FROM install_secrets WHERE player_id = ?", {playerId});
}

std::optional<std::string> ServerStore::socialOwner(const std::string& provider, const std::string& subject) {
    return singleText("SELECT player_id FROM social_identities WHERE provider = ? AND subject = ?",
                      {provider, subject});
}

bool ServerStore::hasSocialIdentity(const std::string& playerId) {
    // Only the existence of a row matters, so a constant is selected and the search ends at the
    // first match.
    return singleText("SELECT 1 FROM social_identities WHERE player_id = ? LIMIT 1", {playerId}).has_value();
}

// Keeps two rules: a player has at most one subject per provider, and a subject belongs to one
// player. The links and the player's body change together.
void ServerStore::linkSocial(const std::string& provider, const std::string& subject,
                             const std::string& playerId, const std::string& playerJson) {
    auto guard = lock();
    SqlSavepoint transaction(connection_);
    // The table's key covers provider and subject only, so it would let one player hold two
    // subjects of a provider. If the player had s1 and now links s2, this removes s1.
    run("DELETE FROM social_identities WHERE player_id = ? AND provider = ?", {playerId, provider});
    // If the subject belonged to another player, the replacement moves it to this one, and the
    // former owner loses the link without notice.
    run("INSERT OR REPLACE INTO social_identities (provider, subject, player_id) VALUES (?, ?, ?)",
        {provider, subject, playerId});
    savePlayer(playerId, playerJson);
    transaction.commit();
}

void ServerStore::revokeTokens(const std::string& playerId) {
    run("DELETE FROM tokens WHERE player_id = ?", {playerId});
}

// Replacing a row deletes it and inserts a new one with a new rowid, which the listings below sort
// by. After saving a, b and then a again, uploads() gives b, a.
void ServerStore::putUpload(const std::string& playerId, const std::string& collection,
                            const std::string& rowKey, const std::string& body) {
    run("INSERT OR REPLACE INTO uploads (player_id, collection, row_key, body) VALUES (?, ?, ?, ?)",
        {playerId, collection, rowKey, body});
}

std::optional<std::string> ServerStore::upload(const std::string& playerId, const std::string& collection,
                                               const std::string& rowKey) {
    return singleText("SELECT body FROM uploads WHERE player_id = ? AND collection = ? AND row_key = ?",
                      {playerId, collection, rowKey});
}

std::vector<std::pair<std::string, std::string>> ServerStore::uploads(const std::string& playerId,
                                                                      const std::string& collection) {
    auto guard = lock();
    SqlStatement statement =
        bound(connection_,
              "SELECT row_key, body FROM uploads WHERE player_id = ? AND collection = ? ORDER BY rowid",
              {playerId, collection});
    std::vector<std::pair<std::string, std::string>> rows;
    while (statement.step())
        rows.emplace_back(statement.columnText(0), statement.columnText(1));
    return rows;
}

// Rows of different players are interleaved by when each was last saved, not grouped by player.
std::vector<StoredUpload> ServerStore::uploadsOfEveryone(const std::string& collection) {
    auto guard = lock();
    SqlStatement statement =
        bound(connection_, "SELECT player_id, row_key, body FROM uploads WHERE collection = ? ORDER BY rowid",
              {collection});
    std::vector<StoredUpload> rows;
    while (statement.step()) {
        rows.push_back({std::string(statement.columnText(0)), std::string(statement.columnText(1)),
                        std::string(statement.columnText(2))});
    }
    return rows;
}

void ServerStore::deleteUpload(const std::string& playerId, const std::string& collection,
                               const std::string& rowKey) {
    run("DELETE FROM uploads WHERE player_id = ? AND collection = ? AND row_key = ?",
        {playerId, collection, rowKey});
}

// Clears the player's values along with the uploads, in one savepoint; mail, tokens and the
// player's own row are left alone.
void ServerStore::clearUploads(const std::string& playerId) {
    auto guard = lock();
    SqlSavepoint transaction(connection_);
    run("DELETE FROM uploads WHERE player_id = ?", {playerId});
    run("DELETE FROM player_values WHERE player_id = ?", {playerId});
    transaction.commit();
}

void ServerStore::putPlayerValue(const std::string& playerId, const std::string& key,
                                 const std::string& value) {
    run("INSERT OR REPLACE INTO player_values (player_id, key, value) VALUES (?, ?, ?)",
        {playerId, key, value});
}

int64_t ServerStore::addMail(const std::string& playerId, const std::string& body) {
    // Held over both calls: the last row id belongs to the connection, so another thread's insert
    // in between would make this return the wrong id.
    auto guard = lock();
    run("INSERT INTO mail (player_id, body) VALUES (?, ?)", {playerId, body});
    return connection_.lastInsertRowId();
}

// Deleted mail is only flagged, so it must be filtered out here. AUTOINCREMENT ids keep rising and
// are not reused, so ordering by id puts the oldest first.
std::vector<StoredMail> ServerStore::mail(const std::string& playerId) {
    auto guard = lock();
    SqlStatement statement = bound(
        connection_,
        "SELECT id, body, is_read, is_claimed FROM mail WHERE player_id = ? AND deleted = 0 ORDER BY id",
        {playerId});
    std::vector<StoredMail> rows;
    while (statement.step()) {
        rows.push_back({statement.columnInt64(0), std::string(statement.columnText(1)),
                        statement.columnInt64(2) != 0, statement.columnInt64(3) != 0});
    }
    return rows;
}

void ServerStore::markMail(const std::string& playerId, int64_t id, MailMark mark) {
    // Any mark other than Read or Claimed ends in the last branch, so a new MailMark value needs
    // its own case or it would delete the mail. The player is part of each condition: an id from
    // someone else's mailbox matches no row and changes nothing, without an error.
    const char* sql = mark == MailMark::Read ? "UPDATE mail SET is_read = 1 WHERE player_id = ? AND id = ?"
                      : mark == MailMark::Claimed
                          ? "UPDATE mail SET is_claimed = 1 WHERE player_id = ? AND id = ?"
                          : "UPDATE mail SET deleted = 1 WHERE player_id = ? AND id = ?";
    auto guard = lock();
    SqlStatement statement = connection_.prepare(sql);
    statement.bindText(1, playerId);
    statement.bindInt64(2, id);
    while (statement.step()) {
    }
}

// A code is reusable when it is listed in the second table. Both tables are updated on each call,
// so saving a code again with reusable false takes the earlier listing away. Claims already made
// stay.
void ServerStore::putGiftCode(const std::string& code, const std::string& body, bool reusable) {
    auto guard = lock();
    run("INSERT OR REPLACE INTO gift_codes (code, body) VALUES (?, ?)", {code, body});
    if (reusable)
        run("INSERT OR IGNORE INTO reusable_gift_codes (code) VALUES (?)", {code});
    else
        run("DELETE FROM reusable_gift_codes WHERE code = ?", {code});
}

bool ServerStore::isReusableGiftCode(const std::string& code) {
    return singleText("SELECT code FROM reusable_gift_codes WHERE code = ?", {code}).has_value();
}

std::optional<std::string> ServerStore::giftCode(const std::string& code) {
    return singleText("SELECT body FROM gift_codes WHERE code = ?", {code});
}

// The first claim wins: if a player claims a code at 1000 and again at 2000, the stored time stays
// 1000. The caller isn't told whether a row was added.
void ServerStore::addGiftClaim(const std::string& code, const std::string& playerId, int64_t atMillis) {
    auto guard = lock();
    SqlStatement statement = connection_.prepare(
        "INSERT OR IGNORE INTO gift_code_claims (code, player_id, claimed_at) VALUES (?, ?, ?)");
    statement.bindText(1, code);
    statement.bindText(2, playerId);
    statement.bindInt64(3, atMillis);
    while (statement.step()) {
    }
}

std::vector<std::string> ServerStore::giftClaimants(const std::string& code) {
    auto guard = lock();
    // Repeated claims are ignored rather than replaced, so rowid order is the order of first
    // claims.
    SqlStatement statement =
        bound(connection_, "SELECT player_id FROM gift_code_claims WHERE code = ? ORDER BY rowid", {code});
    std::vector<std::string> players;
    while (statement.step())
        players.emplace_back(statement.columnText(0));
    return players;
}

// Reads the named value, or makes and stores it on first use. The lock is held throughout, so two
// threads can't both find it absent and make different values. make therefore runs under the lock
// and must not wait for another thread that needs the store.
std::string ServerStore::serverValue(const std::string& name, const std::function<std::string()>& make) {
    auto guard = lock();
    if (auto stored = singleText("SELECT value FROM server_values WHERE name = ?", {name})) return *stored;
    // If make throws, nothing has been stored and the next call tries again.
    std::string value = make();
    run("INSERT INTO server_values (name, value) VALUES (?, ?)", {name, value});
    return value;
}

// Each call adds a row with its own id, so the same text sent twice is kept twice.
void ServerStore::addFeedback(const std::string& playerId, const std::string& body, int64_t atMillis) {
    auto guard = lock();
    SqlStatement statement =
        connection_.prepare("INSERT INTO feedback (player_id, body, received_at) VALUES (?, ?, ?)");
    statement.bindText(1, playerId);
    statement.bindText(2, body);
    statement.bindInt64(3, atMillis);
    while (statement.step()) {
    }
}

}  // namespace gameserver
