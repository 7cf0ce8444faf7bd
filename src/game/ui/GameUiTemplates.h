// Registers the interface templates of the shared popups (message box, toast, error popup, guide text,
// small info, language picker, buy-gold and buy-ruby offers, feedback, reward popups, shop token, tooltips),
// widgets (the reward item) and the flying currency under their resource paths. Each template is built in
// code.
#pragma once

#include "engine/resources/Resources.h"

class GameUiTemplates {
public:
    // Registers every template whose path is not registered yet (a path registered by someone else stays).
    static void EnsureRegistered(engine::Resources& resources);
};
