// MD5, SHA-1 and SHA-256 of byte sequences against published test vectors.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/crypto/Digest.h"

namespace {

// Views the characters as bytes without copying them, so the span is good only while the text
// lives; the caller passes a string literal, which lasts for the whole run.
std::span<const uint8_t> digestBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Writes two lowercase digits for each byte, most significant half first, so an N-byte digest
// gives 2N characters: 32 for MD5, 40 for SHA-1 and 64 for SHA-256.
template <size_t N>
std::string hex(const std::array<uint8_t, N>& digest) {
    std::string text;
    for (uint8_t b : digest) {
        static constexpr char kDigits[] = "0123456789abcdef";
        // For the byte 0xd4, the shift gives 13, which picks 'd', and the mask below gives 4,
        // which picks '4'.
        text += kDigits[b >> 4U];
        text += kDigits[b & 15U];
    }
    return text;
}

TEST(DigestTest, PublishedVectors) {
    EXPECT_EQ(hex(platform::crypto::md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(hex(platform::crypto::sha1({})), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(hex(platform::crypto::sha256({})),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const auto fox = digestBytes("The quick brown fox jumps over the lazy dog");
    EXPECT_EQ(hex(platform::crypto::md5(fox)), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(hex(platform::crypto::sha1(fox)), "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12");
    EXPECT_EQ(hex(platform::crypto::sha256(fox)),
              "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592");
    // One million "a": the FIPS 180 long-message vector, digested in one call.
    const std::vector<uint8_t> million(1'000'000, 'a');
    EXPECT_EQ(hex(platform::crypto::sha1(million)), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

}  // namespace
