// Digests through OpenSSL's EVP interface.
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform::crypto {
namespace {

template <size_t N>
std::array<uint8_t, N> digest(const EVP_MD* type, std::span<const uint8_t> bytes) {
    std::array<uint8_t, N> out{};
    unsigned int length = 0;
    // EVP_Digest only fails when the library cannot allocate or the algorithm is unavailable.
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, type, nullptr) != 1 || length != N)
        throw std::runtime_error("digest failed in libcrypto");
    return out;
}

}  // namespace

Md5Digest md5(std::span<const uint8_t> bytes) {
    return digest<16>(EVP_md5(), bytes);
}

Sha1Digest sha1(std::span<const uint8_t> bytes) {
    return digest<20>(EVP_sha1(), bytes);
}

Sha256Digest sha256(std::span<const uint8_t> bytes) {
    return digest<32>(EVP_sha256(), bytes);
}

}  // namespace platform::crypto
