// The interface templates of the shared popups (message box, toast, error popup, guide text, small info,
// language picker, buy-gold and buy-ruby offers, feedback, reward popups, shop token, tooltips), widgets
// (the reward item) and the flying currency, registered under their resource paths. Each template is built
// in code by the screens that own it; templates/GameUiTemplates.cpp installs the registration.
#pragma once

#include "engine/resources/Resources.h"
#include "game/core/UpCall.h"

namespace GameUiTemplates {

// Registers every template whose path is not registered yet (a path registered by someone else stays);
// nothing while no registration is installed.
inline constinit UpCall<void(engine::Resources&)> Registration;

inline void EnsureRegistered(engine::Resources& resources) {
    Registration.callIfAny(resources);
}

}  // namespace GameUiTemplates
