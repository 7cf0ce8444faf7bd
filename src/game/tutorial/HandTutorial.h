// The tutorial hand of the home screen: shown over a target with its arrow at a named side; a tap on the
// hand is passed to the target's button (a hold button through its manual click).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class HandTutorial : public engine::Component {
public:
    // Places the hand over the target (its arrow at `position`: "bottom", "top", "left" or "right") and
    // shows it. A missing target hides it.
    void ShowHand(engine::GameObject* target, const std::string& position);
    void Hide();
    // Passes a tap on the hand to the remembered target.
    void OnClickHand();

    engine::Handle<engine::GameObject> target() const { return target_; }
    const std::string& arrowPosition() const { return position_; }

private:
    engine::Handle<engine::GameObject> target_;
    std::string position_;
};
