// Digests and secure random texts of the game server, on OpenSSL.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gameserver {

// Lower-case hexadecimal digests of the exact bytes.
std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);
// `byteCount` bytes of OpenSSL's secure random, as lower-case hexadecimal; fails with std::runtime_error.
std::string randomHex(size_t byteCount);
// HMAC-SHA-256 of `bytes` under `key`, as lower-case hexadecimal.
std::string hmacSha256Hex(std::string_view key, std::string_view bytes);
// Equality in a time that depends on the lengths only, for comparing digests of secrets.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace gameserver
