// Headless screenshots: the current frame of a world (world pass and canvases) drawn by the software
// renderer and written as a PNG, with no display.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Engine;
class World;

// Draws the frame FrameRenderer::main() composes for `world` at width x height pixels and writes it to
// `path`. False with `error` set (bad size, unwritable path).
bool writeScreenshot(const World& world, const std::filesystem::path& path, int width, int height,
                     std::string& error);
bool writeScreenshot(Engine& engine, const std::filesystem::path& path, int width, int height,
                     std::string& error);

}  // namespace engine
