// Covers the mini-event tokens: the timed refill against a fixed clock (whole intervals, the cap, the day's
// fill limit, a clock set back, a count above the cap), the countdown's status answers, the daily reset in
// either direction, a closed event, the ball game's one-off tokens at unlock, unreadable stored texts, and
// the one-second refill loop on real time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/core/GameEvent.h"
#include "game/core/GameFeature.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/home/FeatureNavigation.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventManager.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/services/SentAnalytics.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Fixture for the token rules. It works on one guest's cached data and a clock that moves only
// when a test advances it, so elapsed times are exact and can be compared with equality. Tests put
// an event into a known state with openEvent, take a step through MiniEventUtils, DBHelper or the
// manager, and read the result back with state() and refillPosts.
class MiniEventTokensTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the clock and the guest used below come from
        // it.
        GameRulesTest::SetUp();
        // 10:00 local time in the fixture's UTC+2 zone.
        clock->setUtcNow(DateTime(2026, 3, 10, 8, 0, 0, 0, DateTimeKind::Utc));
        gameData = makeGuest("p1");
        // The callback ignores what the post carries and just counts it, so posts for every
        // mini-event type land in the same counter. It captures this, which is why the handle is
        // kept in the fixture beside the counter it changes.
        refills = IngameNotificationCenter::DefaultCenter().AddObserver(
            GameConstants::GameEvent::EVENT_UPDATE_MINI_EVENT_REFILL_TOKEN,
            [this](const IngameNotificationCenter::Values*) { ++refillPosts; });
    }
    // The time scale is global to the process and the loop test sets it to 0. Restoring it here
    // rather than at the end of that test also covers a run that stops early on a failed ASSERT.
    void TearDown() override {
        engine::Time::setTimeScale(1);
        GameRulesTest::TearDown();
    }

    // Local time, as the stored refill times are. Two calls without an advance between them give
    // the same value, which is what lets tests expect a stored time to equal now().
    static DateTime now() { return engine::Clock::Now(); }

    // An open event with this state, its last refill `secondsAgo` before now.
    MiniEventData& openEvent(MiniEventType type, int32_t tokens, int32_t fill, double secondsAgo = 0) {
        // The event's feature is found by the enum's own name and the result is dereferenced
        // unchecked. This helper therefore accepts only event types whose name is also a
        // GameFeature name; MatchThree, for one, has no feature to unlock.
        GameFeaturesUtils::SetUnlockFeature(*EnumFromName<GameFeature>(EnumToString(type)));
        auto state = std::make_shared<MiniEventData>();
        state->mini_event_token = tokens;
        state->mini_event_daily_fill = fill;
        // Replaces whatever state the event had, so a test can call openEvent repeatedly and start
        // fresh. A reference returned by an earlier call for the same type no longer points at the
        // state in use.
        gameData->data->mini_event_data->set(MiniEventNameCode(type), state);
        // A negative secondsAgo stores a time in the future, which is how the clock set back is
        // staged: -600 means the last refill lies ten minutes ahead of now.
        MiniEventUtils::SaveLastMiniEventReloadTokenTime(type, now().AddSeconds(-secondsAgo));
        return *state;
    }
    // Looks the state up again at each call, so it follows a replaced object. The entry must
    // exist: both the map's result and the shared pointer are dereferenced without a check.
    MiniEventData& state(MiniEventType type) {
        return **gameData->data->mini_event_data->get(MiniEventNameCode(type));
    }

    std::shared_ptr<DBGameData> gameData;
    IngameNotificationCenter::Observer refills;
    // Counts up over the whole test. A test that compares it per step has to zero it first.
    int refillPosts = 0;
    // Drives the manager's refill loop by frames. Tests that call CheckReloadMiniEventToken
    // themselves never run it, so no loop step mixes into their results.
    engine::Engine engine;
};

