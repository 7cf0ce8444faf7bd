// `make-db`: builds the shipped database from the configuration rows under assets/db/.
#pragma once

#include <CLI/CLI.hpp>

void registerMakeDbCommand(CLI::App& cli);
