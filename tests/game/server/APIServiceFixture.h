// The set-up of the server-client tests: a headless engine, the loopback game server on an ephemeral port,
// the client pointed at it, preferences in a temporary folder, and every log line of the test captured so
// the test can end by checking that none holds a token.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Preferences.h"
#include "game-server/GameServer.h"
#include "game-server/TestCertificates.h"
#include "game/core/Constants.h"
#include "game/database/SavedStateFixture.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/RequestRecords.h"
#include "platform/http/FormEncoding.h"
#include "support/TestFolders.h"

namespace apitest {

// What one callback received, and how often it ran.
template <class T>
struct Answer {
    int calls = 0;
    bool ok = false;
    int32_t code = 0;
    std::shared_ptr<T> reply;
    std::thread::id thread;

    APIResponseCallback<T> callback() {
        return [this](bool isOk, int32_t errorCode, std::shared_ptr<T> record) {
            ++calls;
            ok = isOk;
            code = errorCode;
            reply = std::move(record);
            thread = std::this_thread::get_id();
        };
    }
};

class APIServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetProcessState();
        folder = savedstate::makeTempFolder("api-service");
        engine::preferences().open(folder / "prefs.json");
        engine::log::setLevel(engine::log::Level::Trace);
        capture = std::make_unique<engine::log::Capture>();
        engine::log::setStderrEnabled(false);
    }

    void TearDown() override {
        api = nullptr;
        engineLoop.reset();  // the client goes with the engine's objects
        server.reset();
        expectNoTokenLogged();
        capture.reset();
        engine::resetProcessState();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Starts the server (TLS when `tls`) and a client pointed at it.
    void startServer(bool tls = false) {
        gameserver::GameServerOptions options;
        options.dbPath = (folder / "server.db").string();
        options.assetsDir = assetsDir.empty() ? std::string(VEXBOLT_SOURCE_DIR) + "/assets" : assetsDir;
        options.clockMillis = serverClock;
        if (tls) {
            certificates = gameserver::makeTestCertificates(folder / "certs");
            options.certFile = certificates.serverCert.string();
            options.keyFile = certificates.serverKey.string();
        }
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        ServerSettings::current().SERVER_LIVE = server->baseUrl();
        engineLoop = std::make_unique<engine::Engine>();
        api = APIService::getInstance();
    }

    // Steps frames, waiting for worker results between them, until `done` holds (15 s at most).
    template <class F>
    bool pumpUntil(F done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            engineLoop->scheduler().waitForMainThreadWork(std::chrono::milliseconds(20));
            engineLoop->step(1.0 / 60.0);
        }
        return true;
    }
    template <class T>
    bool pump(const Answer<T>& answer) {
        return pumpUntil([&] { return answer.calls > 0; });
    }

    // A player the server knows, with its token set as the client's.
    std::string createPlayer(const std::string& uid) {
        DataServices::APIV2::Request::CreatePlayerData data;
        data.uid = uid;
        data.name = "Tester";
        Answer<DataServices::APIV2::Response::V2_CreatePlayerResponse> created;
        api->V2_CreatePlayer(data, created.callback());
        EXPECT_TRUE(pump(created));
        EXPECT_TRUE(created.ok) << created.code;
        if (!created.reply || !created.reply->data || !created.reply->data->token) return {};
        const std::string token = *created.reply->data->token;
        APIHelper::SetPlayerToken(token);
        tokens.insert(token);
        return token;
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

    std::filesystem::path folder;
    std::string assetsDir;                 // the server's assets; the repository's when empty
    std::function<int64_t()> serverClock;  // the server's clock; the system's when empty
    gameserver::TestCertificates certificates;
    std::unique_ptr<gameserver::GameServer> server;
    std::unique_ptr<engine::Engine> engineLoop;
    APIService* api = nullptr;
    std::set<std::string> tokens;          // every token the test saw: none may reach a log line
    engine::log::TestModeLog testModeLog;  // the client's own log lines are test-mode lines
    std::unique_ptr<engine::log::Capture> capture;
};

}  // namespace apitest
