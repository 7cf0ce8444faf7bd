// Account endpoints: device and social login, player creation, the name check and rename, and the player's
// data: update, load and clear.
#include <charconv>
#include <chrono>

#include "Endpoints.h"
#include "ServerCrypto.h"
#include "game/server/AccountResponses.h"
#include "game/server/CreatePlayerMapping.h"
#include "game/server/RequestRecords.h"
#include "platform/auth/IdToken.h"

namespace gameserver {
namespace {

using namespace DataServices::API::Response;
using DataServices::APIV2::Request::CreatePlayerData;
using DataServices::APIV2::Request::PlayerOfCreateBody;
using DataServices::APIV2::Response::CheckNameData;
using DataServices::APIV2::Response::CreatePlayerResponseData;
using DataServices::APIV2::Response::V2_CheckNameResponse;
using DataServices::APIV2::Response::V2_CreatePlayerResponse;

// The body of both social sign-in calls, as the client's login manager writes it.
struct SocialLoginBody {
    std::optional<std::string> ftoken;  // the authentication service's ID token of the user: a secret
    int32_t update_type = 0;  // 0 sign in or link, 1 the device's save wins, 2 the server's save wins
    std::optional<std::string> username;
    std::optional<std::string> avatar_url;
    std::optional<std::string> email;
    std::optional<std::string> f_user_id;
    int32_t login_provider = 0;

