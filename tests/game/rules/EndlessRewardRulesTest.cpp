// Covers the endless mode's reward box: a gacha box opened and granted with its gear rows stored and
// uploaded, a reward text granted as it reads, and a text that names neither refused with nothing changed.
#include <gtest/gtest.h>

#include <memory>

#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/services/SentAnalytics.h"

namespace {

// Opens the endless mode's reward through OfflineLogic::GetEndlessRewardString, whose text is
// either the id of a gacha box or a reward written out. SetUp saves one box with fixed contents
// and the one piece of gear it can yield, so a draw has a known result. The tests then compare the
// reply with the cached player, the stored rows, the upload queue and the reported changes.
class EndlessRewardRulesTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Box "EndlessBox": 50 gold and one common piece of gear.
        auto gold = std::make_shared<DBGachaBox>();
        gold->id = 1;
        gold->boxId = "EndlessBox";
        gold->item = "Gold";
        // Equal bounds leave nothing to chance: the draw always gives 50 gold.
        gold->min = gold->max = 50;
        auto gear = std::make_shared<DBGachaBox>();
        gear->id = 2;
        gear->boxId = "EndlessBox";
        gear->item = "Equipment";
        // The box asks for any gear of rarity 1 and names none. The sword saved below is the only
        // gear this fixture adds, which makes the pick predictable.
        gear->tag = "random";
        gear->rarity = 1;
        gear->min = gear->max = 1;
        DBHelper::SaveConfigs(RecordList<DBGachaBox>{gold, gear});
        auto sword = std::make_shared<DBEquipment>();
        sword->id = 1;
        sword->name_code = "steel_sword";
        sword->type = "weapon";
        sword->rarity = 1;
        DBHelper::SaveConfigs(RecordList<DBEquipment>{sword});
        gameData->gold = 0;
    }

    // Counts pending tasks of every kind, while queuedGameDataUploads() looks at those for the
    // game data. Comparing the two shows whether a gear row was queued too.
    static size_t queuedUploads() { return DBService::getInstance().GetPendingUpdateTask(0).size(); }
};

TEST_F(EndlessRewardRulesTest, ABoxHoldingGearStoresTheRowAndQueuesItsUpload) {
    // Drops events recorded earlier, so the check for the logged event can only be met by the call
    // below.
    sentanalytics::Clear();
    auto reply = OfflineLogic::GetEndlessRewardString("EndlessBox", "endless_wave");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->gold, 50);
    ASSERT_EQ(reply->data->equipments.size(), 1u);
    EXPECT_EQ(gameData->gold, 50);

    // Read through DBService to see the table itself, since the reply alone would not prove that
    // the gear was stored.
    const auto rows = DBService::getInstance().GetList<DBPlayerEquipmentItem>();
    ASSERT_EQ(rows.size(), 1u) << "the box's gear is stored";
    EXPECT_EQ(rows[0]->e_name_code.value_or(""), "steel_sword");
    EXPECT_EQ(queuedUploads(), 2u) << "the game data and the gear row";
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    EXPECT_TRUE(sentanalytics::Logged("endress_reward"));
    const auto changes = sentassets::Flush();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes[0].location, "endless_wave") << "granted under the caller's tag";
}

TEST_F(EndlessRewardRulesTest, ATextNamingNoBoxGrantsTheRewardItReads) {
    // No box has this id, so the text is read as a reward: the type before the colon, the amount
    // after it.
    auto reply = OfflineLogic::GetEndlessRewardString("Gold:120", "endless_wave");
    EXPECT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->gold, 120);
    EXPECT_EQ(gameData->gold, 120);
    EXPECT_TRUE(DBService::getInstance().GetList<DBPlayerEquipmentItem>().empty());
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    // The stored copy is checked besides the cached one, as gold granted in memory alone would be
    // lost on a restart.
    EXPECT_EQ(storedGameData()->gold, 120);
}

TEST_F(EndlessRewardRulesTest, ATextNamingNeitherChangesNothing) {
    // "Nothing:3" has the same shape as "Gold:120" but names no known reward. Such texts are
    // refused with error code 0, so a caller has to look at success, not at the code.
    for (const char* text : {"", "Nothing:3"}) {
        auto reply = OfflineLogic::GetEndlessRewardString(text, "endless_wave");
        EXPECT_EQ(reply->success, 0) << text;
        EXPECT_EQ(reply->error_code, 0) << text;
        EXPECT_FALSE(reply->data);
    }
    EXPECT_EQ(gameData->gold, 0);
    // Looks at the whole queue, so a stray gear upload would be noticed as well as one of the game
    // data.
    EXPECT_EQ(queuedUploads(), 0u);
}

}  // namespace
