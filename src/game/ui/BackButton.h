// Binds the device's back key (Escape) to the button on the same object: a press clicks the button of every
// active binding, so two open popups that carry one both close.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Utils {

class BackButton : public engine::Component {
public:
    // True when a binding took the back press of the current frame.
    static bool PressTakenThisFrame();

protected:
    void onEnable() override;
    void update() override;

private:
    static int64_t& takenFrame();
    int64_t enabledFrame_ = -1;
};

}  // namespace Utils
