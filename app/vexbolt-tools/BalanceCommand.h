// `balance`: plays the story of world 1 headlessly from a fresh player and prints a table per chapter.
#pragma once

#include <CLI/CLI.hpp>

void registerBalanceCommand(CLI::App& cli);
