// `make-db --assets DIR --out FILE`: every registered table, configuration rows from DIR/db/<Table>.json.
#include "MakeDbCommand.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "ToolCommands.h"
#include "engine/log/Log.h"
#include "game/database/ShippedDatabase.h"

namespace {
// Both paths are required options, so the callback does not run unless each was given.
struct MakeDbOptions {
    std::string assets;
    std::string out;
};
}  // namespace

void registerMakeDbCommand(CLI::App& cli) {
    auto options = std::make_shared<MakeDbOptions>();
    auto* command = cli.add_subcommand("make-db", "Build the shipped database from assets/db/*.json");
    command->add_option("--assets", options->assets, "The assets folder (rows are read from its db/ folder)")
        ->required()
        ->check(CLI::ExistingDirectory);
    // No existence check here, unlike --assets: the output file may not be there yet.
    command->add_option("--out", options->out, "The database file to write")->required();
    command->callback([options] {
        engine::log::setLevel(engine::log::Level::Warn);
        // The tools' main catches only CLI11's parse errors, so a build failure is turned into a
        // message and status 1 here. Success leaves the exit status at its initial 0.
        try {
            BuildShippedDatabase(options->assets, options->out);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "make-db: %s\n", e.what());
            setToolExitCode(1);
        }
    });
}
