// Covers the home screen's chapter-chest button: shown once the first world has achievements, its dot while
// a flag can be claimed, and a tap opening the world-achievement popup, which the back key closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/UiDriver.h"
#include "game/database/DBHelper.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/QuestTables.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/player/UserData.h"
#include "game/screens/quests/PopupWorldAchievement.h"
#include "game/ui/MyUtilsObjects.h"

namespace {

// Loads the home scene, changes the saved world, achievement and best-time data step by step, and
// checks how the chest button follows. The button and its dot are worked out again when the
// feature status is checked, so the test repeats that check after each change of data. The last
// part taps the button through the UI driver and follows the popup until the back key hides it.
class ChapterChestButtonTest : public hometest::HomeSceneFixture {
protected:
    // Closing the popup just deactivates it, so the instance is still alive after the test. It is
    // released before the fixture takes the scene down.
    void TearDown() override {
        if (PopupWorldAchievement* live = PopupWorldAchievement::Instance()) live->ReleaseInstance();
        HomeSceneFixture::TearDown();
    }
    engine::ui::UiDriver driver{engine, input};
    static HomeNotices* notices() { return SceneHome::Instance()->gameObject().getComponent<HomeNotices>(); }
    // World 1 with two flags.
    static void saveFlags() {
        auto world = std::make_shared<DBWorldConfig>();
        world->id = 1;
        world->index = 1;
        world->type = "story";
        DBHelper::SaveConfigs(RecordList<DBWorldConfig>{world});
        RecordList<DBAchievement> rows;
        // Both flags watch the same best-time variable and differ in the seconds needed:
        // World1-300 is reached at 300 and World1-600 at 600.
        for (int32_t seconds : {300, 600}) {
            auto row = std::make_shared<DBAchievement>();
            row->id = seconds;
            row->achieveId = "World1-" + std::to_string(seconds);
            row->type = "World1";
            row->variable = "World1.BestTime";
            row->value = seconds;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
    }
    // Searches the button's direct children for the notice icon. A button that has no such child
    // counts as having no dot.
    static bool dotShown() {
        engine::GameObject* chest = notices()->btnChapterChest.get();
        for (const engine::Transform* child : chest->transform().children())
            if (child->gameObject().name() == MyUtils::kNoticeIconName)
                return child->gameObject().activeSelf();
        return false;
    }
};

TEST_F(ChapterChestButtonTest, TheChestOpensTheWorldAchievements) {
    ASSERT_NE(loadHome(), nullptr);
    run(1.0);
    ASSERT_NE(notices(), nullptr);
    notices()->CheckGameFeaturesUnlockStatus();
    EXPECT_FALSE(notices()->btnChapterChest->activeSelf()) << "no world achievements, no chest";
    saveFlags();
    notices()->CheckGameFeaturesUnlockStatus();
    ASSERT_TRUE(notices()->btnChapterChest->activeSelf());
    EXPECT_FALSE(dotShown());
    // 300 seconds meets the first flag exactly and leaves the second one short, so one claimable
    // flag is enough for the dot. The popup then opens on that flag, World1-300.
    UserData::SetDataInt("World1.BestTime", 300);
    notices()->CheckGameFeaturesUnlockStatus();
    EXPECT_TRUE(dotShown());

    ASSERT_TRUE(driver.click("btnChapterChest"));
    run(0.3);
    PopupWorldAchievement* popup = PopupWorldAchievement::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    ASSERT_FALSE(popup->listItemChievement.empty());
    EXPECT_EQ(popup->currentAchie->achievement->achieveId, "World1-300");
    driver.pressKey(engine::Key::Escape);
    run(0.3);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

}  // namespace
