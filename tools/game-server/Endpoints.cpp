// The helpers the endpoints share: clock, tokens, player and progress records, reply texts.
#include "Endpoints.h"

#include <strings.h>

#include <chrono>

#include "ServerCrypto.h"

namespace gameserver {
namespace {

// The next code point of valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF), or none.
std::optional<char32_t> nextCodePoint(std::string_view text, size_t& at) {
    // Plain char may be signed; without the cast a byte such as 0xC3 could turn negative and fail
    // the comparisons and shifts below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The leading bits of the first byte give the sequence length. A continuation byte in first
    // place (0x80 to 0xBF) or a byte from 0xF8 up gives 0 and is refused.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    // The shifted mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2,
    // 3 and 4. For the bytes C3 A9 the lead leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 AF would decode to
    // 0x2F, which is below 0x80, so it is refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    // The position moves only on success.
    at += length;
    return point;
}

// Controls, and characters that are invisible or turn the text's direction, so that one name can pass
// for another.
bool refusedInName(char32_t point) {
    // The range from U+200B includes the zero-width joiner U+200D, so emoji built with it are
    // refused as well.
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0xAD ||
           (point >= 0x200B && point <= 0x200F) || (point >= 0x2028 && point <= 0x202E) ||
           (point >= 0x2060 && point <= 0x206F) || point == 0xFEFF || (point >= 0xFFF9 && point <= 0xFFFB);
}

// Tabs and line breaks are missing here because refusedInName has already rejected them.
bool blank(char32_t point) {
    return point == ' ' || point == 0xA0 || point == 0x3000 || (point >= 0x2000 && point <= 0x200A);
}

}  // namespace

// Length is counted in code points, not bytes, so a two-byte letter counts once. Blanks are
// refused only at the two ends; inside a name they are allowed.
bool NameRules::wellFormed(std::string_view name) {
    size_t count = 0;
    char32_t first = 0, last = 0;
    for (size_t at = 0; at < name.size();) {
        std::optional<char32_t> point = nextCodePoint(name, at);
        if (!point || refusedInName(*point)) return false;
        if (count++ == 0) first = *point;
        last = *point;
    }
    return count >= kMinLength && count <= kMaxLength && !blank(first) && !blank(last);
}

// A clock set in the options takes precedence over the system clock. Both must count from the same
// epoch, since the values are stored with tokens and compared later.
int64_t clockMillis(const GameServerOptions& options) {
    if (options.clockMillis) return options.clockMillis();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t EndpointContext::nowMillis() const {
    return clockMillis(options);
}

// The plain token exists only in the return value and cannot be read back from the store. The
// player id in front is not relied on later: tokenOwner takes the owner from the stored record.
std::string EndpointContext::issueToken(const std::string& playerId) {
    std::string token = playerId + "|" + randomHex(16);
    // A stolen store must not hand out working tokens: only their digests are kept.
    store.addToken(sha256Hex(token), playerId, nowMillis());
    return token;
}

std::optional<std::string> EndpointContext::tokenOwner(const std::string& token) {
    std::optional<StoredToken> stored = store.token(sha256Hex(token));
    // A token ends exactly at its lifetime: with 1000 ms, one issued at 5000 works at 5999 and no
    // longer at 6000.
    if (!stored || nowMillis() - stored->issuedAtMillis >= options.tokenLifetime.count()) return std::nullopt;
    return stored->playerId;
}

// True from half the lifetime on, and still true after expiry, so it does not tell whether the
// token works; tokenOwner does that.
bool EndpointContext::tokenNearingEnd(const std::string& token) {
    std::optional<StoredToken> stored = store.token(sha256Hex(token));
    return stored && nowMillis() - stored->issuedAtMillis >= options.tokenLifetime.count() / 2;
}

// The id is a keyed hash, so it cannot be worked out from the player id without the stored key. It
// stays the same for a player as long as that key does; replacing the key changes every public id.
std::string EndpointContext::publicId(const std::string& playerId) {
    const std::string key = store.serverValue("public_id_key", [] { return randomHex(32); });
    return hmacSha256Hex(key, playerId).substr(0, 32);
}

// Returns the error code to answer with, or none when the name may be taken. Each call parses
// every stored player.
std::optional<int32_t> EndpointContext::nameRefusal(const std::string& name, const std::string& playerId) {
    if (!NameRules::wellFormed(name)) return errors::SERVER_ERROR;
    for (const std::string& body : store.players()) {
        auto player = parseRecord<DBPlayer>(body);
        // Skipping the player's own record lets them keep their name or change only its case.
        if (!player || player->getId() == playerId) continue;
        const std::string taken = player->username.value_or("");
        // strcasecmp stops at a zero byte, so the sizes are compared first.
        if (taken.size() == name.size() && ::strcasecmp(taken.c_str(), name.c_str()) == 0)
            return errors::USERNAME_EXIST;
    }
    return std::nullopt;
}

// Null means either no record or one that does not parse; callers cannot tell the two apart.
std::shared_ptr<DBPlayer> EndpointContext::loadPlayer(const std::string& uid) {
    auto body = store.player(uid);
    return body ? parseRecord<DBPlayer>(*body) : nullptr;
}

// The key comes from the record itself, so a changed id would store it under another player.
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

// A number is returned as its JSON text, so a gift code sent as 12345 reads the same as "12345".
// Booleans, null and nested values count as absent.
std::optional<std::string> memberText(const OrderedJson& object, std::string_view name) {
    // claimGiftCode rules out only malformed JSON, so a body such as [1] gets this far and yields
    // none.
    if (!object.is_object()) return std::nullopt;
    auto member = object.find(name);
    if (member == object.end()) return std::nullopt;
    if (member->is_string()) return member->get<std::string>();
    if (member->is_number()) return member->dump();
    return std::nullopt;
}

}  // namespace gameserver
