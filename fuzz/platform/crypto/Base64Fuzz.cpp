// Fuzzes the byte-text decoders: strict Base64 (only canonical text reads, and then encodes back to itself),
// hexadecimal byte texts and digests, and HTML colour texts.
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "game/core/MyUtilsText.h"
#include "platform/crypto/Base64.h"

namespace {

// Returns -1 for a character that is no hex digit, so callers test the sign before using the
// value; both letter cases count, so 'b' and 'B' give 11.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Checks both directions: text that decodes must encode back to itself, and the input's raw bytes
// must survive encoding and decoding.
void checkBase64(std::string_view text) {
    const std::optional<std::vector<uint8_t>> bytes = platform::crypto::base64Decode(text);
    if (bytes) FUZZ_CHECK(platform::crypto::base64Encode(*bytes) == text, "a Base64 text read is canonical");
    FUZZ_CHECK(MyUtils::Base64Decode(text).has_value() == bytes.has_value(), "both Base64 readers agree");

    // Any bytes, encoded, read back.
    const std::span<const uint8_t> raw(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const std::string encoded = platform::crypto::base64Encode(raw);
    const std::optional<std::vector<uint8_t>> decoded = platform::crypto::base64Decode(encoded);
    FUZZ_CHECK(decoded && std::equal(decoded->begin(), decoded->end(), raw.begin(), raw.end()),
               "encoded bytes decode to themselves");
}

void checkHex(std::string_view text) {
    const std::optional<std::vector<uint8_t>> bytes = MyUtils::BytesFromHexString(text);
    bool allPairsHex = true;
    // The bound skips an unpaired last character: for "abc" just "ab" is tested, and the expected
    // size is 3 / 2 = 1 byte. Empty text has no pairs, so it must read as zero bytes.
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        if (hexDigit(text[i]) < 0 || hexDigit(text[i + 1]) < 0) allPairsHex = false;
    FUZZ_CHECK(bytes.has_value() == allPairsHex, "a hexadecimal text reads exactly when every pair is hex");
    if (bytes) {
        FUZZ_CHECK(bytes->size() == text.size() / 2, "one byte per pair");
        // The first digit of a pair is the high one: "1F" must give 1 * 16 + 15 = 31.
        for (size_t i = 0; i < bytes->size(); ++i)
            FUZZ_CHECK((*bytes)[i] == hexDigit(text[2 * i]) * 16 + hexDigit(text[2 * i + 1]), "pair values");
    }
    // A digest may have colons between its digits, so "AB:CD" is expected to read as "ABCD" does.
    std::string withoutColons;
    for (const char c : text)
        if (c != ':') withoutColons += c;
    const std::optional<std::vector<uint8_t>> digest = MyUtils::BytesFromHexString(withoutColons);
    const std::optional<std::string> base64 = MyUtils::HexStringToBase64(text);
    FUZZ_CHECK(base64.has_value() == digest.has_value(), "a digest text reads exactly when its digits do");
    // Both sides are optionals, so Base64 that fails to decode counts as a mismatch too.
    if (base64)
        FUZZ_CHECK(platform::crypto::base64Decode(*base64) == digest, "a digest's Base64 holds its bytes");
}

// A NaN channel fails the check as well, because both comparisons are false for it.
void checkColour(std::string_view text) {
    const engine::Color colour = MyUtils::ParseColor(text);
    for (const float channel : {colour.r, colour.g, colour.b, colour.a})
        FUZZ_CHECK(channel >= 0.0f && channel <= 1.0f, "colour channels stay within 0 and 1");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpProcess();
    const std::string_view text = fuzz::text(data, size);
    checkBase64(text);
    checkHex(text);
    checkColour(text);
    return 0;
}
