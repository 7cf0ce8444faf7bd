// Mask registration.
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Registers a waking clipper with its object's rectangle, adding one if needed, so clipperOf needs
// no component search.
void Clipper::awake() {
    ensureRect(gameObject()).attachPart(RectTransform::Part::Clipper, *this);
}

Clipper* clipperOf(const RectTransform& rect) {
    return static_cast<Clipper*>(rect.part(RectTransform::Part::Clipper));
}

}  // namespace engine::ui
