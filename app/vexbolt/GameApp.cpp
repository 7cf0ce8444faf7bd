// Start-up of the game process: folders, logging, the window or headless mode, and the frame loop.
#include "GameApp.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "engine/render/Window.h"
#include "engine/storage/Folders.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

bool prepareFolders(const AppOptions& options, std::string& error) {
    engine::Folders folders = engine::Folders::defaults();
    if (!options.packageDir.empty()) folders.packageDir = options.packageDir;
    if (!options.dataDir.empty()) folders.dataDir = options.dataDir;
    std::error_code ec;
    if (!std::filesystem::is_directory(folders.packageDir, ec)) {
        error = "package folder not found: " + folders.packageDir.string();
        return false;
    }
    std::filesystem::create_directories(folders.dataDir, ec);
    if (ec || !std::filesystem::is_directory(folders.dataDir)) {
        error = "cannot create the data folder " + folders.dataDir.string() + ": " + ec.message();
        return false;
    }
    engine::setFolders(std::move(folders));
    return true;
}

bool finished(const AppOptions& options, int64_t frames, double seconds) {
    if (options.frames && frames >= *options.frames) return true;
    if (options.seconds && seconds >= *options.seconds) return true;
    return false;
}

}  // namespace

int runGame(const AppOptions& options) {
    engine::log::Level level = engine::log::Level::Info;
    engine::log::parseLevel(options.logLevel, level);
    engine::log::setLevel(level);

    std::string error;
    if (!prepareFolders(options, error)) {
        std::fprintf(stderr, "vexbolt: %s\n", error.c_str());
        return 1;
    }
    engine::log::openFile(engine::folders().dataDir / "logs" / "vexbolt.log");
    engine::log::info("Vexbolt Siege starting (package {}, data {})", engine::folders().packageDir.string(),
                      engine::folders().dataDir.string());

    std::unique_ptr<engine::Window> window;
    const bool headless = options.headless || !engine::Window::displayAvailable();
    if (!headless) {
        window = engine::Window::open(engine::WindowOptions{}, error);
        if (!window) {
            std::fprintf(stderr, "vexbolt: cannot open a window: %s\n", error.c_str());
            return 1;
        }
    }

    int64_t frames = 0;
    double seconds = 0.0;
    auto start = std::chrono::steady_clock::now();
    while (!finished(options, frames, seconds)) {
        if (window) {
            if (!window->pumpEvents()) break;
            window->present();
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } else {
            seconds += kFrameSeconds;
        }
        ++frames;
    }
    engine::log::info("Vexbolt Siege stopped after {} frames", frames);
    return 0;
}