    static const RecordFields<SocialLoginBody>& fields() {
        static const auto list = RecordFields<SocialLoginBody>::plain()
                                     .field("ftoken", &SocialLoginBody::ftoken)
                                     .field("update_type", &SocialLoginBody::update_type)
                                     .field("username", &SocialLoginBody::username)
                                     .field("avatar_url", &SocialLoginBody::avatar_url)
                                     .field("email", &SocialLoginBody::email)
                                     .field("f_user_id", &SocialLoginBody::f_user_id)
                                     .field("login_provider", &SocialLoginBody::login_provider);
        return list;
    }
};

// A social sign-in as its verified ID token vouches for it: the identity is the token's provider and
// subject, never a provider number the body names.
struct VouchedSignIn {
    std::shared_ptr<SocialLoginBody> body;
    std::string provider;
    std::string subject;
};

// The sign-in whose ID token the authentication service signed for its `f_user_id`, for this game, within
// the options' age; none for anything else (no key configured, a malformed body or token, a bad signature,
// another subject or audience, a token too old).
std::optional<VouchedSignIn> vouchedSignIn(const EndpointContext& context, const ServerCall& call) {
    auto body = parseRecord<SocialLoginBody>(call.body());
    if (!body || context.authPublicKey.empty()) return std::nullopt;
    const std::string userId = body->f_user_id.value_or("");
    if (userId.empty()) return std::nullopt;
    auto claims = platform::idtoken::verifyIdToken(body->ftoken.value_or(""), context.authPublicKey);
    if (!claims || claims->subject != userId || claims->audience != context.options.authAudience)
        return std::nullopt;
    const int64_t ageMillis = context.nowMillis() - claims->issuedAt * 1000;
    if (ageMillis >
        std::chrono::duration_cast<std::chrono::milliseconds>(context.options.idTokenMaxAge).count())
        return std::nullopt;
    return VouchedSignIn{body, claims->provider, claims->subject};
}

template <class T>
std::optional<RecordList<T>> uploadedList(EndpointContext& context, const std::string& playerId,
                                          const char* collection) {
    RecordList<T> list;
    for (const auto& [key, body] : context.store.uploads(playerId, collection)) {
        if (auto record = parseRecord<T>(body)) list.push_back(record);
    }
    return list;
}

std::string loginDevice(EndpointContext& context, const ServerCall& call) {
    auto player = context.loadPlayer(*call.playerId);
    if (!player) return refused(errors::NO_PLAYER);
    auto reply = acceptedReply<LoginResponse>();
    reply.data = std::make_shared<LoginData>();
    // A token past half its lifetime is renewed here, so a device that plays keeps working.
    reply.data->token = context.tokenNearingEnd(call.token) ? context.issueToken(*call.playerId) : call.token;
    reply.data->player = player;
    reply.data->game_data = context.loadGameData(*call.playerId);
    return replyText(reply);
}

std::shared_ptr<FBLoginData> socialData(EndpointContext& context, const std::string& playerId,
                                        int32_t updateType) {
    auto data = std::make_shared<FBLoginData>();
    data->player_id = playerId;
    data->player = context.loadPlayer(playerId);
    data->update_type = updateType;
    data->game_data = context.loadGameData(playerId);
    return data;
}

std::string socialAccepted(EndpointContext& context, const std::string& playerId, const std::string& token,
                           int32_t updateType, bool needReload) {
    auto reply = acceptedReply<FBLoginResponse>();
    reply.data = socialData(context, playerId, updateType);
    reply.data->token = token;
    reply.data->need_reload = needReload;
    return replyText(reply);
}

// The identity maps to the player and the player row carries it, in one write.
void linkSocial(EndpointContext& context, const VouchedSignIn& signIn, DBPlayer& player) {
    player.auth_id = signIn.subject;
    context.store.linkSocial(signIn.provider, signIn.subject, player.getId(), JsonForm::ToText(player));
}

// First sign-in: the identity's player, with a new token; an identity no player owns is not a login.
std::string loginFirebaseFirst(EndpointContext& context, const ServerCall& call) {
    auto signIn = vouchedSignIn(context, call);
    if (!signIn) return refused(errors::FB_TOKEN_INVALID);
    auto guard = context.store.lock();
    auto owner = context.store.socialOwner(signIn->provider, signIn->subject);
    if (!owner || !context.loadPlayer(*owner)) return refused(errors::LOGIN_NOT_EXIST);
    return socialAccepted(context, *owner, context.issueToken(*owner), signIn->body->update_type, true);
}

// Link from the settings: the caller's player takes the identity, unless another player owns it. That is a
// conflict that the device settles with update_type 1 (its save wins) or 2 (the server's save wins).
std::string loginFirebase(EndpointContext& context, const ServerCall& call) {
    auto signIn = vouchedSignIn(context, call);
    if (!signIn) return refused(errors::FB_TOKEN_INVALID);
    if (!call.playerId) return refused(errors::NO_PLAYER);
    auto guard = context.store.lock();
    auto player = context.loadPlayer(call.player());
    if (!player) return refused(errors::NO_PLAYER);
    const int32_t updateType = signIn->body->update_type;
    auto owner = context.store.socialOwner(signIn->provider, signIn->subject);
    if (!owner || *owner == call.player() || !context.loadPlayer(*owner)) {
        linkSocial(context, *signIn, *player);
        return socialAccepted(context, call.player(), call.token, updateType, false);
    }
    if (updateType == 1 || updateType == 2) {
        return socialAccepted(context, *owner, context.issueToken(*owner), updateType, updateType == 2);
    }
    FBLoginResponse conflict;
    conflict.data = socialData(context, *owner, updateType);  // no token: the device has not chosen
    return refusedWith(conflict, errors::ALREADY_LOGIN_ANOTHER_DEVICE);
}

bool holdsSecret(EndpointContext& context, const std::string& uid, const std::string& secret) {
    if (secret.empty()) return false;
    std::optional<std::string> digest = context.store.secretDigest(uid);
    return digest && sameSecret(*digest, sha256Hex(secret));
}

// A repeat of a creation whose reply was lost gets the same player back, with a token for it, but only
// for proof that it comes from the creator: the installation secret the first create sent, or the
// player's current token. Anyone else would take the account over, so they get nothing and change
// nothing. A player with a social identity is handed out only to a holder of its own token. The body's
// auth_id is not taken: only a verified sign-in writes a player's identity.
std::string createPlayer(EndpointContext& context, const ServerCall& call) {
    auto data = parseRecord<CreatePlayerData>(call.body());
    if (!data) return refused(errors::SERVER_ERROR);
    const std::string uid = data->uid.value_or("");
    if (uid.empty()) return refused(errors::NO_PLAYER);
    const std::string secret = data->install_secret.value_or("");
    auto guard = context.store.lock();
    auto reply = acceptedReply<V2_CreatePlayerResponse>();
    reply.data = std::make_shared<CreatePlayerResponseData>();
    reply.data->player_uid = uid;
    bool holdsToken = call.playerId == uid;
    if (auto existing = context.loadPlayer(uid)) {
        bool linked = context.store.hasSocialIdentity(uid);
        if (!holdsToken && (linked || !holdsSecret(context, uid, secret))) {
            return refused(errors::ALREADY_LOGIN_ANOTHER_DEVICE);
        }
        reply.data->player = existing;
    } else {
        reply.data->player = std::make_shared<DBPlayer>(PlayerOfCreateBody(*data));
        reply.data->player->auth_id.reset();
        std::optional<std::string> digest;
        if (!secret.empty()) digest = sha256Hex(secret);
        context.store.addPlayer(uid, JsonForm::ToText(*reply.data->player), digest);
        reply.data->is_new_user = true;
    }
    reply.data->token = holdsToken ? call.token : context.issueToken(uid);
    return replyText(reply);
}

std::string checkName(EndpointContext& context, const ServerCall& call) {
    const std::string name = call.query("name");
    if (auto refusal = context.nameRefusal(name, call.player())) return refused(*refusal);
    auto reply = acceptedReply<V2_CheckNameResponse>();
    reply.data = std::make_shared<CheckNameData>();
    reply.data->name = name;
    return replyText(reply);
}

std::string changeName(EndpointContext& context, const ServerCall& call) {
    const std::string name = call.query("name");
    auto guard = context.store.lock();
    if (auto refusal = context.nameRefusal(name, call.player())) return refused(*refusal);
    auto player = context.loadPlayer(call.player());
    if (!player) return refused(errors::NO_PLAYER);
    player->username = name;
    context.savePlayer(*player);
    auto reply = acceptedReply<ChangeNameResponse>();
    reply.data = std::make_shared<ChangeNameData>();
    reply.data->player = player;
    reply.data->game_data = context.loadGameData(call.player());
    return replyText(reply);
}

// Pairs naming a player column change it (numbers from their text); others are kept beside the player. A
// new name passes the name check. An "auth_id" pair is refused: only a verified sign-in writes it. Every
// pair is checked before any is kept, so a refusal changes nothing.
std::string updatePlayerData(EndpointContext& context, const ServerCall& call) {
    OrderedJson pairs = OrderedJson::parse(call.body(), nullptr, false);
    if (pairs.is_discarded() || !pairs.is_object()) return refused(errors::SERVER_ERROR);
    auto guard = context.store.lock();
    auto player = context.loadPlayer(call.player());
    if (!player) return refused(errors::NO_PLAYER);
    OrderedJson columns = JsonForm::ToJson(*player);
    OrderedJson patch = OrderedJson::object();
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [key, value] : pairs.items()) {
        auto text = memberText(pairs, key);
        if (!text || key == "auth_id") return refused(errors::SERVER_ERROR);
        bool isColumn = columns.contains(key) && key != "uid" && key != "session_token";
        if (key == "username" && *text != player->username.value_or("")) {
            if (auto refusal = context.nameRefusal(*text, call.player())) return refused(*refusal);
        }
        if (!isColumn) {
            values.emplace_back(key, *text);
        } else if (columns[key].is_number()) {
            int32_t number = 0;
            auto [end, failure] = std::from_chars(text->data(), text->data() + text->size(), number);
            if (failure != std::errc() || end != text->data() + text->size())
                return refused(errors::SERVER_ERROR);
            patch[key] = number;
        } else {
            patch[key] = *text;
        }
    }
    for (const auto& [key, text] : values)
        context.store.putPlayerValue(call.player(), key, text);
    JsonForm::ReadInto(patch, *player);
    context.savePlayer(*player);
    auto reply = acceptedReply<UpdatePlayerDataResponse>();
    reply.data = std::make_shared<PlayerData>();
    reply.data->player = player;
    return replyText(reply);
}

std::string loadPlayerData(EndpointContext& context, const ServerCall& call) {
    const std::string& id = call.player();
    auto reply = acceptedReply<LoadAllGearsResponse>();
    reply.data = std::make_shared<GearsData>();
    reply.data->player = context.loadPlayer(id);
    reply.data->game_data = context.loadGameData(id);
    reply.data->player_heros = uploadedList<DBPlayerHero>(context, id, collections::HEROES);
    reply.data->equipment_items =
        uploadedList<DBPlayerEquipmentItem>(context, id, collections::EQUIPMENT_ITEMS);
    if (auto equipment = context.store.upload(id, collections::PLAYER_EQUIPMENT, "")) {
        reply.data->player_equipment = parseRecord<DBPlayerEquipment>(*equipment);
    }
    reply.data->player_upgrades = uploadedList<DBPlayerUpgrade>(context, id, collections::UPGRADES);
    reply.data->player_staminas = uploadedList<DBPlayerStamina>(context, id, collections::STAMINAS);
    return replyText(reply);
}

// The save and the player's tokens go, so no upload still on its way re-creates the save; the account and
// its social identities stay.
std::string clearPlayerData(EndpointContext& context, const ServerCall& call) {
    auto guard = context.store.lock();
    context.store.clearUploads(call.player());
    context.store.revokeTokens(call.player());
    auto reply = acceptedReply<LoadAllGearsResponse>();
    reply.data = std::make_shared<GearsData>();
    reply.data->player = context.loadPlayer(call.player());
    return replyText(reply);
}

}  // namespace

