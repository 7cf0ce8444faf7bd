/*
 * Wraps one callback in a complete, short-lived game. The folders, random seed and screen size are
 * set first, then the engine and the systems attached to it are built and the splash scene is
 * requested. The callback then has the engine to itself, and once it returns the services are
 * stopped while the engine still exists.
 */
#include "FreshGame.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/home/HomeScene.h"
#include "game/scene/SceneConfig.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/startup/GameBoot.h"
#include "game/startup/SceneSplash.h"
#include "game/startup/StartupMessages.h"
#include "game/templates/BuiltInResources.h"

bool PlayFreshGame(const char* tool, uint64_t seed, const std::string& packageDir,
                   const std::function<void(engine::Engine&)>& play) {
    engine::log::setLevel(engine::log::Level::Warn);
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("vexbolt-") + tool + "-XXXXXX")).string();
    // mkdtemp replaces the trailing XXXXXX in place, so pattern must be writable and afterwards
    // holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "%s: cannot create a temporary data folder\n", tool);
        return false;
    }
    const std::filesystem::path data = pattern;
    engine::setFolders({packageDir, data});
    engine::random().reseed(seed);
    engine::Screen::setSize(360, 640);
    {
        // The inner scope destroys the engine and its systems before their data folder is removed.
        engine::Engine engine;
        BuiltInResources::Register(engine.resources());
        StartupMessages::Install();
        engine::InputSystem input(engine);
        engine::ui::UiSystem ui(engine, input);
        engine::PhysicsWorld physics(engine);
        BattlePhysicsLayers::Apply(physics.layers());
        MyFirebase::getInstance();
        SceneSplash::Register(engine.scenes());
        HomeScene::Register(engine.scenes());
        engine.scenes().loadSceneAsync(SceneConfig::SCENE_SPLASH);
        play(engine);
        engine.requestQuit();
        GameBoot::Stop();
        TkGameLog::Shutdown();
    }
    // The error_code overload keeps a failed clean-up from throwing; the result stays true.
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return true;
}
