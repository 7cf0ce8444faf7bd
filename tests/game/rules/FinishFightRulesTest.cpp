// The end-of-fight rules: the fight's reward granted, stored and queued for upload, the gold-rush and
// boss-raid play counts of the run's world with the daily-mode end event, and refusals that report nothing
// as paid.
#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/Engine.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBDungeon.h"
#include "game/database/records/DBUserProperty.h"
#include "game/modes/RoomModel.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/services/SentAnalytics.h"

namespace {

// Tests hand an offer to one of the finish rules, then follow it through the reply, the game data
// in memory, the stored copy and the upload queue. No engine is created here, so the play counts
// land in chapter 0; the derived fixture supplies a run with a world of its own.
class FinishFightRulesTest : public rulestest::RulesTest {
protected:
    // The offer also carries 2 weapon material in every case, so passing 0 for the hero material
    // does not make the reward empty apart from gold. An OfferData with nothing set stands for the
    // empty reward.
    static OfferData goldAndMaterial(double gold, int32_t heroMaterial) {
        OfferData offer;
        offer.gold = gold;
        offer.hero_material = heroMaterial;
        offer.material["weapon"] = 2;
        return offer;
    }
};

TEST_F(FinishFightRulesTest, AFinishedFightGrantsItsRewardStoresItAndQueuesTheUpload) {
    // Starting from 10 separates a grant that adds from one that overwrites: the stored gold must
    // be 10 + 50 = 60.
    gameData->gold = 10;
    RoomModel room;
    room.m_RoomId = "1_1_1";
    auto reply = OfflineLogic::FinishWorld(false, room, 12.5f, goldAndMaterial(50, 3));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    EXPECT_EQ(reply->error_code, 0);
    ASSERT_TRUE(reply->data);
    EXPECT_DOUBLE_EQ(reply->data->gold, 50);
    EXPECT_EQ(reply->data->hero_material, 3);
    EXPECT_EQ(queuedGameDataUploads(), 1u);

    const auto stored = storedGameData();
    EXPECT_DOUBLE_EQ(stored->gold, 60);
    EXPECT_EQ(stored->data->hero_material, 3);
    EXPECT_EQ((*stored->data->material)["weapon"], 2);
}

TEST_F(FinishFightRulesTest, AGoldRushRunCountsItsWinOrLossAndGrantsEvenNothing) {
    gameData->gold = 0;
    ASSERT_EQ(OfflineLogic::FinishGoldRush(true, goldAndMaterial(30, 0))->success, 1);
    // An empty reward is still a valid finish: the call succeeds and the loss is counted. With one
    // win before and two of these, the counts end at 1 and 2.
    ASSERT_EQ(OfflineLogic::FinishGoldRush(false, OfferData{})->success, 1);
    ASSERT_EQ(OfflineLogic::FinishGoldRush(false, OfferData{})->success, 1);
    const auto count = gameData->data->GetGamePlayCount(GameMode::GoldRush, 0);
    EXPECT_EQ(count->m_WinCount, 1);
    EXPECT_EQ(count->m_LoseCount, 2);
    EXPECT_EQ(queuedGameDataUploads(), 1u) << "the pending game-data uploads are one override";
    const auto stored = storedGameData();
    EXPECT_DOUBLE_EQ(stored->gold, 30);
    EXPECT_EQ(stored->data->GetGamePlayCount(GameMode::GoldRush, 0)->m_LoseCount, 2);
}

TEST_F(FinishFightRulesTest, WithoutGameDataOrProgressRecordNothingIsReportedAsPaid) {
    // The game data exists but its progress record does not, which is answered with SERVER_ERROR
    // and no reward in the reply. Later in the test the game data itself is missing, and that
    // gives NO_PLAYER instead.
    gameData->data.reset();
    RoomModel room;
    auto world = OfflineLogic::FinishWorld(true, room, 1, goldAndMaterial(50, 0));
    EXPECT_EQ(world->success, 0);
    EXPECT_EQ(world->error_code, ErrorCode::SERVER_ERROR);
    EXPECT_EQ(world->data, nullptr);
    EXPECT_EQ(OfflineLogic::FinishGoldRush(true, goldAndMaterial(50, 0))->success, 0);
    EXPECT_EQ(queuedGameDataUploads(), 0u);

    DBHelper::ClearAllPlayerData();
    EXPECT_EQ(OfflineLogic::FinishWorld(true, room, 1, goldAndMaterial(50, 0))->error_code,
              ErrorCode::NO_PLAYER);
    EXPECT_EQ(OfflineLogic::FinishGoldRush(false, OfferData{})->error_code, ErrorCode::NO_PLAYER);
}

// A run state to read the run's world and ruby flag from.
class DailyModeFinishTest : public FinishFightRulesTest {
protected:
    void SetUp() override {
        FinishFightRulesTest::SetUp();
        run = GameDataManager::getInstance();
        // A world other than 0 shows that the count follows the run: a win or loss filed under the
        // default chapter would not be found under 4.
        run->m_CurWorld = 4;
        sentanalytics::Clear();
    }

