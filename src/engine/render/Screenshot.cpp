// Headless screenshots through the software renderer.
#include "engine/render/Screenshot.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/DrawPass.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

// Stops at the first failure: no frame is composed when the renderer cannot be made, and the
// success line is logged only once the PNG is written.
bool writeScreenshot(const World& world, const std::filesystem::path& path, int width, int height,
                     std::string& error) {
    auto renderer = SoftwareRenderer::create(width, height, error);
    if (!renderer) return false;
    FrameRenderer::main().render(world, *renderer);
    if (!renderer->writePng(path, error)) return false;
    log::info("Screenshot {}x{} written to {}", width, height, path.string());
    return true;
}

// Takes the engine's world as it stands; nothing here advances it first.
bool writeScreenshot(Engine& engine, const std::filesystem::path& path, int width, int height,
                     std::string& error) {
    return writeScreenshot(engine.world(), path, width, height, error);
}

}  // namespace engine
