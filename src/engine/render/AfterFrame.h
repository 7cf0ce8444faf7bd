// Calls that run right after the game's next frame has been drawn (FrameRenderer::main(), before a window
// presents it), with the renderer that drew it: how the frame just drawn is read back. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class Renderer;

// Runs `call` once after the next frame; a call asked for while the calls run waits for the frame after.
// Returns an id for cancelAfterFrame.
int32_t runAfterNextFrame(std::function<void(Renderer&)> call);
// Drops a call that has not run yet (also one due later in the same run); nothing for an unknown id.
void cancelAfterFrame(int32_t id);
size_t pendingAfterFrame();

namespace detail {
// FrameRenderer::main() runs the due calls once it has drawn a frame.
void runAfterFrameCalls(Renderer& renderer);
}  // namespace detail

}  // namespace engine
