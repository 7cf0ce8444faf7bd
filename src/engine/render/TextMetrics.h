// Size of a text as the renderers draw it, for UI layout. Measured with the DejaVu font through SDL2_ttf;
// without the font, a fixed estimate from the font size (the same on every machine).
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

struct TextMetrics {
    float width = 0.0f;       // of the widest line, in pixels
    float height = 0.0f;      // lineCount x lineHeight
    float lineHeight = 0.0f;  // distance between baselines
    int32_t lineCount = 0;    // 0 for an empty text
};

// '\n' breaks lines; a wrap width above 0 also breaks at spaces so lines fit it (a longer word stays whole).
// A size between 0 and 1 measures in proportion to a larger size (fonts open at whole pixel sizes).
TextMetrics measureText(std::string_view utf8, float fontSize, bool bold = false, float wrapWidth = 0.0f);

// True when the font was found, so texts are measured and drawn with it (false: estimated and not drawn).
bool textFontAvailable();

}  // namespace engine
