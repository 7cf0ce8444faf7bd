// Covers the world-achievement popup: the worlds it lists around the player's progress, the current flag in
// the centre, a claim (granted once, the next flag moving into the centre, the one that left hidden), the
// grey button once every flag is claimed, the back key, and the achievement-complete banner listing an id
// once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/player/UserData.h"
#include "game/quests/AchievementUtils.h"
#include "game/quests/screens/QuestScreenFixture.h"
#include "game/screens/quests/PopupAchievementComplete.h"
#include "game/screens/quests/PopupWorldAchievement.h"
#include "game/screens/quests/WorldAchievement.h"
#include "game/screens/shop/PopupChestOpen2.h"

namespace {

using questscreens::rewardOf;

// Survival goals in seconds, three flags per world. On the flags 300 reads "5m", and the last
// goal, 900, reads "Clear".
constexpr int32_t kGoals[] = {300, 600, 900};

// Builds the id used both in the configuration rows and in the completion records, for example
// "World1-300".
std::string flagId(int32_t world, int32_t seconds) {
    return "World" + std::to_string(world) + "-" + std::to_string(seconds);
}

// Fills the tables with six worlds of three flags each, 18 rows in all. A test then sets best
// times, claimed flags and the best world before it opens the popup, since the list is built at
// the first opening.
class PopupWorldAchievementTest : public questscreens::QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        saveWorlds(6);
        RecordList<DBAchievement> rows;
        for (int32_t world = 1; world <= 6; ++world)
            for (int32_t seconds : kGoals) {
                auto row = std::make_shared<DBAchievement>();
                // The size is read before the row is added, so the ids run from 1 to 18 without a
                // gap.
                row->id = static_cast<int32_t>(rows.size()) + 1;
                row->achieveId = flagId(world, seconds);
                row->type = "World" + std::to_string(world);
                // Names the player value the goal is compared with. A "World1.BestTime" of 420
                // meets the goal of 300 but not that of 600.
                row->variable = "World" + std::to_string(world) + ".BestTime";
                row->comparison = ">=";
                row->value = seconds;
                // The reward grows with the world, 10 ruby in world 1 and 20 in world 2, so the
                // ruby gained tells which world paid.
                row->rewards = std::vector<ItemRewardDataConfig>{rewardOf("ruby", 10 * world)};
                rows.push_back(row);
            }
        DBHelper::SaveConfigs(rows);
    }
    void TearDown() override {
        if (PopupWorldAchievement* live = PopupWorldAchievement::Instance()) live->ReleaseInstance();
        if (PopupAchievementComplete* live = PopupAchievementComplete::Instance()) live->ReleaseInstance();
        if (PopupChestOpen2* live = PopupChestOpen2::Instance()) live->ReleaseInstance();
        QuestScreenTest::TearDown();
    }

    PopupWorldAchievement& open() {
        PopupWorldAchievement* popup = PopupWorldAchievement::getInstance();
        if (popup == nullptr) throw std::logic_error("no world-achievement popup");
        popup->Show();
        run(0.1);
        return *popup;
    }
    // Lists the flags in the popup's own order, hidden ones included, so the result is the whole
    // range built and not just the flags on screen.
    static std::vector<std::string> listed(const PopupWorldAchievement& popup) {
        std::vector<std::string> ids;
        for (const auto& flag : popup.listItemChievement)
            ids.push_back(flag->achievement->achieveId.value_or(""));
        return ids;
    }
    static std::string current(const PopupWorldAchievement& popup) {
        return popup.currentAchie ? popup.currentAchie->achievement->achieveId.value_or("") : "<none>";
    }
    // The position is measured from the centre: 0 is the middle, 180 the neighbour on the right
    // and -180 the one on the left.
    static float x(const PopupWorldAchievement& popup, size_t position) {
        return engine::ui::ensureRect(popup.listItemChievement[position]->gameObject()).anchoredPosition().x;
    }
    static bool shown(const PopupWorldAchievement& popup, size_t position) {
        return popup.listItemChievement[position]->gameObject().activeSelf();
    }
    // The sprite is what tells a claimable flag from one not yet reached or already claimed.
    static bool claimGreen(const PopupWorldAchievement& popup) {
        return popup.imgClaim->sprite() == "Images/UI/btn_green";
    }
    // Marks the three flags of a world complete directly, without running a claim through the
    // popup.
    static void claimWorld(int32_t world) {
        for (int32_t seconds : kGoals)
            AchievementUtils::SetAchievementComplete(flagId(world, seconds));
    }
    // A claim stays open until its reward display is closed. The first run gives the display time
    // to appear, the second lets the popup finish the claim.
    void closeReveal() {
        run(0.3);
        ASSERT_TRUE(driver.click("BtnOk")) << "the reward reveal shows";
        run(0.3);
    }
};

