// A tab button that greys itself out under a mask while inactive.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Mask.h"

class TabButton : public engine::Component {
public:
    engine::Handle<engine::ui::Mask> mask;
    engine::Handle<engine::GameObject> lockMask;
    std::function<void()> onClick;

    void OnClick();
    // Inactive: the mask on and the lock shown; active: both off.
    void SetActive(bool isActive);
};
