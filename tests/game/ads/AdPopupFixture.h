// A local guest with the ads started on a headless engine that draws popups (640 x 1280) from the built-in
// templates and the shipped assets, online, with the sent analytics cleared.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/storage/Folders.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdStandIn.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/services/SentAnalytics.h"
#include "game/templates/BuiltInResources.h"
#include "platform/ads/AdMediation.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/TestFolders.h"

namespace adtest {

// Gives each test its own engine, input and UI as members, then has SetUp layer the guest,
// resources, folders, network state and ads on the base rules fixture. Derived fixtures call this
// SetUp before their own steps, since gameData and sdk stay null until it has run.
class AdPopupTest : public gamerules::GameRulesTest {
protected:
    AdPopupTest() { engine::Screen::setSize(640, 1280); }
    ~AdPopupTest() override { engine::Screen::reset(); }

    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
        BuiltInResources::Register(engine.resources());
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The ads need a current engine and stored preferences, so they start after the base
        // setup; clearing the analytics comes last so that nothing sent during setup counts.
        sdk = &startAds();
        sentanalytics::Clear();
    }
    void TearDown() override {
        // These states live outside the fixture's members, so a test that paused the game would
        // not undo it by ending.
        engine::Time::setTimeScale(1.0f);
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        platform::remoteConfigStandIn().activate({});
        GameRulesTest::TearDown();
    }

    // Order matters: input takes the engine and ui takes both, and they are destroyed in reverse.
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    platform::ScriptedAdMediation* sdk = nullptr;
    std::shared_ptr<DBGameData> gameData;
};

}  // namespace adtest
