// Random bytes from the operating system's secure source, for secrets (never for gameplay).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::crypto {

// `byteCount` secure random bytes as lower-case hexadecimal; fails with std::runtime_error.
std::string randomHex(size_t byteCount);
// `byteCount` secure random bytes; fails with std::runtime_error.
std::vector<uint8_t> randomBytes(size_t byteCount);

}  // namespace platform::crypto
