// What the endpoints of the game server share: the call as they see it, their routes, the store and the
// reply helpers. Replies are written from the game's own reply records, so client and server agree.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameServer.h"
#include "HttpConnection.h"
#include "ServerStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/server/BaseResponse.h"

namespace gameserver {

// The error codes the server answers with, as the game's error table names them.
namespace errors {
constexpr int32_t SERVER_ERROR = 2;
constexpr int32_t ALREADY_LOGIN_ANOTHER_DEVICE = 3;
constexpr int32_t TOKEN_INVALID = 4;
constexpr int32_t NO_PLAYER = 8;
constexpr int32_t LOGIN_NOT_EXIST = 12;
constexpr int32_t USERNAME_EXIST = 27;
constexpr int32_t MD5_CHECK_FAILED = 30;
constexpr int32_t FB_TOKEN_INVALID = 123;
constexpr int32_t GIFT_CODE_INVALID = 1400;
constexpr int32_t GIFT_CODE_ALREADY_RECEIVE = 1401;
}  // namespace errors

// The upload collections of a player's save, as the store names them.
namespace collections {
constexpr const char* GAME_DATA = "game_data";
constexpr const char* HEROES = "heroes";
constexpr const char* EQUIPMENT_ITEMS = "equipment_items";
constexpr const char* PLAYER_EQUIPMENT = "player_equipment";
constexpr const char* GLOVES = "gloves";
constexpr const char* UPGRADES = "upgrades";
constexpr const char* STAMINAS = "staminas";
constexpr const char* SHOP_ITEMS = "shop_items";
constexpr const char* OFFERS = "offers";
constexpr const char* GIFT_CODES = "gift_codes";
constexpr const char* PURCHASE_REWARDS = "purchase_rewards";
constexpr const char* ENDLESS_SCORES = "endless_scores";
}  // namespace collections

// One request as the endpoints see it, after its token has been looked up.
struct ServerCall {
    const httplib::Request& request;
    std::string token;  // the "token" header, else the query field "token"; may be empty. Never logged.
    std::optional<std::string> playerId;  // the token's player, when the token is known

    std::string query(const std::string& name) const { return request.get_param_value(name); }
    const std::string& body() const { return request.body; }
    // The player of an endpoint that requires one (the route's access guarantees it is set).
    const std::string& player() const { return *playerId; }
};

enum class Access { Open, Player };  // Player: refused with TOKEN_INVALID unless the token is known
enum class Checksum { None, Required, WhenSent };  // the "hash" header: MD5 of the exact body

struct Route {
    std::string method;  // "GET" or "POST"
    std::string path;
    Access access = Access::Open;
    Checksum checksum = Checksum::None;
    std::function<std::string(const ServerCall&)> handle;  // the body of the HTTP 200 reply
};

// State and helpers shared by the endpoints.
class EndpointContext {
public:
    EndpointContext(ServerStore& serverStore, const GameServerOptions& serverOptions)
        : store(serverStore), options(serverOptions) {}

    int64_t nowMillis() const;
    // A new token "<player id>|<128 random bits in hex>"; only its digest and issue time are stored.
    std::string issueToken(const std::string& playerId);
    // The token's player, while the token is known and not older than the options' lifetime.
    std::optional<std::string> tokenOwner(const std::string& token);
    // Whether a known token is past half its lifetime, so a login hands out a new one.
    bool tokenNearingEnd(const std::string& token);
    // What other players see in place of a player's id: a keyed digest of it, the same on every call.
    std::string publicId(const std::string& playerId);
    // The name check of a new name: SERVER_ERROR for one of the wrong length or characters,
    // USERNAME_EXIST for one another player has (case ignored); none when the name may be taken.
    std::optional<int32_t> nameRefusal(const std::string& name, const std::string& playerId);

    std::shared_ptr<DBPlayer> loadPlayer(const std::string& uid);
    void savePlayer(const DBPlayer& player);
    std::shared_ptr<DBGameData> loadGameData(const std::string& playerId);

    ServerStore& store;
    const GameServerOptions& options;
    // The PEM text of the options' authentication key, read when the server starts; empty without one.
    std::string authPublicKey;
};

// Milliseconds since 1970-01-01 UTC by the options' clock, else the system's.
int64_t clockMillis(const GameServerOptions& options);

// Whether a name has an allowed length (in code points) and only allowed characters: valid UTF-8 without
// control, invisible or direction-changing characters, and no blank at either end.
struct NameRules {
    static constexpr size_t kMinLength = 2;
    static constexpr size_t kMaxLength = 20;
    static bool wellFormed(std::string_view name);
};

std::vector<Route> accountRoutes(EndpointContext& context);
std::vector<Route> uploadRoutes(EndpointContext& context);
std::vector<Route> contentRoutes(EndpointContext& context);

// The reply texts.
template <class R>
std::string replyText(const R& record) {
    return JsonForm::ToText(record);
}
template <class R>
R acceptedReply() {
    R reply;
    reply.success = 1;
    return reply;
}
std::string accepted();
std::string refused(int32_t errorCode);
template <class R>
std::string refusedWith(R reply, int32_t errorCode) {
    reply.success = 0;
    reply.error_code = errorCode;
    return replyText(reply);
}

// A record from a JSON text or value from outside, leniently: null or unfitting members keep their defaults.
template <class T>
std::shared_ptr<T> parseRecord(std::string_view text) {
    auto record = JsonForm::FromTextLenient<T>(text);
    return record ? std::make_shared<T>(std::move(*record)) : nullptr;
}
template <class T>
std::shared_ptr<T> readRecord(const OrderedJson& json) {
    if (!json.is_object()) return nullptr;
    codec::LenientJsonReading lenient;
    auto record = std::make_shared<T>();
    JsonForm::ReadInto(json, *record);
    return record;
}

// The text of a JSON member that is a string or a number; none otherwise.
std::optional<std::string> memberText(const OrderedJson& object, std::string_view name);

}  // namespace gameserver
