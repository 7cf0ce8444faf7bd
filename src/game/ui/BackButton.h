// Binds the device's back key (Escape) to the button on the same object: a press clicks the button of every
// active binding, so two open popups that carry one both close. While an exclusive binding is enabled (a
// layer over everything, such as a test ad), only exclusive bindings take the key.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace Utils {

class BackButton : public engine::Component {
public:
    // True when a binding took the back press of the current frame.
    static bool PressTakenThisFrame();

    // Whether this binding takes the key alone while it is enabled.
    void setExclusive(bool exclusive);
    bool exclusive() const { return exclusive_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    static int64_t& takenFrame();
    // Exclusive bindings enabled now.
    static int32_t& exclusiveCount();
    int64_t enabledFrame_ = -1;
    bool exclusive_ = false;
    bool counted_ = false;
};

}  // namespace Utils
