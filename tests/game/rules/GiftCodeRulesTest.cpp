// Covers gift-code redemption against the loopback server: one grant per player with its uploads queued,
// a second claim refused here and, once the record is uploaded, by the server; refusals and rewards that
// cannot be granted yet change nothing.
#include <gtest/gtest.h>

#include <string>

#include "game/database/DBHelperGiftCode.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/SqlConnection.h"
#include "game/database/records/TaskConstant.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/APIHelper.h"
#include "game/server/FacadeFixture.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

using DataServices::API::Response::RedeemGiftCodeResponse;
using facadetest::Answer;
using gameserver::Fault;

// Tests put a code on the loopback server, redeem it through APIHelper and compare three things:
// the player's game data, the stored gift-code records and the queued uploads. A claim can be
// refused by the server or by the local record, so several tests remove one of the two to see the
// other at work.
class GiftCodeRulesTest : public facadetest::FacadeTest {
protected:
    // Waits until the callback has filled the answer, so callers can check it directly. The
    // callback must also arrive exactly once, since a second call could mean a second grant.
    Answer<RedeemGiftCodeResponse> redeem(const std::string& code) {
        Answer<RedeemGiftCodeResponse> answer;
        APIHelper::RedeemGiftCode(code, answer.callback());
        EXPECT_TRUE(wait(answer)) << code;
        EXPECT_EQ(answer.calls, 1) << code;
        return answer;
    }
    // Gives null unless there is exactly one row, so a duplicate game-data row fails a test just
    // as a missing one does.
    static std::shared_ptr<DBGameData> storedGameData() {
        auto rows = DBService::getInstance().GetList<DBGameData>();
        return rows.size() == 1 ? rows[0] : nullptr;
    }
    static size_t storedGiftCodes() { return DBService::getInstance().GetList<DBPlayerGiftCode>().size(); }
    // One number read through a connection of its own, as another process would see the file.
    double storedValue(const char* sql) const {
        // A second connection sees committed data only, so a value found here is not one still
        // waiting in an open transaction. When the query gives no row the result is -1, which
        // matches none of the expected values.
        SqlConnection other(dbFile);
        auto statement = other.prepare(sql);
        return statement.step() ? statement.columnDouble(0) : -1;
    }

    // A refusal still has to bring a reply object, with the same code in the answer and in the
    // reply. The reply is asserted before it is read; a failure there leaves this helper but not
    // the calling test.
    void expectRefused(const Answer<RedeemGiftCodeResponse>& answer, int32_t code, const char* what) {
        EXPECT_FALSE(answer.ok) << what;
        EXPECT_EQ(answer.code, code) << what;
        ASSERT_TRUE(answer.reply) << what;
        EXPECT_EQ(answer.reply->success, 0) << what;
        EXPECT_EQ(answer.reply->error_code, code) << what;
    }
};

