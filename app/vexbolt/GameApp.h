// Runs the game with the given options; returns the process exit status.
#pragma once

#include "AppOptions.h"

int runGame(const AppOptions& options);
