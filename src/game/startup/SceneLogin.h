// The controller of the login scene, "SceneLogin": play at once as a local player, or sign in with a
// provider account, whose first login ties the device to that account's save and restarts the game through
// the splash scene. No flow of the start-up opens this scene. Main thread only.
#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/server/LoginData.h"
#include "game/ui/MyScene.h"

namespace engine {
class SceneManager;
}

class SceneLogin : public MyScene {
public:
    using LoginData = ExternalModules::LoginManager::LoginData;

    // Registers the scene's factory under SceneConfig::SCENE_LOGIN.
    static void Register(engine::SceneManager& scenes);
    // Builds the scene's objects in the current world: background, title, the two buttons, controller.
    static SceneLogin* Build();

    engine::Handle<engine::ui::Button> btnLogin;
    engine::Handle<engine::ui::Button> btnPlayNow;

    // Prepares the first mission for the local player and opens the home scene.
    static void ClickPlayNow();
    // Starts the sign-in flow without waiting for it.
    static void ClickLogin();
    // The sign-in: the provider choice, the provider's sign-in and the first login. The scene's buttons take
    // no press while it runs.
    static engine::Task<void> ClickLoginTask();
    // The end of an Apple sign-in: the first login with the record (none: the sign-in failed).
    static engine::Task<void> SynchronizeWithFireBase(std::optional<LoginData> record);
    // Restarts through the splash scene, which then loads the account's save from the server.
    static void GoToFlashScreen();

private:
    // The first login with the record, the loading overlay shown: the restart on success, the local player
    // kept when the server has no such account, else the error shown.
    static engine::Task<void> LoginFirst(LoginData record, bool nameWhenMissing);
    // The provider account has no player on the server: the device plays on as a local player carrying
    // the provider's user id.
    static void KeepLocalPlayer(LoginData& record, bool nameWhenMissing);
};