    // Returns the first end event that was logged. If there is none, it records a test failure and
    // hands back an empty event, because the fatal assertions of GoogleTest cannot be used in a
    // function that returns a value.
    static sentanalytics::Event endEvent() {
        for (const auto& event : sentanalytics::Events())
            if (event.name == "daily_event_end") return event;
        ADD_FAILURE() << "no daily_event_end";
        return {};
    }

    // As a member the engine exists before SetUp asks for the GameDataManager, and it lasts until
    // the test is over. The pointer to the manager is borrowed and is not deleted here.
    engine::Engine engine;
    GameDataManager* run = nullptr;
};

TEST_F(DailyModeFinishTest, AGoldRushLossCountsInItsChapterAndLogsLose) {
    // The field holds the plays that are left and not those already made. With a daily limit of 2
    // and 1 left, the event must report 2 - 1 = 1 start.
    gameData->data->gold_mine_play_time = 1;
    gameData->gold = 0;
    ASSERT_EQ(OfflineLogic::FinishGoldRush(false, goldAndMaterial(30, 0))->success, 1);
    EXPECT_EQ(gameData->data->GetGamePlayCount(GameMode::GoldRush, 4)->m_LoseCount, 1);
    EXPECT_EQ(gameData->data->GetGamePlayCount(GameMode::GoldRush, 4)->m_WinCount, 0);
    EXPECT_EQ(gameData->data->GetGamePlayCount(GameMode::GoldRush, 0)->m_LoseCount, 0) << "another chapter";
    // A lost run still pays its reward in full; the outcome affects the count and the logged
    // result.
    EXPECT_DOUBLE_EQ(gameData->gold, 30);
    const auto event = endEvent();
    EXPECT_EQ(sentanalytics::Param(event, "event_type"), "GoldRush");
    EXPECT_EQ(sentanalytics::Param(event, "complete_type"), "lose");
    EXPECT_EQ(sentanalytics::Param(event, "start_by"), "free");
    EXPECT_EQ(sentanalytics::Param(event, "start_count"), "1") << "2 daily plays, 1 left";
    EXPECT_EQ(sentanalytics::Param(event, "max_count"), "2");
    EXPECT_EQ(sentanalytics::Param(event, "total_start_count"), "1");
}

TEST_F(DailyModeFinishTest, ABossRaidWinPaidInRubyCountsAndLogsItsLimit) {
    auto dungeon = std::make_shared<DBDungeon>();
    dungeon->id = 1;
    dungeon->name_code = "BossRaid";
    // This row sets the limit that the event reports as max_count. The gold-rush test saves no
    // dungeon row and is logged with a limit of 2.
    dungeon->daily_key = 3;
    DBHelper::SaveConfigs(RecordList<DBDungeon>{dungeon});
    gameData->data->boss_raid_play_time = 0;
    // The flag on the run decides how the start is logged: ruby here, free in the gold-rush test,
    // where it is left alone.
    run->m_IsDailyRubyRun = true;
    gameData->ruby = 0;
    OfferData offer;
    offer.ruby = 40;
    auto reply = OfflineLogic::FinishBossRaid(true, offer);
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->ruby, 40);
    EXPECT_EQ(gameData->data->GetGamePlayCount(GameMode::BossRaid, 4)->m_WinCount, 1);
    // The counts are kept per mode, so a boss-raid win in world 4 must leave the gold-rush count
    // of the same world at zero.
    EXPECT_EQ(gameData->data->GetGamePlayCount(GameMode::GoldRush, 4)->m_WinCount, 0);
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    const auto changes = sentassets::Flush();
    // Asserted before the first change is read, since indexing an empty list would be undefined.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes[0].location, "finish_boss_raid");
    const auto event = endEvent();
    EXPECT_EQ(sentanalytics::Param(event, "event_type"), "BossRaid");
    EXPECT_EQ(sentanalytics::Param(event, "complete_type"), "win");
    EXPECT_EQ(sentanalytics::Param(event, "start_by"), "ruby");
    EXPECT_EQ(sentanalytics::Param(event, "start_count"), "3") << "the dungeon's 3 daily keys, none left";
    EXPECT_EQ(sentanalytics::Param(event, "max_count"), "3");
}

}  // namespace
