// `balance [--seed N] [--chapters N] [--tries N] [--no-upgrades] [--dungeons-after N] [--package-dir DIR]`:
// a fresh data folder, the splash and home scenes as the game starts them, then the balance run's table.
#include "BalanceCommand.h"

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
#include "game/debug/StoryBalanceRun.h"
#include "game/home/HomeScene.h"
#include "game/resources/BuiltInResources.h"
#include "game/scene/SceneConfig.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLog.h"
#include "game/startup/GameBoot.h"
#include "game/startup/SceneSplash.h"
#include "game/startup/StartupMessages.h"

namespace {

struct BalanceCommandOptions {
    uint64_t seed = 1;
    std::string packageDir = VEXBOLT_DEFAULT_PACKAGE_DIR;
    StoryBalanceOptions run;
    bool noUpgrades = false;
};

// A fresh, empty data folder under the system's temporary folder.
std::filesystem::path makeDataFolder(std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexbolt-balance-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "cannot create a temporary data folder";
        return {};
    }
    return pattern;
}

int runBalance(const BalanceCommandOptions& options) {
    engine::log::setLevel(engine::log::Level::Warn);
    std::string error;
    const std::filesystem::path data = makeDataFolder(error);
    if (data.empty()) {
        std::fprintf(stderr, "balance: %s\n", error.c_str());
        return 1;
    }
    engine::setFolders({options.packageDir, data});
    engine::random().reseed(options.seed);
    engine::Screen::setSize(360, 640);
    StoryBalanceResult result;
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
        StoryBalanceOptions run = options.run;
        run.upgrades = !options.noUpgrades;
        result = StoryBalanceRun(engine, run).Run();
        engine.requestQuit();
        GameBoot::Stop();
        TkGameLog::Shutdown();
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    std::fputs(StoryBalanceRun::FormatTable(result).c_str(), stdout);
    return result.stalled ? 2 : 0;
}

}  // namespace

void registerBalanceCommand(CLI::App& cli) {
    auto options = std::make_shared<BalanceCommandOptions>();
    auto* command = cli.add_subcommand("balance",
                                       "Play the story headlessly from a fresh player and print a "
                                       "table per chapter (exit status 2 when a fight stalls)");
    command->add_option("--seed", options->seed, "Seed of the random source");
    command->add_option(
        "--chapters", options->run.chapters,
        "Stop after winning this many chapters, counted in story order over levels and worlds "
        "(default 30: through 1-3-10)");
    command->add_option("--tries", options->run.maxTries,
                        "Stop when a chapter has been tried this often without a win");
    command->add_flag("--no-upgrades", options->noUpgrades, "Buy nothing between fights");
    command->add_option("--dungeons-after", options->run.dungeonsAfterChapter,
                        "After this chapter's first win fight a level-1 gold rush and boss raid (0: never)");
    command->add_option("--package-dir", options->packageDir, "The package folder (assets, shipped database)")
        ->check(CLI::ExistingDirectory);
    command->callback([options] { setToolExitCode(runBalance(*options)); });
}
