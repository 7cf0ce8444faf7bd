// Secure random bytes on OpenSSL's generator.
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace platform::crypto {

// Draws bytes from OpenSSL's generator and throws when it reports failure, so unfilled bytes are
// not returned; randomHex spells such bytes as text. A count of 0 skips the generator and gives an
// empty result.
std::vector<uint8_t> randomBytes(size_t byteCount) {
    std::vector<uint8_t> bytes(byteCount);
    if (byteCount > 0 && RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no secure random bytes");
    }
    return bytes;
}

std::string randomHex(size_t byteCount) {
    const std::vector<uint8_t> bytes = randomBytes(byteCount);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(byteCount * 2);
    for (uint8_t byte : bytes) {
        // High half first: 0x3f gives "3f".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

}  // namespace platform::crypto
