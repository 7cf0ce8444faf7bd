// Base64 coding, and the strict decoder's refusal of every malformed text.
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Base64.h"

namespace {

std::vector<uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64Test, EncodesAndDecodesTheRfcVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::crypto::base64Encode(bytes(c.plain)), c.encoded);
        EXPECT_EQ(platform::crypto::base64Decode(c.encoded), bytes(c.plain)) << c.encoded;
    }
    const std::vector<uint8_t> all = [] {
        std::vector<uint8_t> v;
        for (int i = 0; i < 256; ++i)
            v.push_back(static_cast<uint8_t>(i));
        return v;
    }();
    const std::string text = platform::crypto::base64Encode(all);
    EXPECT_EQ(text.size(), 344U);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(platform::crypto::base64Decode(text), all);
}

TEST(Base64Test, RejectsMalformedText) {
    const char* texts[] = {
        "Zg",         // missing padding
        "Zg=",        // short padding
        "Zm9",        // length not a multiple of 4
        "Z===",       // three padding characters
        "====",       // padding only
        "Zg==Zg==",   // padding inside
        "Z=g=",       // padding inside a group
        "Zm9v\n",     // line break
        " Zm9v",      // blank
        "Zm9v YmFy",  // blank inside
        "Zm9-",       // URL alphabet
        "Zm9_",
        "Zm9*",
        "Zh==",  // unused bits set: not the canonical form of "f"
        "Zm9=",  // ... nor of "fo"
        "\xc3\xa9\xc3\xa9",
    };
    for (const char* text : texts)
        EXPECT_EQ(platform::crypto::base64Decode(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(platform::crypto::base64Decode(std::string_view("Zm\0v", 4)), std::nullopt);
}

}  // namespace
