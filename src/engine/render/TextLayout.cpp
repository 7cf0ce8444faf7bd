// Line breaking of coloured runs: greedy, word by word, trailing spaces of a wrapped line dropped.
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <string>

#include "engine/render/FontLibrary.h"

namespace engine {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

class LineBuilder {
public:
    LineBuilder(const FontFace& face, float wrapWidth, TextLayout& out)
        : face_(face), wrapWidth_(wrapWidth), out_(out) {}

    // Adds a piece of one run. A word that would pass the wrap width starts a new line; the spaces before it
    // stay behind on the old line and are trimmed there. The line is measured whole, so a wrap width equal
    // to the text's own measured width never breaks it.
    void add(std::string_view piece, Color color, bool space) {
        if (!space && wrapWidth_ > 0.0f && hasWord_) {
            candidate_.assign(line_).append(piece);
            if (face_.width(candidate_) > wrapWidth_) finish();
        }
        line_.append(piece);
        hasWord_ = hasWord_ || !space;
        if (count_ > 0) {
            TextSegment& last = out_.segments.back();
            if (last.text.data() + last.text.size() == piece.data() && last.color == color) {
                last.text = std::string_view(last.text.data(), last.text.size() + piece.size());
                return;
            }
        }
        out_.segments.push_back({piece, color, 0.0f});
        ++count_;
    }

    // Closes the current line, measuring its segments whole (kerning included).
    void finish() {
        if (wrapWidth_ > 0.0f) trimTrailingSpaces();
        TextLine line{static_cast<uint32_t>(out_.segments.size()) - count_, count_, 0.0f};
        for (uint32_t i = line.firstSegment; i < line.firstSegment + line.segmentCount; ++i) {
            TextSegment& segment = out_.segments[i];
            segment.width = face_.width(segment.text);
            line.width += segment.width;
        }
        out_.lines.push_back(line);
        count_ = 0;
        line_.clear();
        hasWord_ = false;
    }

private:
    void trimTrailingSpaces() {
        while (count_ > 0) {
            TextSegment& last = out_.segments.back();
            size_t size = last.text.size();
            while (size > 0 && isSpace(last.text[size - 1]))
                --size;
            if (size > 0) {
                last.text = last.text.substr(0, size);
                return;
            }
            out_.segments.pop_back();
            --count_;
        }
    }

    const FontFace& face_;
    float wrapWidth_;
    TextLayout& out_;
    uint32_t count_ = 0;
    std::string line_;  // the current line's text, across runs
    std::string candidate_;
    bool hasWord_ = false;
};

}  // namespace

float TextLayout::width() const {
    float widest = 0.0f;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

void TextLayout::clear() {
    segments.clear();
    lines.clear();
    lineHeight = 0.0f;
}

void layoutText(const std::vector<TextRunView>& runs, const FontFace& face, float wrapWidth,
                TextLayout& out) {
    out.clear();
    out.lineHeight = face.lineHeight();
    bool anyText = false;
    for (const TextRunView& run : runs)
        anyText = anyText || !run.text.empty();
    if (!anyText) return;

    LineBuilder builder(face, wrapWidth, out);
    for (const TextRunView& run : runs) {
        std::string_view rest = run.text;
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                builder.finish();
                rest.remove_prefix(1);
                continue;
            }
            size_t end = 0;
            if (wrapWidth <= 0.0f) {
                end = std::min(rest.find('\n'), rest.size());
                builder.add(rest.substr(0, end), run.color, false);
            } else {
                const bool space = isSpace(rest.front());
                while (end < rest.size() && rest[end] != '\n' && isSpace(rest[end]) == space)
                    ++end;
                builder.add(rest.substr(0, end), run.color, space);
            }
            rest.remove_prefix(end);
        }
    }
    builder.finish();
}

}  // namespace engine
