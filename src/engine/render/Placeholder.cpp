// Placeholder colours and initials of sprites.
#include "engine/render/Placeholder.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Turns a sprite path into a repeatable colour and a short label. The colour comes from hashing
// the path's bytes and mapping parts of the hash to hue, saturation and value. The label comes
// from cutting the path to its base name, splitting that into words and taking leading characters.
// Two further helpers work on any colour through its weighted brightness. Nothing is stored
// between calls, so equal input gives equal output.
uint32_t fnv1a(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Expects a hue from 0 up to but not including 360. Hue 90, saturation 0.5, value 0.8: c = 0.4, h
// = 1.5, x = 0.2, m = 0.4, giving (0.6, 0.8, 0.4).
Color fromHsv(float hueDegrees, float saturation, float value) {
    const float c = value * saturation;
    const float h = hueDegrees / 60.0f;
    const float x = c * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0.0f, g = 0.0f, b = 0.0f;
    if (h < 1.0f) {
        r = c, g = x;
    } else if (h < 2.0f) {
        r = x, g = c;
    } else if (h < 3.0f) {
        g = c, b = x;
    } else if (h < 4.0f) {
        g = x, b = c;
    } else if (h < 5.0f) {
        r = x, b = c;
    } else {
        r = c, b = x;
    }
    const float m = value - c;
    return {r + m, g + m, b + m, 1.0f};
}

bool isAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool isUpper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(unsigned char c) {
    return c >= 'a' && c <= 'z';
}

// The last path component without a short file extension.
std::string_view baseName(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    const size_t dot = path.find_last_of('.');
    // Only endings of one to four characters are cut, and a leading dot is kept: "gold.png"
    // becomes "gold", while ".png" and "icon.backup" stay whole.
    if (dot != std::string_view::npos && dot > 0 && path.size() - dot - 1 >= 1 && path.size() - dot - 1 <= 4)
        path = path.substr(0, dot);
    return path;
}

size_t codePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    // A stray continuation byte also counts as one, so loops stepping by this length always
    // advance, even through malformed text.
    return 1;
}

// Words as [start, end) byte ranges.
std::vector<std::string_view> words(std::string_view name) {
    std::vector<std::string_view> found;
    size_t start = std::string_view::npos;
    for (size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        const size_t length = codePointLength(c);
        // Bytes from 0x80 up count as letters, so accented and non-Latin names form words instead
        // of being treated as separators.
        const bool letter = c >= 0x80 || isAsciiAlnum(c);
        if (!letter) {
            if (start != std::string_view::npos) found.push_back(name.substr(start, i - start));
            start = std::string_view::npos;
        } else if (start == std::string_view::npos) {
            start = i;
        } else {
            const auto previous = static_cast<unsigned char>(name[i - 1]);
            // A word starts at a capital after a lowercase letter and wherever digits begin or
            // end. "FireMage2" gives "Fire", "Mage", "2"; "HPBar" stays one word because its
            // capitals follow each other.
            const bool boundary = (isUpper(c) && isLower(previous)) || (isDigit(c) && !isDigit(previous)) ||
                                  (!isDigit(c) && isDigit(previous));
            if (boundary) {
                found.push_back(name.substr(start, i - start));
                start = i;
            }
        }
        i += length;
    }
    if (start != std::string_view::npos) found.push_back(name.substr(start));
    return found;
}

// The first character of `word` (a whole UTF-8 sequence), upper- or lower-cased when ASCII.
std::string firstCharacter(std::string_view word, bool upper, size_t skip = 0) {
    size_t at = 0;
    for (size_t i = 0; i < skip && at < word.size(); ++i)
        at += codePointLength(static_cast<unsigned char>(word[at]));
    // Skipping past the end gives an empty string, so a one-letter name such as "x" is labelled
    // just "X".
    if (at >= word.size()) return {};
    // The length is capped at the bytes left, in case the word ends inside a UTF-8 sequence.
    const size_t length = std::min(codePointLength(static_cast<unsigned char>(word[at])), word.size() - at);
    std::string out(word.substr(at, length));
    if (length == 1) {
        const auto c = static_cast<unsigned char>(out[0]);
        if (upper && isLower(c)) out[0] = static_cast<char>(c - 'a' + 'A');
        if (!upper && isUpper(c)) out[0] = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

Color placeholderColor(std::string_view spritePath) {
    const uint32_t hash = fnv1a(spritePath);
    // Hue covers 0 to 359 whole degrees. The shifts below take higher bits of the hash, for a
    // saturation of 0.45 to 0.75 and a value of 0.62 to 0.90, which avoids greys and very dark
    // colours.
    const float hue = static_cast<float>(hash % 360u);
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 31u) / 100.0f;
    const float value = 0.62f + static_cast<float>((hash >> 17) % 29u) / 100.0f;
    return fromHsv(hue, saturation, value);
}

std::string spriteInitials(std::string_view spritePath) {
    const std::vector<std::string_view> parts = words(baseName(spritePath));
    // Reached when the base name has no letters or digits, as with an empty path or "--".
    if (parts.empty()) return "?";
    if (parts.size() == 1) return firstCharacter(parts[0], true) + firstCharacter(parts[0], false, 1);
    return firstCharacter(parts[0], true) + firstCharacter(parts[1], true);
}

Color contrastingTextColor(Color background) {
    // The weights add up to 1, so white scores 1. Yellow scores 0.886 and gets black text; pure
    // red scores 0.299 and gets white.
    const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luminance > 0.55f ? Color::black() : Color::white();
}

Color greyscale(Color color) {
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    // Alpha is carried over, so a half-transparent widget stays half-transparent.
    return {luminance, luminance, luminance, color.a};
}

}  // namespace engine
