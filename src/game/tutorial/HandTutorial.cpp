// The pointing hand.
#include "game/tutorial/HandTutorial.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/SimpleLog.h"
#include "game/tutorial/TutorialArrows.h"
#include "game/ui/HoldClickableButton.h"

namespace {

std::string pointText(engine::Vec3 point) {
    return std::to_string(point.x) + ", " + std::to_string(point.y) + ", " + std::to_string(point.z);
}

}  // namespace

// The press area is itself the button, and the component sits on the same object, so moving or
// resizing the hand moves what can be pressed. The object is switched off only after the arrows
// and the listener are in place.
HandTutorial* HandTutorial::Create(const std::string& name, engine::GameObject* parent, engine::Vec2 padding,
                                   float handSize) {
    engine::ui::Button* press = engine::ui::createButton(name, parent);
    // Zero alpha hides the button's face without removing the image, which stays as the area that
    // takes presses.
    if (auto* face = press->gameObject().getComponent<engine::ui::Image>()) face->setColor({1, 1, 1, 0});
    auto* hand = press->gameObject().addComponent<HandTutorial>();
    hand->padding = padding;
    // The hand picture points up: turned half a circle it points down from above the target.
    for (engine::GameObject* arrow :
         TutorialArrows::Build(&press->gameObject(), handSize, "Images/UI/hand_tutorial", 180.0f))
        hand->arrowList.emplace_back(arrow);
    // The listener holds a handle, not the raw pointer, so a press that arrives after the
    // component is gone does nothing.
    const engine::Handle<HandTutorial> self(hand);
    press->onClick().addListener([self] {
        if (HandTutorial* live = self.get()) live->ClickButtonAction();
    });
    press->gameObject().setActive(false);
    return hand;
}

// A null target returns before anything changes, so a hand already shown stays on its old target.
void HandTutorial::ShowHand(engine::GameObject* target, const std::string& position) {
    if (target == nullptr) return;
    target_ = target;
    position_ = position;
    gameObject().setActive(true);
    if (engine::ui::RectTransform* rect = engine::ui::rectOf(*target)) FitTo(*rect);
    engine::ui::Button* button = target->getComponent<engine::ui::Button>();
    // With no button on the target or below it the reference becomes empty, which also drops the
    // previous target's button. A press then only hides the hand and runs onClickAction.
    if (button == nullptr) button = target->getComponentInChildren<engine::ui::Button>();
    button_reference = button;
    ShowArrowPosition(position);
}

void HandTutorial::FitTo(engine::ui::RectTransform& target) {
    engine::ui::RectTransform& rect = engine::ui::ensureRect(gameObject());
    engine::Transform& own = transform();
    const engine::Vec2 pivot = target.pivot();
    const engine::Vec3 at = target.transform().position();
    rect.setPivot(pivot);
    // The hand shares the target's pivot, so growing it needs a shift to keep the padding even.
    // With a left pivot (x = 0) and padding 12, x moves by 2 * (0 - 0.5) * 12 = -12 while the
    // width grows by 24, which leaves 12 on each side. A centred pivot needs no shift.
    const engine::Vec3 placed{at.x + 2.0f * (pivot.x - 0.5f) * padding.x,
                              at.y + 2.0f * (pivot.y - 0.5f) * padding.y, 1.0f};
    own.setPosition(placed);
    own.setRotationZ(target.transform().rotationZ());
    const engine::Vec3 targetScale = target.transform().lossyScale();
    const engine::Vec3 parentScale =
        own.parent() ? own.parent()->lossyScale() : engine::Vec3{1.0f, 1.0f, 1.0f};
    // Dividing by the parent's scale makes the hand's overall scale match the target's: a target
    // at 0.5 under a hand parent at 2 gives 0.25. A zero parent scale would divide by zero, so the
    // target's scale is used as it is.
    own.setLocalScale({parentScale.x != 0.0f ? targetScale.x / parentScale.x : targetScale.x,
                       parentScale.y != 0.0f ? targetScale.y / parentScale.y : targetScale.y, 1.0f});
    const engine::Vec2 size = target.size();
    rect.setSizeDelta({size.x + 2.0f * padding.x, size.y + 2.0f * padding.y});
    rect.setAnchors(s_Center, s_Center);
    // Written again after the size and anchors, so that the world position is the last word
    // whatever those writes did to it.
    own.setPosition(placed);
    SimpleLog::Log("target position (" + pointText(at) + ") pivot (" + std::to_string(pivot.x) + ", " +
                   std::to_string(pivot.y) + ") new position (" + pointText(placed) + ")");
    // Either object can be destroyed during the delay, so both are held by handle and checked when
    // the call runs.
    const engine::Handle<HandTutorial> self(this);
    const engine::Handle<engine::ui::RectTransform> followed(&target);
    CallFuncDelay::CallFunc(kSettleDelay, false, [self, followed] {
        HandTutorial* live = self.get();
        const engine::ui::RectTransform* to = followed.get();
        if (live != nullptr && to != nullptr) live->transform().setPosition(to->transform().position());
    });
}

// Names are compared exactly: "bottom" shows only "anim_bottom", and a side with no arrow of that
// name leaves them all hidden.
void HandTutorial::ShowArrowPosition(const std::string& position) {
    const std::string shown = "anim_" + position;
    for (const auto& arrow : arrowList)
        if (engine::GameObject* live = arrow.get()) live->setActive(live->name() == shown);
}

// The target's own click runs first, then the hand hides, then onClickAction runs, so that
// callback sees the click done and the hand gone.
void HandTutorial::ClickButtonAction() {
    SimpleLog::Log("Tutorial mask click button action");
    if (engine::ui::Button* button = button_reference.get()) {
        if (auto* hold = button->gameObject().getComponent<HoldClickableButton>())
            hold->ManualClick();
        else
            button->onClick().invoke();
    }
    Hide();
    if (onClickAction) onClickAction();
}

void HandTutorial::Hide() {
    gameObject().setActive(false);
}
