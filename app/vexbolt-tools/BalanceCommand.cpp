// `balance [--seed N] [--chapters N] [--tries N] [--no-upgrades] [--dungeons-after N] [--package-dir DIR]`:
// a fresh data folder, the splash and home scenes as the game starts them, then the balance run's table.
#include "BalanceCommand.h"

#include <cstdio>
#include <memory>
#include <string>

#include "FreshGame.h"
#include "ToolCommands.h"
#include "game/debug/StoryBalanceRun.h"

namespace {

// CLI11 writes parsed values straight into these fields. noUpgrades sits beside run because the
// flag is the opposite of run.upgrades and is folded in only when the run starts.
struct BalanceCommandOptions {
    uint64_t seed = 1;
    std::string packageDir = VEXBOLT_DEFAULT_PACKAGE_DIR;
    StoryBalanceOptions run;
    bool noUpgrades = false;
};

// Returns 1 when no data folder could be made, 2 when the run stalled and 0 otherwise. A stalled
// run still prints its table first.
int runBalance(const BalanceCommandOptions& options) {
    StoryBalanceResult result;
    const bool played =
        PlayFreshGame("balance", options.seed, options.packageDir, [&](engine::Engine& engine) {
            // The options are const, so the run works on a copy; --no-upgrades becomes
            // run.upgrades = false here, replacing whatever default that field had.
            StoryBalanceOptions run = options.run;
            run.upgrades = !options.noUpgrades;
            result = StoryBalanceRun(engine, run).Run();
        });
    // Without a played game, result holds only its defaults, so no table is printed.
    if (!played) return 1;
    std::fputs(StoryBalanceRun::FormatTable(result).c_str(), stdout);
    return result.stalled ? 2 : 0;
}

}  // namespace

void registerBalanceCommand(CLI::App& cli) {
    // Parsing happens after this function has returned, while CLI11 still refers to the fields;
    // the copy held by the callback keeps them alive.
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
    // A CLI11 callback returns nothing, so the status goes through setToolExitCode for main to
    // return.
    command->callback([options] { setToolExitCode(runBalance(*options)); });
}
