// Greying the images of an element.
#include "game/ui/UIEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void UIEffect::apply(bool grey) {
    for (engine::ui::Image* image : gameObject().getComponentsInChildren<engine::ui::Image>(true))
        image->setGrey(grey);
}
