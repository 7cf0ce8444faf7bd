// The facade's callback convention over the local rules, its fuse operations and the token.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/tasks/Scheduler.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/OfferData.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/server/APIHelper.h"
#include "game/server/GameConfigManager.h"
#include "game/server/OfflineRuleCalls.h"
#include "game/server/RewardResponses.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TrackingCalls.h"

namespace {

using namespace DataServices::API::Response;

// Runs the facade on the local rules without a server. Their answers arrive inside the call, so
// the tests check them on the next line and do not wait for frames, apart from the one coroutine.
class APIHelperTest : public rulestest::RulesTest {};

// What a callback received, and whether it ran before the call returned.
template <class R>
struct CallbackAnswer {
    // Stays false until the callback runs; checked right after a call, it proves that the answer
    // did not come later.
    bool called = false;
    bool ok = false;
    int32_t code = 0;
    std::shared_ptr<R> reply;

    // The callback keeps a pointer to this object, so the object must stay in place and outlive
    // the call.
    APIHelper::Callback<R> callback() {
        return [this](bool isOk, int32_t errorCode, std::shared_ptr<R> r) {
            EXPECT_FALSE(called) << "a callback runs at most once";
            called = true;
            ok = isOk;
            code = errorCode;
            reply = std::move(r);
        };
    }
};

// Two revives are used up one by one: the first call leaves 1 and the second, without a callback,
// leaves 0.
TEST_F(APIHelperTest, ALocalRuleAnswersBeforeTheCallReturns) {
    gameData->revive = 2;
    CallbackAnswer<UsingReviveResponse> answer;
    APIHelper::UsingRevive("battle", answer.callback());
    ASSERT_TRUE(answer.called);
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.code, 0);
    ASSERT_TRUE(answer.reply && answer.reply->data);
    // The reply refers to the player's live record and not to a copy, so changing it through the
    // reply would change the game data.
    EXPECT_EQ(answer.reply->data->game_data, gameData);
    EXPECT_EQ(gameData->revive, 1);

    APIHelper::UsingRevive("battle", nullptr);
    EXPECT_EQ(gameData->revive, 0) << "without a callback the rule still applies";
}

TEST_F(APIHelperTest, ARefusalPassesItsCodeAndReply) {
    gameData->ruby = 10;
    CallbackAnswer<UsingReviveResponse> answer;
    APIHelper::UsingReviveRuby(25, 1, answer.callback());
    ASSERT_TRUE(answer.called);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.code, ErrorCode::REVIVE_RUBY_NOT_ENOUGH);
    ASSERT_TRUE(answer.reply);
    // The refusal tells how much is missing and not the price: 25 asked, 10 held, 15 needed.
    EXPECT_EQ(answer.reply->ruby_need, 15);
}

TEST_F(APIHelperTest, TheAdAndCalendarRulesAnswerThroughTheCallback) {
    // Gold adds up over the test: 100 held, 5 from the ad and 500 from the popup make 605, and the
    // refused login day leaves it there.
    gameData->gold = 100;
    OfferData gold;
    gold.gold = 5;
    CallbackAnswer<WatchAdRewardResponse> ad;
    APIHelper::WatchAdReward("home", gold, ad.callback());
    ASSERT_TRUE(ad.called);
    EXPECT_TRUE(ad.ok);
    ASSERT_TRUE(ad.reply && ad.reply->data);
    EXPECT_EQ(ad.reply->data->gold, 5);
    CallbackAnswer<BuyGoldPopupResponse> popup;
    APIHelper::BuyGoldAdPopup(500, popup.callback());
    EXPECT_TRUE(popup.ok);
    EXPECT_EQ(gameData->gold, 605);

    // A calendar day without a row: (false, 0) with the reply.
    CallbackAnswer<ClaimLogin7DaysRewardResponse> login;
    APIHelper::ClaimLogin7DaysReward(1, login.callback());
    ASSERT_TRUE(login.called);
    EXPECT_FALSE(login.ok);
    // The code is 0 although the call was refused, so callers must decide by ok and not by the
    // code.
    EXPECT_EQ(login.code, 0);
    EXPECT_TRUE(login.reply);
    EXPECT_EQ(gameData->gold, 605);
}