// Each row is one refill step under the default rules: a cap of 2 tokens, 4 fills a day and one
// token per 1800 s. The tokens given are the smallest of whole intervals elapsed, room under the
// cap and fills left today.
TEST_F(MiniEventTokensTest, ARefillStepGivesATokenPerWholeIntervalWithinTheCapAndTheDaysLimit) {
    struct Case {
        const char* name;
        int32_t tokens, fill;
        double elapsed;
        bool gives;
        int32_t tokensAfter, fillAfter;
        // Either seconds to wait or one of the kRefill status values, which share the same integer
        // result.
        int32_t countdownAfter;  // right after the step
    };
    // Worked rows: 5000 s holds two whole intervals (3600 s) and the other 1400 s are lost. Two
    // hours hold four, but 1 of 2 tokens and 3 of 4 fills leave room for one. That row ends with
    // both the cap and the day's limit reached, and full wins over depleted. With the last refill
    // 600 s in the future, the wait is 1800 + 600 = 2400 s.
    const Case cases[] = {
        {"1799 s: not yet", 0, 0, 1799, false, 0, 0, 1},
        {"1800 s: one token", 0, 0, 1800, true, 1, 1, 1800},
        {"5000 s from 0 of 2: two, the remainder dropped", 0, 0, 5000, true, 2, 2,
         MiniEventUtils::kRefillFull},
        {"two hours at 1 of 2, fill 3 of 4: one", 1, 3, 7200, true, 2, 4, MiniEventUtils::kRefillFull},
        {"12 of 2: nothing taken", 12, 0, 7200, false, 12, 0, MiniEventUtils::kRefillFull},
        {"a clock set back: nothing", 0, 0, -600, false, 0, 0, 2400},
        {"the day's limit reached", 0, 4, 7200, false, 0, 4, MiniEventUtils::kRefillDepleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openEvent(MiniEventType::Monopoly, c.tokens, c.fill, c.elapsed);
        // Read back from the store before the step, so that the rows that give nothing can show
        // that the stored time was left alone.
        const DateTime before = MiniEventUtils::GetLastMiniEventReloadTokenTime(MiniEventType::Monopoly);
        // Both records pile up across rows, so they are emptied after the set-up and just before
        // the step under test.
        refillPosts = 0;
        sentanalytics::Clear();
        EXPECT_EQ(MiniEventUtils::CheckReloadMiniEventToken(MiniEventType::Monopoly), c.gives);
        EXPECT_EQ(state(MiniEventType::Monopoly).mini_event_token, c.tokensAfter);
        EXPECT_EQ(state(MiniEventType::Monopoly).mini_event_daily_fill, c.fillAfter);
        EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::Monopoly), c.countdownAfter);
        // One post per step, not per token: the 5000 s row gives two tokens and still posts once.
        EXPECT_EQ(refillPosts, c.gives ? 1 : 0);
        const DateTime after = MiniEventUtils::GetLastMiniEventReloadTokenTime(MiniEventType::Monopoly);
        // Leaving the time alone when nothing is given matters: if the 1799 s row moved it to now,
        // frequent checks would push the next token away forever.
        EXPECT_EQ(after, c.gives ? now() : before) << "the time accrues from the last step until a token";
        // The log is searched rather than indexed, so other events in it do no harm. The flag then
        // catches both a missing entry on a giving step and an unwanted one on an idle step.
        bool logged = false;
        for (const sentanalytics::Event& event : sentanalytics::Events())
            if (event.name == "asset_change") {
                logged = true;
                EXPECT_EQ(sentanalytics::Param(event, "asset_type"), "mini_event_monopoly_token");
                EXPECT_EQ(sentanalytics::Param(event, "location"), "daily_refill");
            }
        EXPECT_EQ(logged, c.gives);
    }
}

