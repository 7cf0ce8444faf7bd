// The game's side of the application life cycle: the game data is written whenever the app is paused or
// resumed and whenever it gains or loses focus.
#pragma once

#include "engine/loop/AppEvent.h"

class ApplicationManager {
public:
    // Register with Engine::addAppEventListener. Quit is left to GameBoot::Stop.
    static void OnAppEvent(engine::AppEvent event);
};