// The cost comes from the event value when the code names one of the two events, otherwise from
// "stamina_mission". If that is missing or not a number, as with "eight", it is 5. An unknown code
// costs the same as none, here 8.
TEST_F(APIHelperTest, AMissionStartCostsTheConfiguredStamina) {
    const DBWorldConfig world;
    struct Case {
        const char* config;  // "stamina_mission"; null: not configured
        std::optional<std::string> code;
        int32_t cost;
    } cases[] = {
        {nullptr, std::nullopt, 5},
        {"8", std::nullopt, 8},
        {"8", std::string("event_endless_stamina"), 3},
        {"8", std::string("event_story_stamina"), 4},
        {"8", std::string("other_code"), 8},
        {"eight", std::nullopt, 5},
    };
    // 3 and 4 differ from each other, from the fallback 5 and from the configured 8, so each
    // expected cost points to one source.
    GameConfigManager::CF_ENDLESS_EVENT_STAMINA = 3;
    GameConfigManager::CF_STORY_EVENT_STAMINA = 4;
    for (const auto& c : cases) {
        if (c.config)
            setConfig({{"stamina_mission", c.config}});
        else
            setConfig({});
        // Exactly the cost: the start succeeds and leaves nothing.
        holdStamina(c.cost);
        CallbackAnswer<BaseResponse> enough;
        APIHelper::StartMission(world, c.code, enough.callback());
        ASSERT_TRUE(enough.called);
        EXPECT_TRUE(enough.ok) << c.cost;
        EXPECT_EQ(gameData->stamina->value, 0) << c.cost;
        // One less: refused, nothing changes.
        holdStamina(c.cost - 1);
        // The refusal must leave the whole amount: with a cost of 8 and 7 held, 7 remain, not 0
        // and not -1.
        CallbackAnswer<BaseResponse> short_;
        APIHelper::StartMission(world, c.code, short_.callback());
        EXPECT_FALSE(short_.ok) << c.cost;
        EXPECT_EQ(short_.code, ErrorCode::STAMINA_NOT_ENOUGH) << c.cost;
        ASSERT_TRUE(short_.reply);
        // Written as a number and not by name, so a changed value does not pass unnoticed.
        EXPECT_EQ(short_.reply->error_code, 1803);
        EXPECT_EQ(gameData->stamina->value, c.cost - 1) << c.cost;
    }
    // These values are static and outlive the test, so they are set to 5 for the tests that
    // follow.
    GameConfigManager::CF_ENDLESS_EVENT_STAMINA = 5;
    GameConfigManager::CF_STORY_EVENT_STAMINA = 5;

    setConfig({});
    holdStamina(5);
    CallbackAnswer<BaseResponse> plain;
    // The overload without a code must cost the same as an absent code: 5 when nothing is
    // configured.
    APIHelper::StartMission(world, plain.callback());
    EXPECT_TRUE(plain.ok);
    EXPECT_EQ(gameData->stamina->value, 0);
}

