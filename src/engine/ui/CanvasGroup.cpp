// Canvas groups and their combined effect up the tree.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void CanvasGroup::awake() {
    ensureRect(gameObject()).attachPart(RectTransform::Part::CanvasGroup, *this);
}

void CanvasGroup::setAlpha(float alpha) {
    if (std::isnan(alpha)) return;
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup* canvasGroupOf(const RectTransform& rect) {
    return static_cast<CanvasGroup*>(rect.part(RectTransform::Part::CanvasGroup));
}

namespace {

// Visits the enabled groups from the object upwards until one ignores its parents; stops when `visit`
// returns false.
template <class F>
void forGroupsUp(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        // Groups register with their rectangle; reading that avoids searching every component.
        const RectTransform* rect = rectOf(t->gameObject());
        const CanvasGroup* g = rect ? canvasGroupOf(*rect) : t->gameObject().getComponent<CanvasGroup>();
        if (g == nullptr || !g->enabled()) continue;
        if (!visit(*g)) return;
        if (g->ignoreParentGroups()) return;
    }
}

}  // namespace

float groupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    forGroupsUp(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool groupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    forGroupsUp(object, [&](const CanvasGroup& g) {
        allowed = g.interactable();
        return allowed;
    });
    return allowed;
}

}  // namespace engine::ui
