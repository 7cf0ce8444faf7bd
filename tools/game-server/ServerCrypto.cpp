// Digests and secure random texts of the game server, on OpenSSL.
#include "ServerCrypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace gameserver {
namespace {

std::string hexOf(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // High half first, so the byte 0x3a becomes "3a" and the text is twice as long as the
        // input.
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0f];
    }
    return text;
}

std::string digestHex(const EVP_MD* kind, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The buffer fits the largest digest OpenSSL has; length receives the real size, 16 bytes for
    // MD5 (32 digits) and 32 for SHA-256 (64 digits).
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, kind, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    return hexOf(digest, length);
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
    return digestHex(EVP_md5(), bytes);
}

std::string sha256Hex(std::string_view bytes) {
    return digestHex(EVP_sha256(), bytes);
}

std::string randomHex(size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    // Only 1 means success. Without the check a failure would hand out the vector's initial zeros
    // as if they were random.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no secure random bytes");
    }
    return hexOf(bytes.data(), bytes.size());
}

std::string hmacSha256Hex(std::string_view key, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // HMAC reports failure by a null result, unlike the calls above, which return 1 on success.
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest,
             &length) == nullptr) {
        throw std::runtime_error("HMAC failed");
    }
    return hexOf(digest, length);
}

bool sameSecret(std::string_view a, std::string_view b) {
    // The sizes must be compared first, since CRYPTO_memcmp reads a.size() bytes from both sides.
    // It doesn't stop at the first difference, as an ordinary comparison may.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace gameserver