TEST_F(MiniEventTokensTest, TheCountdownRunsDownAndReadsFullThenDepletedAfterASpend) {
    // Four intervals have passed, but there is room for one token and one fill is left. The step
    // therefore ends at 2 of 2 tokens and 4 of 4 fills, reaching both limits at once.
    openEvent(MiniEventType::Monopoly, 1, 3, 7200);
    ASSERT_TRUE(MiniEventUtils::CheckReloadMiniEventToken(MiniEventType::Monopoly));
    EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::Monopoly),
              MiniEventUtils::kRefillFull);
    // Spending makes room under the cap again but does not give a fill back, so the answer changes
    // from full to depleted although no time has passed.
    DBHelper::DecreaseMiniEventToken(gameData, MiniEventType::Monopoly, 1, "play");
    EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::Monopoly),
              MiniEventUtils::kRefillDepleted)
        << "the day's four are given";
    // Four more intervals change nothing, since the day's limit is checked however long the wait
    // was. Only a daily reset empties the count.
    clock->advanceSeconds(7200);
    EXPECT_FALSE(MiniEventUtils::CheckReloadMiniEventToken(MiniEventType::Monopoly));
    EXPECT_EQ(state(MiniEventType::Monopoly).mini_event_token, 1);

    // A second event with its own state and refill time; the exhausted Monopoly limit has no
    // effect on it.
    openEvent(MiniEventType::WhackAMole, 0, 0, 0);
    EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::WhackAMole), 1800);
    // 1800 - 1710.5 leaves 89.5 s, and the countdown drops the fraction, giving 89.
    clock->advanceSeconds(1710.5);
    EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::WhackAMole), 89);
    // Exactly 1800 s have now passed and the remainder is 0, which still reads as a countdown
    // value. Half a second later the token is overdue and the answer becomes the depleted status,
    // so that status does not always mean that the day's limit is used up.
    clock->advanceSeconds(89.5);
    EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::WhackAMole), 0);
    clock->advanceSeconds(0.5);
    EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::WhackAMole),
              MiniEventUtils::kRefillDepleted)
        << "a token is due: the next tick gives it";
}

// The keys differ in letter case: the cap and limit keys hold the event's name in lower case, the
// interval key holds it as the enum spells it. The interval key is also the text under which the
// player's last refill time is stored, but in the user data rather than the configuration.
TEST_F(MiniEventTokensTest, TheConfiguredCapLimitAndIntervalApplyByTheirExactKeys) {
    setConfig({{"max_mini_event_whackamole_token", "5"},
               {"max_mini_event_whackamole_token_daily_fill", "1"},
               {"last_mini_event_WhackAMole_reload_token_time", "60"},
               {"last_mini_event_whackamole_reload_token_time", "5"},
               {"last_mini_event_Monopoly_reload_token_time", "0"}});
    // 600 s is a third of the default interval, so a token here already proves that a configured
    // interval was read.
    openEvent(MiniEventType::WhackAMole, 0, 0, 600);
    EXPECT_TRUE(MiniEventUtils::CheckReloadMiniEventToken(MiniEventType::WhackAMole));
    EXPECT_EQ(state(MiniEventType::WhackAMole).mini_event_token, 1) << "ten intervals of 60 s, a limit of 1";
    // One token against a configured cap of 5 is far from full. The answer comes from the limit of
    // 1 fill, which the step has just used.
    EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::WhackAMole),
              MiniEventUtils::kRefillDepleted);
    // The configured 0 is rejected in favour of the default; elapsed time cannot be split into
    // intervals of no length.
    EXPECT_EQ(MiniEventUtils::GetRefillIntervalSeconds(MiniEventType::Monopoly), 1800)
        << "an interval of 0 would give without end";
    // No cap or limit row exists for this event, so the defaults hold and the other event's rows
    // do not leak into it.
    EXPECT_EQ(MiniEventUtils::GetMaxToken(MiniEventType::Monopoly), 2);
    EXPECT_EQ(MiniEventUtils::GetMaxDailyFill(MiniEventType::Monopoly), 4);
}

