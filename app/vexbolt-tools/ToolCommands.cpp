// The list of tool subcommands.
#include "ToolCommands.h"

#include <cstdio>

#include "BalanceCommand.h"
#include "JourneyCommand.h"
#include "MakeDbCommand.h"

namespace {
int exitCode = 0;
}

int toolExitCode() {
    return exitCode;
}
void setToolExitCode(int code) {
    exitCode = code;
}

void registerToolCommands(CLI::App& cli) {
    // Prints the version of the tools; a smoke check that the executable runs.
    auto* version = cli.add_subcommand("version", "Print the tools' version");
    version->callback([] { std::puts("vexbolt-tools 0.1"); });
    registerMakeDbCommand(cli);
    registerBalanceCommand(cli);
    registerJourneyCommand(cli);
}
