// The home scene loaded against a local game server on 127.0.0.1 that tells the engine clock's time, the
// clock taken as synced, with the scene's notice component and a UI driver at hand.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/time/Clock.h"
#include "engine/ui/UiDriver.h"
#include "game-server/GameServer.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/server/APIService.h"
#include "game/server/MyTimeManager.h"
#include "game/services/ServerSettings.h"
#include "game/ui/PopupMessage.h"

namespace hometest {

class HomeServerFixture : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        gameserver::GameServerOptions options;
        options.clockMillis = [] { return engine::Clock::UtcNow().ToUnixMilliseconds(); };
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        ServerSettings::current().SERVER_LIVE = server->baseUrl();
        // The client may have been made before the server's address was known.
        APIService::getInstance()->UpdateAPIEndpoint();
        ASSERT_NE(loadHome(), nullptr);
        home = SceneHome::Instance();
        ASSERT_NE(home, nullptr);
        notices = home->gameObject().getComponent<HomeNotices>();
        ASSERT_NE(notices, nullptr);
        MyTimeManager::getInstance()->m_IsSyncTimeWithServer = true;
    }
    void TearDown() override {
        PopupMessage::ClearPending();
        ServerSettings::current() = ServerSettings{};
        engine.world().destroyAll();  // the client goes before its server
        server.reset();
        HomeSceneFixture::TearDown();
    }

    // Runs frames until `done` holds, at most 15 s of real time, letting the server's answers in.
    template <class F>
    bool pumpUntil(F done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            engine.scheduler().waitForMainThreadWork(std::chrono::milliseconds(5));
            run(1.0 / 50.0);
        }
        return true;
    }

    std::unique_ptr<gameserver::GameServer> server;
    engine::ui::UiDriver driver{engine, input};
    SceneHome* home = nullptr;
    HomeNotices* notices = nullptr;
};

}  // namespace hometest
