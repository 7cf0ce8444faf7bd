// `journey`: plays the first hour from a fresh player through the screens' calls and prints every unlock,
// every quest claimed and every stuck quest with its play time, then a summary table.
#pragma once

#include <CLI/CLI.hpp>

void registerJourneyCommand(CLI::App& cli);
