// The set-up of the login flow tests: the start-up scene set-up with a tall screen, an interface driver and
// the login scene registered, the loopback game server verifying social sign-ins with a test key, and
// helpers that put account players on that server.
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
#include "engine/time/Clock.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game-server/GameServer.h"
#include "game-server/TestCertificates.h"
#include "game/battle/session/BattlePhysicsLayers.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/home/HomeScene.h"
#include "game/scene/SceneConfig.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/LoginData.h"
#include "game/server/RequestRecords.h"
#include "game/services/ServerSettings.h"
#include "game/startup/BuildInfo.h"
#include "game/startup/GameBoot.h"
#include "game/startup/SceneFlowFixture.h"
#include "game/startup/SceneLogin.h"
#include "game/startup/SceneSplash.h"
#include "game/startup/StartupMessages.h"
#include "game/templates/BuiltInResources.h"
#include "game/ui/PopupMessage.h"
#include "platform/auth/Auth.h"
#include "platform/auth/IdToken.h"
#include "platform/device/DeviceInfo.h"
#include "platform/reachability/Reachability.h"

namespace loginflow {

using sceneflow::findLive;

class LoginFlowTest : public sceneflow::SceneFlowTest {
protected:
    LoginFlowTest()
        : SceneFlowTest({.screenWidth = 640, .screenHeight = 1280, .seed = 20261228, .uiDriver = true}) {}

    void SetUp() override {
        SceneFlowTest::SetUp();
        SceneLogin::Register(engineLoop->scenes());
        keys = gameserver::makeTestSigningKeys(folder / "keys");
        platform::AuthSettings::current().signingKeyFile = keys.privateKey;
    }

    void TearDown() override {
        PopupMessage::ClearPending();
        SceneFlowTest::TearDown();
    }

    void configureServer(gameserver::GameServerOptions& options) override {
        options.authPublicKeyFile = keys.publicKey.string();
        // The server dates ID tokens by the clock the authentication service signs them with.
        options.clockMillis = [] { return engine::Clock::UnixMilliseconds(); };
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

    // A Google sign-in record whose ID token the authentication service signed for `userId`, who signed in
    // with `provider`.
    ExternalModules::LoginManager::LoginData signedRecord(const std::string& userId,
                                                          const std::string& provider = "") const {
        platform::idtoken::IdTokenClaims claims;
        claims.subject = userId;
        claims.provider = provider;
        claims.issuedAt = engine::Clock::UnixMilliseconds() / 1000;
        claims.audience = platform::idtoken::kGameAudience;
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

    // The Google identity `userId` owns the server player "p-owner" (with `save` as its save when given); the
    // client's token is put back as it was.
    void ownerOnServer(const std::string& userId, const std::shared_ptr<DBGameData>& save) {
        const std::string device = APIHelper::GetPlayerToken();
        const std::string owner = createServerPlayer("p-owner");
        ASSERT_FALSE(owner.empty());
        bool linked = false;
        APIService::getInstance()->LoginWithFirebase(owner, signedRecord(userId, "google"),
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

    // The player a first login with `userId`'s identity answers, as a fresh installation would ask: empty
    // when the server answers none.
    std::string firstLoginPlayer(const std::string& userId, const std::string& provider) {
        bool answered = false;
        std::string player;
        APIService::getInstance()->LoginWithFirebaseFirst(
            "", signedRecord(userId, provider), [&](bool ok, int32_t, auto reply) {
                answered = true;
                if (ok && reply && reply->data && reply->data->token)
                    player = reply->data->token->substr(0, reply->data->token->find('|'));
            });
        EXPECT_TRUE(runUntil([&] { return answered; }, 10));
        return player;
    }

    gameserver::TestSigningKeys keys;
};

}  // namespace loginflow
