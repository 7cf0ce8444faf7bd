// Covers the skin purchase: its price in skin buttons, the shards granted under "skin", and the refusals
// for a short balance or a price or shard count missing from the configuration.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBService.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/HeroTables.h"
#include "game/hero/DBHelperSkins.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/server/RewardResponses.h"

namespace {

// Puts two skins of rarity 2 and 4 into the configuration, so that each test decides price and
// shard count through rows whose keys end in the rarity. A test sets those rows and the skin
// button balance, hands a copy of the stored skin row to BuySkin, then compares the reply with
// what DBHelper reads back afterwards.
class PetSkillRulesTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        RecordList<DBSkin> skins;
        for (const auto& [code, rarity] :
             std::vector<std::pair<const char*, int32_t>>{{"knight_red", 2}, {"knight_gold", 4}}) {
            auto skin = std::make_shared<DBSkin>();
            // The id is taken from the list size before the push, which gives 1 and 2.
            skin->id = static_cast<int32_t>(skins.size()) + 1;
            skin->name_code = code;
            skin->item_code = "knight";
            skin->rarity = rarity;
            skins.push_back(skin);
        }
        DBHelper::SaveConfigs(skins);
    }

    // Dereferences the lookup directly, so the code must be one that SetUp saved.
    static DBSkin skin(const char* code) { return *DBHelper::GetSkinByNameCode(std::string(code)); }
};

TEST_F(PetSkillRulesTest, ASkinIsBoughtWithSkinButtonsForItsConfiguredShards) {
    // knight_red has rarity 2, so these two rows apply: 7 buttons less the price of 5 leave the 2
    // checked below.
    setConfig({{"skin_cost_2", "5"}, {"skin_shard_2", "10"}});
    DBHelper::SetSkinButton(7);
    const auto reply = OfflineLogic::BuySkin(skin("knight_red"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    EXPECT_EQ(reply->error_code, 0);
    EXPECT_EQ(DBHelper::GetSkinButton(), 2);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->skins.size(), 1u);
    // get returns a pointer that may be null; the fallback 0 turns a missing entry into a failed
    // comparison instead of a crash.
    EXPECT_EQ(reply->data->skins.get("knight_red") ? *reply->data->skins.get("knight_red") : 0, 10);
    EXPECT_TRUE(DBHelper::IsSkinUnlocked("knight_red")) << "10 shards reach the rarity's requirement";
    EXPECT_EQ(DBHelper::GetSkinShard("knight_red"), 0) << "the shards are used up by the unlock";
    EXPECT_EQ(DBHelper::GetUserProperty("got_reward_skin", ""), "1");
    EXPECT_TRUE(DBService::getInstance().GetList<DBUpdateTask>().empty()) << "no upload is queued";
}

TEST_F(PetSkillRulesTest, ASkinIsRefusedWhenTheBalanceIsShortOrThePriceIsNotConfigured) {
    struct Case {
        gamerules::ConfigRows config;
        const char* code;
        int32_t held;
        const char* why;
    } cases[] = {
        {{{"skin_cost_2", "5"}, {"skin_shard_2", "10"}}, "knight_red", 3, "3 buttons against a price of 5"},
        {{{"skin_shard_4", "10"}}, "knight_gold", 0, "no price: -1 would raise the balance"},
        {{{"skin_cost_4", "1"}}, "knight_gold", 4, "no shard count"},
    };
    // The last case expects no shard count for rarity 4 although the case before it configured
    // skin_shard_4, so it depends on setConfig dropping the earlier rows.
    for (const Case& c : cases) {
        setConfig(c.config);
        DBHelper::SetSkinButton(c.held);
        // Taken after the balance is set, so the test's own preparation does not count as a
        // change.
        const std::string before = JsonForm::ToText(*gameData);
        const auto reply = OfflineLogic::BuySkin(skin(c.code));
        EXPECT_EQ(reply->success, 0) << c.why;
        // These refusals carry no error code; success and the absent data are what tell them from
        // a purchase.
        EXPECT_EQ(reply->error_code, 0) << c.why;
        EXPECT_FALSE(reply->data) << c.why;
        EXPECT_EQ(DBHelper::GetSkinButton(), c.held) << c.why;
        EXPECT_EQ(DBHelper::GetSkinShard(c.code), 0) << c.why;
        EXPECT_EQ(JsonForm::ToText(*gameData), before) << c.why;
    }
}

}  // namespace
