// The back key's last resort: a press that no back button took ends the game.
#pragma once

#include "engine/core/Component.h"

class BackKeyQuit : public engine::Component {
public:
    // A persistent object "BackKeyQuit" carrying one (the live one when there is one).
    static BackKeyQuit* Install();

protected:
    // After every update, so the back buttons have had the press first.
    void lateUpdate() override;
};
