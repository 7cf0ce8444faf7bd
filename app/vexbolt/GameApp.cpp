// Start-up of the game process: folders, logging, the window or headless mode, and the frame loop.
#include "GameApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/HeadlessFrame.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/home/HomeScene.h"
#include "game/scene/SceneConfig.h"
#include "game/screens/ads/TestAdOverlay.h"
#include "game/services/MyFirebase.h"
#include "game/services/ServerSettings.h"
#include "game/services/TkGameLog.h"
#include "game/startup/BackKeyQuit.h"
#include "game/startup/BuildInfo.h"
#include "game/startup/GameBoot.h"
#include "game/startup/SceneCheckAssets.h"
#include "game/startup/SceneLogin.h"
#include "game/startup/SceneSplash.h"
#include "game/startup/StartupMessages.h"
#include "game/templates/BuiltInResources.h"
#include "platform/auth/Auth.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/device/DeviceInfo.h"
#include "platform/reachability/ConnectReachability.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/store/Store.h"

namespace {

constexpr double kFrameSeconds = engine::kHeadlessFrameSeconds;
// The stored setting of the window's renderer: auto, gpu or software.
constexpr std::string_view kRendererSetting = "renderer";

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

// What the desktop reports about the device: the language of the user's locale and the screen size.
void describeDevice(const engine::WindowOptions& window) {
    const char* locale = std::getenv("LC_ALL");
    if (locale == nullptr || *locale == '\0') locale = std::getenv("LANG");
    platform::DeviceInfo& device = platform::deviceInfo();
    device.language = platform::languageFromLocaleName(locale != nullptr ? locale : "");
    device.appVersion = BuildInfo::APP_VERSION;
    device.appVersionCode = BuildInfo::APP_VERSION_CODE;
    device.display.widthPixels = window.width;
    device.display.heightPixels = window.height;
}

bool finished(const AppOptions& options, const engine::FrameClock& clock) {
    if (options.frames && clock.frameCount >= *options.frames) return true;
    // The slack absorbs rounding in the sum of frame times: 120 frames of 1/60 s make 2 s.
    if (options.seconds && clock.realTime + 1e-9 >= *options.seconds) return true;
    return false;
}

// Headless: fixed 1/60 s frames, as fast as they run. With a window: the measured real time, paced to the
// engine's target frame rate (which the game may change while it runs) by sleeping until each frame's due
// time; a vsync present that already waited leaves little or nothing to sleep.
void runFrames(const AppOptions& options, engine::Engine& engine, engine::Window* window) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!finished(options, engine.clock()) && !engine.quitRequested()) {
        if (window == nullptr) {
            engine.step(kFrameSeconds);
            continue;
        }
        if (!window->pumpEvents()) break;
        const Clock::time_point now = Clock::now();
        engine.step(std::chrono::duration<double>(now - last).count());
        last = now;
        window->presentFrame(engine.world());
        const auto frameLength = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / engine.clock().targetFrameRate));
        // Due times follow each other, so sleeps that overshoot do not add up; a frame late by more than a
        // whole frame starts the count afresh rather than rushing the next ones.
        due += frameLength;
        const Clock::time_point drawn = Clock::now();
        if (due + frameLength < drawn) due = drawn;
        std::this_thread::sleep_until(due);
    }
}

