// The restart through the splash scene that reloads the player's data from the server.
#pragma once

// Time at normal speed, the header hidden, the reload asked for, the push id and current hero forgotten,
// then the splash scene loaded (an error logged when there is no loading screen to load it).
void RestartThroughSplash();
