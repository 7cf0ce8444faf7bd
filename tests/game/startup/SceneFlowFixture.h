// The set-up shared by the tests that drive the start-up scenes: a headless engine with input, interface and
// physics over a fresh data folder holding the shipped database, the splash and home scenes registered, the
// network unreachable until `startServer` puts the loopback game server in use, and frame-stepping helpers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game-server/GameServer.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/database/DBService.h"
#include "game/database/SavedStateFixture.h"
#include "game/home/HomeScene.h"
#include "game/scene/SceneConfig.h"
#include "game/server/APIService.h"
#include "game/services/ServerSettings.h"
#include "game/startup/BuildInfo.h"
#include "game/startup/GameBoot.h"
#include "game/startup/SceneSplash.h"
#include "game/startup/StartupMessages.h"
#include "game/templates/BuiltInResources.h"
#include "game/ui/PopupMessage.h"
#include "platform/device/DeviceInfo.h"
#include "platform/reachability/Reachability.h"
#include "support/TestFolders.h"

namespace sceneflow {

// The first live object of the current world carrying a `T`, or null.
template <class T>
T* findLive() {
    T* found = nullptr;
    if (engine::World* world = engine::World::current()) {
        world->forEachObject([&](const engine::GameObject& object) {
            found = object.getComponent<T>();
            return found == nullptr;
        });
    }
    return found;
}

struct SceneFlowOptions {
    int screenWidth = 360;
    int screenHeight = 640;
    uint64_t seed = 0;
    bool uiDriver = false;  // a driver that taps interface parts as a player would
};

class SceneFlowTest : public savedstate::SavedStateTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit SceneFlowTest(SceneFlowOptions options) : options_(options) {
        engine::Screen::setSize(options_.screenWidth, options_.screenHeight);
    }
    ~SceneFlowTest() override { engine::Screen::reset(); }

    void SetUp() override {
        SavedStateTest::SetUp();
        DBService::Shutdown();
        engine::setFolders({VEXBOLT_DEFAULT_PACKAGE_DIR, folder / "data"});
        engine::random().reseed(options_.seed);
        engineLoop = std::make_unique<engine::Engine>();
        input = std::make_unique<engine::InputSystem>(*engineLoop);
        ui = std::make_unique<engine::ui::UiSystem>(*engineLoop, *input);
        if (options_.uiDriver) driver = std::make_unique<engine::ui::UiDriver>(*engineLoop, *input);
        physics = std::make_unique<engine::PhysicsWorld>(*engineLoop);
        BuiltInResources::Register(engineLoop->resources());
        BattlePhysicsLayers::Apply(physics->layers());
        StartupMessages::Install();
        platform::deviceInfo().appVersion = BuildInfo::APP_VERSION;
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        SceneSplash::Register(engineLoop->scenes());
        HomeScene::Register(engineLoop->scenes());
    }

    void TearDown() override {
        GameBoot::Stop();
        physics.reset();
        driver.reset();
        ui.reset();
        input.reset();
        engineLoop.reset();
        server.reset();
        StartupMessages::Uninstall();
        SavedStateTest::TearDown();
    }

    // What a fixture adds to the game server's options before it starts.
    virtual void configureServer(gameserver::GameServerOptions&) {}

    void startServer() {
        gameserver::GameServerOptions options;
        options.dbPath = (folder / "server.db").string();
        options.assetsDir = std::string(VEXBOLT_SOURCE_DIR) + "/assets";
        configureServer(options);
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        // As the app's --server: the development endpoint in use.
        ServerSettings::current().SERVER_DEV = server->baseUrl();
        ServerSettings::current().inUse = ServerMode::Dev;
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        APIService::getInstance()->UpdateAPIEndpoint();
    }

    // Steps frames (waiting briefly for worker results between them) until `done` holds; false after
    // `seconds` of simulated time.
    template <class F>
    bool runUntil(F done, double seconds = 30, double frame = kFrame) {
        for (double t = 0; t < seconds; t += frame) {
            if (done()) return true;
            engineLoop->scheduler().waitForMainThreadWork(std::chrono::milliseconds(1));
            engineLoop->step(frame);
        }
        return done();
    }
    void run(double seconds) {
        runUntil([] { return false; }, seconds);
    }
    bool atHome() const { return engineLoop->scenes().activeSceneName() == SceneConfig::SCENE_HOME; }

    // The open message box, if any.
    static const PopupMessage::Request* openBox() {
        const auto& pending = PopupMessage::Pending();
        return pending.empty() ? nullptr : &pending.front();
    }
    // Whether a box with this title is open or waits behind the open one.
    static bool boxTitled(const std::string& title) {
        for (const auto& box : PopupMessage::Pending())
            if (box.title == title) return true;
        return false;
    }

    std::unique_ptr<engine::Engine> engineLoop;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::ui::UiSystem> ui;
    std::unique_ptr<engine::ui::UiDriver> driver;  // null unless the options ask for one
    std::unique_ptr<engine::PhysicsWorld> physics;
    std::unique_ptr<gameserver::GameServer> server;

private:
    SceneFlowOptions options_;
};

}  // namespace sceneflow
