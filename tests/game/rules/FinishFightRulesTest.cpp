// The end-of-fight rules: the fight's reward granted, stored and queued for upload, the gold-rush play
// count, and refusals that report nothing as paid.
#include <gtest/gtest.h>

#include "game/battle/combatants/RoomModel.h"
#include "game/database/records/DBUserProperty.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"

namespace {

class FinishFightRulesTest : public rulestest::RulesTest {
protected:
    static OfferData goldAndMaterial(double gold, int32_t heroMaterial) {
        OfferData offer;
        offer.gold = gold;
        offer.hero_material = heroMaterial;
        offer.material["weapon"] = 2;
        return offer;
    }
};

TEST_F(FinishFightRulesTest, AFinishedFightGrantsItsRewardStoresItAndQueuesTheUpload) {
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

}  // namespace