std::vector<Route> accountRoutes(EndpointContext& context) {
    auto bind = [&context](std::string (*endpoint)(EndpointContext&, const ServerCall&)) {
        return [&context, endpoint](const ServerCall& call) { return endpoint(context, call); };
    };
    return {
        {"GET", "/auth/login_device", Access::Player, Checksum::None, bind(loginDevice)},
        // A link without a known token answers NO_PLAYER: the device has no player on the server yet.
        {"POST", "/auth/login_firebase", Access::Open, Checksum::None, bind(loginFirebase)},
        {"POST", "/auth/login_firebase_first", Access::Open, Checksum::None, bind(loginFirebaseFirst)},
        {"POST", "/v2/player/create_player", Access::Open, Checksum::None, bind(createPlayer)},
        {"GET", "/v2/player/check_name", Access::Player, Checksum::None, bind(checkName)},
        {"GET", "/player/change_name", Access::Player, Checksum::None, bind(changeName)},
        // The interactive update and the upload share the path; only the upload sends "hash".
        {"POST", "/v2/player/update_player_data", Access::Player, Checksum::WhenSent, bind(updatePlayerData)},
        {"GET", "/v2/player/load_player_data", Access::Player, Checksum::None, bind(loadPlayerData)},
        {"POST", "/v2/player/clear_player_data", Access::Player, Checksum::None, bind(clearPlayerData)},
    };
}

}  // namespace gameserver
