// Text parsing, measuring and drawing.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/TextMetrics.h"

namespace engine::ui {
namespace {

// Turns a label's string into coloured runs, measures it and hands it to the draw list. Setters
// only store state; parse() does the work when a reader or draw() first needs it, filling mutable
// members from const methods. Measured and fitted sizes are cached beside the inputs that produced
// them, so a changed input misses the cache and no setter has to clear it. Alignment is converted
// by number, so both enums must keep matching values.
TextAlign toTextAlign(Alignment a) {
    return static_cast<TextAlign>(static_cast<int>(a));
}

}  // namespace

Text::Text() {
    setColor(Color::fromRgba8(50, 50, 50));
}

Text::Text(std::string utf8) : Text() {
    text_ = std::move(utf8);
}

void Text::setText(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    // Only the parse is marked stale; the size caches compare the text themselves.
    parsed_ = false;
}

void Text::setFontSize(float size) {
    if (std::isfinite(size)) fontSize_ = std::max(size, 0.0f);
}

void Text::setBestFit(float minSize) {
    // Minimums between 0 and 1 are raised to 1, so 0.5 becomes 1, while zero, negative and
    // non-finite values turn best fit off.
    bestFitMin_ = std::isfinite(minSize) && minSize > 0.0f ? std::max(minSize, 1.0f) : 0.0f;
}

float Text::drawnFontSize() const {
    if (bestFitMin_ <= 0.0f || bestFitMin_ >= fontSize_) return fontSize_;
    parse();
    const Vec2 size = rectTransform().rect().size();
    // The key holds every input of the search below. The search may measure the text once per
    // step, so repeated calls with the same inputs skip it.
    if (fitted_.fontSize == fontSize_ && fitted_.minSize == bestFitMin_ && fitted_.bold == bold_ &&
        fitted_.wrap == wrap_ && fitted_.box.x == size.x && fitted_.box.y == size.y &&
        fitted_.text == rich_.plain)
        return fitted_.size;
    float fit = fontSize_;
    // Whole steps down from the font size; a box too small for any size gets the least one.
    while (fit > bestFitMin_) {
        const TextMetrics metrics = measureText(rich_.plain, fit, bold_, wrap_ ? size.x : 0.0f);
        if (metrics.width <= size.x && metrics.height <= size.y) break;
        // The last step stops exactly at the minimum: 14 with a minimum of 10.5 tries 14, 13, 12
        // and 11, then settles on 10.5 without measuring it.
        fit = std::max(fit - 1.0f, bestFitMin_);
    }
    fitted_ = {rich_.plain, fontSize_, bestFitMin_, bold_, wrap_, size, fit};
    return fit;
}

void Text::setRichText(bool value) {
    richText_ = value;
    parsed_ = false;
}

void Text::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = std::isfinite(width) ? std::max(width, 0.0f) : 0.0f;
}

void Text::parse() const {
    if (parsed_) {
        if (parsedBase_ == color()) return;
        // The pieces and the tag colours do not depend on the base colour (untagged runs only merge with
        // each other, and are always split by tagged ones): a fading label only recolours its untagged runs.
        parsedBase_ = color();
        for (size_t i = 0; i < rich_.runs.size(); ++i)
            if (!rich_.runTagged[i]) rich_.runs[i].color = parsedBase_;
        return;
    }
    parsedBase_ = color();
    if (richText_) {
        rich_ = parseRichText(text_, color());
    } else {
        rich_ = {};
        rich_.plain = text_;
        if (!text_.empty()) {
            // One untagged run covers the whole text. runs and runTagged are read by the same
            // index, so they must grow together; empty text leaves both empty.
            rich_.runs.push_back({text_, color()});
            rich_.runTagged.push_back(false);
        }
    }
    parsed_ = true;
}

const std::string& Text::plainText() const {
    parse();
    return rich_.plain;
}

const std::vector<ColorRun>& Text::colorRuns() const {
    parse();
    return rich_.runs;
}

Vec2 Text::measure(float wrapWidth) const {
    const std::string& plain = plainText();
    // Written as a negated comparison so that NaN would also count as nothing to measure.
    if (!(fontSize_ > 0.0f)) return {};
    if (measured_.fontSize == fontSize_ && measured_.bold == bold_ && measured_.wrapWidth == wrapWidth &&
        measured_.text == plain)
        return measured_.size;
    const TextMetrics metrics = measureText(plain, fontSize_, bold_, wrapWidth);
    measured_ = {plain, fontSize_, bold_, wrapWidth, {metrics.width, metrics.height}};
    return measured_.size;
}

float Text::preferredWidth() const {
    return measure(0.0f).x;
}

float Text::preferredHeight() const {
    // With wrapping on, the height depends on the current box width, so it is only final once that
    // width is. A width of zero or less measures the text unwrapped.
    const float width = wrap_ ? rectTransform().rect().width : 0.0f;
    return measure(width > 0.0f ? width : 0.0f).y;
}

void Text::draw(DrawContext& context) const {
    parse();
    if (rich_.plain.empty() || !(fontSize_ > 0.0f)) return;
    const Color base = drawColor(context.alpha);
    if (!(base.a > 0.0f) && !rich_.hasColorTags) return;
    const DrawPlacement place = context.place();
    TextStyle style;
    // Sizes up to here are in canvas units: 14 units at 2 pixels per unit are drawn at 28. The
    // outline width is scaled in the same way.
    style.fontSize = drawnFontSize() * place.pixelsPerUnit;
    style.color = base;
    style.alignment = toTextAlign(alignment_);
    style.outlineColor = outlineColor_;
    // The outline has its own colour, so it must be faded along with the text: an opaque one under
    // a group alpha of 0.5 and a text alpha of 0.5 ends at 0.25.
    style.outlineColor.a *= context.alpha * color().a * tint().a;
    style.outlineWidth = outlineWidth_ * place.pixelsPerUnit;
    style.bold = bold_;
    style.wrap = wrap_;
    style.scaleX = place.squashX;
    if (!(style.scaleX > 0.0f)) return;
    if (rich_.hasColorTags) {
        // Tag colours replace the base colour; the text's alpha, its tint and the groups still apply.
        const float fade = color().a * context.alpha;
        style.richColorRuns.reserve(rich_.runs.size());
        for (size_t i = 0; i < rich_.runs.size(); ++i) {
            Color c = rich_.runTagged[i] ? rich_.runs[i].color * tint() : base;
            // Only tagged runs are faded here, because base was already made with the context's
            // alpha and a second pass would dim it twice.
            if (rich_.runTagged[i]) c.a *= fade;
            style.richColorRuns.push_back({rich_.runs[i].text, c});
        }
    }
    context.list.text(place.rect, rich_.plain, style);
}

}  // namespace engine::ui
