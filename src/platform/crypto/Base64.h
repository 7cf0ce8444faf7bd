// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) with a strict decoder.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

std::string base64Encode(std::span<const uint8_t> bytes);

// Accepts only canonical text: a length that is a multiple of 4, alphabet characters only (no white
// space), "=" only as one or two final characters, and zero bits in the unused tail of the last group.
// Anything else gives nullopt.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

}  // namespace platform::crypto
