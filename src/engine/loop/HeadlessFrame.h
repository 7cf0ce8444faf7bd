// The frame length of a headless run: the game without a window steps by it, and so do the developer tools
// that play the game's fights, so a tool's fight is the game's.
#pragma once

namespace engine {

inline constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

}  // namespace engine
