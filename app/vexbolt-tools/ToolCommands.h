// Registers every tool subcommand; each tool lives in a file of its own.
#pragma once

#include <CLI/CLI.hpp>

void registerToolCommands(CLI::App& cli);
// The exit status set by the subcommand that ran.
int toolExitCode();
void setToolExitCode(int code);
