// Tutorial arrows around a rectangle.
#include "game/tutorial/TutorialArrows.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"

namespace TutorialArrows {

// Returns the arrows in the order top, bottom, left, right. Each is anchored to the middle of its
// side of the parent, so it keeps its place when the parent is resized.
std::vector<engine::GameObject*> Build(engine::GameObject* parent, float size, const std::string& sprite,
                                       float downDegrees) {
    struct Side {
        const char* name;
        engine::Vec2 anchor;
        engine::Vec2 direction;  // away from the rectangle
        float turn;              // from pointing down
    };
    // Turns are relative to the top arrow: with downDegrees 90 the angles are 90, 270, 180 and 0.
    const Side sides[] = {{"anim_top", {0.5f, 1.0f}, {0.0f, 1.0f}, 0.0f},
                          {"anim_bottom", {0.5f, 0.0f}, {0.0f, -1.0f}, 180.0f},
                          {"anim_left", {0.0f, 0.5f}, {-1.0f, 0.0f}, 90.0f},
                          {"anim_right", {1.0f, 0.5f}, {1.0f, 0.0f}, -90.0f}};
    // Half the arrow plus a gap of 6: a size of 100 puts the arrow's anchored position 56 outside
    // the side.
    const float away = size * 0.5f + 6.0f;
    std::vector<engine::GameObject*> arrows;
    for (const Side& side : sides) {
        engine::ui::ElementOptions options;
        options.anchorMin = options.anchorMax = side.anchor;
        options.anchoredPosition = {side.direction.x * away, side.direction.y * away};
        options.sizeDelta = {size, size};
        engine::ui::Image* arrow = engine::ui::createImage(side.name, parent, options, sprite);
        // An arrow must not take presses meant for the control beside it.
        arrow->setRaycastTarget(false);
        arrow->transform().setRotationZ(downDegrees + side.turn);
        arrow->gameObject().setActive(false);
        arrows.push_back(&arrow->gameObject());
    }
    return arrows;
}

}  // namespace TutorialArrows