TEST_F(MiniEventTokensTest, ADailyResetOnALaterDayRefillsAndEmptiesTheDayAndAClockSetBackKeepsIt) {
    const std::string today = now().Date().ToIsoText();
    // The pass that must change nothing runs first, with tomorrow as the stored day. The second
    // pass, with yesterday stored, sets the same data up again, so it does not depend on what the
    // first one left.
    for (const int days : {1, -1}) {
        SCOPED_TRACE(days);
        const std::string storedDay = now().Date().AddDays(days).ToIsoText();
        for (const MiniEventType type : {MiniEventType::Monopoly, MiniEventType::WhackAMole}) {
            // 12 tokens are well above the cap of 2, and 3 fills, 4 ad plays and a claimed chest
            // are all non-zero. A field that the reset forgot would show.
            MiniEventData& event = openEvent(type, 12, 3, 100);
            event.mini_event_ad_play = 4;
            event.reward_progress_claim->set("RewardProgressChest-1", true);
            // Stored per event type, so each event decides on its own whether a new day has begun.
            UserData::SetDataString(DBHelper::MiniEventActiveDayKey(type),
                                    now().Date().AddDays(days).ToIsoText());
        }
        // Board position and points live in a record per game, outside the shared event state. The
        // reset has to clear both places, and these values make the second one visible.
        gameData->data->mini_event_monopoly_data->current_slot = 7;
        gameData->data->mini_event_monopoly_data->total_dice_point = 120;
        gameData->data->mini_event_whackamole_data->total_point = 300;
        gameData->data->mini_event_whackamole_data->total_play_time = 3;
        clock->advanceSeconds(1);
        DBHelper::CheckNewDayAllMiniEvent();
        if (days > 0) {  // the stored day is tomorrow: the clock was set back
            for (const MiniEventType type : {MiniEventType::Monopoly, MiniEventType::WhackAMole}) {
                EXPECT_EQ(state(type).mini_event_ad_play, 4);
                EXPECT_FALSE(state(type).reward_progress_claim->empty());
                EXPECT_EQ(UserData::GetDataString(DBHelper::MiniEventActiveDayKey(type), ""), storedDay);
            }
            EXPECT_EQ(gameData->data->mini_event_monopoly_data->current_slot, 7);
            // The kept values need no clean-up, because the next pass writes them all again.
            continue;
        }
        for (const MiniEventType type : {MiniEventType::Monopoly, MiniEventType::WhackAMole}) {
            const MiniEventData& event = state(type);
            EXPECT_EQ(event.mini_event_token, 2) << "set to the cap, the surplus dropped";
            // The tokens handed out by the reset are not counted as fills, so the new day still
            // has its whole limit ahead of it.
            EXPECT_EQ(event.mini_event_daily_fill, 0);
            EXPECT_EQ(event.mini_event_ad_play, 0);
            EXPECT_TRUE(event.reward_progress_claim && event.reward_progress_claim->empty());
            // Read through the common accessor, which finds the points in a different field for
            // each game: 120 dice points for one, 300 points for the other.
            EXPECT_EQ(DBHelper::GetPlayerMiniEventRewardPoint(type), 0);
            EXPECT_EQ(UserData::GetDataString(DBHelper::MiniEventActiveDayKey(type), ""), today);
            // The next token counts from the reset. Without the new stamp, the 100 s from before
            // it would shorten the first wait of the day.
            EXPECT_EQ(MiniEventUtils::GetLastMiniEventReloadTokenTime(type), now());
        }
        EXPECT_EQ(gameData->data->mini_event_monopoly_data->current_slot, 0);
        EXPECT_EQ(gameData->data->mini_event_whackamole_data->total_play_time, 0);
        // The first check stored today as the active day, so a repeated check on the same date
        // finds nothing to do and cannot refill the tokens a second time.
        EXPECT_FALSE(DBHelper::CheckNewDayMiniEvent(MiniEventType::Monopoly)) << "the same day again";
    }
}

// The feature is never unlocked here although points and a token are stored. Each query must look
// at the lock before it trusts the data.
TEST_F(MiniEventTokensTest, AClosedEventHasNoPointsNoCountdownAndNoReset) {
    gameData->data->mini_event_monopoly_data->total_dice_point = 90;
    auto stale = std::make_shared<MiniEventData>();
    stale->mini_event_token = 1;
    gameData->data->mini_event_data->set("mini_event_monopoly", stale);
    EXPECT_FALSE(MiniEventUtils::IsMiniEventUnlock(MiniEventType::Monopoly));
    EXPECT_EQ(DBHelper::GetPlayerMiniEventRewardPoint(MiniEventType::Monopoly), 0);
    // A closed event has no status of its own in the countdown; it shares the depleted one.
    EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::Monopoly),
              MiniEventUtils::kRefillDepleted);
    EXPECT_FALSE(MiniEventUtils::HasAnyToken(MiniEventType::Monopoly));
    EXPECT_FALSE(DBHelper::CheckNewDayMiniEvent(MiniEventType::Monopoly));
    // With no day stored, the active day reads as five days ago. That is always earlier than
    // today, so an event's first check after it opens counts as a new day.
    EXPECT_EQ(DBHelper::GetMiniEventActiveDay(MiniEventType::Monopoly), now().Date().AddDays(-5));
    // The refused reset must also leave no trace: the token stays, and the active day is still
    // unset for the moment the event does open.
    EXPECT_EQ(stale->mini_event_token, 1);
    EXPECT_EQ(UserData::GetDataString(DBHelper::MiniEventActiveDayKey(MiniEventType::Monopoly), ""), "");
    // The events without a feature never open.
    for (const MiniEventType type : {MiniEventType::MatchThree, MiniEventType::TileConnect})
        EXPECT_FALSE(MiniEventUtils::IsMiniEventUnlock(type)) << EnumToString(type);
}

