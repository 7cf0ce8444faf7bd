// ID tokens signed with Ed25519.
#include "platform/auth/IdToken.h"

#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Signature.h"

namespace platform::idtoken {
namespace {

using Json = nlohmann::ordered_json;

// Builds and checks three-part text tokens. Signing writes the claims as JSON, encodes them behind
// a fixed header and signs that exact text; verifying splits the token at its dots, tests header
// and signature first, and parses the claims only afterwards. Both directions share headerPart and
// the base64url form, so a change to either affects issuing and checking together.
std::span<const uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string base64Url(std::span<const uint8_t> bytes) {
    std::string text = crypto::base64Encode(bytes);
    // A 64-byte signature encodes to 88 characters ending in "==", so 86 remain.
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    for (char& c : text) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return text;
}

std::optional<std::vector<uint8_t>> fromBase64Url(std::string_view part) {
    std::string text(part);
    for (char& c : text) {
        if (c == '+' || c == '/' || c == '=') return std::nullopt;  // only the url-safe, unpadded form
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    // One leftover digit holds 6 bits, too few for a byte; 2 or 3 leftover digits get "==" or "="
    // back, since base64Decode insists on padding.
    if (text.size() % 4 == 1) return std::nullopt;
    while (text.size() % 4 != 0)
        text += '=';
    return crypto::base64Decode(text);
}

const std::string& headerPart() {
    static const std::string part = base64Url(bytesOf(R"({"alg":"EdDSA","typ":"JWT"})"));
    return part;
}

std::optional<std::string> textMember(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

std::string signIdToken(const IdTokenClaims& claims, std::string_view privateKeyPem) {
    Json body = {{"sub", claims.subject},       {"name", claims.name},    {"email", claims.email},
                 {"provider", claims.provider}, {"aud", claims.audience}, {"iat", claims.issuedAt}};
    // With replace, invalid UTF-8 in a claim becomes U+FFFD; the default handler would throw.
    const std::string claimsText = body.dump(-1, ' ', false, Json::error_handler_t::replace);
    const std::string signedPart = headerPart() + "." + base64Url(bytesOf(claimsText));
    const std::vector<uint8_t> signature = crypto::signEd25519(privateKeyPem, bytesOf(signedPart));
    return signedPart + "." + base64Url(signature);
}

std::optional<IdTokenClaims> verifyIdToken(std::string_view token, std::string_view publicKeyPem) {
    const size_t first = token.find('.');
    // Without a first dot npos carries over and the next test refuses the token, as it does a
    // third dot.
    const size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos)
        return std::nullopt;
    // An exact text match: the same header with other spacing or member order is refused, and the
    // algorithm is never chosen by the token.
    if (token.substr(0, first) != headerPart()) return std::nullopt;
    auto claimsBytes = fromBase64Url(token.substr(first + 1, second - first - 1));
    auto signature = fromBase64Url(token.substr(second + 1));
    if (!claimsBytes || !signature) return std::nullopt;
    if (!crypto::verifyEd25519(publicKeyPem, bytesOf(token.substr(0, second)), *signature))
        return std::nullopt;
    // The final false turns a parse error into a discarded value instead of an exception.
    Json body = Json::parse(claimsBytes->begin(), claimsBytes->end(), nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    auto subject = textMember(body, "sub");
    // The subject is the one required claim; the other texts become empty when missing or not a
    // string.
    if (!subject || subject->empty()) return std::nullopt;
    IdTokenClaims claims;
    claims.subject = *subject;
    claims.name = textMember(body, "name").value_or("");
    claims.email = textMember(body, "email").value_or("");
    claims.provider = textMember(body, "provider").value_or("");
    claims.audience = textMember(body, "aud").value_or("");
    // A missing or fractional value leaves issuedAt at 0.
    if (auto it = body.find("iat"); it != body.end() && it->is_number_integer())
        claims.issuedAt = it->get<int64_t>();
    return claims;
}

}  // namespace platform::idtoken
