// A button that drifts between two markers: from the right one to the left one in 5 seconds and back,
// with a sine ease, for as long as the button lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class FloatingOffer : public engine::Component {
public:
    static constexpr float kDriftSeconds = 5.0f;

    engine::Handle<engine::GameObject> leftPos, rightPos;
    engine::Handle<engine::ui::Button> btnOffer;

    // Stops the button's tweens, puts it at the right marker and starts the drift.
    void StartDrift();

protected:
    void onEnable() override { StartDrift(); }
};
