// `journey [--seed N] [--minutes M] [--package-dir DIR]`: a fresh data folder, the splash and home scenes as
// the game starts them, then the journey run's lines and summary.
#include "JourneyCommand.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "ToolCommands.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/debug/journey/JourneyRun.h"
#include "game/home/HomeScene.h"
#include "game/resources/BuiltInResources.h"
#include "game/scene/SceneConfig.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/startup/GameBoot.h"
#include "game/startup/SceneSplash.h"
#include "game/startup/StartupMessages.h"

namespace {

struct JourneyCommandOptions {
    uint64_t seed = 1;
    double minutes = 60;
    std::string packageDir = VEXBOLT_DEFAULT_PACKAGE_DIR;
};

// A fresh, empty data folder under the system's temporary folder.
std::filesystem::path makeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexbolt-journey-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

int runJourney(const JourneyCommandOptions& options) {
    engine::log::setLevel(engine::log::Level::Warn);
    const std::filesystem::path data = makeDataFolder();
    if (data.empty()) {
        std::fputs("journey: cannot create a temporary data folder\n", stderr);
        return 1;
    }
    engine::setFolders({options.packageDir, data});
    engine::random().reseed(options.seed);
    engine::Screen::setSize(360, 640);
    JourneyResult result;
    {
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
        JourneyOptions run;
        run.minutes = options.minutes;
        result = JourneyRun(engine, run).Run();
        engine.requestQuit();
        GameBoot::Stop();
        TkGameLog::Shutdown();
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    std::fputs(JourneyRun::FormatEvents(result).c_str(), stdout);
    std::fputs(JourneyRun::FormatSummary(result).c_str(), stdout);
    return result.failure.empty() ? 0 : 1;
}

}  // namespace

void registerJourneyCommand(CLI::App& cli) {
    auto options = std::make_shared<JourneyCommandOptions>();
    auto* command =
        cli.add_subcommand("journey",
                           "Play the first hour from a fresh player through the screens' calls and "
                           "print every unlock, quest claim and stuck quest with its play time");
    command->add_option("--seed", options->seed, "Seed of the random source");
    command->add_option("--minutes", options->minutes, "Minutes of play")->check(CLI::PositiveNumber);
    command->add_option("--package-dir", options->packageDir, "The package folder (assets, shipped database)")
        ->check(CLI::ExistingDirectory);
    command->callback([options] { setToolExitCode(runJourney(*options)); });
}
