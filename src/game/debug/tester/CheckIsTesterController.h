// The tester tap gate on the player's avatar: four taps, each within 2 s of game time of the one before,
// show and expand the tester panel, or hide it when it is shown. Taps of a player who is no tester count
// for nothing.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class CheckIsTesterController : public engine::Component {
public:
    static constexpr const char* kResetCall = "ResetCountClick";
    static constexpr double kResetDelay = 2.0;

    int32_t m_CountClickAva = 0;

    void OnClickAva();
    void ResetCountClick() { m_CountClickAva = 0; }
};
