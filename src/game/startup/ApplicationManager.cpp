// Saving the game data at the life-cycle moments.
#include "game/startup/ApplicationManager.h"

#include "game/database/GameDataStore.h"
#include "game/startup/GameBoot.h"

void ApplicationManager::OnAppEvent(engine::AppEvent event) {
    switch (event) {
        case engine::AppEvent::FocusLost:
        case engine::AppEvent::FocusGained:
        case engine::AppEvent::Paused:
        case engine::AppEvent::Resumed:
            // Nothing to write while the stored save cannot be read (the start stopped), nor before it
            // opened.
            if (GameBoot::IsStarted() && !DBHelper::IsGameDataUnreadable()) DBHelper::ForceSaveGameData();
            break;
        case engine::AppEvent::Quit:
            break;
    }
}
