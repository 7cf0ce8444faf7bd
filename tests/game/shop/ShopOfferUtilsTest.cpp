// Covers the offer conditions (spending, hero level, achievements), the offer time windows by the local
// clock, and which rows the shop and the home menu show, with the home menu's offer list.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/QuestTables.h"
#include "game/database/records/ShopTables.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/player/UserData.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopOfferUtils.h"
#include "game/shop/ShopUtils.h"

namespace {

// Builds offer rows from JSON and asks ShopOfferUtils and ShopUtils whether they show and within
// which time window. The fixture gives every case a guest record and a settable clock; a case then
// changes spending, level, heroes or config tables and asks about the same row again. Some
// questions also write: showing a row without a configured start stores its window's start through
// DBHelper, so the order of calls matters. The current fuse offer sits in a static that outlives a
// single case, so it is cleared before and after each one.
engine::DateTime offerLocal(int month, int day, int hour = 0, int minute = 0) {
    return engine::DateTime(2024, month, day, hour, minute, 0, 0, engine::DateTimeKind::Local);
}

// Only the fields named in the JSON are set, so a row without "cond_type" counts as unconditional.
// The row stays in memory and is handed straight to the checks; only the home menu list case saves
// its rows to the config table.
DBShopItem offerRow(const std::string& json) {
    DBShopItem item;
    JsonForm::ReadTextInto(json, item);
    return item;
}

class ShopOfferUtilsTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest("p1");
        // The pointer is static, so an offer left by another case would make a "Fuse" row show
        // here without one being set up.
        OfferFuseMgr::offer_fuse.reset();
    }
    void TearDown() override {
        OfferFuseMgr::offer_fuse.reset();
        GameRulesTest::TearDown();
    }

    // The clock is set in UTC while the windows are judged in local time, so the value is
    // converted first. With the zone 2 hours ahead, local 2024-04-01 00:00 sets the clock to
    // 2024-03-31 22:00.
    void setLocalNow(const engine::DateTime& local) { clock->setUtcNow(local.ToUniversalTime()); }

    static void ownHero(const char* nameCode, int32_t level) {
        auto hero = std::make_shared<DBPlayerHero>();
        // The uid comes from the name code, so a second call for "knight" saves under the same uid
        // with a new level. The condition table relies on this to move one hero through levels 0
        // to 20.
        hero->uid = std::string("hero-") + nameCode;
        hero->hero_name_code = nameCode;
        hero->level = level;
        DBHelper::SavePlayerHero(hero);
    }

    // "kill_10" is achieved (12 of 10 kills), "kill_50" is not.
    static void achievements() {
        RecordList<DBAchievement> rows;
        for (auto [id, goal] : {std::pair{"kill_10", 10}, {"kill_50", 50}}) {
            auto row = std::make_shared<DBAchievement>();
            // The id is taken before the push, so the rows get 1 and 2.
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->achieveId = id;
            row->comparison = ">=";
            row->value = goal;
            rows.push_back(row);
        }
        DBHelper::SaveConfigs(rows);
        // Progress is stored under the achievement's own code and compared with the row's value:
        // 12 >= 10 holds, 12 >= 50 does not.
        UserData::SetDataInt("kill_10", 12);
        UserData::SetDataInt("kill_50", 12);
    }

    // A season event running from before the test clock to the end of the year.
    static void runSeasonEvent() {
        auto event = std::make_shared<DBSeasonEventConfig>();
        event->id = 1;
        event->event_code = "summer";
        event->start_date = "2024-01-01";
        // The end carries its time of day, so the last day counts up to its final second; the
        // start is given as a date alone.
        event->end_date = "2024-12-31 23:59:59";
        DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{event});
    }

    // The live record that the checks read: a change to its spending or level takes effect on the
    // next call, without saving.
    std::shared_ptr<DBGameData> gameData;
};

// ---- conditions ---------------------------------------------------------------------------------------

