// Combining the layout sizes reported by the components of one element.
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Running result for one of the three sizes. The priority starts at the lowest value there is, so
// the first non-negative offer is accepted whatever its priority; with no such offer the value
// stays 0.
struct Pick {
    float value = 0.0f;
    int32_t priority = INT32_MIN;

    void offer(float candidate, int32_t candidatePriority) {
        if (candidate < 0.0f) return;
        // A higher priority replaces the value even when the new one is smaller: a preferred 80 at
        // priority 0 gives way to a 50 at priority 1.
        if (candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
        } else if (candidatePriority == priority) {
            value = std::max(value, candidate);
        }
    }
};

}  // namespace

void LayoutElement::awake() {
    ensureRect(gameObject()).attachPart(RectTransform::Part::LayoutElement, *this);
}

LayoutSizes layoutSizes(const RectTransform& element, int axis) {
    Pick min;
    Pick preferred;
    Pick flexible;
    // The sources register with the rectangle: its LayoutElement, its layout group and its graphic (a text).
    const LayoutSource* sources[3] = {
        static_cast<const LayoutElement*>(element.part(RectTransform::Part::LayoutElement)),
        static_cast<const LayoutGroup*>(element.part(RectTransform::Part::LayoutGroup)), nullptr};
    // Kept beside the sources, index for index, because LayoutSource itself cannot tell whether
    // its component is enabled.
    const Component* components[3] = {element.part(RectTransform::Part::LayoutElement),
                                      element.part(RectTransform::Part::LayoutGroup), nullptr};
    if (const Graphic* graphic = graphicOf(element)) {
        sources[2] = graphic->layoutSource();
        components[2] = graphic;
    }
    for (int i = 0; i < 3; ++i) {
        const LayoutSource* source = sources[i];
        if (source == nullptr || !components[i]->isActiveAndEnabled()) continue;
        const int32_t priority = source->layoutPriority();
        min.offer(source->layoutMin(axis), priority);
        preferred.offer(source->layoutPreferred(axis), priority);
        flexible.offer(source->layoutFlexible(axis), priority);
    }
    // Minimum and preferred may come from different sources, so a minimum of 100 lifts a preferred
    // 60 to 100.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool ignoredByLayout(const RectTransform& element) {
    const GameObject& object = element.gameObject();
    if (!object.activeInHierarchy()) return true;
    const auto* e = static_cast<const LayoutElement*>(element.part(RectTransform::Part::LayoutElement));
    // A disabled LayoutElement has no say here, so its element takes part in the layout again.
    return e != nullptr && e->isActiveAndEnabled() && e->ignoreLayout();
}

}  // namespace engine::ui
