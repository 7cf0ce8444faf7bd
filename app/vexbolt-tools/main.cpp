// The tools executable: one subcommand per tool.
#include <CLI/CLI.hpp>

#include "ToolCommands.h"

int main(int argc, char** argv) {
    CLI::App cli{"Vexbolt Siege tools"};
    cli.require_subcommand(1);
    registerToolCommands(cli);
    CLI11_PARSE(cli, argc, argv);
    return toolExitCode();
}
