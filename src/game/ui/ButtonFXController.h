// The activation effect of an on-screen button: an object shown while the button acts and hidden after.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class ButtonFXController : public engine::Component {
public:
    engine::Handle<engine::GameObject> m_FX;

    void DoAnimActive() { Show(true); }
    void DoAnimEnd() { Show(false); }
    bool IsActive() const;

private:
    void Show(bool show);
};
