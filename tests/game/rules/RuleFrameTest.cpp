// Covers what every rule shares: the gold and ruby price check with both shortfall forms, refusals that
// change nothing, the save step of a grant (rows and uploads commit together, the record cache after the
// commit), rules without game data, and the later-answering convention with its awaitable form.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tasks/Scheduler.h"
#include "game/database/DBHelper.h"
#include "game/database/DBService.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/TaskConstant.h"
#include "game/rules/CommitFaults.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleAnswers.h"
#include "game/rules/RuleReplies.h"
#include "game/rules/RulesTestSupport.h"

namespace {

using DataServices::API::Response::BaseRewardResponse;
using DataServices::API::Response::ChangeNameResponse;
using DataServices::API::Response::RedeemGiftCodeResponse;
using rulereplies::Currency;
using rulereplies::ShortfallForm;
using rulestest::FailingInserts;

// Exercises the steps that the rules share rather than one rule's own outcome: pricing, refusing,
// saving a grant and answering through a callback. The first fixture works on a local guest and
// compares the record cache with the database and the queued uploads, mostly by taking a text or
// uid snapshot before the call and comparing it afterwards. Faults are injected into inserts to
// show that a save happens whole or not at all. A second fixture starts without a guest, where
// rules must refuse and leave the database file byte for byte the same.
class RuleFrameTest : public rulestest::RulesTest {
protected:
    static RecordList<DBUpdateTask> tasks() { return DBService::getInstance().GetList<DBUpdateTask>(); }

    static size_t tasksNamed(const char* name) {
        // The rows are held in one local list because tasks() returns a new list on each call, and
        // begin and end must belong to the same one.
        const RecordList<DBUpdateTask> rows = tasks();
        return static_cast<size_t>(std::count_if(rows.begin(), rows.end(),
                                                 [name](const auto& row) { return row->name_code == name; }));
    }

    // Builds a grant with one row of three kinds, under fixed uids that the tests look for
    // afterwards. Its game_data is left unset; a test that wants it sets it itself.
    static std::shared_ptr<BaseRewardData> grantWithRows() {
        auto grant = std::make_shared<BaseRewardData>();
        auto item = std::make_shared<DBPlayerEquipmentItem>();
        item->uid = "item-1";
        item->playerUid = "p1";
        item->e_name_code = "Crossbow";
        item->level = 3;
        grant->equipments.push_back(item);
        auto gloves = std::make_shared<DBPlayerGloves>();
        gloves->uid = "gloves-1";
        gloves->playerUid = "p1";
        grant->gloves.push_back(gloves);
        auto hero = std::make_shared<DBPlayerHero>();
        hero->uid = "hero-1";
        hero->playerUid = "p1";
        hero->hero_name_code = "Archer";
        grant->unlock_heros = RecordList<DBPlayerHero>{hero};
        grant->gold = 10;
        return grant;
    }

