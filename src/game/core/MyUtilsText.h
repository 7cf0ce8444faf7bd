// MyUtils text helpers: digests as hexadecimal text, Base64 and hexadecimal bytes, the price-colour
// markup, byte-size conversions, random names and the order of mission identifiers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random/Random.h"
#include "engine/render/Color.h"

namespace MyUtils {

// Digests of the bytes (a text is digested as its UTF-8 bytes).
// MD5: 32 lower-case hexadecimal digits. SHA-1: 20 lower-case pairs joined by ":" (59 characters).
// SHA-256: 64 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view text);
std::string Md5Sum(std::span<const uint8_t> bytes);
std::string SHA1Sum(std::string_view text);
std::string SHA1Sum(std::span<const uint8_t> bytes);
std::string SHA256Sum(std::string_view text);

// Standard Base64 with "=" padding and no line breaks.
std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::string_view inputText);
// The decoded bytes as UTF-8 text (invalid sequences become U+FFFD); nullopt for text that is not
// canonical Base64 (see platform::crypto::base64Decode).
std::optional<std::string> Base64Decode(std::string_view inputText);

// Bytes of pairs of hexadecimal digits (either case); a last unpaired digit is ignored. nullopt when a
// pair is not hexadecimal.
std::optional<std::vector<uint8_t>> BytesFromHexString(std::string_view hexString);
// Drops every ":" and gives the Base64 of the bytes: turns a SHA1Sum text into the Base64 of the digest.
std::optional<std::string> HexStringToBase64(std::string_view hexString);

// "FFFFFF" (white) when the price or requirement is met, else "FF0000" (red).
std::string GetPriceColorCode(bool isOk);
// An HTML colour "RRGGBB" or "RRGGBBAA", with or without "#". Any other text gives opaque white (so a bad
// configured colour stays visible) and a warning line.
engine::Color ParseColor(std::string_view colorHTML);
// White when `isOk`, else red.
engine::Color GetPriceColor(bool isOk);
// "<color='#FF0000'>150</color>"
std::string FormatPriceColor(int value, bool isOk);
std::string FormatPriceColor(std::string_view value, bool isOk);
// No stat has a value format: always the empty text.
std::string GetStatValueFormat(std::string_view namecode, double value);

// Sizes for download progress, computed in single precision.
double ConvertBytesToMb(int64_t bytes);
double ConvertKbToMb(int64_t kilobytes);

// 8 characters drawn independently and uniformly from A-Z, a-z and 0-9, from the shared random
// service's "names" stream unless given another.
std::string RandomName();
std::string RandomName(engine::Random& random);

// Whether mission `m1` ("world_level", e.g. "3_12") comes strictly after `m2`; true when `m2` is absent
// or empty. Malformed identifiers log an error and give false.
bool CompareMission(std::optional<std::string_view> m1, std::optional<std::string_view> m2);

}  // namespace MyUtils
