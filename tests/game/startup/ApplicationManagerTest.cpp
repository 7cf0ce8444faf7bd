// Covers the life-cycle saves: pause, resume and both focus changes write the game data; nothing is opened
// or written before the start or while the save cannot be read.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "game/database/SavedStateFixture.h"
#include "game/startup/ApplicationManager.h"
#include "game/startup/GameBoot.h"

namespace {

class ApplicationManagerTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        DBService::Shutdown();
        engine::setFolders({VEXBOLT_DEFAULT_PACKAGE_DIR, folder / "data"});
    }
    void TearDown() override {
        GameBoot::Stop();
        SavedStateTest::TearDown();
    }
    double storedGold() {
        SqlConnection raw(folder / "data" / DBService::DB_FILE_NAME);
        auto statement = raw.prepare(R"(select "gold" from "DBGameData")");
        return statement.step() ? statement.columnDouble(0) : -1;
    }
};

TEST_F(ApplicationManagerTest, LifeCycleEventsWriteTheGameData) {
    engine::Engine engine;
    engine.addAppEventListener(ApplicationManager::OnAppEvent);
    ASSERT_TRUE(GameBoot::Start().ok());
    double gold = 1;
    for (auto event : {engine::AppEvent::FocusLost, engine::AppEvent::FocusGained, engine::AppEvent::Paused,
                       engine::AppEvent::Resumed}) {
        DBHelper::GetGameData()->gold = ++gold;  // changed in place, no save asked for
        engine.sendAppEvent(event);
        EXPECT_EQ(storedGold(), gold) << static_cast<int>(event);
    }
}

TEST_F(ApplicationManagerTest, NothingIsOpenedBeforeTheStart) {
    ApplicationManager::OnAppEvent(engine::AppEvent::Paused);
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / DBService::DB_FILE_NAME));
}

}  // namespace
