// Digest texts, Base64 and hexadecimal coding, price markup and mission order of MyUtils.
#include "game/core/MyUtilsText.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/log/Log.h"
#include "engine/text/NumberFormat.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"

namespace MyUtils {
namespace {

// A view without a copy: the bytes are valid only as long as the text behind them.
std::span<const uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string hex(std::span<const uint8_t> bytes, std::string_view separator = {}) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    // Reserves one separator more than is written: 20 bytes joined by ":" reserve 60 characters
    // and fill 59.
    text.reserve(bytes.size() * (2 + separator.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) text += separator;
        // The high half goes first, so byte 0xAF reads "af".
        text += kDigits[bytes[i] >> 4U];
        text += kDigits[bytes[i] & 0x0FU];
    }
    return text;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Callers test for a negative value, which no digit can give.
    return -1;
}

// Length of the valid UTF-8 sequence at the start of `text`, or 0.
size_t validSequence(std::string_view text) {
    // The text must not be empty; validUtf8 calls this only while bytes remain.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    size_t length = 0;
    // These bounds hold for the second byte only, the one that decides whether a form is overlong,
    // a surrogate or too large. Later bytes may be anything from 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        // A sequence cut off by the end of the text counts as invalid.
        if (i >= text.size()) return 0;
        const auto next = static_cast<unsigned char>(text[i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

// Replaces every invalid byte sequence with U+FFFD, so the result is always valid UTF-8.
std::string validUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const size_t length = validSequence(bytes);
        if (length == 0) {
            text += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a valid character right after a broken lead byte is
            // kept. A three-byte sequence missing its last byte therefore yields two replacement
            // characters, one for each remaining byte.
            bytes.remove_prefix(1);
        } else {
            text.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        }
    }
    return text;
}

// A missing part and one that is not a number look the same to the caller.
std::optional<int> part(const std::vector<std::string_view>& parts, size_t index) {
    if (index >= parts.size()) return std::nullopt;
    return engine::parseInt32(parts[index]);
}

// Gives at least one part: "3_12" gives "3" and "12", an empty text gives one empty part, and a
// trailing separator adds an empty last part. The parts are views into the text and must not
// outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        // When no separator is left, end is npos and the count is huge; substr cuts it to the rest
        // of the text.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::string Md5Sum(std::string_view text) {
    return Md5Sum(bytesOf(text));
}

std::string Md5Sum(std::span<const uint8_t> bytes) {
    return hex(::platform::crypto::md5(bytes));
}

std::string SHA1Sum(std::string_view text) {
    return SHA1Sum(bytesOf(text));
}

std::string SHA1Sum(std::span<const uint8_t> bytes) {
    return hex(::platform::crypto::sha1(bytes), ":");
}

std::string SHA256Sum(std::string_view text) {
    return hex(::platform::crypto::sha256(bytesOf(text)));
}

std::string Base64Encode(std::span<const uint8_t> bytes) {
    return ::platform::crypto::base64Encode(bytes);
}

std::string Base64Encode(std::string_view inputText) {
    return ::platform::crypto::base64Encode(bytesOf(inputText));
}

std::optional<std::string> Base64Decode(std::string_view inputText) {
    const auto bytes = ::platform::crypto::base64Decode(inputText);
    if (!bytes) return std::nullopt;
    // Meant for text: binary data with invalid sequences is altered here and cannot be encoded
    // back to the same Base64.
    return validUtf8(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::optional<std::vector<uint8_t>> BytesFromHexString(std::string_view hexString) {
    std::vector<uint8_t> bytes;
    bytes.reserve(hexString.size() / 2);
    // Stops before a lone last digit, so "1f2" gives the single byte 31 (1 x 16 + 15). Empty input
    // gives an empty list, not nullopt.
    for (size_t i = 0; i + 1 < hexString.size(); i += 2) {
        const int high = hexValue(hexString[i]);
        const int low = hexValue(hexString[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::optional<std::string> HexStringToBase64(std::string_view hexString) {
    std::string digits;
    digits.reserve(hexString.size());
    // The separators must go first, since BytesFromHexString rejects ":" as a digit. "0a:ff"
    // becomes "0aff", the bytes 10 and 255, and then "Cv8=".
    for (char c : hexString)
        if (c != ':') digits += c;
    const auto bytes = BytesFromHexString(digits);
    if (!bytes) return std::nullopt;
    return Base64Encode(*bytes);
}

std::string GetPriceColorCode(bool isOk) {
    // Carries no "#"; FormatPriceColor adds it in the markup and ParseColor does without it.
    return isOk ? "FFFFFF" : "FF0000";
}

engine::Color ParseColor(std::string_view colorHTML) {
    std::string_view digits = colorHTML;
    if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops quietly at the first character it cannot use, so the end must be checked
    // too: "12345G" parses five digits and is still refused.
    const bool whole = ec == std::errc() && end == digits.data() + digits.size();
    if (!whole || (digits.size() != 6 && digits.size() != 8)) {
        engine::log::warn("ParseColor: not an HTML colour: \"{}\"", colorHTML);
        return engine::Color::white();
    }
    // Six digits carry no alpha, so an opaque one is appended: FF0000 becomes FF0000FF.
    if (digits.size() == 6) value = (value << 8) | 0xFFu;
    return engine::Color::fromHex(value);
}

engine::Color GetPriceColor(bool isOk) {
    return ParseColor(GetPriceColorCode(isOk));
}

std::string FormatPriceColor(int value, bool isOk) {
    return FormatPriceColor(std::to_string(value), isOk);
}

std::string FormatPriceColor(std::string_view value, bool isOk) {
    return fmt::format("<color='#{}'>{}</color>", GetPriceColorCode(isOk), value);
}

std::string GetStatValueFormat(std::string_view /*namecode*/, double /*value*/) {
    return {};
}

double ConvertBytesToMb(int64_t bytes) {
    // A float holds whole numbers exactly only up to 16,777,216, so larger counts are rounded
    // before the division, and widening to double does not restore them. 1,572,864 bytes give 1.5.
    return static_cast<double>(static_cast<float>(bytes) / 1024.0f / 1024.0f);
}

double ConvertKbToMb(int64_t kilobytes) {
    return static_cast<double>(static_cast<float>(kilobytes) / 1024.0f);
}

std::string RandomName() {
    return RandomName(engine::random().stream("names"));
}

// Draws one number for each character and does not check for names already given out, so repeats
// are possible. A caller that needs repeatable names passes its own generator.
std::string RandomName(engine::Random& random) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(8, ' ');
    for (char& c : name)
        c = kAlphabet[static_cast<size_t>(random.Range(0, static_cast<int>(kAlphabet.size())))];
    return name;
}

bool CompareMission(std::optional<std::string_view> m1, std::optional<std::string_view> m2) {
    // Tested before m1, so an absent m2 gives true even when m1 is absent too. The lambda below
    // relies on this test when it dereferences m2.
    if (!m2 || m2->empty()) return true;
    const auto malformed = [&] {
        engine::log::error("CompareMission: malformed mission id in \"{}\" / \"{}\"", m1.value_or("<absent>"),
                           *m2);
        return false;
    };
    if (!m1) return malformed();
    const auto first = split(*m1, '_');
    const auto second = split(*m2, '_');
    // Parts are read only as far as the comparison needs them.
    const auto world1 = part(first, 0);
    const auto world2 = part(second, 0);
    if (!world1 || !world2) return malformed();
    // Different worlds settle the order without reading the levels, so "4" against "3_12" is true
    // although it has no level.
    if (*world1 != *world2) return *world1 > *world2;
    const auto level1 = part(first, 1);
    const auto level2 = part(second, 1);
    if (!level1 || !level2) return malformed();
    // Compared as numbers, not as text: "3_12" comes after "3_9". Equal missions give false.
    return *level1 > *level2;
}

}  // namespace MyUtils
