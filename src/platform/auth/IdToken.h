// The ID token of a signed-in user: "<header>.<claims>.<signature>", each part unpadded base64url, the
// header and claims JSON objects and the signature Ed25519 over "<header>.<claims>". The authentication
// stand-in issues them; a game server checks them with the issuer's public key. A token is a credential:
// never logged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::idtoken {

// The audience this game's ID tokens name, unless a setting says otherwise.
inline constexpr const char* kGameAudience = "vexbolt-siege";

struct IdTokenClaims {
    std::string subject;  // the authentication service's user id
    std::string name;
    std::string email;
    std::string provider;  // the credential kind the user signed in with
    std::string audience;  // the application the token was issued for
    int64_t issuedAt = 0;  // seconds since 1970-01-01 UTC
};

// Fails with std::runtime_error when the text holds no Ed25519 private key.
std::string signIdToken(const IdTokenClaims& claims, std::string_view privateKeyPem);
// The claims of a well-formed token whose signature the public key confirms; none otherwise.
std::optional<IdTokenClaims> verifyIdToken(std::string_view token, std::string_view publicKeyPem);

}  // namespace platform::idtoken
