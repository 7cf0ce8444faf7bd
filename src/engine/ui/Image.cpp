// Image drawing.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Image::setFillAmount(float amount) {
    // std::clamp would pass NaN through, since every comparison with it is false, so a NaN amount
    // is dropped here and the last good one stays.
    if (std::isnan(amount)) return;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

bool Image::holeIn(const Rect& rect, Rect& out) const {
    const RectTransform* hole = hole_.get();
    if (hole == nullptr || !hole->isActiveAndEnabled()) return false;
    // The hole may sit under another parent with its own scale or turn, so its corners go through
    // world space into this image's local space. The cut is the upright box around them: a hole
    // turned against the image cuts its whole bounding box.
    const auto corners = hole->worldCorners();
    const Transform& own = transform();
    Vec2 lo = own.inverseTransformPoint(corners[0]).xy();
    Vec2 hi = lo;
    for (const Vec3& corner : corners) {
        const Vec2 p = own.inverseTransformPoint(corner).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Clipping keeps the four bands in draw() from getting negative sizes. A hole that does not
    // overlap the image leaves no area and counts as none.
    out = Rect::fromMinMax(lo, hi).intersect(rect);
    return out.width > 0.0f && out.height > 0.0f;
}

bool Image::hitTest(Vec2 localPoint, const Rect& rect) const {
    if (!rect.contains(localPoint)) return false;
    Rect cut;
    return !(holeIn(rect, cut) && cut.contains(localPoint));
}

void Image::drawPiece(DrawContext& context, const Rect& piece, Color tint,
                      const SpriteOptions& options) const {
    // A hole touching an edge leaves a band of zero size there, which is skipped. Written as a
    // negated test so that NaN sizes are refused too.
    if (!(piece.width > 0.0f && piece.height > 0.0f)) return;
    const DrawPlacement place = placeOnSurface(context.localToScreen, piece, context.screen);
    context.list.sprite(place.rect, sprite_, tint, options);
}

void Image::draw(DrawContext& context) const {
    const Color tint = drawColor(context.alpha);
    if (!(tint.a > 0.0f)) return;
    const DrawPlacement place = context.place();
    if (place.rect.empty()) return;
    Rect cut;
    if (holeIn(context.rect, cut)) {
        // The frame around the hole, in four bands.
        SpriteOptions plain;
        plain.grey = grey_;
        const Rect& r = context.rect;
        // Top and bottom bands take the full width, left and right only the hole's height, so no
        // pixel is covered twice, which would show on a translucent image. A 100 by 100 image at
        // the origin with a 20 by 20 hole at (40, 40) gives a top band from y 60 and a bottom one
        // up to y 40, each 100 by 40, and side bands of 40 by 20.
        drawPiece(context, {r.x, cut.yMax(), r.width, r.yMax() - cut.yMax()}, tint, plain);
        drawPiece(context, {r.x, r.y, r.width, cut.y - r.y}, tint, plain);
        drawPiece(context, {r.x, cut.y, cut.x - r.x, cut.height}, tint, plain);
        drawPiece(context, {cut.xMax(), cut.y, r.xMax() - cut.xMax(), cut.height}, tint, plain);
        return;
    }
    SpriteOptions options;
    options.fillAmount = type_ == Type::Filled ? fillAmount_ : 1.0f;
    options.fillMethod = fillMethod_;
    options.grey = grey_;
    options.preserveAspect = preserveAspect_;
    // Borders keep their picture size in canvas points, as the canvas scales them.
    options.sliced = type_ == Type::Sliced;
    options.sliceScale = context.canvas.scaleFactor();
    options.rotationDegrees = place.rotationDegrees;
    options.flipX = place.flipX;
    options.flipY = place.flipY;
    if (options.fillAmount <= 0.0f) return;
    context.list.sprite(place.rect, sprite_, tint, options);
}

}  // namespace engine::ui