TEST_F(APIHelperTest, AFuseWithNothingToFuseIsRefusedAndChangesNothing) {
    // The whole record is kept as text, so a change to any field it writes would show, not only to
    // those a fuse is expected to touch.
    const std::string before = JsonForm::ToText(*gameData);
    // The fuse calls return their reply directly instead of through a callback. A refusal is an
    // object with success 0 and not null.
    const auto fuse = APIHelper::DoFuse({});
    ASSERT_NE(fuse, nullptr);
    EXPECT_EQ(fuse->success, 0);
    const auto all = APIHelper::DoFuseAll();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->success, 0);

    bool finished = false;
    // Starts as an object, so only finished can show that the task ran; the null check below then
    // catches a task that delivered nothing.
    std::shared_ptr<FuseAllResponse> reply = std::make_shared<FuseAllResponse>();
    // Both results are passed as parameters because the lambda is gone after this statement, while
    // the coroutine's frame keeps the references.
    frames.scheduler.spawn([](bool& done, std::shared_ptr<FuseAllResponse>& out) -> engine::Task<void> {
        out = co_await APIHelper::DoFuseAllAsync();
        done = true;
    }(finished, reply));
    frames.step(0.02);
    EXPECT_TRUE(finished) << "the task is complete at once";
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(JsonForm::ToText(*gameData), before);
}

TEST_F(APIHelperTest, AReplyOfNoRuleIsAFailureWithoutAReply) {
    CallbackAnswer<BaseResponse> answer;
    // A rule that returns nothing still leads to an answer, with the same -1 as a call that could
    // not be sent. The caller is never left waiting.
    APIHelper::Answer<BaseResponse>(answer.callback(), nullptr);
    ASSERT_TRUE(answer.called);
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.code, -1);
    EXPECT_EQ(answer.reply, nullptr);
}

TEST_F(APIHelperTest, EveryForwardedRuleIsInstalled) {
    // An empty slot still compiles and only shows when the call is refused at run time, so a newly
    // forwarded rule needs a line here.
    const std::pair<const char*, bool> slots[] = {
        {"WatchAdReward", bool(OfflineRuleCalls::WatchAdReward)},
        {"BuyGoldRubyPopup", bool(OfflineRuleCalls::BuyGoldRubyPopup)},
        {"BuyGoldAdPopup", bool(OfflineRuleCalls::BuyGoldAdPopup)},
        {"ClaimDailyGift", bool(OfflineRuleCalls::ClaimDailyGift)},
        {"ClaimDailyReward", bool(OfflineRuleCalls::ClaimDailyReward)},
        {"ClaimDailyRewardChest", bool(OfflineRuleCalls::ClaimDailyRewardChest)},
        {"ClaimLogin7DaysReward", bool(OfflineRuleCalls::ClaimLogin7DaysReward)},
        {"WatchAdsRuby", bool(OfflineRuleCalls::WatchAdsRuby)},
        {"UsingRevive", bool(OfflineRuleCalls::UsingRevive)},
        {"UsingReviveRuby", bool(OfflineRuleCalls::UsingReviveRuby)},
        {"StartMission", bool(OfflineRuleCalls::StartMission)},
        {"ReceiveMailReward", bool(OfflineRuleCalls::ReceiveMailReward)},
        {"LevelUpHero", bool(OfflineRuleCalls::LevelUpHero)},
        {"DoUpgradeEquipment", bool(OfflineRuleCalls::DoUpgradeEquipment)},
        {"DoUpgradeMaxEquipment", bool(OfflineRuleCalls::DoUpgradeMaxEquipment)},
        {"DoLevelDown", bool(OfflineRuleCalls::DoLevelDown)},
        {"DoFuse", bool(OfflineRuleCalls::DoFuse)},
        {"DoFuseAll", bool(OfflineRuleCalls::DoFuseAll)},
        {"ReceiveAchievement", bool(OfflineRuleCalls::ReceiveAchievement)},
        {"CheckName", bool(OfflineRuleCalls::CheckName)},
        {"RedeemGiftCode", bool(OfflineRuleCalls::RedeemGiftCode)},
    };
    for (const auto& [name, installed] : slots)
        EXPECT_TRUE(installed) << name;
}

