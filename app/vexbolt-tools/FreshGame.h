// A headless game from a fresh player, as the developer tools play it: an empty temporary data folder,
// the splash and home scenes started as the game starts them, and everything shut down afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
}

// Runs `play` on an engine whose splash scene is loading over a fresh data folder (seeded with `seed`,
// a 360x640 screen); false, with the reason on standard error under the tool's name, when the data folder
// cannot be made. The folder is removed afterwards.
bool PlayFreshGame(const char* tool, uint64_t seed, const std::string& packageDir,
                   const std::function<void(engine::Engine&)>& play);
