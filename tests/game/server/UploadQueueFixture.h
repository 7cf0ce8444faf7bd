// The set-up of the upload-queue tests: the saved-state folder and database, a headless engine stepped by
// hand, the loopback game server on an ephemeral port with the client pointed at it, the device online, and
// every log line captured so the test can end by checking that none holds a token.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "game-server/GameServer.h"
#include "game/core/Constants.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/TaskConstant.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/RequestRecords.h"
#include "game/server/UpdateTaskMgr.h"
#include "game/services/MyFirebase.h"
#include "game/services/ServerSettings.h"
#include "platform/http/FormEncoding.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace uploadtest {

class UploadQueueTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        engine::log::setLevel(engine::log::Level::Trace);
        capture = std::make_unique<engine::log::Capture>();
        engine::log::setStderrEnabled(false);
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        engineLoop = std::make_unique<engine::Engine>();
    }

    void TearDown() override {
        manager = nullptr;
        engineLoop.reset();  // the queue and the client go with the engine's objects
        server.reset();
        expectNoTokenLogged();
        capture.reset();
        SavedStateTest::TearDown();  // resets every process-wide instance
    }

    // Starts the server and points the client at it.
    void startServer() {
        gameserver::GameServerOptions options;
        options.dbPath = (folder / "server.db").string();
        options.assetsDir = serverAssetsDir;
        options.authPublicKeyFile = authPublicKeyFile;
        // The server keeps the test's time, so the server-corrected clock reads the device's manual clock.
        options.clockMillis = [source = clock] { return source->utcNow().ToUnixMilliseconds(); };
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        ServerSettings::current().SERVER_LIVE = server->baseUrl();
        api = APIService::getInstance();
        // A client made earlier (a read of the server clock makes one) learns the new address too.
        api->UpdateAPIEndpoint();
    }

    // The manager, with the remote check interval `interval` (seconds) read when it starts at the next frame.
    UpdateTaskMgr* startQueue(int32_t interval) {
        platform::remoteConfigStandIn().activate(
            {{MyFirebase::SYNC_DATA_INTERVAL, std::to_string(interval)}});
        manager = UpdateTaskMgr::getInstance();
        return manager;
    }

    // One frame of `gameSeconds` game time (at time scale 1 a frame carries at most 1/3 s).
    void step(double gameSeconds) { engineLoop->step(gameSeconds); }
    double gameTime() const { return engineLoop->clock().gameTime; }

    // Steps frames of `frameSeconds` until `done` holds, waiting briefly for worker results between frames;
    // false after `limit` of wall time.
    template <class F>
    bool pumpUntil(F done, double frameSeconds = 0.25,
                   std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engineLoop->scheduler().waitForMainThreadWork(std::chrono::milliseconds(1));
            engineLoop->step(frameSeconds);
        }
        return true;
    }

    // A player the server knows, with its token set as the client's.
    std::string createServerPlayer(const std::string& uid) {
        DataServices::APIV2::Request::CreatePlayerData data;
        data.uid = uid;
        data.name = "Tester";
        bool answered = false;
        std::string token;
        api->V2_CreatePlayer(data, [&](bool ok, int32_t, auto reply) {
            answered = true;
            if (ok && reply && reply->data && reply->data->token) token = *reply->data->token;
        });
        EXPECT_TRUE(pumpUntil([&] { return answered; }, 0.0));
        EXPECT_FALSE(token.empty());
        APIHelper::SetPlayerToken(token);
        rememberToken(token);
        return token;
    }
    void rememberToken(const std::string& token) {
        if (!token.empty()) tokens.insert(token);
    }

    static RecordList<DBUpdateTask> rows() { return DBService::getInstance().GetList<DBUpdateTask>(); }
    static std::shared_ptr<DBUpdateTask> row(const std::string& name_code) {
        for (const auto& task : rows())
            if (task->name_code == name_code) return task;
        return nullptr;
    }
    static std::shared_ptr<DBUpdateTask> addRow(const std::string& name_code, const std::string& data,
                                                const std::string& type = TaskConstant::TYPE_INCREMENT) {
        auto task = std::make_shared<DBUpdateTask>();
        task->name_code = name_code;
        task->type = type;
        task->data = data;
        DBService::getInstance().InsertNew(task);
        return task;
    }

    void expectNoTokenLogged() {
        for (const std::string& token : tokens) {
            const std::string secret = token.substr(token.find('|') + 1);
            for (const std::string& line : capture->lines()) {
                EXPECT_EQ(line.find(secret), std::string::npos) << "a log line holds a token: " << line;
                EXPECT_EQ(line.find(platform::http::formEncode(token)), std::string::npos) << line;
            }
        }
    }

    std::unique_ptr<gameserver::GameServer> server;
    std::string
        serverAssetsDir;  // the server's assets (db/ with the configuration it serves); none when empty
    std::string authPublicKeyFile;  // the server's key for social sign-ins; none when empty
    std::unique_ptr<engine::Engine> engineLoop;
    APIService* api = nullptr;
    UpdateTaskMgr* manager = nullptr;
    std::set<std::string> tokens;          // every token the test saw: none may reach a log line
    engine::log::TestModeLog testModeLog;  // the queue's own log lines are test-mode lines
    std::unique_ptr<engine::log::Capture> capture;
};

}  // namespace uploadtest