    // The uids of the record cache's rows and of the file's rows, each sorted.
    template <class T>
    static std::pair<std::vector<std::string>, std::vector<std::string>> cachedAndStored() {
        auto uids = [](const RecordList<T>& rows) {
            std::vector<std::string> out;
            for (const auto& row : rows)
                out.push_back(row->uid.value_or(""));
            // Sorting makes the comparison depend on which rows exist, not on the order in which
            // the cache or the database returns them.
            std::sort(out.begin(), out.end());
            return out;
        };
        // The cache comes first and the database second; callers unpack the pair in that order.
        return {uids(DBHelper::GetList<T>()), uids(DBService::getInstance().GetList<T>())};
    }
};

// The two forms differ only when the holding has a fraction. For a price of 100 against 90.5,
// PriceMinusHeld gives 9.5, reported as 9, while PriceMinusWholeHeld first cuts the holding to 90
// and reports 10. A holding equal to the price pays it, and a shortfall too large for the field is
// capped at INT32_MAX.
TEST_F(RuleFrameTest, ThePriceCheckRefusesWithTheShortfallOfItsForm) {
    struct Case {
        Currency currency;
        ShortfallForm form;
        double price, held;
        std::optional<int32_t> need;  // none: the price is paid
    } cases[] = {
        {Currency::Ruby, ShortfallForm::PriceMinusHeld, 100, 90, 10},
        {Currency::Ruby, ShortfallForm::PriceMinusHeld, 100, 90.5, 9},
        {Currency::Ruby, ShortfallForm::PriceMinusWholeHeld, 100, 90.5, 10},
        {Currency::Gold, ShortfallForm::PriceMinusWholeHeld, 20, 19.5, 1},
        {Currency::Gold, ShortfallForm::PriceMinusHeld, 20, 19.5, 0},
        {Currency::Gold, ShortfallForm::PriceMinusHeld, 20, 20, std::nullopt},
        {Currency::Ruby, ShortfallForm::PriceMinusWholeHeld, 0, 0, std::nullopt},
        {Currency::Gold, ShortfallForm::PriceMinusHeld, 1e12, 0, INT32_MAX},
    };
    for (const auto& c : cases) {
        // The currency not being asked for is set to 1e9, so a check that looked at the wrong
        // balance would let the prices up to 100 pass and fail the test.
        gameData->gold = c.currency == Currency::Gold ? c.held : 1e9;
        gameData->ruby = c.currency == Currency::Ruby ? c.held : 1e9;
        // Taken after the balances are set, so the comparison covers the check alone. It must not
        // take the price even when the price is held.
        const std::string before = JsonForm::ToText(*gameData);
        auto reply =
            rulereplies::refusedUnlessHeld<BaseRewardResponse>(*gameData, c.currency, c.price, 26, c.form);
        EXPECT_EQ(JsonForm::ToText(*gameData), before);
        // An absent need means no refusal at all. That is different from a need of 0, as with 20
        // gold against 19.5, where the purchase is still refused although the reported shortfall
        // is cut to 0.
        if (!c.need) {
            EXPECT_FALSE(reply) << c.price << " against " << c.held;
            continue;
        }
        ASSERT_TRUE(reply) << c.price << " against " << c.held;
        EXPECT_EQ(reply->success, 0);
        EXPECT_EQ(reply->error_code, 26);
        EXPECT_FALSE(reply->data);
        // The shortfall must appear in the field of the currency that was asked for, and the other
        // field must stay 0.
        EXPECT_EQ(c.currency == Currency::Gold ? reply->gold_need : reply->ruby_need, *c.need)
            << c.price << " against " << c.held;
        EXPECT_EQ(c.currency == Currency::Gold ? reply->ruby_need : reply->gold_need, 0);
    }
}

TEST_F(RuleFrameTest, MissingConfigurationIsARefusalWithOneLogLine) {
    // The capture has to exist before the call, since the single log line is written during it.
    engine::log::Capture capture;
    auto reply =
        rulereplies::refusedForMissingConfig<BaseRewardResponse>("ClaimX", "daily gift row of day 3");
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, ErrorCode::SERVER_ERROR);
    EXPECT_FALSE(reply->data);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("ClaimX: the configuration has no daily gift row of day 3"));
}

// With 90.5 ruby against a price of 100, the rule counts 90 whole ruby and reports 10 missing. The
// two revives set here are part of the snapshot, so a refusal that still changed the revive count
// would show.
TEST_F(RuleFrameTest, ARefusedRuleHasNoPayloadAndChangesNothing) {
    gameData->ruby = 90.5;
    gameData->revive = 2;
    const std::string before = JsonForm::ToText(*gameData);
    auto reply = OfflineLogic::UsingReviveRuby(100, 1);
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, ErrorCode::REVIVE_RUBY_NOT_ENOUGH);
    EXPECT_EQ(reply->ruby_need, 10) << "the price less the whole ruby held";
    EXPECT_FALSE(reply->data);
    EXPECT_EQ(JsonForm::ToText(*gameData), before);
    // The set-up emptied the upload queue, so one task here would have come from the refused rule.
    EXPECT_TRUE(tasks().empty());
}

