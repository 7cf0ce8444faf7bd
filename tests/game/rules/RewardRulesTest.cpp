// Covers the grant of an offer: the currencies it can grant under the source tag, and offers holding kinds
// it cannot grant yet, which change nothing.
#include <gtest/gtest.h>

#include <string>

#include "game/database/JsonForm.h"
#include "game/database/records/OfferData.h"
#include "game/rules/BaseRewardData.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/services/GameTracking.h"

namespace {

class RewardRulesTest : public rulestest::RulesTest {};

TEST_F(RewardRulesTest, GoldAndRubyAreGrantedUnderTheSource) {
    struct Case {
        double gold;
        int32_t ruby;
        size_t reports;  // asset changes reported under the source
    } cases[] = {{200, 0, 1}, {0, 50, 1}, {200, 50, 2}, {0, 0, 0}, {-10, -5, 0}};
    for (const auto& c : cases) {
        gameData->gold = 1000;
        gameData->ruby = 100;
        GameTracking::ClearPendingAssetChanges();
        OfferData offer;
        offer.gold = c.gold;
        offer.ruby = c.ruby;
        const OrderedMap<std::string, std::string> custom{{"gift_code", "CODE"}};
        auto grant = OfflineLogic::GetReward(offer, gameData, "gift_code", &custom);
        ASSERT_TRUE(grant) << c.gold << " " << c.ruby;
        EXPECT_EQ(grant->game_data, gameData) << "the cached record itself";
        EXPECT_EQ(grant->gold, c.gold > 0 ? c.gold : 0);
        EXPECT_EQ(grant->ruby, c.ruby > 0 ? c.ruby : 0);
        EXPECT_EQ(gameData->gold, 1000 + grant->gold);
        EXPECT_EQ(gameData->ruby, 100 + grant->ruby);
        size_t reports = 0;
        for (const auto& change : GameTracking::PendingAssetChanges())
            if (change.location == "gift_code" && change.change_type == "earn") ++reports;
        EXPECT_EQ(reports, c.reports) << c.gold << " " << c.ruby;
    }
}

TEST_F(RewardRulesTest, AnOfferWithKindsNotGrantableYetGrantsNothing) {
    gameData->gold = 1000;
    gameData->ruby = 100;
    const std::string before = JsonForm::ToText(*gameData);
    OfferData shards;
    shards.ruby = 10;
    shards.shards.set("sword", ShardEntry{std::string("weapon"), 3, 1});
    OfferData heroes;
    heroes.gold = 5;
    heroes.heroes.set("Knight", 1);
    OfferData material;
    material.hero_material = 4;
    OfferData gear;
    gear.equipments.push_back(std::make_shared<EquipmentItem>());
    for (const OfferData* offer : {&shards, &heroes, &material, &gear}) {
        EXPECT_FALSE(OfflineLogic::CanGrant(*offer));
        EXPECT_EQ(OfflineLogic::GetReward(*offer, gameData, "gift_code", nullptr), nullptr);
    }
    EXPECT_EQ(JsonForm::ToText(*gameData), before);
    EXPECT_EQ(OfflineLogic::GetReward(OfferData{}, nullptr, "gift_code", nullptr), nullptr)
        << "no game data, no grant";
}

}  // namespace
