// Base64 through OpenSSL's block coder; the strict checks are ours, since EVP_DecodeBlock is lenient.
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>

namespace platform::crypto {
namespace {

// Value of a Base64 digit, or -1.
int digitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isCanonical(std::string_view text, size_t& padding) {
    if (text.size() % 4 != 0) return false;
    padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const size_t digits = text.size() - padding;
    for (size_t i = 0; i < digits; ++i)
        if (digitValue(text[i]) < 0) return false;
    if (padding == 0) return true;
    // The last digit before the padding may only carry bits that belong to a decoded byte.
    const int last = digitValue(text[digits - 1]);
    const int unusedMask = padding == 1 ? 0x03 : 0x0F;
    return (last & unusedMask) == 0;
}

}  // namespace

std::string base64Encode(std::span<const uint8_t> bytes) {
    std::string text;
    if (bytes.empty()) return text;
    // EVP_EncodeBlock takes an int length; encode in slices that keep whole 3-byte groups.
    constexpr size_t slice = 3 * (static_cast<size_t>(std::numeric_limits<int>::max()) / 8);
    for (size_t offset = 0; offset < bytes.size(); offset += slice) {
        const size_t count = std::min(slice, bytes.size() - offset);
        const size_t start = text.size();
        text.resize(start + 4 * ((count + 2) / 3) + 1);
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + start),
                                            bytes.data() + offset, static_cast<int>(count));
        text.resize(start + static_cast<size_t>(written));
    }
    return text;
}

std::optional<std::vector<uint8_t>> base64Decode(std::string_view text) {
    size_t padding = 0;
    if (!isCanonical(text, padding)) return std::nullopt;
    std::vector<uint8_t> bytes;
    if (text.empty()) return bytes;
    constexpr size_t slice = 4 * (static_cast<size_t>(std::numeric_limits<int>::max()) / 8);
    for (size_t offset = 0; offset < text.size(); offset += slice) {
        const size_t count = std::min(slice, text.size() - offset);
        const size_t start = bytes.size();
        bytes.resize(start + count / 4 * 3);
        const int written = EVP_DecodeBlock(bytes.data() + start,
                                            reinterpret_cast<const unsigned char*>(text.data() + offset),
                                            static_cast<int>(count));
        if (written < 0) return std::nullopt;
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace platform::crypto