TEST_F(GiftCodeRulesTest, ACodeGrantsOnceQueuesItsUploadsAndIsThenRefused) {
    auto gameData = guestOnServer("p1");
    server->addGiftCode({{"giftcode", "WELCOME"}, {"reward", {{"gold", 200}, {"ruby", 50}}}});
    // The balances before the claim are remembered and the grant is checked as a difference, so
    // the test does not depend on what a new guest owns.
    const double gold = gameData->gold;
    const double ruby = gameData->ruby;

    auto first = redeem("WELCOME");
    ASSERT_TRUE(first.ok) << first.code;
    ASSERT_TRUE(first.reply && first.reply->data);
    EXPECT_EQ(first.reply->data->gold, 200);
    EXPECT_EQ(first.reply->data->ruby, 50);
    EXPECT_EQ(gameData->gold, gold + 200);
    EXPECT_EQ(gameData->ruby, ruby + 50);
    auto stored = storedGameData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ruby, ruby + 50) << "the game data is written at once";
    EXPECT_TRUE(DBHelper::GetPlayerGiftCode("WELCOME")->is_receive);
    EXPECT_EQ(storedGiftCodes(), 1u);
    EXPECT_EQ(queued(TaskConstant::TASK_UPDATE_GAME_DATA), 1u);
    auto upload = row(TaskConstant::TASK_UPDATE_PLAYER_GIFT_CODE);
    ASSERT_TRUE(upload);
    // The payload is parsed back into a record to check that the upload names the code, its owner
    // and the received flag, which the server needs to refuse a later claim.
    auto record = JsonForm::FromText<DBPlayerGiftCode>(upload->data.value_or(""));
    EXPECT_EQ(record.name_code, "WELCOME");
    EXPECT_EQ(record.playerUid, "p1");
    EXPECT_TRUE(record.is_receive);

    // The server still accepts the code (the record is not uploaded yet); the local record refuses it.
    const size_t rowsBefore = rows().size();
    expectRefused(redeem("WELCOME"), ErrorCode::GIFT_CODE_ALREADY_RECEIVE, "again here");
    EXPECT_EQ(gameData->ruby, ruby + 50);
    EXPECT_EQ(rows().size(), rowsBefore);

    // Uploaded, the record makes the server refuse the code even to a device that has lost it.
    startQueue(1);
    ASSERT_TRUE(pumpUntil([&] { return !server->storedUploads("p1", "gift_codes").empty(); }));
    // Without this the local record would refuse the code again, and the server's own refusal
    // would go untested.
    DBHelper::ReplaceItems(RecordList<DBPlayerGiftCode>{});
    expectRefused(redeem("WELCOME"), ErrorCode::GIFT_CODE_ALREADY_RECEIVE, "after the upload");
    EXPECT_EQ(gameData->ruby, ruby + 50);
}

TEST_F(GiftCodeRulesTest, RefusalsChangeNothing) {
    auto gameData = guestOnServer("p1");
    server->addGiftCode({{"giftcode", "SHARDS"}, {"reward", {{"hero_material", 5}, {"ruby", 10}}}});
    // One snapshot serves all three cases: since none of them may change anything, it stays the
    // right comparison to the end of the loop.
    const std::string before = JsonForm::ToText(*gameData);
    struct Case {
        const char* what;
        const char* code;
        std::optional<Fault> fault;
        // The server's refusal of an unknown code keeps its own code, while an unreadable answer
        // and a success without a reward both end as -1.
        int32_t expected;
    } cases[] = {
        {"unknown code", "NOPE", std::nullopt, ErrorCode::GIFT_CODE_INVALID},
        {"no usable answer", "SHARDS", Fault::garbage(), -1},
        {"accepted without a reward", "SHARDS",
         Fault::replyBody(R"({"success":1,"data":{"giftcode":"SHARDS"}})"), -1},
    };
    for (const auto& c : cases) {
        // The injected answer is used up by its own request: after the loop the same code is
        // redeemed normally.
        if (c.fault) server->injectFault(api->API_V2_GET_GIFT_CODE, *c.fault);
        expectRefused(redeem(c.code), c.expected, c.what);
        EXPECT_EQ(JsonForm::ToText(*gameData), before) << c.what;
        EXPECT_EQ(storedGiftCodes(), 0u) << c.what << ": the code can still be claimed";
        EXPECT_TRUE(rows().empty()) << c.what;
    }
    const int32_t heroMaterial = gameData->data->hero_material;
    // The earlier refusals left no record behind, so the code is still open to this player. The
    // reward holds no gold, which shows that hero material and ruby are enough for a grant.
    auto granted = redeem("SHARDS");
    EXPECT_TRUE(granted.ok) << "a reward of any kind is granted";
    EXPECT_EQ(gameData->data->hero_material, heroMaterial + 5);
}

