// A world figure shown on a canvas.
#include "game/hero/screens/StageFigure.h"

#include "engine/core/GameObject.h"

// Mirrors a world skeleton on a canvas view. Follow sets the source, and Refresh takes over its
// name, size and skeleton, hiding the view without a source; later changes need another Refresh.
void StageFigure::Follow(engine::SkeletonAnimation* figure) {
    source_ = figure;
    Refresh();
}

void StageFigure::Refresh() {
    engine::SkeletonGraphic* shown = view.get();
    if (shown == nullptr) return;
    const engine::SkeletonAnimation* figure = source_.get();
    shown->gameObject().setActive(figure != nullptr);
    if (figure == nullptr) return;
    if (shown->skeletonName() != figure->skeletonName()) shown->setSkeletonName(figure->skeletonName());
    shown->setFigureSize(figure->figureSize());
    shown->skeleton() = figure->skeleton();
}
