// Writes to interface parts held by handles or pointers that may be gone: a part that is gone is left alone.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

inline void setShown(GameObject* object, bool shown) {
    if (object != nullptr) object->setActive(shown);
}

inline void setShown(Component* part, bool shown) {
    if (part != nullptr) part->gameObject().setActive(shown);
}

inline void setShown(const Handle<GameObject>& object, bool shown) { setShown(object.get(), shown); }

// A component's object.
template <class Part>
void setShown(const Handle<Part>& part, bool shown) {
    setShown(static_cast<Component*>(part.get()), shown);
}

inline void setText(const Handle<Text>& label, const std::string& text) {
    if (Text* live = label.get()) live->setText(text);
}

// No sprite clears the image's.
inline void setSprite(const Handle<Image>& image, const std::optional<std::string>& sprite) {
    if (Image* live = image.get()) live->setSprite(sprite.value_or(std::string()));
}

}  // namespace engine::ui
