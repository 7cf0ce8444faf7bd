// Parsing of colour and style tags.
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine::ui {
namespace {

// Splits tagged text into coloured runs in one pass from left to right. At each '<', readTag
// classifies the tag and has parseTagColor read a colour value; parseRichText keeps a stack of
// open colours and a buffer of shown characters, which flush moves into the result before the
// colour changes. What readTag rejects passes through as ordinary characters. Joined in order, the
// runs give exactly the plain text, and the list of tagged flags grows in step with the runs.
struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// Names must be lower case, because parseTagColor lowers its input before comparing. Values hold
// red in the top byte and alpha in the lowest: "orange" is ff, a5, 00 with alpha ff.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffffff},   {"black", 0x000000ff},     {"blue", 0x0000ffff},    {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},  {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},    {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff}, {"navy", 0x000080ff},      {"olive", 0x808000ff},   {"orange", 0xffa500ff},
    {"purple", 0x800080ff}, {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},  {"teal", 0x008080ff},
    {"white", 0xffffffff},  {"yellow", 0xffff00ff},
}};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The cast to unsigned char matters for bytes above 127, as in UTF-8 text: std::tolower is
// undefined for negative values.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Strips one pair of matching quotes. A lone quote or a mixed pair stays, and the value then fails
// as a colour name.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

enum class TagKind { None, ColorOpen, ColorClose, Style };

struct Tag {
    TagKind kind = TagKind::None;
    Color color;
    // Counts both angle brackets, so "<b>" has length 3 and the caller can step over the tag by
    // adding it.
    size_t length = 0;
};

// The tag starting at text[at] == '<', or None.
Tag readTag(std::string_view text, size_t at) {
    // The first '>' ends the tag. In "a < b <color=red>" the first '<' yields the name " b
    // <color", which matches nothing; the caller moves on one character and later reads the real
    // tag at the second '<'.
    const size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return {};
    const std::string_view body = text.substr(at + 1, close - at - 1);
    const size_t length = close - at + 1;
    // Without '=', find gives npos and substr keeps the whole body; "size=20" is cut to "size".
    const std::string name = lower(body.substr(0, body.find('=')));
    if (name == "/color") return {TagKind::ColorClose, {}, length};
    if (name == "color") {
        const size_t eq = body.find('=');
        if (eq == std::string_view::npos) return {};
        const std::optional<Color> color = parseTagColor(unquote(body.substr(eq + 1)));
        if (!color) return {};
        return {TagKind::ColorOpen, *color, length};
    }
    static constexpr std::array<std::string_view, 10> kStyle{
        "b", "/b", "i", "/i", "size", "/size", "material", "/material", "quad", "/quad"};
    for (std::string_view s : kStyle)
        if (name == s) return {TagKind::Style, {}, length};
    return {};
}

}  // namespace

std::optional<Color> parseTagColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        const std::string name = lower(value);
        for (const NamedColor& named : kNamedColors)
            if (named.name == name) return Color::fromHex(named.rgba);
        return std::nullopt;
    }
    const std::string_view hex = value.substr(1);
    // Every digit is checked first, so the lambdas below never compute with -1.
    for (char c : hex)
        if (hexDigit(c) < 0) return std::nullopt;
    auto pair = [&](size_t i) { return static_cast<uint8_t>(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1])); };
    // Multiplying by 17 doubles the digit: 'a' is 10, giving 170, which is 0xaa.
    auto single = [&](size_t i) { return static_cast<uint8_t>(hexDigit(hex[i]) * 17); };
    switch (hex.size()) {
        case 3:
            return Color::fromRgba8(single(0), single(1), single(2));
        case 4:
            return Color::fromRgba8(single(0), single(1), single(2), single(3));
        case 6:
            return Color::fromRgba8(pair(0), pair(2), pair(4));
        case 8:
            return Color::fromRgba8(pair(0), pair(2), pair(4), pair(6));
        default:
            return std::nullopt;
    }
}

ParsedRichText parseRichText(std::string_view text, Color base) {
    ParsedRichText out;
    std::vector<Color> stack;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        // Tagged text stays in its own run even when its colour equals the base colour, so
        // runTagged can still tell the two apart.
        const bool tagged = !stack.empty();
        const Color color = tagged ? stack.back() : base;
        if (!out.runs.empty() && out.runTagged.back() == tagged && out.runs.back().color == color) {
            out.runs.back().text += pending;
        } else {
            out.runs.push_back({pending, color});
            out.runTagged.push_back(tagged);
        }
        out.plain += pending;
        pending.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const Tag tag = readTag(text, i);
            if (tag.kind == TagKind::ColorOpen) {
                // Text gathered so far belongs to the previous colour and must be flushed before
                // the stack changes.
                flush();
                stack.push_back(tag.color);
                out.hasColorTags = true;
                i += tag.length;
                continue;
            }
            // With no colour open, a closing tag falls through and is shown as written.
            if (tag.kind == TagKind::ColorClose && !stack.empty()) {
                flush();
                stack.pop_back();
                i += tag.length;
                continue;
            }
            if (tag.kind == TagKind::Style) {
                // No flush here: text on both sides of a style tag keeps the same colour and stays
                // in one run.
                i += tag.length;
                continue;
            }
        }
        pending += text[i];
        ++i;
    }
    // Emits the text after the last colour change, also when a colour tag was never closed.
    flush();
    return out;
}

}  // namespace engine::ui
