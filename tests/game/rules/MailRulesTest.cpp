// Covers a mail's reward: the gift granted under "mail" with the mail's id, its rows stored and uploads
// queued, the claim recorded with the gift so a mail pays once, and nothing for a mail claimed on the server.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/database/DBHelper.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/MailTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/RewardPayloads.h"
#include "game/rules/CommitFaults.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
class MailRulesTest : public rulestest::RulesTest {};

TEST_F(MailRulesTest, AMailGrantsItsGiftWithItsIdAndQueuesTheUploads) {
    DBMail mail;
    mail.id = 42;
    mail.gift = std::make_shared<OfferData>();
    mail.gift->gold = 70;
    mail.gift->ruby = 5;
    mail.gift->equipments.push_back(
        std::make_shared<EquipmentItem>(EquipmentItem{"sword", 1, ItemRarity::Rare, {}, {}}));
    // The starting gold is remembered and the checks use the difference, so the test does not
    // depend on what the fixture starts with.
    const double gold = gameData->gold;
    const engine::log::TestModeLog testModeLog;
    // The capture must exist before the claim, because the currency lines are logged while the
    // reward is granted.
    engine::log::Capture log;
    auto reply = OfflineLogic::ReceiveMailReward(mail);
    ASSERT_EQ(reply->success, 1);
    ASSERT_TRUE(reply->data);
    EXPECT_EQ(reply->data->gold, 70);
    EXPECT_EQ(reply->data->ruby, 5);
    EXPECT_EQ(reply->data->equipments.size(), 1u);
    EXPECT_EQ(gameData->gold, gold + 70);
    EXPECT_TRUE(log.contains("Currency change: mail_id=42 asset_type=gold location=mail"));
    EXPECT_TRUE(log.contains("Currency change: mail_id=42 asset_type=ruby location=mail"));
    EXPECT_EQ(DBService::getInstance().GetList<DBPlayerEquipmentItem>().size(), 1u);
    // Gold and ruby live in the same game data record, so two currency changes still make one
    // upload.
    EXPECT_EQ(queuedGameDataUploads(), 1u);
    EXPECT_EQ(DBService::getInstance().GetPendingUpdateTask(0).size(), 2u)
        << "the game data and the gear row";
    EXPECT_EQ(mail.is_claimed, 0) << "the claim is the mail screen's";

    // A mail without a gift grants nothing and still answers success.
    DBMail empty;
    // The id differs from 42, which is already claimed and would be refused before the empty gift
    // was looked at.
    empty.id = 7;
    auto none = OfflineLogic::ReceiveMailReward(empty);
    EXPECT_EQ(none->success, 1);
    EXPECT_EQ(gameData->gold, gold + 70);
}

TEST_F(MailRulesTest, AMailClaimedTwicePaysOnceAndItsClaimCommitsWithTheGift) {
    DBMail mail;
    mail.id = 42;
    mail.gift = std::make_shared<OfferData>();
    mail.gift->gold = 70;
    const double gold = gameData->gold;
    // Holds back the delayed game data write, so gold found in the file later can only have come
    // from the claim's own commit.
    rulestest::holdGameDataWrites();
    EXPECT_EQ(OfflineLogic::ReceiveMailReward(mail)->success, 1);
    const auto again = OfflineLogic::ReceiveMailReward(mail);
    EXPECT_EQ(again->success, 0);
    // A repeated claim is refused with error code 0, so callers have to test success and not the
    // error code.
    EXPECT_EQ(again->error_code, 0);
    EXPECT_EQ(gameData->gold, gold + 70);

    openDatabase();  // as a process killed before the coalesced write
    // Gift and claim mark are both read back after the reopening. If they were stored separately,
    // a kill between the two writes could pay the mail twice or lose the gift.
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 70);
    EXPECT_TRUE(GamePlayerPrefs::IsMailRewardReceive(42));
    // The reopened database still refuses the mail, which shows that the refusal does not rest on
    // memory from before the restart.
    EXPECT_EQ(OfflineLogic::ReceiveMailReward(mail)->success, 0);
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 70);
}

TEST_F(MailRulesTest, AMailTheServerMarksClaimedPaysNothing) {
    DBMail mail;
    mail.id = 9;
    mail.email_type = 1;
    // This mark comes with the mail itself. No claim of id 9 has been recorded locally, so the
    // refusal has to come from this field.
    mail.is_claimed = 1;
    mail.gift = std::make_shared<OfferData>();
    mail.gift->gold = 70;
    const double gold = gameData->gold;
    const auto reply = OfflineLogic::ReceiveMailReward(mail);
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, 0);
    EXPECT_EQ(gameData->gold, gold);
    // A refused mail leaves no local claim mark and, as the next line checks, queues no upload.
    EXPECT_FALSE(GamePlayerPrefs::IsMailRewardReceive(9));
    EXPECT_EQ(queuedGameDataUploads(), 0u);
}

}  // namespace
