// The helpers the endpoints share: clock, tokens, player and progress records, reply texts.
#include "Endpoints.h"

#include <chrono>

#include "ServerCrypto.h"

namespace gameserver {

int64_t EndpointContext::nowMillis() const {
    if (options.clockMillis) return options.clockMillis();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string EndpointContext::issueToken(const std::string& playerId) {
    std::string token = playerId + "|" + randomHex(16);
    // A stolen store must not hand out working tokens: only their digests are kept.
    store.addToken(sha256Hex(token), playerId);
    return token;
}

std::optional<std::string> EndpointContext::tokenOwner(const std::string& token) {
    return store.tokenOwner(sha256Hex(token));
}

std::shared_ptr<DBPlayer> EndpointContext::loadPlayer(const std::string& uid) {
    auto body = store.player(uid);
    return body ? parseRecord<DBPlayer>(*body) : nullptr;
}

void EndpointContext::savePlayer(const DBPlayer& player) {
    store.savePlayer(player.getId(), JsonForm::ToText(player));
}

std::shared_ptr<DBGameData> EndpointContext::loadGameData(const std::string& playerId) {
    auto body = store.upload(playerId, collections::GAME_DATA, "");
    return body ? parseRecord<DBGameData>(*body) : nullptr;
}

std::string accepted() {
    return replyText(acceptedReply<DataServices::API::Response::BaseResponse>());
}

std::string refused(int32_t errorCode) {
    return refusedWith(DataServices::API::Response::BaseResponse{}, errorCode);
}

std::optional<std::string> memberText(const OrderedJson& object, std::string_view name) {
    if (!object.is_object()) return std::nullopt;
    auto member = object.find(name);
    if (member == object.end()) return std::nullopt;
    if (member->is_string()) return member->get<std::string>();
    if (member->is_number()) return member->dump();
    return std::nullopt;
}

}  // namespace gameserver
