// Breaks coloured runs of text into lines: at '\n', and at spaces to fit a width when wrapping.
// Shared by measuring and drawing so that both agree on every line.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class FontFace;

struct TextSegment {
    std::string_view text;  // a slice of one run
    Color color;
    float width = 0.0f;
};

struct TextLine {
    uint32_t firstSegment = 0;
    uint32_t segmentCount = 0;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextSegment> segments;
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;

    float width() const;
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
    void clear();
};

// Lays out `runs` in `face`; `wrapWidth` above 0 wraps. An empty text gives no line.
void layoutText(const std::vector<TextRunView>& runs, const FontFace& face, float wrapWidth, TextLayout& out);

}  // namespace engine
