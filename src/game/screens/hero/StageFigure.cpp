// A world figure shown on a canvas.
#include "game/screens/hero/StageFigure.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

// Mirrors a world figure onto a canvas figure standing on a coloured backdrop. Create builds both
// objects, Follow sets the source, and Refresh, also run from lateUpdate, carries the source's
// look across.
StageFigure* StageFigure::Create(engine::GameObject* parent, const engine::ui::ElementOptions& placement,
                                 engine::Color colour, float floor, float figureScale) {
    using engine::ui::ElementOptions;
    engine::ui::Image* stage = engine::ui::createImage("FigureStage", parent, placement);
    stage->setColor(colour);
    stage->setRaycastTarget(false);
    engine::GameObject* figureView = engine::ui::createElement(
        "FigureView", &stage->gameObject(), ElementOptions::at({0.5f, 0.0f}, {0.0f, floor}, {1, 1}));
    figureView->transform().setLocalScale({figureScale, figureScale, 1.0f});
    auto* made = stage->gameObject().addComponent<StageFigure>();
    made->view = figureView->addComponent<engine::SkeletonGraphic>();
    // Hidden until a figure is followed; Refresh switches it on.
    figureView->setActive(false);
    return made;
}

void StageFigure::Follow(engine::SkeletonAnimation* figure) {
    source_ = figure;
    Refresh();
}

void StageFigure::Refresh() {
    engine::SkeletonGraphic* shown = view.get();
    if (shown == nullptr) return;
    const engine::SkeletonAnimation* figure = source_.get();
    // A source that is null or gone hides the canvas figure, and the last look is left untouched.
    shown->gameObject().setActive(figure != nullptr);
    if (figure == nullptr) return;
    // The name is compared first, so an unchanged skeleton is not set again each frame.
    if (shown->skeletonName() != figure->skeletonName()) shown->setSkeletonName(figure->skeletonName());
    shown->setFigureSize(figure->figureSize());
    shown->skeleton() = figure->skeleton();
}
