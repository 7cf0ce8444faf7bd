// Message digests (MD5, SHA-1, SHA-256) of byte sequences; the game's checksums and cache names use them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform::crypto {

using Md5Digest = std::array<uint8_t, 16>;
using Sha1Digest = std::array<uint8_t, 20>;
using Sha256Digest = std::array<uint8_t, 32>;

Md5Digest md5(std::span<const uint8_t> bytes);
Sha1Digest sha1(std::span<const uint8_t> bytes);
Sha256Digest sha256(std::span<const uint8_t> bytes);

}  // namespace platform::crypto
