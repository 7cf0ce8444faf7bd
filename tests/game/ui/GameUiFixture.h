// A headless engine with input and the interface over the saved-state set-up (database, preferences), the
// shipped language file and a 640 x 1280 screen: the set-up of the game interface tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/database/SavedStateFixture.h"
#include "game/resources/LocalizationTable.h"
#include "game/services/MyFirebase.h"
#include "game/ui/PopupMessage.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/TestFolders.h"

namespace gameui {

class GameUiTest : public savedstate::SavedStateTest {
protected:
    GameUiTest() { engine::Screen::setSize(640, 1280); }
    ~GameUiTest() override { engine::Screen::reset(); }

    void SetUp() override {
        SavedStateTest::SetUp();
        engine::setFolders({std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets", folder / "data"});
        LocalizationTable::getInstance().Reset();
        platform::remoteConfigStandIn().activate({});
    }
    void TearDown() override {
        PopupMessage::ClearPending();
        LocalizationTable::getInstance().Reset();
        platform::remoteConfigStandIn().activate({});
        SavedStateTest::TearDown();
    }

    // Real seconds of frames at 60 a second.
    void run(double seconds) { engine.runFrames(static_cast<int64_t>(seconds * 60.0 + 0.5)); }

    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::ui::UiSystem ui{engine, input};
    engine::ui::UiDriver driver{engine, input};
};

}  // namespace gameui
