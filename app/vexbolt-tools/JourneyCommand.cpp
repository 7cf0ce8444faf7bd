// `journey [--seed N] [--minutes M] [--package-dir DIR]`: a fresh data folder, the splash and home scenes as
// the game starts them, then the journey run's lines and summary.
#include "JourneyCommand.h"

#include <cstdio>
#include <memory>
#include <string>

#include "FreshGame.h"
#include "ToolCommands.h"
#include "game/debug/journey/JourneyRun.h"

namespace {

// The defaults apply to options left off the command line: seed 1 and 60 minutes.
struct JourneyCommandOptions {
    uint64_t seed = 1;
    double minutes = 60;
    std::string packageDir = VEXBOLT_DEFAULT_PACKAGE_DIR;
};

// Status 1 covers both a missing data folder and a journey that ended with a failure text; in the
// second case the events and summary are still printed.
int runJourney(const JourneyCommandOptions& options) {
    JourneyResult result;
    const bool played =
        PlayFreshGame("journey", options.seed, options.packageDir, [&](engine::Engine& engine) {
            // Only the minutes come from the command line; other run settings keep the defaults of
            // JourneyOptions.
            JourneyOptions run;
            run.minutes = options.minutes;
            result = JourneyRun(engine, run).Run();
        });
    if (!played) return 1;
    std::fputs(JourneyRun::FormatEvents(result).c_str(), stdout);
    std::fputs(JourneyRun::FormatSummary(result).c_str(), stdout);
    return result.failure.empty() ? 0 : 1;
}

}  // namespace

void registerJourneyCommand(CLI::App& cli) {
    // Shared with the callback, because CLI11 fills these fields after this function has returned.
    auto options = std::make_shared<JourneyCommandOptions>();
    auto* command =
        cli.add_subcommand("journey",
                           "Play the first hour from a fresh player through the screens' calls and "
                           "print every unlock, quest claim and stuck quest with its play time");
    command->add_option("--seed", options->seed, "Seed of the random source");
    // Zero and negative values are refused while parsing, so runJourney does no check of its own;
    // fractions such as 0.5 pass.
    command->add_option("--minutes", options->minutes, "Minutes of play")->check(CLI::PositiveNumber);
    command->add_option("--package-dir", options->packageDir, "The package folder (assets, shipped database)")
        ->check(CLI::ExistingDirectory);
    command->callback([options] { setToolExitCode(runJourney(*options)); });
}