TEST_F(PopupWorldAchievementTest, ANewPlayerSeesWorldsOneAndTwoWithTheFirstFlagInTheCentre) {
    PopupWorldAchievement& popup = open();
    std::vector<std::string> expected;
    for (int32_t world : {1, 2})
        for (int32_t seconds : kGoals)
            expected.push_back(flagId(world, seconds));
    EXPECT_EQ(listed(popup), expected);
    EXPECT_EQ(current(popup), "World1-300");
    EXPECT_NEAR(x(popup, 0), 0.0f, 0.5f);
    EXPECT_NEAR(x(popup, 1), 180.0f, 0.5f);
    EXPECT_TRUE(shown(popup, 0));
    EXPECT_TRUE(shown(popup, 1));
    // The third flag is two places from the centre, and just the direct neighbours of the current
    // one are shown.
    EXPECT_FALSE(shown(popup, 2));
    // 300 seconds / 60 = 5 minutes.
    EXPECT_EQ(popup.txtDesc->text(), "Survive more than 5 minutes to claim");
    EXPECT_EQ(popup.listItemChievement[0]->txtChapter->text(), "Chapter 1");
    EXPECT_EQ(popup.listItemChievement[0]->txtTime->text(), "5m");
    EXPECT_EQ(popup.listItemChievement[2]->txtTime->text(), "Clear");
    EXPECT_FALSE(claimGreen(popup)) << "nothing survived yet";
    // 420 seconds pass the first goal of 300. The value is written while the popup is open, and
    // hiding and showing it makes the button read it again.
    UserData::SetDataInt("World1.BestTime", 420);
    popup.Hide();
    popup.Show();
    EXPECT_TRUE(claimGreen(popup));
    EXPECT_EQ(listed(popup).size(), 6u) << "the list is built once";
    run(0.5);
    shot("world-achievement.png");
}

TEST_F(PopupWorldAchievementTest, ClaimedWorldsMoveTheListOnToTheFirstUnclaimedWorld) {
    for (int32_t world : {1, 2, 3})
        claimWorld(world);
    UserData::SetDataInt(UserData::BEST_WORLD, 5);
    PopupWorldAchievement& popup = open();
    const std::vector<std::string> ids = listed(popup);
    // The list starts one world before the first unclaimed one (4 - 1 = 3) and ends one after the
    // best world (5 + 1 = 6). Worlds 3 to 6 with three flags each give 12.
    ASSERT_EQ(ids.size(), 12u);
    EXPECT_EQ(ids.front(), "World3-300");
    EXPECT_EQ(ids.back(), "World6-900");
    EXPECT_EQ(current(popup), "World4-300");
    // Index 3 is the current World4-300. Its left neighbour stays visible although it is claimed
    // and belongs to another world.
    EXPECT_TRUE(shown(popup, 2) && shown(popup, 3) && shown(popup, 4));
    EXPECT_NEAR(x(popup, 2), -180.0f, 0.5f);
    EXPECT_NEAR(x(popup, 3), 0.0f, 0.5f);
}

