// Combining the layout sizes reported by the components of one element.
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

struct Pick {
    float value = 0.0f;
    int32_t priority = INT32_MIN;

    void offer(float candidate, int32_t candidatePriority) {
        if (candidate < 0.0f) return;
        if (candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
        } else if (candidatePriority == priority) {
            value = std::max(value, candidate);
        }
    }
};

}  // namespace

LayoutSizes layoutSizes(const RectTransform& element, int axis) {
    Pick min;
    Pick preferred;
    Pick flexible;
    const GameObject& object = element.gameObject();
    for (int32_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.component(i);
        if (!c->isActiveAndEnabled()) continue;
        const auto* source = dynamic_cast<const LayoutSource*>(c);
        if (source == nullptr) continue;
        const int32_t priority = source->layoutPriority();
        min.offer(source->layoutMin(axis), priority);
        preferred.offer(source->layoutPreferred(axis), priority);
        flexible.offer(source->layoutFlexible(axis), priority);
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool ignoredByLayout(const RectTransform& element) {
    const GameObject& object = element.gameObject();
    if (!object.activeInHierarchy()) return true;
    const LayoutElement* e = object.getComponent<LayoutElement>();
    return e != nullptr && e->isActiveAndEnabled() && e->ignoreLayout();
}

}  // namespace engine::ui
