// The pointing hand: lays itself over a target's rectangle with some padding, shows one of its arrows (the
// hand picture on the side named) and passes a press on to the target's button. Each hand keeps the
// button of its own last target, so a press on one hand never reaches another hand's target.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class HandTutorial : public engine::Component {
public:
    // Both anchors of the hand's rectangle.
    static inline engine::Vec2 s_Center{0.5f, 0.5f};
    // Game seconds after a fit before the hand settles on the target's position once more.
    static constexpr float kSettleDelay = 0.02f;

    static constexpr float kHandSize = 80.0f;

    // A hand object under `parent`: a transparent press area with the hand arrows "anim_top",
    // "anim_bottom", "anim_left" and "anim_right", each `handSize` units square; a press on it runs
    // ClickButtonAction. Built inactive.
    static HandTutorial* Create(const std::string& name, engine::GameObject* parent,
                                engine::Vec2 padding = {}, float handSize = kHandSize);

    std::vector<engine::Handle<engine::GameObject>> arrowList;
    // Extra room around the target on each side.
    engine::Vec2 padding{0.0f, 0.0f};
    // Called after a press on the hand was handled.
    std::function<void()> onClickAction;
    // The button of this hand's last target (on the target itself, else its first child button).
    engine::Handle<engine::ui::Button> button_reference;

    // Points at the target with the arrow "anim_" + position; nothing for no target.
    void ShowHand(engine::GameObject* target, const std::string& position);
    // Lays the hand over the rectangle, padded on every side; settles on the target's position 0.02 s
    // later.
    void FitTo(engine::ui::RectTransform& target);
    void ShowArrowPosition(const std::string& position);
    // Passes the press on to the target's button (a hold upgrade button gets its single click), hides the
    // hand and calls onClickAction.
    void ClickButtonAction();
    void OnClickHand() { ClickButtonAction(); }
    void Hide();

    engine::Handle<engine::GameObject> target() const { return target_; }
    const std::string& arrowPosition() const { return position_; }

private:
    engine::Handle<engine::GameObject> target_;
    std::string position_;
};
