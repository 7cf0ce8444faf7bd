// Start-up's message-box hooks.
#include "game/startup/StartupMessages.h"

#include "game/server/GameConfigManager.h"
#include "game/ui/PopupMessage.h"

namespace StartupMessages {

void Install() {
    // The lambda captures nothing and reads the message only during the call, so the hook holds no
    // state that could outlive its installer.
    GameConfigManager::ShowMaintenanceMessage = [](const GameConfigManager::MaintenanceMessage& message) {
        PopupMessage::Show(message.text, message.title, message.buttonLabel, message.onButton,
                           message.disableHide);
    };
}

void Uninstall() {
    GameConfigManager::ShowMaintenanceMessage = nullptr;
}

}  // namespace StartupMessages
