/*
 * Builds a display-only bar by nesting a back image, a stretched area and a fill image, then hands
 * the fill's rect to a slider on the back image.
 */
#include "game/ui/ProgressSlider.h"

#include "engine/ui/UiBuilder.h"

ProgressSlider ProgressSlider::Build(const std::string& name, engine::GameObject* parent,
                                     engine::Vec2 position, engine::Vec2 size, engine::Color backColor,
                                     engine::Color fillColor) {
    using engine::ui::ElementOptions;
    // The returned pointers don't own anything: the objects belong to `parent`'s hierarchy, so the
    // struct must not be used after they are destroyed.
    ProgressSlider bar;
    bar.back = engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size));
    bar.back->setColor(backColor);
    engine::GameObject* area =
        engine::ui::createElement("Fill Area", &bar.back->gameObject(), ElementOptions::stretch());
    bar.fill = engine::ui::createImage("Fill", area, ElementOptions::stretch());
    bar.fill->setColor(fillColor);
    bar.fill->setRaycastTarget(false);
    bar.slider = bar.back->gameObject().addComponent<engine::ui::Slider>();
    bar.slider->setFillRect(&engine::ui::ensureRect(bar.fill->gameObject()));
    bar.slider->setInteractable(false);
    return bar;
}
