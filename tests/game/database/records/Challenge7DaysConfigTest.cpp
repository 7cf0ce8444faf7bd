// Covers the beginner challenge's holders: quests and milestone chests read from an asset's JSON text,
// task kinds by name or number, and lists in their given order.
#include <gtest/gtest.h>

#include "game/database/JsonForm.h"
#include "game/database/records/Challenge7DaysConfig.h"

namespace {

TEST(Challenge7DaysConfigTest, QuestsAndChestsReadInTheirOrder) {
    auto quests = JsonForm::FromText<Challenge7DaysConfig>(R"({"listModel":[
        {"c_uid":"11","day":1,"quest_type":"CLEAR_CHAPTER","quest_goal":1,"token":5,"ruby":20,
         "list_value":[1,2,3]},
        {"c_uid":"12","day":2,"quest_type":12,"quest_goal":3,"token":2,"ruby":10}]})");
    ASSERT_EQ(quests.listModel.size(), 2u);
    const Challenge7DaysModel& first = quests.listModel[0];
    EXPECT_EQ(first.c_uid, "11");
    EXPECT_EQ(first.quest_type, ChallengeQuestType::CLEAR_CHAPTER);
    EXPECT_EQ(first.list_value, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(first.ruby, 20);
    EXPECT_EQ(quests.listModel[1].quest_type, ChallengeQuestType::WATCH_ADS);
    EXPECT_FALSE(quests.listModel[1].list_value);

    auto chests = JsonForm::FromText<Challenge7DaysRewardConfig>(
        R"({"listReward":[{"c_uid":"2","index":2,"token":40,"show_reward":1,"rewards":[]},{"index":1}]})");
    ASSERT_EQ(chests.listReward.size(), 2u);
    EXPECT_EQ(chests.listReward[0].token, 40);
    EXPECT_EQ(chests.listReward[1].index, 1);
    EXPECT_FALSE(chests.listReward[1].rewards);

    EXPECT_ANY_THROW(JsonForm::FromText<Challenge7DaysConfig>(R"({"listModel":[{"quest_type":"JUMP"}]})"));
}

}  // namespace
