// The battle panel of the home screen, shown while no sub-screen is open: the start button, the quest line
// and the build label. When it is enabled it has the home screen refresh.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class UIBattle : public engine::Component {
public:
    engine::Handle<engine::ui::Button> btnStart;

protected:
    // Without a home screen, or once its wake-up has finished: the feature status check; otherwise the home
    // interface loads again.
    void onEnable() override;
};
