// GUID texts from the secure random source.
#include "game/database/Guid.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/random/Random.h"

namespace Guid {

std::string NewGuidText() {
    uint64_t high = engine::RandomService::secureSeed();
    uint64_t low = engine::RandomService::secureSeed();
    high = (high & ~uint64_t(0xF000)) | uint64_t(0x4000);          // version 4
    low = (low & ~(uint64_t(0xC) << 60)) | (uint64_t(0x8) << 60);  // RFC 4122 variant
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFULL);
}

}  // namespace Guid