TEST_F(RuleFrameTest, TheSaveStepStoresTheRowsWithTheirUploadsAndCachesThemAfterTheCommit) {
    // Loads the equipment list into the cache before the save. The later comparison then shows
    // that a list already loaded gains the new row.
    DBHelper::GetList<DBPlayerEquipmentItem>();
    auto grant = grantWithRows();
    grant->game_data = gameData;
    EXPECT_TRUE(rulereplies::saveGrant("Test", gameData, *grant));
    // One upload is expected for the game data and one for each of the three granted rows.
    EXPECT_EQ(tasksNamed(TaskConstant::TASK_UPDATE_GAME_DATA), 1u);
    EXPECT_EQ(tasksNamed(TaskConstant::TASK_ADD_PLAYER_EQUIPMENT_ITEM), 1u);
    EXPECT_EQ(tasksNamed(TaskConstant::TASK_ADD_PLAYER_GLOVES_ITEM), 1u);
    EXPECT_EQ(tasksNamed(TaskConstant::TASK_UPDATE_HERO_ID), 1u);
    auto [cachedItems, storedItems] = cachedAndStored<DBPlayerEquipmentItem>();
    EXPECT_EQ(storedItems, std::vector<std::string>{"item-1"});
    EXPECT_EQ(cachedItems, storedItems);
    auto [cachedGloves, storedGloves] = cachedAndStored<DBPlayerGloves>();
    EXPECT_EQ(storedGloves, std::vector<std::string>{"gloves-1"});
    EXPECT_EQ(cachedGloves, storedGloves);
    auto [cachedHeroes, storedHeroes] = cachedAndStored<DBPlayerHero>();
    EXPECT_EQ(storedHeroes.size(), 2u) << "the guest's first hero and the new one";
    EXPECT_EQ(cachedHeroes, storedHeroes);
    // Compares pointers, not contents: after the save the helper must still hand out the same game
    // data object that the test and the rules hold.
    EXPECT_EQ(DBHelper::GetGameData().get(), gameData.get());
}

// Fails the save at two points, on the upload tasks and on the gloves row. A grant has several
// rows and uploads, so whatever was written before the failing insert must be undone with it. Both
// rounds end with a retry of the same grant.
TEST_F(RuleFrameTest, AFailedSaveStepLeavesNoRowWithoutItsUploadAndNoUploadWithoutItsRow) {
    struct Case {
        const char* what;
        bool failQueueing;
    } cases[] = {{"while queueing", true}, {"while storing", false}};
    for (const auto& c : cases) {
        // The successful retry of the previous round leaves uploads behind, and the check below
        // expects an empty queue after the failure.
        DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
        // A store already filled, so a wrongly cached row would show.
        auto earlier = std::make_shared<DBPlayerEquipmentItem>();
        earlier->uid = "earlier";
        earlier->playerUid = "p1";
        DBHelper::AddNewItem(earlier);
        // Reading the gloves while there are none puts an empty list in the cache, so a gloves row
        // cached despite the failure would differ from the stored rows.
        DBHelper::GetList<DBPlayerGloves>();
        const std::string before = JsonForm::ToText(*gameData);
        // Taken anew in each round because the clean-up at the end removes only equipment and
        // gloves; the second round starts with the hero saved by the first.
        const std::vector<std::string> heroesBefore = cachedAndStored<DBPlayerHero>().second;

        auto grant = grantWithRows();
        engine::log::Capture capture;
        bool saved = true;
        if (c.failQueueing) {
            // The fault lasts only as long as this block, so the reads and the retry below run
            // against working inserts.
            FailingInserts<DBUpdateTask> fault;
            saved = rulereplies::saveGrant("Test", gameData, *grant);
        } else {
            FailingInserts<DBPlayerGloves> fault;
            saved = rulereplies::saveGrant("Test", gameData, *grant);
        }
        EXPECT_FALSE(saved) << c.what;
        EXPECT_TRUE(capture.contains("Test: the grant's rows and uploads could not be saved")) << c.what;
        // This matters most when storing fails: uploads must not outlive rows that were never
        // committed.
        EXPECT_TRUE(tasks().empty()) << c.what;
        auto [cachedItems, storedItems] = cachedAndStored<DBPlayerEquipmentItem>();
        EXPECT_EQ(storedItems, std::vector<std::string>{"earlier"}) << c.what;
        EXPECT_EQ(cachedItems, storedItems) << c.what;
        auto [cachedGloves, storedGloves] = cachedAndStored<DBPlayerGloves>();
        EXPECT_TRUE(storedGloves.empty()) << c.what;
        EXPECT_EQ(cachedGloves, storedGloves) << c.what;
        auto [cachedHeroes, storedHeroes] = cachedAndStored<DBPlayerHero>();
        EXPECT_EQ(storedHeroes, heroesBefore) << c.what;
        EXPECT_EQ(cachedHeroes, storedHeroes) << c.what;
        // The grant carries 10 gold, yet a failed save must leave the player's data exactly as it
        // was.
        EXPECT_EQ(JsonForm::ToText(*gameData), before) << c.what;

        // The database works again: the same save goes through whole.
        EXPECT_TRUE(rulereplies::saveGrant("Test", gameData, *grant)) << c.what;
        // A count of exactly 1 shows that the failed attempt left no upload of its own beside the
        // one from the retry.
        EXPECT_EQ(tasksNamed(TaskConstant::TASK_ADD_PLAYER_EQUIPMENT_ITEM), 1u) << c.what;
        DBService::getInstance().ReplaceItems(RecordList<DBPlayerEquipmentItem>{});
        DBService::getInstance().ReplaceItems(RecordList<DBPlayerGloves>{});
        // The rows above are replaced through the database service, not through the helper, so the
        // cache is renewed too; otherwise the next round could still find this round's rows in it.
        DBHelper::memoryCache = MemoryCache();
    }
}