TEST_F(MiniEventTokensTest, UnlockingTheBallGameGivesOneCapOfTokensOnceAndNoLaterRefill) {
    // The test unlocks just the ball game itself. The SpecialEvent feature, expected below, has to
    // be opened along with it.
    GameFeaturesUtils::SetUnlockFeature(GameFeature::PunBall);
    FeatureNavigation::OnFinishUnlockPunBall();
    EXPECT_TRUE(GameFeaturesUtils::IsUnlockedFeature(GameFeature::SpecialEvent));
    EXPECT_EQ(state(MiniEventType::PunBall).mini_event_token, 2);
    EXPECT_TRUE(MiniEventUtils::HasAnyToken(MiniEventType::PunBall));
    // Emptied on purpose: with 0 tokens, a daily reset or a single refill step would show at once.
    DBHelper::DecreaseMiniEventToken(gameData, MiniEventType::PunBall, 2, "play");
    // Two days pass, enough for a new day and for many refill intervals. Both ways of gaining
    // tokens are then tried, the daily check and the manager's start.
    clock->advance(TimeSpan(2, 0, 0, 0));
    DBHelper::CheckNewDayAllMiniEvent();
    MiniEventManager::getInstance()->StartRefillAllMiniEventToken();
    // 120 frames of 1/30 s make 4 s of real time, several ticks of a one-second loop.
    engine.runFrames(120, 1.0 / 30.0);
    EXPECT_EQ(state(MiniEventType::PunBall).mini_event_token, 0) << "no daily reset and no refill loop";
    // Asked with count, since operator[] would itself add the entry. Zero means that the manager
    // never made an entry for this type, not just that its loop is off.
    EXPECT_EQ(MiniEventManager::getInstance()->IsReloadingMiniEventToken.count(MiniEventType::PunBall), 0u);
}

TEST_F(MiniEventTokensTest, UnreadableStoredTextsAreReadAsMissing) {
    openEvent(MiniEventType::Monopoly, 0, 0);
    UserData::SetDataString(DBHelper::MiniEventActiveDayKey(MiniEventType::Monopoly), "soon");
    EXPECT_EQ(DBHelper::GetMiniEventActiveDay(MiniEventType::Monopoly), now().Date().AddDays(-5));
    // The damaged text reads as five days ago, so the check resets the event and overwrites the
    // text with today. That repair is what makes the second check below return false.
    EXPECT_TRUE(DBHelper::CheckNewDayMiniEvent(MiniEventType::Monopoly)) << "a damaged day resets once";
    EXPECT_EQ(DBHelper::GetMiniEventActiveDay(MiniEventType::Monopoly), now().Date());
    EXPECT_FALSE(DBHelper::CheckNewDayMiniEvent(MiniEventType::Monopoly));

    const std::string key = MiniEventUtils::ReloadTokenTimeKey(MiniEventType::Monopoly);
    EXPECT_EQ(key, "last_mini_event_Monopoly_reload_token_time");
    UserData::SetDataString(key, "12:00 yesterday");
    // The reset above filled the event to its cap of 2. Both tokens are spent so that the refill
    // step has room and its answer depends on the time alone.
    DBHelper::DecreaseMiniEventToken(gameData, MiniEventType::Monopoly, 2, "play");
    EXPECT_FALSE(MiniEventUtils::CheckReloadMiniEventToken(MiniEventType::Monopoly)) << "counted from now";
    EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::Monopoly), 1800);
    // Storing the replacement matters. If an unreadable time were merely read as now on every
    // call, the elapsed time would stay 0 and no token would ever fall due.
    EXPECT_EQ(engine::DateTime::Parse(UserData::GetDataString(key, "")), now()) << "now is stored";
    clock->advanceSeconds(1800);
    EXPECT_TRUE(MiniEventUtils::CheckReloadMiniEventToken(MiniEventType::Monopoly));

    // Texts with a zone read as the same instant in local time.
    for (const char* text : {"2026-03-10T09:00:00Z", "2026-03-10T11:00:00+02:00", "2026-03-10T11:00:00"}) {
        // The third text has no zone and is taken as local time. The clock stands at 10:30 here,
        // so the reader also returns a time in the future as it is.
        UserData::SetDataString(key, text);
        EXPECT_EQ(MiniEventUtils::GetLastMiniEventReloadTokenTime(MiniEventType::Monopoly),
                  DateTime(2026, 3, 10, 11, 0, 0, 0, DateTimeKind::Local))
            << text;
    }
}