TEST_F(PopupWorldAchievementTest, TheSearchStopsAtAWorldWithoutAConfigurationRow) {
    claimWorld(1);
    // Leaves a gap at world 2. With world 1 claimed, the search for an unclaimed world runs into
    // the gap and the list still starts at world 1. World 4, one after the best, has no row
    // either, so two worlds of three flags remain.
    DBHelper::SaveConfigs(RecordList<DBWorldConfig>{questscreens::worldRow(1), questscreens::worldRow(3)});
    UserData::SetDataInt(UserData::BEST_WORLD, 3);
    PopupWorldAchievement& popup = open();
    const std::vector<std::string> ids = listed(popup);
    ASSERT_EQ(ids.size(), 6u) << "world 2 has no row and gives no flags";
    EXPECT_EQ(ids.front(), "World1-300");
    EXPECT_EQ(ids.back(), "World3-900");
    // The current flag is looked for among those listed, so it skips the claimed flags of world 1
    // and lands on the first of world 3.
    EXPECT_EQ(current(popup), "World3-300");
}

TEST_F(PopupWorldAchievementTest, AClaimGrantsOnceAndMovesTheNextFlagIntoTheCentre) {
    // 650 seconds pass the goals of 300 and 600 but not 900, so two claims are possible and the
    // third flag has to stay grey.
    UserData::SetDataInt("World1.BestTime", 650);
    PopupWorldAchievement& popup = open();
    const double rubyBefore = gameData->ruby;
    popup.ClickClaim();
    popup.ClickClaim();  // a second tap while the claim runs
    run(0.1);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 10);
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("World1-300"));
    EXPECT_EQ(current(popup), "World1-600");
    EXPECT_TRUE(popup.IsClaiming()) << "the claim waits for the reward display";
    // World1-600 is in the centre and its goal is met, so the claim still running is all that
    // holds this one back.
    popup.ClickClaim();
    run(0.1);
    EXPECT_FALSE(AchievementUtils::GetAchievementComplete("World1-600")) << "no claim while one runs";
    run(0.5);
    EXPECT_NEAR(x(popup, 1), 0.0f, 0.5f) << "the next flag reached the centre";
    EXPECT_NEAR(x(popup, 0), -180.0f, 0.5f);
    // Closing the reward display is what ends the claim. Without it the next ClickClaim would be
    // ignored like the one above.
    closeReveal();
    EXPECT_FALSE(popup.IsClaiming());

    popup.ClickClaim();  // World1-600: its neighbour on the left moves out
    run(0.6);
    EXPECT_NEAR(x(popup, 2), 0.0f, 0.5f);
    // The flag that moves out goes further than two steps of 180: it ends at -420, not at -360.
    EXPECT_NEAR(x(popup, 0), -420.0f, 0.5f);
    EXPECT_TRUE(shown(popup, 0)) << "hidden only a second after the claim";
    // 0.6 + 0.5 = 1.1 seconds since the claim, just past the second after which the flag is
    // hidden.
    run(0.5);
    EXPECT_FALSE(shown(popup, 0));
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubyBefore + 20);
    EXPECT_FALSE(claimGreen(popup)) << "World1-900 is not reached";
    closeReveal();
}

TEST_F(PopupWorldAchievementTest, AfterTheLastFlagTheButtonTurnsGreyAndAClaimedListShowsItsLastFlag) {
    for (int32_t world : {1, 2}) {
        // 1000 seconds pass all three goals, so the colour of the button depends on the claims
        // alone.
        UserData::SetDataInt("World" + std::to_string(world) + ".BestTime", 1000);
        claimWorld(world);
    }
    // With 1 as the best world the list ends at world 2, which makes World2-900 the last flag. Its
    // completion is then taken back, so it is the one flag left to claim.
    UserData::SetDataInt(UserData::BEST_WORLD, 1);
    AchievementUtils::ResetAchievementComplete("World2-900");
    PopupWorldAchievement& popup = open();
    ASSERT_EQ(listed(popup).size(), 6u);
    EXPECT_EQ(current(popup), "World2-900");
    EXPECT_TRUE(claimGreen(popup));
    popup.ClickClaim();
    run(0.2);
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("World2-900"));
    EXPECT_EQ(current(popup), "World2-900") << "no flag after the last";
    EXPECT_FALSE(claimGreen(popup));
    closeReveal();
    // Opened again with no unclaimed flag in the list, the popup falls back on the last flag
    // instead of having no current one.
    popup.Hide();
    popup.Show();
    EXPECT_EQ(current(popup), "World2-900");
    EXPECT_TRUE(shown(popup, 5));
    EXPECT_FALSE(claimGreen(popup));
}

