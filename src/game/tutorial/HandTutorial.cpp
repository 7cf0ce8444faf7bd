// The tutorial hand.
#include "game/tutorial/HandTutorial.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/HoldClickableButton.h"

namespace {

// Half the target's height (or width) beside its centre, on the arrow's side.
engine::Vec3 besideTarget(engine::GameObject& target, const std::string& position) {
    engine::Vec3 at = target.transform().position();
    const auto* rect = target.getComponent<engine::ui::RectTransform>();
    if (rect == nullptr) return at;
    const auto corners = rect->worldCorners();
    const float halfHeight = (corners[1].y - corners[0].y) * 0.5f;
    const float halfWidth = (corners[2].x - corners[1].x) * 0.5f;
    const engine::Vec3 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f,
                              at.z};
    at = centre;
    if (position == "bottom") at.y -= halfHeight;
    if (position == "top") at.y += halfHeight;
    if (position == "left") at.x -= halfWidth;
    if (position == "right") at.x += halfWidth;
    return at;
}

}  // namespace

void HandTutorial::ShowHand(engine::GameObject* target, const std::string& position) {
    target_ = target;
    position_ = position;
    if (target == nullptr) {
        Hide();
        return;
    }
    transform().setPosition(besideTarget(*target, position));
    gameObject().setActive(true);
}

void HandTutorial::Hide() {
    gameObject().setActive(false);
}

void HandTutorial::OnClickHand() {
    engine::GameObject* target = target_.get();
    if (target == nullptr) return;
    if (auto* hold = target->getComponent<HoldClickableButton>()) {
        hold->ManualClick();
        return;
    }
    if (auto* button = target->getComponent<engine::ui::Button>()) button->onClick().invoke();
}