// Empties a slot for one test and puts the rule back afterwards.
template <class Signature>
class EmptiedSlot {
public:
    // The caller names the rule to put back, because the slot's content is not read first. It must
    // be the function that was installed, or later tests run with another rule.
    EmptiedSlot(UpCall<Signature>& slot, typename UpCall<Signature>::Answer rule) : slot_(slot), rule_(rule) {
        slot_.install(nullptr);
    }
    // Restoring in the destructor also works when a failed ASSERT leaves the test early.
    ~EmptiedSlot() { slot_.install(rule_); }

private:
    // Held by reference, since the shared slot itself must change for the facade to notice.
    UpCall<Signature>& slot_;
    typename UpCall<Signature>::Answer rule_;
};

TEST_F(APIHelperTest, WithoutAnInstalledRuleTheCallIsRefusedAndChangesNothing) {
    gameData->revive = 2;
    {
        // The block limits how long the slot is empty: the rule is back at the closing brace,
        // before the next slot is emptied.
        EmptiedSlot revive(OfflineRuleCalls::UsingRevive, &OfflineLogic::UsingRevive);
        CallbackAnswer<UsingReviveResponse> answer;
        APIHelper::UsingRevive("battle", answer.callback());
        ASSERT_TRUE(answer.called);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.code, ErrorCode::SERVER_ERROR);
        // Unlike a rule that returns nothing, a missing rule is refused with a reply object.
        EXPECT_TRUE(answer.reply);
    }
    // Still 2: the refusal comes before anything is spent.
    EXPECT_EQ(gameData->revive, 2);
    {
        EmptiedSlot giftCode(OfflineRuleCalls::RedeemGiftCode, &OfflineLogic::RedeemGiftCode);
        CallbackAnswer<RedeemGiftCodeResponse> answer;
        APIHelper::RedeemGiftCode("CODE", answer.callback());
        ASSERT_TRUE(answer.called);
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(answer.code, ErrorCode::SERVER_ERROR);
    }
}

TEST_F(APIHelperTest, TheTokenAndThePlayerIdTakenFromIt) {
    struct Case {
        const char* token;
        const char* playerId;
    } cases[] = {{"no-bar", "no-bar"}, {"|lead", ""}, {"p1|abc|def", "p1"}};
    // The player id is the text before the first bar: "p1|abc|def" gives "p1", a token without a
    // bar is its own id, and a leading bar gives an empty id. Even then the player counts as
    // logged in, because only the token decides that.
    for (const auto& c : cases) {
        APIHelper::SetPlayerToken(c.token);
        EXPECT_EQ(APIHelper::GetPlayerToken(), c.token);
        EXPECT_TRUE(APIHelper::IsLoggedIn());
        // The fallback is the opposite of the expected result, here and after the clear, so the
        // check fails if nothing is installed to answer.
        EXPECT_TRUE(TrackingCalls::LoggedIn.callOr(false)) << "what tracking asks";
        EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN), c.token);
        EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID), c.playerId);
    }
    // The last case stored "p1", the id expected to survive the clear below, so the order of the
    // cases matters.
    APIHelper::ClearPlayerToken();
    EXPECT_FALSE(APIHelper::IsLoggedIn());
    EXPECT_FALSE(TrackingCalls::LoggedIn.callOr(true));
    EXPECT_EQ(APIHelper::GetPlayerToken(), "");
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID), "p1")
        << "the player id stays";
}

TEST_F(APIHelperTest, AStoredTokenCountsAsLoggedInOnlyOnceRead) {
    APIHelper::SetPlayerToken("p7|secret");
    APIHelper::PLAYER_TOKEN.clear();  // a new start: the cache is empty, the preference stays
    // IsLoggedIn looks only at the cached token. GetPlayerToken fills the cache from the
    // preference, so after a start it must be called once before the login state can be relied on.
    EXPECT_FALSE(APIHelper::IsLoggedIn());
    EXPECT_EQ(APIHelper::GetPlayerToken(), "p7|secret");
    EXPECT_TRUE(APIHelper::IsLoggedIn());
    APIHelper::ClearPlayerToken();
}

}  // namespace