TEST_F(PopupWorldAchievementTest, TheBackKeyClosesThePopup) {
    PopupWorldAchievement& popup = open();
    driver.pressKey(engine::Key::Escape);
    run(0.2);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(PopupWorldAchievementTest, TheCompleteBannerListsAnIdOnce) {
    PopupAchievementComplete* banner = PopupAchievementComplete::getInstance();
    ASSERT_NE(banner, nullptr);
    banner->Show(std::vector<std::string>{"World1-300", "World1-600"});
    run(0.1);
    EXPECT_EQ(banner->content->transform().children().size(), 2u);
    // Listing an id also marks it as announced, and the second Show uses that to leave it out.
    EXPECT_FALSE(AchievementUtils::CanNoti("World1-300"));
    shot("achievement-complete.png");
    banner->Show(std::vector<std::string>{"World1-300", "World2-300"});
    run(0.1);
    // World1-300 was announced before and is dropped, and the rows of the first call are gone, so
    // just World2-300 remains.
    EXPECT_EQ(banner->content->transform().children().size(), 1u) << "only the id not listed before";
    // The banner is gone after about three seconds, so the pointer must not be used from here on
    // and the check goes through Instance().
    run(3.1);
    EXPECT_EQ(PopupAchievementComplete::Instance(), nullptr) << "the banner removes itself";
}

TEST_F(PopupWorldAchievementTest, TheRoomGoalRowShowsProgressThenCollectThenCollected) {
    // Works on a copy of the first stored row, so the changed variable and goal do not reach the
    // configuration. The copy keeps the id "World1-300", which the collect and completion checks
    // below rely on.
    auto goal = std::make_shared<DBAchievement>(*DBHelper::GetList<DBAchievement>()[0]);
    goal->variable = "World1.Rooms";
    goal->value = 10;
    WorldAchievement* row = WorldAchievement::Create(canvas);
    std::vector<std::string> collected;
    // The row reports a collect through this callback and the test just notes the id. The
    // completion is set separately further down.
    row->OnCollect = [&](const std::shared_ptr<DBAchievement>& achievement) {
        collected.push_back(achievement->achieveId.value_or(""));
    };
    UserData::SetDataInt("World1.Rooms", 4);
    row->SetAchievement(1, goal);
    EXPECT_EQ(row->RoomCurrent(), 4);
    EXPECT_EQ(row->RoomNeed(), 10);
    EXPECT_EQ(row->WorldIndex(), 1);
    EXPECT_EQ(row->txtProgress->text(), "4/10");
    EXPECT_EQ(row->txtDesc->text(), "Clear room 10");
    EXPECT_TRUE(row->progressLayout->activeSelf());
    EXPECT_FALSE(row->btnCollect->gameObject().activeSelf());

    // 10 of 10 meets the goal. Refresh reads the count again and swaps the progress display for
    // the collect button.
    UserData::SetDataInt("World1.Rooms", 10);
    row->Refresh();
    EXPECT_FALSE(row->progressLayout->activeSelf());
    EXPECT_TRUE(row->btnCollect->gameObject().activeSelf());
    EXPECT_FALSE(row->collectedLayout->activeSelf());
    row->ClickCollect();
    EXPECT_EQ(collected, (std::vector<std::string>{"World1-300"}));

    // The third state comes from the stored completion and not from the click: once the id is
    // complete, Refresh hides the button although the count still meets the goal.
    AchievementUtils::SetAchievementComplete("World1-300");
    row->Refresh();
    EXPECT_FALSE(row->btnCollect->gameObject().activeSelf());
    EXPECT_TRUE(row->collectedLayout->activeSelf());
}

}  // namespace