// The renderer the command line names for this run, else the stored setting.
engine::RendererChoice rendererChoice(const AppOptions& options) {
    if (!options.renderer.empty())
        if (std::optional<engine::RendererChoice> chosen = engine::parseRendererChoice(options.renderer))
            return *chosen;
    const std::string stored = engine::preferences().GetString(kRendererSetting, "auto");
    if (std::optional<engine::RendererChoice> chosen = engine::parseRendererChoice(stored)) return *chosen;
    engine::log::warn("The renderer setting \"{}\" is not auto, gpu or software; using auto", stored);
    return engine::RendererChoice::Auto;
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

    // The game server to play online with, as the development endpoint; without one every server call
    // answers as if offline and the network reads as not reachable.
    std::shared_ptr<platform::ConnectReachability> reachability;
    if (!options.serverUrl.empty()) {
        const std::optional<platform::ReachabilityTarget> target =
            platform::reachabilityTargetOf(options.serverUrl);
        if (!target) {
            std::fprintf(stderr, "vexbolt: --server is not an http or https URL: %s\n",
                         options.serverUrl.c_str());
            return 1;
        }
        ServerSettings::current().SERVER_DEV = options.serverUrl;
        ServerSettings::current().inUse = ServerMode::Dev;
        reachability = std::make_shared<platform::ConnectReachability>(
            *target, platform::ConnectReachability::Options{});
        platform::installReachability(reachability);
        // A server that is up reads reachable from the first frame.
        reachability->waitForFirstCheck(std::chrono::seconds(2));
    }
    // The checker's worker is joined before the process ends, whichever way runGame returns.
    struct ReachabilityReset {
        ~ReachabilityReset() { platform::installReachability(nullptr); }
    } reachabilityReset;

    // Social sign-ins against a local game server: one test identity, its ID tokens signed with this key.
    if (!options.authKeyFile.empty())
        platform::AuthSettings::current().signingKeyFile = std::filesystem::path(options.authKeyFile);
    if (!options.authTestUser.empty()) {
        platform::AuthUser user;
        user.userId = options.authTestUser;
        user.displayName = "Local Tester";
        platform::AuthSettings::current().localTestUser = user;
    }

    // Without a values file the fetch fails at once and the game runs on the in-app defaults.
    platform::StoreSettings::current().sandbox = options.storeSandbox;
    // Test ads drawn by the game over everything, in place of the ad network the desktop does not have.
    if (options.adsSandbox) TestAdOverlay::InstallSandbox();
    if (!options.remoteConfigFile.empty())
        platform::remoteConfigStandIn().setLocalValuesFile(std::filesystem::path(options.remoteConfigFile));

    if (options.seed) engine::random().reseed(*options.seed);
    engine::log::info("Random seed {}", engine::random().seed());
    engine::WindowOptions windowOptions;
    describeDevice(windowOptions);

    std::unique_ptr<engine::Window> window;
    const bool headless = options.headless || !engine::Window::displayAvailable();
    if (!headless) {
        windowOptions.renderer = rendererChoice(options);
        window = engine::Window::open(windowOptions, error);
        if (!window) {
            std::fprintf(stderr, "vexbolt: cannot open a window: %s\n", error.c_str());
            return 1;
        }
        engine::log::info("Window renderer: {}", window->rendererDescription());
        // The window opened SDL's video subsystem, which the system clipboard needs.
        platform::installClipboard(std::make_shared<platform::SdlClipboard>());
    }
    struct ClipboardReset {
        ~ClipboardReset() { platform::installClipboard(nullptr); }
    } clipboardReset;

    engine::EngineOptions engineOptions;
    if (window) engineOptions.audio.backend = engine::AudioBackendKind::SdlMixer;
    engine::Engine engine(engineOptions);
    BuiltInResources::Register(engine.resources());
    StartupMessages::Install();
    engine::InputSystem input(engine);
    engine::ui::UiSystem ui(engine, input);
    engine::PhysicsWorld physics(engine);
    BattlePhysicsLayers::Apply(physics.layers());
    engine::Screen::setSize(windowOptions.width, windowOptions.height);
    if (window) {
        window->setAppEventHandler([&engine](engine::AppEvent event) { engine.sendAppEvent(event); });
        window->setInputQueue(&input.queue());
    }

    // A back press that no open popup takes ends the game.
    BackKeyQuit::Install();
    // Before the splash: a new player's starting currencies are read from the registered defaults.
    MyFirebase::getInstance();
    // Every start runs through the splash scene, which opens the saved state and leads to the home scene.
    SceneSplash::Register(engine.scenes());
    HomeScene::Register(engine.scenes());
    // The login scene: no flow of the start-up opens it.
    SceneLogin::Register(engine.scenes());
    // The asset check: entered only by builds that download asset bundles.
    SceneCheckAssets::Register(engine.scenes());
    engine.scenes().loadSceneAsync(SceneConfig::SCENE_SPLASH);
    runFrames(options, engine, window.get());
    if (window) window->setInputQueue(nullptr);
    int status = 0;
    if (const std::optional<GameBootResult>& stop = SceneSplash::StopReason()) {
        std::fprintf(stderr, "vexbolt: %s\n", stop->message.c_str());
        status = 1;
    }
    if (!options.screenshotPath.empty()) {
        if (engine::writeScreenshot(engine, options.screenshotPath, windowOptions.width, windowOptions.height,
                                    error)) {
            engine::log::info("Screenshot written to {}", options.screenshotPath);
        } else {
            std::fprintf(stderr, "vexbolt: cannot write the screenshot: %s\n", error.c_str());
            status = 1;
        }
    }
    engine.requestQuit();
    GameBoot::Stop();
    // The analytics worker gets its bounded drain before the process ends.
    TkGameLog::Shutdown();
    engine::log::info("Vexbolt Siege stopped after {} frames", engine.clock().frameCount);
    return status;
}
