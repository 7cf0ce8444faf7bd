// Text measuring for layout, with the same line breaking as drawing.
#include "engine/render/TextMetrics.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Sizes below one are measured at this size and scaled down: a font opens at whole pixel sizes only.
constexpr float kFractionMeasureSize = 32.0f;

}  // namespace

TextMetrics measureText(std::string_view utf8, float fontSize, bool bold, float wrapWidth) {
    if (fontSize > 0.0f && fontSize < 1.0f) {
        const float scale = fontSize / kFractionMeasureSize;
        TextMetrics metrics = measureText(utf8, kFractionMeasureSize, bold, wrapWidth / scale);
        metrics.width *= scale;
        metrics.height *= scale;
        metrics.lineHeight *= scale;
        return metrics;
    }
    const FontFace face(fontSize, bold);
    thread_local TextLayout layout;
    thread_local std::vector<TextRunView> runs;
    runs.assign(1, TextRunView{utf8, Color::white()});
    layoutText(runs, face, wrapWidth, layout);
    TextMetrics metrics;
    metrics.width = layout.width();
    metrics.height = layout.height();
    metrics.lineHeight = face.lineHeight();
    metrics.lineCount = static_cast<int32_t>(layout.lines.size());
    return metrics;
}

}  // namespace engine
