// The set-up of the login flow tests: a headless engine with input, interface and physics over a fresh data
// folder holding the shipped database, the splash, home and login scenes registered, the loopback game
// server verifying social sign-ins with a test key, and helpers that put account players on that server.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game-server/GameServer.h"
#include "game-server/TestCertificates.h"
#include "game/account/LoginData.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/home/HomeScene.h"
#include "game/resources/BuiltInResources.h"
#include "game/scene/SceneConfig.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/RequestRecords.h"
#include "game/server/ServerSettings.h"
#include "game/startup/BuildInfo.h"
#include "game/startup/GameBoot.h"
#include "game/startup/SceneLogin.h"
#include "game/startup/SceneSplash.h"
#include "game/startup/StartupMessages.h"
#include "game/ui/PopupMessage.h"
#include "platform/auth/Auth.h"
#include "platform/auth/IdToken.h"
#include "platform/device/DeviceInfo.h"
#include "platform/reachability/Reachability.h"

namespace loginflow {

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

class LoginFlowTest : public savedstate::SavedStateTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    LoginFlowTest() { engine::Screen::setSize(640, 1280); }
    ~LoginFlowTest() override { engine::Screen::reset(); }

    void SetUp() override {
        SavedStateTest::SetUp();
        DBService::Shutdown();
        engine::setFolders({VEXBOLT_DEFAULT_PACKAGE_DIR, folder / "data"});
        engine::random().reseed(20261228);
        engineLoop = std::make_unique<engine::Engine>();
        input = std::make_unique<engine::InputSystem>(*engineLoop);
        ui = std::make_unique<engine::ui::UiSystem>(*engineLoop, *input);
        driver = std::make_unique<engine::ui::UiDriver>(*engineLoop, *input);
        physics = std::make_unique<engine::PhysicsWorld>(*engineLoop);
        BuiltInResources::Register(engineLoop->resources());
        BattlePhysicsLayers::Apply(physics->layers());
        StartupMessages::Install();
        platform::deviceInfo().appVersion = BuildInfo::APP_VERSION;
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        SceneSplash::Register(engineLoop->scenes());
        HomeScene::Register(engineLoop->scenes());
        SceneLogin::Register(engineLoop->scenes());
        keys = gameserver::makeTestSigningKeys(folder / "keys");
        platform::AuthSettings::current().signingKeyFile = keys.privateKey;
    }

    void TearDown() override {
        PopupMessage::ClearPending();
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

    void startServer() {
        gameserver::GameServerOptions options;
        options.dbPath = (folder / "server.db").string();
        options.assetsDir = std::string(VEXBOLT_SOURCE_DIR) + "/assets";
        options.authPublicKeyFile = keys.publicKey.string();
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        ServerSettings::current().SERVER_DEV = server->baseUrl();
        ServerSettings::current().inUse = ServerMode::Dev;
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        APIService::getInstance()->UpdateAPIEndpoint();
    }

    // Opens the saved state with a local guest, as an earlier run of the app left it; no uploads queued.
    void localGuest() {
        ASSERT_TRUE(GameBoot::Start().ok());
        GameBoot::EnsureLocalPlayer();
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
    }

    void loadScene(const std::string& name) {
        engineLoop->scenes().loadSceneAsync(name);
        ASSERT_TRUE(runUntil([&] { return engineLoop->scenes().activeSceneName() == name; }, 2)) << name;
        run(0.1);
    }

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

    static const PopupMessage::Request* openBox() {
        const auto& pending = PopupMessage::Pending();
        return pending.empty() ? nullptr : &pending.front();
    }

    // A Google sign-in record whose ID token the authentication service signed for `userId`.
    ExternalModules::LoginManager::LoginData signedRecord(const std::string& userId) const {
        platform::idtoken::IdTokenClaims claims;
        claims.subject = userId;
        ExternalModules::LoginManager::LoginData record;
        record.ftoken = platform::idtoken::signIdToken(claims, *engine::readWholeFile(keys.privateKey));
        record.username = "Owner";
        record.f_user_id = userId;
        record.avatar_url = "";
        record.login_provider = 4;
        return record;
    }

    // A player the server knows; its token becomes the client's. Empty when the server refused.
    std::string createServerPlayer(const std::string& uid) {
        DataServices::APIV2::Request::CreatePlayerData data;
        data.uid = uid;
        data.name = "Tester";
        bool answered = false;
        std::string token;
        APIService::getInstance()->V2_CreatePlayer(data, [&](bool ok, int32_t, auto reply) {
            answered = true;
            if (ok && reply && reply->data && reply->data->token) token = *reply->data->token;
        });
        EXPECT_TRUE(runUntil([&] { return answered; }, 10));
        if (!token.empty()) APIHelper::SetPlayerToken(token);
        return token;
    }

    // The identity `userId` owns the server player "p-owner" (with `save` as its save when given); the
    // client's token is put back as it was.
    void ownerOnServer(const std::string& userId, const std::shared_ptr<DBGameData>& save) {
        const std::string device = APIHelper::GetPlayerToken();
        const std::string owner = createServerPlayer("p-owner");
        ASSERT_FALSE(owner.empty());
        bool linked = false;
        APIService::getInstance()->LoginWithFirebase(owner, signedRecord(userId),
                                                     [&](bool ok, int32_t, auto) { linked = ok; });
        ASSERT_TRUE(runUntil([&] { return linked; }, 10));
        if (save) {
            bool answered = false;
            APIService::getInstance()->V2_UpdateGameData(owner, *save, [&](bool ok, int32_t, auto) {
                EXPECT_TRUE(ok);
                answered = true;
            });
            ASSERT_TRUE(runUntil([&] { return answered; }, 10));
        }
        if (device.empty()) {
            APIHelper::ClearPlayerToken();
        } else {
            APIHelper::SetPlayerToken(device);
        }
        server->clearReceived();
    }

    std::unique_ptr<engine::Engine> engineLoop;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::ui::UiSystem> ui;
    std::unique_ptr<engine::ui::UiDriver> driver;
    std::unique_ptr<engine::PhysicsWorld> physics;
    std::unique_ptr<gameserver::GameServer> server;
    gameserver::TestSigningKeys keys;
};

}  // namespace loginflow