TEST_F(ShopOfferUtilsTest, ComparisonsTakeTheFirstListedOperatorAndAnUnknownOneNeverHolds) {
    // The last rows show that the operator must match as a whole. "!=" with 1 and 2 would hold if
    // it meant inequality, and "==" with 1 and 1 would hold if the "=" inside it were picked out;
    // both are false.
    struct Case {
        double a, b;
        const char* op;
        bool holds;
    } cases[] = {
        {2, 1, ">", true},   {1, 1, ">", false}, {1, 1, ">=", true},  {0, 1, ">=", false}, {0, 1, "<", true},
        {1, 1, "<", false},  {1, 1, "<=", true}, {2, 1, "<=", false}, {1, 1, "=", true},   {1, 2, "=", false},
        {1, 2, "!=", false}, {1, 1, "", false},  {1, 1, "==", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopOfferUtils::Compare(c.a, c.b, c.op), c.holds) << c.a << " " << c.op << " " << c.b;
}

// A row shows while its first condition holds and its second does not. With "usd>=10" and
// "usd>=50", spending 9 is too early, 10 and 49.99 show, and 50 ends it. The kinds treat a blank
// second condition differently: for "Spent" and "Achievement" it means no end, while a "Level" row
// needs both conditions readable and both heroes owned.
TEST_F(ShopOfferUtilsTest, OfferConditionsHoldByKind) {
    achievements();
    struct Case {
        const char* kind;
        const char* a_cond;
        const char* e_cond;
        // The sum 0.7f + 0.1f rounds to 0.8f, which is about 0.800000012 and so differs from the
        // double 0.8. The "usd=0.8" case therefore holds only while the comparison allows for
        // float precision.
        float spent;
        int32_t heroLevel;  // of the owned hero "knight"; "ghost" is not owned
        bool holds;
    } cases[] = {
        {"Spent", "usd>=10", "usd>=50", 9, 0, false},
        {"Spent", "usd>=10", "usd>=50", 10, 0, true},
        {"Spent", "usd>=10", "usd>=50", 49.99f, 0, true},
        {"Spent", "usd>=50", "", 49.99f, 0, false},
        {"Spent", "usd>=10", "usd>=50", 50, 0, false},
        {"Spent", "", "", 0, 0, true},
        {"Spent", "a<b>=10", "", 10, 0, true},  // read with ">=": 10 >= 10
        {"Spent", "a<b>=10", "", 9, 0, false},
        {"Spent", "usd 10", "", 20, 0, false},  // no operator: never appears
        {"Spent", "", "usd 10", 20, 0, true},   // no operator: never ends
        {"Spent", "usd>=ten", "", 0, 0, true},  // an unreadable number is 0
        {"Spent", "usd=0.8", "", 0.7f + 0.1f, 0, true},
        {"Level", "hero_knight>=10", "hero_knight>=20", 0, 9, false},
        {"Level", "hero_knight>=10", "hero_knight>=20", 0, 10, true},
        {"Level", "hero_knight>=10", "hero_knight>=20", 0, 19, true},
        {"Level", "hero_knight>=10", "hero_knight>=20", 0, 20, false},
        {"Level", "hero_ghost>=10", "hero_ghost>=20", 0, 15, false},
        {"Level", "hero_knight>=10", "hero_ghost>=20", 0, 15, false},
        {"Level", "hero_knight>=10", "", 0, 15, false},
        {"Level", "hero_knight_2>=10", "hero_knight_x>=20", 0, 15, true},  // text after a second "_"
        {"Level", "knight>=10", "hero_knight>=20", 0, 15, false},          // no "_"
        {"Level", "hero_knight 10", "hero_knight>=20", 0, 15, false},      // no operator
        {"Achievement", "kill_10", "", 0, 0, true},
        {"Achievement", "kill_10", "kill_50", 0, 0, true},
        {"Achievement", "kill_10", "kill_10", 0, 0, false},
        {"Achievement", "kill_50", "", 0, 0, false},
        {"Achievement", "", "", 0, 0, false},
        {"Achievement", "no_such_id", "", 0, 0, false},
        {"Achievement", "kill_10", "no_such_id", 0, 0, true},
    };
    for (const Case& c : cases) {
        // Every case sets both the spending and the hero level, even when its kind reads just one
        // of them, so nothing carries over from the case before.
        gameData->data->usd_spent = c.spent;
        ownHero("knight", c.heroLevel);
        // Anything that is not "Spent" or "Level" falls through to the achievement check, so a
        // mistyped kind in the table would be judged as an achievement instead of being reported.
        const bool holds = std::string(c.kind) == "Spent" ? ShopOfferUtils::CheckSpend(c.a_cond, c.e_cond)
                           : std::string(c.kind) == "Level"
                               ? ShopOfferUtils::CheckLevel(c.a_cond, c.e_cond)
                               : ShopOfferUtils::CheckAchievement(c.a_cond, c.e_cond);
        EXPECT_EQ(holds, c.holds) << c.kind << " '" << c.a_cond << "' '" << c.e_cond << "' at " << c.spent
                                  << " spent, hero level " << c.heroLevel;
    }
}

// The text splits at the first "_" into prefix and hero, and the hero ends at a second "_" or at
// the operator, so "lv_knight_extra<5" gives "lv", "knight", 5 and "<". Without a "_" or an
// operator the whole result is the default value, not a partly filled one. A number that cannot be
// read becomes 0 and the rest is kept.
TEST_F(ShopOfferUtilsTest, AHeroLevelConditionReadsAsPrefixHeroLevelAndOperator) {
    struct Case {
        const char* text;
        OfferLevelCondition parsed;
    } cases[] = {
        {"hero_knight>=10", {"hero", "knight", 10, ">="}},
        {"lv_knight_extra<5", {"lv", "knight", 5, "<"}},
        {"hero_knight=ten", {"hero", "knight", 0, "="}},
        {"knight>=10", {}},
        {"hero_knight 10", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopOfferUtils::ParseLevel(c.text), c.parsed) << c.text;
}

// ---- time windows -------------------------------------------------------------------------------------

TEST_F(ShopOfferUtilsTest, AWindowWithoutStartRunsFromTheFirstTimeItsConditionHeld) {
    // The row has a duration but no "start_time", so its window can only begin from a moment
    // stored for the player.
    const DBShopItem item = offerRow(
        R"({"name_code":"starter","cond_type":"Spent","a_cond":"usd>=10","data":{"duration":"2d"}})");
    EXPECT_FALSE(ShopUtils::CanShowShopItem(item)) << "the condition does not hold yet";
    // If asking too early stored a start, the two days would run down while the player could not
    // yet see the offer.
    EXPECT_FALSE(DBHelper::GetOfferStartTime(false, "starter")) << "no window starts then";

    // Moving on 5 hours separates the moment the condition is met from the start of the case, so
    // the stored start can be told apart from the time of the first, refused question.
    clock->advance(engine::TimeSpan::FromHours(5));
    gameData->data->usd_spent = 10;
    const engine::DateTime first = engine::Clock::Now();
    // This call does more than answer: as the row shows for the first time, the present moment is
    // stored as its start. The first argument of GetOfferStartTime is false for ordinary rows,
    // which are keyed by name code.
    EXPECT_TRUE(ShopUtils::CanShowShopItem(item));
    EXPECT_EQ(DBHelper::GetOfferStartTime(false, "starter"), first);
    struct Step {
        double hoursLater;
        bool shown;
    } steps[] = {{1, true}, {47.9, true}, {48.1, false}, {24 * 30, false}};
    for (const Step& step : steps) {
        // Each step counts from the stored start, not from the step before. Two days are 48 hours,
        // so 47.9 is inside and 48.1 outside; after 30 days the window is still closed, so no new
        // one has begun although the condition still holds.
        clock->setUtcNow(first.ToUniversalTime().AddHours(step.hoursLater));
        EXPECT_EQ(ShopUtils::CanShowShopItem(item), step.shown) << step.hoursLater << " h";
    }
    EXPECT_EQ(DBHelper::GetOfferStartTime(false, "starter"), first) << "the start is kept";
}

// The windows are April 1 to 3, 8 to 10 and 15 to 17. The start belongs to the window and the end
// does not: midnight on the 1st and 8th is open, midnight on the 3rd and 10th is closed. A start
// without a zone is read as local time, one ending in "Z" as UTC, so 22:00Z on March 31 becomes
// local midnight on April 1.
TEST_F(ShopOfferUtilsTest, ARepeatingWindowOpensEveryPeriodFromItsStart) {
    const DBShopItem item = offerRow(
        R"({"name_code":"weekend","data":{"start_time":"2024-04-01 00:00:00","repeat":"7d","duration":"2d"}})");
    struct Step {
        int day, hour, minute;
        bool open;
    } steps[] = {{1, 0, 0, true}, {2, 23, 59, true}, {3, 0, 0, false},  {7, 12, 0, false},
                 {8, 0, 0, true}, {9, 18, 0, true},  {10, 0, 0, false}, {15, 1, 0, true}};
    // The same start written in UTC (the test zone is 2 hours ahead) opens at the same local times.
    const DBShopItem utcItem = offerRow(
        R"({"name_code":"weekend_utc","data":{"start_time":"2024-03-31T22:00:00Z","repeat":"7d","duration":"2d"}})");
    for (const Step& step : steps) {
        setLocalNow(offerLocal(4, step.day, step.hour, step.minute));
        EXPECT_EQ(ShopOfferUtils::CheckTimeAvail(true, item, ""), step.open) << "day " << step.day;
        EXPECT_EQ(ShopOfferUtils::CheckTimeAvail(true, utcItem, ""), step.open)
            << "day " << step.day << " UTC";
    }
    // Rows with a configured start work everything out from it, so later edits to the config are
    // not held back by a stored copy.
    EXPECT_FALSE(DBHelper::GetOfferStartTime(false, "weekend")) << "a configured start is not stored";

    setLocalNow(offerLocal(4, 3, 12));
    // Between two windows the one just finished is reported, not the next on April 8, with both
    // flags false.
    EXPECT_EQ(ShopOfferUtils::GetTimeOffer(item, ""),
              (OfferTimeWindow{false, false, offerLocal(4, 1), offerLocal(4, 3)}));
    setLocalNow(offerLocal(4, 8, 12));
    // 7.5 days after the start one whole 7 day period has passed, so the window moves by that
    // period to April 8 and ends 2 days later.
    EXPECT_EQ(ShopOfferUtils::GetTimeOffer(item, ""),
              (OfferTimeWindow{true, true, offerLocal(4, 8), offerLocal(4, 10)}));
    // The ShopUtils call reports the same window in its own type, with one flag in place of two.
    EXPECT_EQ(ShopUtils::GetTimeOffer(item), (ShopOfferTime{true, offerLocal(4, 8), offerLocal(4, 10)}));
}

TEST_F(ShopOfferUtilsTest, EdgeWindowsStayReadable) {
    const DBShopItem future =
        offerRow(R"({"name_code":"soon","data":{"start_time":"2024-04-01 00:00:00","duration":"2d"}})");
    // A period of zero cannot be used to count elapsed periods, since that would divide by zero,
    // so it has to be handled as having no repeat.
    const DBShopItem zeroRepeat = offerRow(
        R"({"name_code":"zero","data":{"start_time":"2024-04-01 00:00:00","repeat":"0m","duration":"2d"}})");
    const DBShopItem endless =
        offerRow(R"({"name_code":"endless","data":{"start_time":"2024-04-01 00:00:00"}})");

    // March 20 lies before the start of all three rows.
    setLocalNow(offerLocal(3, 20));
    EXPECT_TRUE(ShopOfferUtils::CheckTimeAvail(false, future, ""))
        << "a start still to come counts as inside";
    // The reported dates still lie ahead, April 1 to 3, yet the window is already marked open, so
    // the start date alone does not keep a row hidden.
    EXPECT_EQ(ShopOfferUtils::GetTimeOffer(future, ""),
              (OfferTimeWindow{true, true, offerLocal(4, 1), offerLocal(4, 3)}));
    EXPECT_TRUE(ShopOfferUtils::CheckTimeAvail(false, zeroRepeat, ""));

    // A repeat of 0 minutes is no repeat: open once, never again.
    for (auto [day, open] : {std::pair{2, true}, {3, false}, {8, false}, {9, false}}) {
        // Noon on the 2nd is inside April 1 to 3 and noon on the 3rd is past it. The 8th and 9th
        // are days on which the weekly row of the case above would be open again.
        setLocalNow(offerLocal(4, day, 12));
        EXPECT_EQ(ShopOfferUtils::CheckTimeAvail(true, zeroRepeat, ""), open) << "day " << day;
        EXPECT_EQ(ShopOfferUtils::GetTimeOffer(zeroRepeat, "").open, open) << "day " << day;
    }

    // Without a duration the window never ends and has nothing to count down.
    EXPECT_TRUE(ShopOfferUtils::CheckTimeAvail(true, endless, ""));
    // The clock stands still between calls, so a moment taken here can be compared exactly with
    // the ones returned below.
    const engine::DateTime now = engine::Clock::Now();
    // With no end to report, both dates fall back to the present moment, even though the row has a
    // configured start.
    EXPECT_EQ(ShopOfferUtils::GetTimeOffer(endless, ""), (OfferTimeWindow{true, false, now, now}));
    // Without any start: nothing either, and nothing stored by asking.
    const DBShopItem unstarted = offerRow(R"({"name_code":"unstarted","data":{"duration":"1d"}})");
    EXPECT_EQ(ShopOfferUtils::GetTimeOffer(unstarted, ""), (OfferTimeWindow{false, false, now, now}));
    EXPECT_FALSE(ShopOfferUtils::CheckTimeAvail(false, unstarted, ""));
    // Neither question above stores a start for this row, unlike CanShowShopItem, which does so
    // when it shows a row with a duration and no start.
    EXPECT_FALSE(DBHelper::GetOfferStartTime(false, "unstarted"));
}

// ---- which rows show ------------------------------------------------------------------------------------

TEST_F(ShopOfferUtilsTest, ARowBoughtItsLimitIsHiddenInBothPlaces) {
    // A "Spent" row reaches the home menu only during a season event. Without one, the menu checks
    // below would fail for that reason and say nothing about the purchase limit.
    runSeasonEvent();
    gameData->data->usd_spent = 20;
    for (const char* kind : {"", "Spent"}) {
        // The kind becomes part of the name code, giving "once_" and "once_Spent", so the two rows
        // have separate purchase counts.
        const DBShopItem item = offerRow(std::string(R"({"name_code":"once_)") + kind + R"(","cond_type":")" +
                                         kind + R"(","a_cond":"usd>=10","data":{"max_buy":2}})");
        const std::string code = item.name_code.value_or("");
        DBHelper::SetShopBuy(code, 1);
        EXPECT_TRUE(ShopUtils::CanShowShopItem(item)) << kind;
        EXPECT_TRUE(ShopUtils::CanShowMenuOfferItem(item)) << kind;
        // The limit is 2: one purchase leaves the row visible, and the second hides it although
        // its spending condition still holds.
        DBHelper::SetShopBuy(code, 2);
        EXPECT_FALSE(ShopUtils::CanShowShopItem(item)) << kind;
        EXPECT_FALSE(ShopUtils::CanShowMenuOfferItem(item)) << kind;
    }
}

TEST_F(ShopOfferUtilsTest, ConditionalRowsReachTheHomeMenuOnlyDuringASeasonEvent) {
    // Spending and level are both above what the rows ask for, which leaves the season event as
    // the only thing that can change the answers.
    gameData->data->usd_spent = 20;
    gameData->level = 10;
    const DBShopItem plain = offerRow(R"({"name_code":"plain"})");
    const DBShopItem spent = offerRow(R"({"name_code":"spent","cond_type":"Spent","a_cond":"usd>=10"})");
    const DBShopItem suggest = offerRow(R"({"name_code":"suggest","cond_type":"Suggest"})");

    EXPECT_TRUE(ShopUtils::CanShowMenuOfferItem(plain));
    EXPECT_FALSE(ShopUtils::CanShowMenuOfferItem(spent));
    EXPECT_FALSE(ShopUtils::CanShowMenuOfferItem(suggest));
    EXPECT_TRUE(ShopUtils::CanShowShopItem(spent)) << "the shop does not wait for the event";

    runSeasonEvent();
    EXPECT_TRUE(ShopUtils::CanShowMenuOfferItem(spent));
    EXPECT_TRUE(ShopUtils::CanShowMenuOfferItem(suggest));
    // January 2 is past the event's end of December 31. The "spent" row has no duration of its
    // own, so the end of the event is what hides it.
    clock->setUtcNow(engine::DateTime(2025, 1, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_FALSE(ShopUtils::CanShowMenuOfferItem(spent)) << "the event ended";
    EXPECT_TRUE(ShopUtils::CanShowMenuOfferItem(plain));
}

TEST_F(ShopOfferUtilsTest, ASuggestionShowsOnlyOnTheHomeMenuFromItsPlayerLevel) {
    runSeasonEvent();
    const DBShopItem suggest = offerRow(R"({"name_code":"suggest","cond_type":"Suggest"})");
    // The default threshold is 4, tested from just below. The level stays at 9 after the loop,
    // which the config change below depends on.
    for (auto [level, shown] : {std::pair{3, false}, {4, true}, {9, true}}) {
        gameData->level = level;
        EXPECT_FALSE(ShopUtils::CanShowShopItem(suggest)) << "level " << level;
        EXPECT_EQ(ShopUtils::CanShowMenuOfferItem(suggest), shown) << "level " << level;
    }
    // Raising the threshold to 10 hides the row from a level 9 player, so the value is read from
    // the config on each question.
    setConfig({{"shop_shard_level_show", "10"}});
    EXPECT_FALSE(ShopUtils::CanShowMenuOfferItem(suggest));
    EXPECT_FALSE(DBHelper::GetOfferStartTime(false, "suggest")) << "no window";

    // A condition type the code does not know hides the row in both places, even with the event
    // running and the player level high enough for a suggestion.
    const DBShopItem unknown = offerRow(R"({"name_code":"odd","cond_type":"Weekly"})");
    EXPECT_FALSE(ShopUtils::CanShowShopItem(unknown));
    EXPECT_FALSE(ShopUtils::CanShowMenuOfferItem(unknown));
}

TEST_F(ShopOfferUtilsTest, AFuseRowShowsAsTheCurrentOfferWithAWindowOfItsItem) {
    const DBShopItem fuse =
        offerRow(R"({"name_code":"fuse_weapon","cond_type":"Fuse","data":{"duration":"1d"}})");
    EXPECT_FALSE(ShopUtils::CanShowShopItem(fuse)) << "no current offer";

    auto offer = std::make_shared<OfferFuseData>();
    // The offer holds its own copy of the row, so the row asked about is recognised by its
    // contents and not by being the same object.
    offer->shopItem = std::make_shared<DBShopItem>(fuse);
    offer->itemNameCode = "old_sword_1";
    offer->equipmentKey = "item-b";
    OfferFuseMgr::offer_fuse = offer;
    EXPECT_TRUE(ShopUtils::CanShowShopItem(fuse));
    // With true as first argument the start is looked up among the fuse windows, keyed by the
    // offer's equipmentKey. Two items offered through the same shop row therefore have separate
    // windows.
    EXPECT_EQ(DBHelper::GetOfferStartTime(true, "item-b"), engine::Clock::Now()) << "keyed by the item";
    EXPECT_FALSE(DBHelper::GetOfferStartTime(false, "fuse_weapon"));
    EXPECT_TRUE(ShopUtils::GetTimeOffer(fuse).ending);

    // 25 hours is one more than the 1 day duration. The offer is still the current one, so only
    // its window can hide the row.
    clock->advance(engine::TimeSpan::FromHours(25));
    EXPECT_FALSE(ShopUtils::CanShowShopItem(fuse)) << "its window closed";
    // Forgetting the fuse windows starts a new one.
    DBHelper::ClearFuseTime();
    EXPECT_TRUE(ShopUtils::CanShowShopItem(fuse));
}

TEST_F(ShopOfferUtilsTest, TheHomeMenuListsShownMenuRowsByCategoryThenFuseRowsOnce) {
    runSeasonEvent();
    gameData->level = 1;  // the "Shard" category is hidden below level 4
    RecordList<DBShopCategory> categories;
    for (const char* name : {"Package", "Shard", "Special"}) {
        auto category = std::make_shared<DBShopCategory>();
        // Ids rise in the order of the names, 1 to 3. No category named "Hidden" is saved, so the
        // last shop row below belongs to none that the menu goes through.
        category->id = static_cast<int32_t>(categories.size()) + 1;
        category->name_code = name;
        categories.push_back(category);
    }
    DBHelper::SaveConfigs(categories);
    RecordList<DBShopItem> rows;
    // Each row but the first is held back at the start by one thing: "smm" of 0, no current fuse
    // offer, a hidden category or a used-up limit. "special_menu" is the exception and shows,
    // which gives the list a second category for checking the order.
    for (const char* json : {
             R"({"name_code":"pack_menu","category":"Package","data":{"smm":1}})",
             R"({"name_code":"pack_shop_only","category":"Package","data":{"smm":0}})",
             R"({"name_code":"fuse_menu","category":"Package","cond_type":"Fuse","data":{"smm":1}})",
             R"({"name_code":"shard_menu","category":"Shard","data":{"smm":1}})",
             R"({"name_code":"special_menu","category":"Special","data":{"smm":1}})",
             R"({"name_code":"sold_out","category":"Special","data":{"smm":1,"max_buy":1}})",
             R"({"name_code":"fuse_other","category":"Hidden","cond_type":"Fuse"})",
         }) {
        auto row = std::make_shared<DBShopItem>(offerRow(json));
        row->id = static_cast<int32_t>(rows.size()) + 1;
        rows.push_back(row);
    }
    DBHelper::SaveConfigs(rows);
    DBHelper::SetShopBuy("sold_out", 1);
    // The list is built anew on each call, so the same helper sees the fuse offer change between
    // the checks.
    const auto listed = [] {
        std::vector<std::string> codes;
        for (const auto& row : ShopOfferUtils::GetHomeMenuOffer())
            codes.push_back(row->name_code.value_or(""));
        return codes;
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"pack_menu", "special_menu"}));

    auto offer = std::make_shared<OfferFuseData>();
    offer->equipmentKey = "item-b";
    // The row comes from the saved table here, as the list is built from those rows too.
    offer->shopItem = DBHelper::GetShopByNameCode("fuse_menu");
    OfferFuseMgr::offer_fuse = offer;
    EXPECT_EQ(listed(), (std::vector<std::string>{"pack_menu", "fuse_menu", "special_menu"}))
        << "a fuse row shown by its category is not listed again";
    // offer_fuse shares this object, so changing it here changes the current offer at once.
    // "fuse_menu" drops out because the offer no longer points to it; "fuse_other" has no listed
    // category and no "smm", so it is added after the category rows.
    offer->shopItem = DBHelper::GetShopByNameCode("fuse_other");
    EXPECT_EQ(listed(), (std::vector<std::string>{"pack_menu", "special_menu", "fuse_other"}));
}

TEST_F(ShopOfferUtilsTest, AnOfferIsAHeroOfferWhenItsBoxHoldsShards) {
    RecordList<DBGachaBox> boxes;
    // "HeroBox" has two rows and its first holds gold, so the hero check has to look through all
    // rows of a box and cannot stop at the first.
    for (auto [box, item] : {std::pair{"HeroBox", "Gold"}, {"HeroBox", "Shard"}, {"SkinBox", "Skin"}}) {
        auto row = std::make_shared<DBGachaBox>();
        row->id = static_cast<int32_t>(boxes.size()) + 1;
        row->boxId = box;
        row->item = item;
        boxes.push_back(row);
    }
    DBHelper::SaveConfigs(boxes);
    const DBShopItem hero = offerRow(R"({"name_code":"hero","box":"HeroBox"})");
    const DBShopItem skin = offerRow(R"({"name_code":"skin","box":"SkinBox"})");
    const DBShopItem none = offerRow(R"({"name_code":"none"})");
    EXPECT_TRUE(ShopOfferUtils::IsHeroOffer(hero));
    EXPECT_FALSE(ShopOfferUtils::IsHeroOffer(skin));
    // A row without a box has nothing to look up and is not a hero offer.
    EXPECT_FALSE(ShopOfferUtils::IsHeroOffer(none));
    EXPECT_TRUE(ShopOfferUtils::IsSkinOffer(skin));
    EXPECT_FALSE(ShopOfferUtils::IsSkinOffer(hero));
    // No season event runs in this case and no player level is set; the row has no condition type,
    // so the menu shows it anyway.
    EXPECT_TRUE(ShopUtils::CanShowMenuOfferItem(hero)) << "the hero list is never locked";
}

}  // namespace