// No guest: the start-up has not made the game data.
class RuleFrameWithoutGameDataTest : public gamerules::GameRulesTest {
protected:
    // Reads in binary mode so that no line ending is translated. A file that cannot be opened
    // yields an empty string, which is why the test first asserts that the bytes are not empty.
    std::string fileBytes() const {
        std::ifstream in(dbFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// Calls rules before a player exists. Each must answer with a refusal instead of touching absent
// game data, and must log its own name.
TEST_F(RuleFrameWithoutGameDataTest, EveryRuleAnswersNoPlayerAndLeavesTheFileAsItWas) {
    ASSERT_FALSE(DBHelper::GetGameData());
    const std::string before = fileBytes();
    ASSERT_FALSE(before.empty());
    engine::log::Capture capture;

    struct Case {
        const char* rule;
        // The replies may be of different types, so each call is reduced to the same pair and the
        // table can hold them together.
        std::function<std::pair<int32_t, int32_t>()> call;  // (success, error code)
    } cases[] = {
        {"StartMission",
         [] {
             auto r = OfflineLogic::StartMission(1);
             return std::pair{r->success, r->error_code};
         }},
        {"UsingRevive",
         [] {
             auto r = OfflineLogic::UsingRevive("x");
             return std::pair{r->success, r->error_code};
         }},
        {"UsingReviveRuby",
         [] {
             auto r = OfflineLogic::UsingReviveRuby(5, 1);
             return std::pair{r->success, r->error_code};
         }},
        {"WatchAdsRuby",
         [] {
             auto r = OfflineLogic::WatchAdsRuby(5);
             return std::pair{r->success, r->error_code};
         }},
        {"BuyGoldRubyPopup",
         [] {
             auto r = OfflineLogic::BuyGoldRubyPopup(5, 50);
             return std::pair{r->success, r->error_code};
         }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.call(), std::pair(0, ErrorCode::NO_PLAYER)) << c.rule;
        // One capture spans all the cases, so lines are counted by rule name. The colon after the
        // name keeps "UsingRevive" from matching the line of "UsingReviveRuby".
        EXPECT_EQ(capture.count(std::string(c.rule) + ": there is no game data"), 1u) << c.rule;
    }

    // The rules that ask the game server first answer at once, asking nothing.
    int gift = 0;
    OfflineLogic::RedeemGiftCode("WELCOME",
                                 [&](bool ok, int32_t code, std::shared_ptr<RedeemGiftCodeResponse> r) {
                                     ++gift;
                                     EXPECT_FALSE(ok);
                                     EXPECT_EQ(code, ErrorCode::NO_PLAYER);
                                     // An ASSERT inside a lambda leaves only the lambda, not the
                                     // test; here it guards the dereference below it.
                                     ASSERT_TRUE(r);
                                     EXPECT_EQ(r->error_code, ErrorCode::NO_PLAYER);
                                 });
    int name = 0;
    OfflineLogic::CheckName("token", "Name",
                            [&](bool ok, int32_t code, std::shared_ptr<ChangeNameResponse> r) {
                                ++name;
                                EXPECT_FALSE(ok);
                                EXPECT_EQ(code, ErrorCode::NO_PLAYER);
                                EXPECT_TRUE(r && !r->data);
                            });
    // Counted before a frame is run, so a count of 1 proves that the callback was called during
    // the call itself, and not twice.
    EXPECT_EQ(gift, 1);
    EXPECT_EQ(name, 1);

    // Runs past the delay of the coalesced game data write, so a write scheduled by mistake would
    // have reached the file before the comparison.
    frames.run(DBHelper::GetGameDataWriteDelay() + 1);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(RuleFrameWithoutGameDataTest, TheAwaitableFormCompletesWithTheFirstAnswer) {
    std::optional<RuleAnswer<RedeemGiftCodeResponse>> answer;
    // The result is passed as a parameter, not captured. A coroutine keeps its parameters in its
    // own frame, whereas captures live in the lambda object, which is a temporary here and is gone
    // once the statement ends.
    engine::spawn([](std::optional<RuleAnswer<RedeemGiftCodeResponse>>& out) -> engine::Task<void> {
        auto start = [](OfflineLogic::Callback<RedeemGiftCodeResponse> callback) {
            OfflineLogic::RedeemGiftCode("WELCOME", std::move(callback));
        };
        out = co_await rulereplies::awaitAnswer<RedeemGiftCodeResponse>(start);
    }(answer));
    // Gives the scheduler a frame in which to finish the spawned task before the answer is read.
    frames.step(0.1);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->errorCode, ErrorCode::NO_PLAYER);
    ASSERT_TRUE(answer->reply);

    // A second answer is dropped.
    std::optional<RuleAnswer<BaseRewardResponse>> twice;
    engine::log::Capture capture;
    engine::spawn([](std::optional<RuleAnswer<BaseRewardResponse>>& out) -> engine::Task<void> {
        auto start = [](OfflineLogic::Callback<BaseRewardResponse> callback) {
            // The wrapper lets the first answer through, success with code 0, and turns the
            // second, failure with code 7, into a log line. The awaiting task must therefore see
            // only the first.
            auto reply = rulereplies::once(std::move(callback), "Twice");
            reply(true, 0, nullptr);
            reply(false, 7, nullptr);
        };
        out = co_await rulereplies::awaitAnswer<BaseRewardResponse>(start);
    }(twice));
    frames.step(0.1);
    ASSERT_TRUE(twice);
    EXPECT_TRUE(twice->ok);
    EXPECT_EQ(twice->errorCode, 0);
    EXPECT_TRUE(capture.contains("Twice answered a second time"));

    // A rule that drops its callback unanswered fails the awaiting task instead of leaving it waiting.
    bool abandoned = false;
    engine::spawn([](bool& out) -> engine::Task<void> {
        // The callback is neither called nor stored, so no answer can ever arrive.
        auto start = [](const OfflineLogic::Callback<BaseRewardResponse>&) {};
        // The error surfaces at the co_await, so it has to be caught inside the coroutine.
        try {
            co_await rulereplies::awaitAnswer<BaseRewardResponse>(start);
        } catch (const engine::AbandonedError&) {
            out = true;
        }
    }(abandoned));
    frames.step(0.1);
    EXPECT_TRUE(abandoned);
}

}  // namespace
