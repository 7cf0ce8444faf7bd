// Covers the name change after the server's check: the free first change, the ruby price of later ones (and
// none without a configured price) committed with the new name, a price the ruby held cannot pay refused
// before the server is asked, and names the server refuses.
#include <gtest/gtest.h>

#include <string>

#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/TaskConstant.h"
#include "game/rules/CommitFaults.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/APIHelper.h"
#include "game/server/FacadeFixture.h"
#include "game/services/SentAssetChanges.h"

namespace {

using DataServices::API::Response::ChangeNameResponse;
using facadetest::Answer;

// Renames run from the caller's side to the fixture's server and back. A test sets the ruby and
// name_change_count on the cached game data, sends a name through changeName and waits for the
// answer. It then compares what the reply says with the cached game data, the stored player row
// and the queued uploads, because a rename touches all of these. Configuration and balances have
// to be in place before the call, since the price is decided while it runs.
class AccountRulesTest : public facadetest::FacadeTest {
protected:
    // ChangeName answers through a callback, so this waits for it and also checks that it came
    // exactly once. These are EXPECT checks, so an answer is returned even after a timeout;
    // callers assert ok or reply before they dereference anything.
    Answer<ChangeNameResponse> changeName(const std::string& name) {
        Answer<ChangeNameResponse> answer;
        APIHelper::ChangeName(name, answer.callback());
        EXPECT_TRUE(wait(answer)) << name;
        EXPECT_EQ(answer.calls, 1) << name;
        return answer;
    }
    // Reads the rows through DBService instead of the cached player. With zero or several rows it
    // returns a text that matches no expected name, so a duplicated player row fails the
    // comparison too.
    static std::string storedName() {
        auto rows = DBService::getInstance().GetList<DBPlayer>();
        return rows.size() == 1 ? rows[0]->username.value_or("") : "<not one row>";
    }
};

TEST_F(AccountRulesTest, TheFirstChangeIsFreeAndLaterOnesCostTheConfiguredRuby) {
    auto gameData = guestOnServer("p1");
    gamerules::writeConfig({{"name_change_ruby", "100"}});
    gameData->ruby = 150;
    // The steps build on each other and the game data is not reset between them. The first change
    // leaves 150 ruby and raises the count to 1; the second pays 100, leaving 50 and a count of 2.
    struct Step {
        const char* name;
        double rubyAfter;
        int32_t countAfter;
    } steps[] = {{"Alpha", 150, 1}, {"Beta", 50, 2}};
    for (const auto& s : steps) {
        // Emptied so that the single game data upload and the rename row checked below belong to
        // this step.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        auto answer = changeName(s.name);
        ASSERT_TRUE(answer.ok) << s.name << " " << answer.code;
        ASSERT_TRUE(answer.reply && answer.reply->data);
        EXPECT_EQ(answer.reply->data->player->username, s.name);
        // Compares pointers, so a copy with equal values would fail.
        EXPECT_EQ(answer.reply->data->game_data, gameData) << "the cached game data itself";
        EXPECT_EQ(gameData->ruby, s.rubyAfter) << s.name;
        EXPECT_EQ(gameData->name_change_count, s.countAfter) << s.name;
        EXPECT_EQ(DBHelper::GetPlayer()->username, s.name);
        EXPECT_EQ(storedName(), s.name);
        EXPECT_EQ(queued(TaskConstant::TASK_UPDATE_GAME_DATA), 1u) << s.name;
        auto rename = row(TaskConstant::TASK_UPDATE_PLAYER_DATA);
        ASSERT_TRUE(rename) << s.name;
        // An exact text match: the rename's upload carries the username and no other field.
        EXPECT_EQ(rename->data, std::string(R"({"username":")") + s.name + "\"}");
    }
}

TEST_F(AccountRulesTest, TheSecondChangeSpendsTheRubyUnderItsOwnSource) {
    auto gameData = guestOnServer("p1");
    gamerules::writeConfig({{"name_change_ruby", "100"}});
    // A count of 1 means the free change is already used, so this rename pays.
    gameData->name_change_count = 1;
    gameData->ruby = 250;
    // Drops changes recorded during the set-up; the Flush below is compared with a list of exactly
    // one entry.
    sentassets::Discard();
    auto answer = changeName("Omega");
    ASSERT_TRUE(answer.ok) << answer.code;
    EXPECT_EQ(gameData->ruby, 150);
    EXPECT_EQ(gameData->name_change_count, 2);
    using Change = sentassets::Change;
    EXPECT_EQ(sentassets::Flush(),
              (std::vector<Change>{{"ruby", "change_name", "sink", "100", "250", "150", "1", "1_1_1"}}));
}

TEST_F(AccountRulesTest, TheNameAndItsPriceReachTheFileTogetherWithoutTheGameDataWrite) {
    auto gameData = guestOnServer("p1");
    gamerules::writeConfig({{"name_change_ruby", "100"}});
    gameData->name_change_count = 1;
    gameData->ruby = 250;
    // With the separate game data write held back, ruby and count can reach the file only in the
    // commit that stores the name.
    rulestest::holdGameDataWrites();
    ASSERT_TRUE(changeName("Omega").ok);
    openDatabase();  // as a process killed before the coalesced write
    EXPECT_EQ(storedName(), "Omega");
    // Asked from DBHelper again, because the local gameData was obtained before the database was
    // reopened.
    ASSERT_TRUE(DBHelper::GetGameData());
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 150);
    EXPECT_EQ(DBHelper::GetGameData()->name_change_count, 2);
}

