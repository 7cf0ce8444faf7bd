// Shows a figure of the world on a canvas: every frame the canvas figure takes the followed figure's
// skeleton, size and pose (worn skin, attachments, facing), so a screen can show a live battle figure
// wherever that figure stands. Without a followed figure it draws nothing.
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/UiBuilder.h"

class StageFigure : public engine::Component {
public:
    engine::Handle<engine::SkeletonGraphic> view;

    // A "FigureStage" backdrop of `colour` placed by `placement` on `parent`, its figure's feet
    // `floor` points above its bottom edge, drawn `figureScale` points a skeleton unit.
    static StageFigure* Create(engine::GameObject* parent, const engine::ui::ElementOptions& placement,
                               engine::Color colour, float floor, float figureScale);

    // Follows `figure` from now on; null stops following.
    void Follow(engine::SkeletonAnimation* figure);
    engine::SkeletonAnimation* Followed() const { return source_.get(); }
    // Takes the followed figure's look now (also done every frame).
    void Refresh();

protected:
    void lateUpdate() override { Refresh(); }

private:
    engine::Handle<engine::SkeletonAnimation> source_;
};
