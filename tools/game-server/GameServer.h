// A small game server speaking the game client's API on 127.0.0.1: the peer of the client's tests and a
// loopback server for online play. Faults can be injected and received requests inspected.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/auth/IdToken.h"

namespace gameserver {

struct GameServerOptions {
    std::string host = "127.0.0.1";         // "127.0.0.1" or "localhost" only: start() refuses any other
    int32_t port = 0;                       // 0 picks a free port
    std::string dbPath;                     // the server's own SQLite store; empty keeps it in memory
    std::string assetsDir;                  // db/: DBConfigVersion.json and one JSON file per table; images/
    std::string certFile;                   // both set: TLS with this certificate chain (PEM) ...
    std::string keyFile;                    // ... and this private key (PEM)
    size_t maxBodyBytes = 4 * 1024 * 1024;  // larger bodies are refused
    // A connection whose request line and headers have not all arrived this long after it opened (or, for
    // a later request on it, after its first bytes) is closed.
    std::chrono::milliseconds requestHeadTimeout = std::chrono::seconds(3);
    // Open connections from one peer address, and in all; connections beyond either are closed at once.
    size_t maxConnectionsPerAddress = 256;
    size_t maxConnections = 512;
    // The authentication service's Ed25519 public key (PEM) that social sign-ins' ID tokens are checked
    // with. Without one every social sign-in is refused as an unusable token.
    std::string authPublicKeyFile;
    // A token stops working this long after it was issued; the device then proves itself again with its
    // installation secret.
    std::chrono::milliseconds tokenLifetime = std::chrono::hours(24 * 365);
    // A social sign-in's ID token is refused once it is older than this, by its issue time.
    std::chrono::seconds idTokenMaxAge = std::chrono::minutes(10);
    // The audience a social sign-in's ID token must name: this game.
    std::string authAudience = platform::idtoken::kGameAudience;
    // Milliseconds since 1970-01-01 UTC; the system clock when empty (tests pin it).
    std::function<int64_t()> clockMillis;
};

// What the next calls of one path answer instead of the normal reply.
struct Fault {
    enum class Kind {
        ErrorCode,   // HTTP 200, success 0 and this error code
        HttpStatus,  // this HTTP status with a JSON body of success 1
        Garbage,     // HTTP 200 with a body that is no JSON
        Stall,       // wait this long (or until stop), then answer normally
        Body,  // HTTP 200 with this JSON body instead of the reply (a reply that lacks what it must hold)
    };
    Kind kind = Kind::ErrorCode;
    int32_t value = 0;  // the error code or HTTP status
    std::chrono::milliseconds stall{0};
    std::string body;  // for Body

    static Fault errorCode(int32_t code) { return {Kind::ErrorCode, code, {}, {}}; }
    static Fault httpStatus(int32_t status) { return {Kind::HttpStatus, status, {}, {}}; }
    static Fault garbage() { return {Kind::Garbage, 0, {}, {}}; }
    static Fault stallFor(std::chrono::milliseconds time) { return {Kind::Stall, 0, time, {}}; }
    static Fault replyBody(std::string json) { return {Kind::Body, 0, {}, std::move(json)}; }
};

// One request as it arrived. Held in memory for tests only; never logged (it carries the token).
struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string query;  // the raw query text after "?", still percent-encoded
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
    std::string body;

    // The first value of a header (names compare without case), or none.
    std::optional<std::string> header(std::string_view name) const;
    int32_t headerCount(std::string_view name) const;
    std::vector<std::string> headerNames() const;
};

class GameServer {
public:
    explicit GameServer(GameServerOptions options);
    ~GameServer();  // stops
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the store, binds and serves on worker threads; returns the port. Requests are answered only when
    // their Host names this server: 127.0.0.1 or localhost with its port (HTTP 421 otherwise), so a page
    // whose name was rebound to 127.0.0.1 cannot reach it from a browser. A restart after stop() binds
    // the port of the first start. Fails with std::runtime_error: a host that is not loopback, a port in
    // use, unreadable TLS files, authentication key or store.
    int32_t start();
    // Stops accepting, ends open connections and stalls, joins the workers. The store keeps its data.
    void stop();
    bool running() const;
    int32_t port() const;
    std::string baseUrl() const;  // "http://127.0.0.1:PORT", or "https://..." with TLS

    // The next `times` calls of `path` answer with the fault (after being recorded). Faults of one path
    // queue in order.
    void injectFault(const std::string& path, Fault fault, int32_t times = 1);
    void clearFaults();

    std::vector<ReceivedRequest> received(const std::string& path) const;
    // Counted for the first kCountedPaths distinct paths; later new paths count 0.
    int32_t receivedCount(const std::string& path) const;
    static constexpr size_t kCountedPaths = 256;
    void clearReceived();

    // Content only the server makes. Mail: a DBMail object for one player; returns its id.
    int64_t addMail(const std::string& playerId, const nlohmann::ordered_json& mail);
    // A gift code: an object with "giftcode" and the other members of the claim reply's data. A reusable
    // code is accepted again from a player who has claimed it already (within its other limits).
    void addGiftCode(const nlohmann::ordered_json& giftCode, bool reusable = false);

    // What the store holds, for tests: rows of one upload collection of a player ("heroes",
    // "equipment_items", "gloves", "upgrades", "staminas", "shop_items", "offers", "gift_codes",
    // "purchase_rewards", "endless_scores", "game_data", "player_equipment", "chests", "missions",
    // "acts", "rooms"), keyed by row key.
    std::vector<std::pair<std::string, std::string>> storedUploads(const std::string& playerId,
                                                                   const std::string& collection) const;
    int32_t playerCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Whether the server may bind this host: "127.0.0.1" or "localhost", which binds 127.0.0.1.
bool isLoopbackHost(const std::string& host);

}  // namespace gameserver