TEST_F(AccountRulesTest, WithoutAConfiguredPriceALaterChangeIsFree) {
    auto gameData = guestOnServer("p1");
    // A configuration is present but lacks the price key. The change still counts, from 3 to 4.
    gamerules::writeConfig({{"other_key", "1"}});
    gameData->name_change_count = 3;
    gameData->ruby = 10;
    auto answer = changeName("Kappa");
    ASSERT_TRUE(answer.ok) << answer.code;
    EXPECT_EQ(gameData->ruby, 10);
    EXPECT_EQ(gameData->name_change_count, 4);
}

TEST_F(AccountRulesTest, AChangeTheRubyCannotPayIsRefusedBeforeTheServerIsAsked) {
    auto gameData = guestOnServer("p1");
    gamerules::writeConfig({{"name_change_ruby", "100"}});
    gameData->name_change_count = 1;
    // The need reported is the shortfall, not the price: 100 - 30 = 70, and with no ruby the whole
    // 100.
    struct Case {
        double ruby;
        int32_t need;
    } cases[] = {{50, 50}, {0, 100}, {30, 70}};
    for (const auto& c : cases) {
        gameData->ruby = c.ruby;
        // Comparing the whole record as text catches a change in any serialized field, not just
        // ruby.
        const std::string before = JsonForm::ToText(*gameData);
        // Forgets requests from the set-up, so a count of zero speaks for this rename alone.
        server->clearReceived();
        auto answer = changeName("Gamma");
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.code, ErrorCode::RUBY_NOT_ENOUGH);
        ASSERT_TRUE(answer.reply);
        EXPECT_EQ(answer.reply->ruby_need, c.need) << c.ruby;
        EXPECT_EQ(server->receivedCount(api->API_V2_CHECK_NAME), 0) << "the server is not asked";
        EXPECT_EQ(JsonForm::ToText(*gameData), before);
        EXPECT_EQ(storedName(), "Guest");
        EXPECT_TRUE(rows().empty());
    }
}

TEST_F(AccountRulesTest, ANameTheServerRefusesChangesNothing) {
    auto gameData = guestOnServer("p1");
    // The first player's token is put back after the second is created, so the renames below go
    // out as the first player.
    const std::string mine = APIHelper::GetPlayerToken();
    createServerPlayer("p2");  // also named "Tester"
    APIHelper::SetPlayerToken(mine);
    // "tester" differs from the other player's name in case alone and still counts as taken. In
    // the last name the hex escape ends at N, which is no hex digit; a following letter from A to
    // F would become part of it.
    struct Case {
        const char* name;
        int32_t code;
    } cases[] = {{"tester", ErrorCode::USERNAME_EXIST},
                 {"", ErrorCode::SERVER_ERROR},
                 {"abcdefghijklmnopqrstu", ErrorCode::SERVER_ERROR},  // 21 characters
                 {"Bad\x01Name", ErrorCode::SERVER_ERROR}};
    for (const auto& c : cases) {
        auto answer = changeName(c.name);
        EXPECT_FALSE(answer.ok) << c.name;
        EXPECT_EQ(answer.code, c.code) << c.name;
        ASSERT_TRUE(answer.reply) << c.name;
        EXPECT_EQ(answer.reply->success, 0);
        EXPECT_EQ(answer.reply->error_code, c.code);
    }
    // Injected after the loop, so the cases above get the server's real verdicts.
    server->injectFault(api->API_V2_CHECK_NAME, gameserver::Fault::garbage());
    auto lost = changeName("Delta");
    EXPECT_EQ(lost.code, -1);
    ASSERT_TRUE(lost.reply) << "a lost answer still gives a reply";
    // Still zero after all the refusals, so the free first change has not been used up.
    EXPECT_EQ(gameData->name_change_count, 0);
    EXPECT_EQ(storedName(), "Guest");
    EXPECT_TRUE(rows().empty());
}

}  // namespace
