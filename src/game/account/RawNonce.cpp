// Raw nonces and their hashes.
#include "game/account/RawNonce.h"

#include <cstring>
#include <vector>

#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"

// Makes random texts and their hashes for use as nonces. GetRawNonce chains the other two methods
// and drops the raw text, so a caller who needs both must run the two steps itself.
std::string RawNonce::GenerateRandomString(int32_t length) {
    if (length < 1) throw std::invalid_argument(LENGTH_ERROR);
    static const size_t alphabet = std::strlen(CHARSET);
    std::string result;
    result.reserve(static_cast<size_t>(length));
    size_t remaining = static_cast<size_t>(length);
    while (remaining > 0) {
        // Bytes past the alphabet are dropped rather than folded in, so every character is equally likely.
        const std::vector<uint8_t> batch = platform::crypto::randomBytes(16);
        for (uint8_t byte : batch) {
            if (remaining == 0) break;
            // With 64 characters, byte 10 gives "A", 63 gives "_", and 64 or more is skipped.
            // About one byte in four is used, so a batch yields four characters on average and the
            // outer loop draws more as needed.
            if (byte < alphabet) {
                result += CHARSET[byte];
                --remaining;
            }
        }
    }
    return result;
}

std::string RawNonce::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    const auto digest =
        platform::crypto::sha256({reinterpret_cast<const uint8_t*>(rawNonce.data()), rawNonce.size()});
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (uint8_t byte : digest) {
        // The high half comes first: 0xA7 becomes "a7", and the 32 bytes of a digest become 64
        // characters.
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0f];
    }
    return hex;
}

std::string RawNonce::GetRawNonce(int32_t length) {
    return GenerateSHA256NonceFromRawNonce(GenerateRandomString(length));
}
