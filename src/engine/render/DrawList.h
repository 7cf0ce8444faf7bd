// A backend-independent list of draw commands for one frame, in screen pixels (origin top-left, y down).
// World sprites and UI widgets append to it; a renderer backend executes it in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/RectF.h"

namespace engine {

enum class FillMethod : uint8_t {
    Horizontal,  // from the left edge
    Vertical,    // from the bottom edge
    Radial,      // clockwise from the top, about the centre
};

struct SpriteOptions {
    float fillAmount = 1.0f;  // 0 to 1; values outside are clamped
    FillMethod fillMethod = FillMethod::Horizontal;
    bool grey = false;            // drawn in shades of grey (a greyed-out widget)
    bool preserveAspect = false;  // fitted, centred, inside the destination at the sprite's own aspect
    // Counter-clockwise as seen on screen, about the destination's centre (the rectangle is the unrotated
    // one).
    float rotationDegrees = 0.0f;
    bool flipX = false;
    bool flipY = false;
    // A picture with slice borders keeps its borders at this many pixels per picture pixel and stretches
    // the rest; a placeholder ignores it.
    bool sliced = false;
    float sliceScale = 1.0f;
    // A picture repeated `tiles` times across the destination, shifted by `tileOffset` (in pictures; v runs
    // up the screen); a placeholder ignores it.
    bool tiled = false;
    Vec2 tiles{1.0f, 1.0f};
    Vec2 tileOffset{0.0f, 0.0f};
};

// Unity-style anchors of a text inside its box.
enum class TextAlign : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct ColorRun {
    std::string text;
    Color color;
};

struct TextStyle {
    float fontSize = 14.0f;  // pixels
    Color color = Color::white();
    TextAlign alignment = TextAlign::UpperLeft;
    Color outlineColor = Color::black();
    float outlineWidth = 0.0f;  // pixels; 0 draws no outline
    bool bold = false;
    bool wrap = false;  // break lines at spaces to fit the box width; '\n' always breaks
    // Glyphs drawn this much narrower than their height (a text squashed across, as by a turn about the
    // vertical axis); the box is the squashed one. 0 or less draws nothing.
    float scaleX = 1.0f;
    // Rich text already parsed: when not empty, these runs are drawn (each in its own colour, taken as
    // final) instead of the plain text and `color`.
    std::vector<ColorRun> richColorRuns;
};

enum class DrawOp : uint8_t { FillRect, Sprite, Text, PushClip, PopClip, Line };

// One command. `rect` is the destination, text box or clip; a line runs from (rect.x, rect.y) to
// (rect.right(), rect.bottom()) with `width` pixels.
struct DrawCommand {
    DrawOp op = DrawOp::FillRect;
    RectF rect;
    Color color;
    float width = 0.0f;
    uint32_t stringOffset = 0;  // sprite path or text, in the list's text store
    uint32_t stringSize = 0;
    uint32_t detail = 0;  // index of the sprite options or the text style
};

// A text command as a backend reads it.
struct TextRunView {
    std::string_view text;
    Color color;
};

class DrawList {
public:
    // Empties the list and keeps its storage for the next frame.
    void clear();

    void fillRect(RectF rect, Color color);
    // An empty path draws a plain rectangle in `tint` (an image without a sprite).
    void sprite(RectF dest, std::string_view spritePath, Color tint = Color::white(),
                const SpriteOptions& options = {});
    void text(RectF box, std::string_view utf8, const TextStyle& style);
    // Clips what follows to `clip` (intersected with the enclosing clip) until the matching popClip.
    void pushClip(RectF clip);
    void popClip();  // an unmatched pop is ignored by backends
    void line(Vec2 a, Vec2 b, float width, Color color);

    size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }

    // Readers for backends and tests.
    std::string_view string(const DrawCommand& command) const;  // the sprite path or the plain text
    const SpriteOptions& spriteOptions(const DrawCommand& command) const;
    // The style of a text command; its `richColorRuns` are empty: read the runs below.
    const TextStyle& textStyle(const DrawCommand& command) const;
    // The runs to draw: the rich runs, or the plain text as one run in the style's colour.
    size_t runCount(const DrawCommand& command) const;
    TextRunView run(const DrawCommand& command, size_t index) const;
    // All the runs' text joined (the plain text for a plain command).
    std::string visibleText(const DrawCommand& command) const;

    // The first text command whose visible text equals `text`, or null (for tests).
    const DrawCommand* findText(std::string_view text) const;

private:
    struct StoredText {
        TextStyle style;  // without runs
        uint32_t firstRun = 0;
        uint32_t runCount = 0;  // 0: the plain text is the only run
    };
    struct StoredRun {
        uint32_t offset;
        uint32_t size;
        Color color;
    };

    uint32_t store(std::string_view text);

    std::vector<DrawCommand> commands_;
    std::string strings_;
    std::vector<SpriteOptions> sprites_;
    std::vector<StoredText> texts_;
    std::vector<StoredRun> runs_;
};

}  // namespace engine
