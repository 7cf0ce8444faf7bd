// A text label: UTF-8 text with rich colour tags, a font size in canvas units, alignment in its box,
// wrapping, bold and an outline. Its preferred size (for layouts) is the measured text.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

class Text : public Graphic, public LayoutSource {
public:
    Text();
    explicit Text(std::string utf8);

    const std::string& text() const { return text_; }
    void setText(std::string utf8);
    // The text as shown: colour and style tags removed (with rich text on).
    const std::string& plainText() const;
    // The coloured pieces drawn (the base colour outside colour tags).
    const std::vector<ColorRun>& colorRuns() const;

    float fontSize() const { return fontSize_; }
    // In canvas units, any fraction of one too (a world canvas's units are large); negative counts as 0,
    // which draws nothing; NaN and infinity are refused.
    void setFontSize(float size);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; }
    bool richText() const { return richText_; }
    void setRichText(bool value);
    // Breaks lines at spaces to fit the box width.
    bool wrap() const { return wrap_; }
    void setWrap(bool value) { wrap_ = value; }
    bool bold() const { return bold_; }
    void setBold(bool value) { bold_ = value; }
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    // A width of 0 draws no outline.
    void setOutline(Color color, float width);
    // Best fit: the text is drawn at the largest size from its font size down to `minSize` at which it fits
    // its box (its widest line inside the width, its lines inside the height). 0 turns it off.
    float bestFitMinSize() const { return bestFitMin_; }
    void setBestFit(float minSize);
    // The size the text is drawn at: the font size, or with best fit the size that fits the box.
    float drawnFontSize() const;

    // Measured size of the shown text, unwrapped width and height at the current box width.
    float preferredWidth() const;
    float preferredHeight() const;

    float layoutPreferred(int axis) const override {
        return axis == 0 ? preferredWidth() : preferredHeight();
    }

    void draw(DrawContext& context) const override;

private:
    void parse() const;
    Vec2 measure(float wrapWidth) const;

    std::string text_;
    float fontSize_ = 14.0f;
    Alignment alignment_ = Alignment::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    bool bold_ = false;
    Color outlineColor_ = Color::black();
    float outlineWidth_ = 0.0f;
    float bestFitMin_ = 0.0f;

    mutable bool parsed_ = false;
    mutable Color parsedBase_;
    mutable ParsedRichText rich_;
    struct Measured {
        std::string text;
        float fontSize = -1.0f;
        bool bold = false;
        float wrapWidth = -1.0f;
        Vec2 size;
    };
    mutable Measured measured_;
    struct Fitted {
        std::string text;
        float fontSize = -1.0f;
        float minSize = -1.0f;
        bool bold = false;
        bool wrap = false;
        Vec2 box;
        float size = 0.0f;
    };
    mutable Fitted fitted_;
};

}  // namespace engine::ui