TEST_F(GiftCodeRulesTest, AGrantIsStoredWholeBeforeTheAnswerAndAReusableCodeIsStillRefusedHere) {
    auto gameData = guestOnServer("p1");
    // The last argument makes the code reusable on the server, so the refusal of the second claim
    // has to come from this device's record.
    server->addGiftCode({{"giftcode", "AGAIN"}, {"reward", {{"gold", 300}}}}, true);
    const double gold = gameData->gold;

    auto first = redeem("AGAIN");
    ASSERT_TRUE(first.ok) << first.code;
    // Another connection sees the new gold and the received record as soon as the callback runs.
    EXPECT_EQ(storedValue("select gold from DBGameData"), gold + 300);
    EXPECT_EQ(storedValue("select count(*) from DBPlayerGiftCode where name_code = 'AGAIN' and is_receive"),
              1);

    // The server accepts the reusable code again; this device refuses it.
    expectRefused(redeem("AGAIN"), ErrorCode::GIFT_CODE_ALREADY_RECEIVE, "again here");
    EXPECT_EQ(gameData->gold, gold + 300);
    // Two requests arrived although the second claim was refused here: the local record does not
    // keep the claim from being sent.
    EXPECT_EQ(server->receivedCount("/giftcode/claim"), 2);
    // With the local record removed nothing on either side refuses the third claim, and the gold
    // rises by 300 a second time.
    DBHelper::ReplaceItems(RecordList<DBPlayerGiftCode>{});
    auto third = redeem("AGAIN");
    EXPECT_TRUE(third.ok) << "the server took the code a third time: " << third.code;
    EXPECT_EQ(gameData->gold, gold + 600);
}

TEST_F(GiftCodeRulesTest, WithoutATokenNothingIsSent) {
    auto gameData = guestOnServer("p1");
    server->addGiftCode({{"giftcode", "WELCOME"}, {"reward", {{"gold", 200}}}});
    // The token is removed in both places, the static member and the saved preference, so neither
    // is left to supply one.
    APIHelper::PLAYER_TOKEN.clear();
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, "");
    const std::string before = JsonForm::ToText(*gameData);
    Answer<RedeemGiftCodeResponse> answer;
    engine::log::Capture log;
    // Called directly and not through redeem, which waits: the callback must already have run when
    // the call returns.
    APIHelper::RedeemGiftCode("WELCOME", answer.callback());
    ASSERT_EQ(answer.calls, 1) << "answered at once";
    expectRefused(answer, -1, "no token");
    // Half a second of frames gives a request sent by mistake time to arrive before the server's
    // count is checked.
    frames.run(0.5);
    EXPECT_EQ(server->receivedCount("/giftcode/claim"), 0);
    EXPECT_EQ(JsonForm::ToText(*gameData), before);
    EXPECT_EQ(storedGiftCodes(), 0u);
}

TEST_F(GiftCodeRulesTest, AFailedCommitGrantsNothingAndLeavesTheCodeClaimable) {
    auto gameData = guestOnServer("p1");
    server->addGiftCode({{"giftcode", "AGAIN"}, {"reward", {{"gold", 300}}}}, true);
    const std::string before = JsonForm::ToText(*gameData);
    // The trigger makes the insert of the gift-code record fail, and with it the commit that also
    // holds the reward.
    DBService::getInstance().GetConnection().exec(
        R"(create trigger refuse before insert on "DBPlayerGiftCode" begin select raise(abort, 'full'); end;)");
    engine::log::Capture log;
    expectRefused(redeem("AGAIN"), ErrorCode::SERVER_ERROR, "commit refused");
    // The reward must be absent from the game data in memory too, not just from the file;
    // otherwise a later save could still store it.
    EXPECT_EQ(JsonForm::ToText(*gameData), before);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(DBHelper::GetPlayerGiftCode("AGAIN")->is_receive);
    // Once inserts work again the same code is granted, so the failed attempt left no mark that
    // would block a retry.
    DBService::getInstance().GetConnection().exec("drop trigger refuse");
    EXPECT_TRUE(redeem("AGAIN").ok);
}

}  // namespace
