// Covers the life-cycle saves: pause, resume and both focus changes write the game data, also after a scene
// load; nothing is opened or written before the start; one manager for the run.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "game/database/JsonForm.h"
#include "game/database/SavedStateFixture.h"
#include "game/database/TableMapper.h"
#include "game/scene/SceneConfig.h"
#include "game/startup/ApplicationManager.h"
#include "game/startup/GameBoot.h"

namespace {

// Changes the cached game data in place, sends app events to an engine and compares the cache with
// the row in the database file. The row is read through a second connection, so a value that lives
// in memory alone cannot pass for a saved one. Tests that need data call GameBoot::Start and then
// EnsureLocalPlayer before they touch GetGameData. The engine is a local of each test body, so it
// is gone before TearDown stops the game.
class ApplicationManagerTest : public savedstate::SavedStateTest {
protected:
    void SetUp() override {
        SavedStateTest::SetUp();
        // The service is shut down before the folders change, so that a later GameBoot::Start
        // opens the database under this test's data folder.
        DBService::Shutdown();
        engine::setFolders({VEXBOLT_DEFAULT_PACKAGE_DIR, folder / "data"});
        DBHelper::SetGameDataWriteDelay(1000.0);  // only a forced save reaches the file
    }
    void TearDown() override {
        // This also runs after tests that never called Start, so Stop has to accept that.
        GameBoot::Stop();
        SavedStateTest::TearDown();
    }
    // The stored game-data row, read on a connection of its own.
    std::shared_ptr<DBGameData> storedRow() {
        SqlConnection raw(folder / "data" / DBService::DB_FILE_NAME);
        RecordList<DBGameData> rows = TableMapper::Select<DBGameData>(raw, Where(), true, RowErrors::Throw);
        // An empty table gives null, which storedEqualsCached counts as different.
        return rows.empty() ? nullptr : rows.front();
    }
    bool storedEqualsCached() {
        const auto stored = storedRow();
        const auto cached = DBHelper::GetGameData();
        if (!stored || !cached) return false;
        // The database keeps date-times without their zone: both sides are written that way.
        const JsonForm::WriteSettings noZone{true};
        return JsonForm::ToText(*stored, noZone) == JsonForm::ToText(*cached, noZone);
    }
};

TEST_F(ApplicationManagerTest, LifeCycleEventsWriteTheGameData) {
    engine::Engine engine;
    ASSERT_TRUE(GameBoot::Start().ok());
    ASSERT_TRUE(GameBoot::EnsureLocalPlayer().ok());
    ApplicationManager::getInstance();
    double gold = 1;
    // Gold takes the values 2, 3, 4 and 5, a new one for each event, so a save made by an earlier
    // event cannot satisfy a later check.
    for (auto event : {engine::AppEvent::FocusLost, engine::AppEvent::FocusGained, engine::AppEvent::Paused,
                       engine::AppEvent::Resumed}) {
        DBHelper::GetGameData()->gold = ++gold;  // changed in place, no save asked for
        // The file must still hold the old value here; otherwise the match after the event would
        // prove nothing about the event.
        EXPECT_FALSE(storedEqualsCached()) << static_cast<int>(event);
        engine.sendAppEvent(event);
        EXPECT_TRUE(storedEqualsCached()) << static_cast<int>(event);
        EXPECT_EQ(storedRow()->gold, gold) << static_cast<int>(event);
    }
}

TEST_F(ApplicationManagerTest, TheManagerSurvivesASceneLoadAndStillWrites) {
    engine::Engine engine;
    int homeStarts = 0;
    engine.scenes().registerScene("SceneHome", [&] { ++homeStarts; });
    ASSERT_TRUE(GameBoot::Start().ok());
    ASSERT_TRUE(GameBoot::EnsureLocalPlayer().ok());
    ApplicationManager* manager = ApplicationManager::getInstance();
    // The handle tells whether the manager is still alive after the scene load without following
    // the raw pointer.
    const engine::Handle<ApplicationManager> handle(manager);
    SceneConfig::getInstance()->LoadSceneAsyncSimple(SceneConfig::SCENE_HOME, nullptr);
    // The scene's registered function is the sign that the load went through. Without this wait
    // the checks below could run while the old scene is still active.
    ASSERT_TRUE(engine.runUntil([&] { return homeStarts > 0; }, 200));
    engine.runFrames(2);
    ASSERT_TRUE(handle);
    EXPECT_EQ(ApplicationManager::getInstance(), manager);
    EXPECT_EQ(manager->gameObject().name(), "ApplicationManager");

    DBHelper::GetGameData()->ruby = 4321;
    engine.sendAppEvent(engine::AppEvent::FocusLost);
    EXPECT_TRUE(storedEqualsCached());
    EXPECT_EQ(storedRow()->ruby, 4321);
}

TEST_F(ApplicationManagerTest, ASecondManagerRemovesItself) {
    engine::Engine engine;
    ApplicationManager* first = ApplicationManager::getInstance();
    engine::GameObject::create("Another")->addComponent<ApplicationManager>();
    // The count is taken after a frame, when the second component has had its chance to find the
    // first one and go.
    engine.runFrames(1);
    EXPECT_EQ(ApplicationManager::getInstance(), first);
    EXPECT_EQ(engine::findAll<ApplicationManager>().size(), 1u);
}

TEST_F(ApplicationManagerTest, NothingIsOpenedBeforeTheStart) {
    engine::Engine engine;
    ApplicationManager::getInstance();
    // The manager exists and hears the event although GameBoot::Start was not called, so a save
    // that opened the database by itself would leave a file behind.
    engine.sendAppEvent(engine::AppEvent::Paused);
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / DBService::DB_FILE_NAME));
}

}  // namespace