TEST_F(MiniEventTokensTest, TheRefillLoopTicksOnRealTimeEndsAtTheCapAndRunsOnce) {
    // One event with room for two tokens and one far above its cap, so a single start call has to
    // tell them apart.
    openEvent(MiniEventType::Monopoly, 0, 0);
    openEvent(MiniEventType::WhackAMole, 12, 0);
    // Scaled time stands still from here on. If the loop waited on it, no tick would ever come and
    // the token count would stay at 0.
    engine::Time::setTimeScale(0);
    MiniEventManager* manager = MiniEventManager::getInstance();
    manager->StartRefillAllMiniEventToken();
    EXPECT_TRUE(manager->IsReloadingMiniEventToken[MiniEventType::Monopoly]);
    EXPECT_FALSE(manager->IsReloadingMiniEventToken[MiniEventType::WhackAMole]) << "above the cap: no loop";
    EXPECT_EQ(MiniEventUtils::GetNextTokenRefillInSeconds(MiniEventType::WhackAMole),
              MiniEventUtils::kRefillFull);
    // The second start must be refused while the first loop runs; the post count further down
    // would show a doubled loop.
    manager->StartRefillMiniEventTokenIfPossible(MiniEventType::Monopoly);
    EXPECT_FALSE(manager->CanStartRefillMiniEventToken(MiniEventType::Monopoly));

    // Each tick of real time is one refill step; the wall clock moves a full interval between them.
    int ticks = 0;
    // The bound of 10 keeps a loop that never ends from hanging the test. Two passes are expected:
    // 0 to 1, then 1 to 2, where the loop stops.
    while (manager->IsReloadingMiniEventToken[MiniEventType::Monopoly] && ticks < 10) {
        clock->advanceSeconds(1800);
        // 30 frames of 1/30 s add up to one second, the length of a tick. The refill rule reads
        // the wall clock, which the frames do not move, so both are advanced by hand.
        engine.runFrames(30, 1.0 / 30.0);
        ++ticks;
    }
    EXPECT_EQ(state(MiniEventType::Monopoly).mini_event_token, 2);
    EXPECT_EQ(refillPosts, 2) << "one post per token: a second loop would not wait for the next tick";
    EXPECT_FALSE(manager->IsReloadingMiniEventToken[MiniEventType::Monopoly]) << "ended by itself at the cap";
    EXPECT_EQ(state(MiniEventType::WhackAMole).mini_event_token, 12);

    // A spend needs a new start; the loop then gives again.
    DBHelper::DecreaseMiniEventToken(gameData, MiniEventType::Monopoly, 1, "play");
    clock->advanceSeconds(1800);
    // A token is due by the clock and two seconds of frames run, yet nothing is given, because the
    // loop ended at the cap and a spend through DBHelper does not restart it.
    engine.runFrames(60, 1.0 / 30.0);
    EXPECT_EQ(state(MiniEventType::Monopoly).mini_event_token, 1);
    manager->StartRefillMiniEventTokenIfPossible(MiniEventType::Monopoly);
    // No frame runs between the start and this check, so the due token must come from the start
    // call itself.
    EXPECT_EQ(state(MiniEventType::Monopoly).mini_event_token, 2) << "the first step runs at once";
}

}  // namespace
