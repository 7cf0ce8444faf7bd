// Covers the currency and token operations (balances, spent totals, the six detail entries, analytics user
// properties and events, asset-change tracking) and the user-property, custom and key stores.
#include <gtest/gtest.h>

#include <limits>

#include "game/database/DBHelperCurrency.h"
#include "game/database/GameRulesFixture.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/services/SentAnalytics.h"
#include "game/services/SentAssetChanges.h"

namespace {

using gamerules::entry;

// Each test starts with a fresh guest in gameData. Facade calls that take no game data, such as
// SetKey and SetUserCustom, work on this same object, which is why a test can drop its maps
// through the member and see the effect.
class DBHelperCurrencyTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        gameData = makeGuest();
    }

    // Gives the last value set for an analytics user property, or "<unset>" when none was set.
    static std::string property(const std::string& key) { return sentanalytics::Property(key); }

    std::shared_ptr<DBGameData> gameData;
};

// Two gold changes share one details map. Each call writes its six entries over the earlier ones
// and leaves the caller's own entry alone, so the map ends with seven.
TEST_F(DBHelperCurrencyTest, GoldChangesFillTheDetailsAndTrackTheChange) {
    gameData->gold = 50;
    gameData->data->gold_spent = 0;
    gameData->total_gold = 7;
    CurrencyDetails details{{"caller", "kept"}};

    // The balance takes the full 20.4 and becomes 70.4, while the details hold whole numbers: 20,
    // 50 and 70.
    DBHelper::IncreaseGold(gameData, 20.4, "patrol", &details);
    EXPECT_DOUBLE_EQ(gameData->gold, 70.4);
    EXPECT_EQ(gameData->total_gold, 7);  // only a spend recounts it
    EXPECT_EQ(details, (CurrencyDetails{{"caller", "kept"},
                                        {"asset_type", "gold"},
                                        {"location", "patrol"},
                                        {"change_type", "earn"},
                                        {"change_value", "20"},
                                        {"change_before", "50"},
                                        {"change_after", "70"}}));
    // Earning gold sets no user property; the spend further down sets both "gold" and
    // "gold_spent".
    EXPECT_EQ(property("gold"), "<unset>");

    gameData->gold = 50;
    // A spend has no floor at zero: 50 - 100 leaves -50. The total is recounted as gold spent plus
    // balance, 100 + (-50) = 50, replacing the earlier 7.
    DBHelper::DecreaseGold(gameData, 100, "shop", &details);
    EXPECT_EQ(gameData->gold, -50);
    EXPECT_EQ(gameData->data->gold_spent, 100);
    EXPECT_EQ(gameData->total_gold, 50);
    EXPECT_EQ(details.size(), 7u);
    EXPECT_EQ(entry(details, "change_type"), "spent");
    EXPECT_EQ(entry(details, "location"), "shop");
    EXPECT_EQ(entry(details, "change_value"), "100");
    EXPECT_EQ(entry(details, "change_before"), "50");
    EXPECT_EQ(entry(details, "change_after"), "-50");
    EXPECT_EQ(property("gold_spent"), "100");
    EXPECT_EQ(property("gold"), "-50");

    using Change = sentassets::Change;
    // Changes come out in the order they were made. The tracker calls a spend "sink" where the
    // details map says "spent", so the two words must not be swapped.
    EXPECT_EQ(sentassets::Flush(),
              (std::vector<Change>{{"gold", "patrol", "earn", "20", "50", "70", "1", "1_1_1"},
                                   {"gold", "shop", "sink", "100", "50", "-50", "1", "1_1_1"}}));
}

// The spend moves two numbers: the balance goes from 150 to 120 and the lifetime counter from 70
// to 100. Both are published as user properties.
TEST_F(DBHelperCurrencyTest, RubyChangesFillTheDetailsAndSetTheUserProperties) {
    gameData->ruby = 150;
    gameData->data->ruby_spent = 70;
    CurrencyDetails details;
    DBHelper::DecreaseRuby(gameData, 30, "reroll", &details);
    EXPECT_EQ(gameData->ruby, 120);
    EXPECT_EQ(gameData->data->ruby_spent, 100);
    EXPECT_EQ(property("ruby_spent"), "100");
    EXPECT_EQ(property("ruby"), "120");
    EXPECT_EQ(details, (CurrencyDetails{{"asset_type", "ruby"},
                                        {"location", "reroll"},
                                        {"change_type", "spent"},
                                        {"change_value", "30"},
                                        {"change_before", "150"},
                                        {"change_after", "120"}}));

    // Unlike gold, earning ruby also updates the balance property, here from 120 to 125.
    DBHelper::IncreaseRuby(gameData, 5, "mail", &details);
    EXPECT_EQ(gameData->ruby, 125);
    EXPECT_EQ(entry(details, "change_type"), "earn");
    EXPECT_EQ(entry(details, "change_after"), "125");
    EXPECT_EQ(property("ruby"), "125");
    using Change = sentassets::Change;
    EXPECT_EQ(sentassets::Flush(),
              (std::vector<Change>{{"ruby", "reroll", "sink", "30", "150", "120", "1", "1_1_1"},
                                   {"ruby", "mail", "earn", "5", "120", "125", "1", "1_1_1"}}));
}

TEST_F(DBHelperCurrencyTest, LargeAmountsAreNeverWrapped) {
    gameData->ruby = 10;
    // 2^32 + 5 is 4294967301. Cut to 32 bits it would become 5, so any narrowing on the way to the
    // balance, the details or the tracker shows up. A double holds a number of this size exactly.
    const int64_t beyond32Bits = (int64_t{1} << 32) + 5;
    CurrencyDetails details;
    DBHelper::IncreaseRuby(gameData, beyond32Bits, "purchase", &details);
    EXPECT_EQ(gameData->ruby, 10.0 + static_cast<double>(beyond32Bits));
    EXPECT_EQ(entry(details, "change_value"), "4294967301");
    const std::vector<sentassets::Change> sent = sentassets::Flush();
    // A fatal check, because the next line reads the first element.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].amount, "4294967301");

    // The lifetime ruby counter stops at the top of its range.
    gameData->data->ruby_spent = std::numeric_limits<int32_t>::max() - 1;
    // The counter stands one below its maximum, so adding 10 would overflow; it stops at the
    // maximum instead. The details pointer may be null when the caller doesn't want the entries.
    DBHelper::DecreaseRuby(gameData, 10, "shop", nullptr);
    EXPECT_EQ(gameData->data->ruby_spent, std::numeric_limits<int32_t>::max());
}

// The first 30 rubies are spent while the feature is still locked and are not credited later, so
// the points are 30 + 12 = 42, not 72.
TEST_F(DBHelperCurrencyTest, SpendingRubyCountsTowardsTheAchievementOnceDailyMissionsAreOpen) {
    DBHelper::DecreaseRuby(gameData, 30, "shop", nullptr);
    EXPECT_EQ(gameData->data->GetGameAchievementPoint("SpentRuby"), 0);
    GameFeaturesUtils::SetUnlockFeature(GameFeature::DailyMission);
    DBHelper::DecreaseRuby(gameData, 30, "shop", nullptr);
    DBHelper::DecreaseRuby(gameData, 12, "shop", nullptr);
    EXPECT_EQ(gameData->data->GetGameAchievementPoint("SpentRuby"), 42);
}

// Without game data the calls return before writing the details or tracking a change, so the
// caller's map stays empty.
TEST_F(DBHelperCurrencyTest, NoGameDataChangesNothing) {
    CurrencyDetails details;
    DBHelper::IncreaseGold(nullptr, 5, "x", &details);
    DBHelper::DecreaseRuby(nullptr, 5, "x", &details);
    EXPECT_TRUE(details.empty());
    EXPECT_TRUE(sentassets::Flush().empty());
}

TEST_F(DBHelperCurrencyTest, TokenChangesNeedTheEventsStateAndPostAssetChange) {
    CurrencyDetails details{{"caller", "kept"}};
    // No state is stored for this event yet, so the call does nothing: the map keeps only the
    // caller's entry and no analytics event goes out.
    DBHelper::IncreaseMiniEventToken(gameData, MiniEventType::Monopoly, 5, "daily", &details);
    EXPECT_EQ(details, (CurrencyDetails{{"caller", "kept"}}));
    EXPECT_TRUE(sentanalytics::Events().empty());

    auto state = std::make_shared<MiniEventData>();
    state->mini_event_token = 3;
    // The state is found under the event's name code, and the asset type in the details is that
    // name followed by "_token". The map shares the object with the local pointer, so the test
    // reads the new balance through state.
    gameData->data->mini_event_data->set("mini_event_whackamole", state);
    // The balance runs 3 + 5 = 8, then 8 - 2 = 6. The details describe the second call alone,
    // since it overwrites the first one's entries.
    DBHelper::IncreaseMiniEventToken(gameData, MiniEventType::WhackAMole, 5, "daily", &details);
    DBHelper::DecreaseMiniEventToken(gameData, MiniEventType::WhackAMole, 2, "play", &details);
    EXPECT_EQ(state->mini_event_token, 6);
    EXPECT_EQ(entry(details, "asset_type"), "mini_event_whackamole_token");
    EXPECT_EQ(entry(details, "change_type"), "spent");
    EXPECT_EQ(entry(details, "change_before"), "8");
    EXPECT_EQ(entry(details, "change_after"), "6");
    // Token changes are sent as "asset_change" analytics events, one for each call, and a fatal
    // count check guards the indexing below.
    const auto sent = sentanalytics::Events();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "asset_change");
    EXPECT_EQ(sentanalytics::Param(sent[0], "change_type"), "earn");
    EXPECT_EQ(sentanalytics::Param(sent[1], "change_value"), "2");

    // A balance stops at the end of its range instead of wrapping.
    DBHelper::IncreaseMiniEventToken(gameData, MiniEventType::WhackAMole, int64_t{1} << 40, "gift", nullptr);
    EXPECT_EQ(state->mini_event_token, std::numeric_limits<int32_t>::max());
    // Taking away the most negative int64 can't be done by negating it, as its positive
    // counterpart doesn't fit in the type. The balance has to stay at the maximum rather than
    // overflow.
    DBHelper::DecreaseMiniEventToken(gameData, MiniEventType::WhackAMole, std::numeric_limits<int64_t>::min(),
                                     "odd", nullptr);
    EXPECT_EQ(state->mini_event_token, std::numeric_limits<int32_t>::max());
}

TEST_F(DBHelperCurrencyTest, UserPropertiesCustomValuesAndKeys) {
    EXPECT_EQ(DBHelper::GetUserProperty("best_world", "1"), "1");
    DBHelper::SetUserProperty("best_world", "3");
    DBHelper::SetUserProperty("empty", "");
    DBHelper::SetUserProperty("odd", "7x");
    DBHelper::SetUserProperty("count", " 7 ");
    EXPECT_EQ(DBHelper::GetUserProperty("best_world", "1"), "3");
    // A property stored as an empty string reads as the default, as if it had not been set.
    EXPECT_EQ(DBHelper::GetUserProperty("empty", "d"), "d");
    EXPECT_EQ(DBHelper::GetUserPropertyInt("best_world", 0), 3);
    // The integer form takes the whole text or nothing: "7x" gives the default, while the blanks
    // around " 7 " are ignored.
    EXPECT_EQ(DBHelper::GetUserPropertyInt("odd", 4), 4);
    EXPECT_EQ(DBHelper::GetUserPropertyInt("count", 4), 7);
    EXPECT_EQ(DBHelper::GetUserPropertyInt("missing", 4), 4);
    DBHelper::ClearUserProperty("best_world");
    // Clearing a name that has no value is accepted and does nothing.
    DBHelper::ClearUserProperty("never_set");
    EXPECT_EQ(DBHelper::GetUserProperty("best_world", "1"), "1");

    // With no custom map at all, a read gives the default and the first write creates the map.
    gameData->data->custom.reset();
    EXPECT_EQ(DBHelper::GetUserCustom("k", "d"), "d");
    DBHelper::SetUserCustom("k", "v");
    EXPECT_EQ(DBHelper::GetUserCustom("k", "d"), "v");
    // Once the map exists, a key it lacks gives nullopt and not the default, unlike the read above
    // made without a map.
    EXPECT_EQ(DBHelper::GetUserCustom("other", "d"), std::nullopt);

    EXPECT_EQ(DBHelper::GetKey("gold"), 0);
    DBHelper::SetKey("gold", 3);
    DBHelper::SetKey("gold", 2);
    // Dropping the map loses the stored count, so "gold" reads 0 again, and the next SetKey has to
    // create a new map.
    gameData->data->keys.reset();
    EXPECT_EQ(DBHelper::GetKey("gold"), 0);
    DBHelper::SetKey("wood", 1);
    EXPECT_EQ(DBHelper::GetKey("wood"), 1);

    // The writes reach the file with the game data.
    ASSERT_TRUE(DBHelper::PersitGameData());
    // Reopening the database makes the reads below come from what was saved, not from the objects
    // changed above.
    openDatabase();
    EXPECT_EQ(DBHelper::GetUserCustom("k", "d"), "v");
    EXPECT_EQ(DBHelper::GetKey("wood"), 1);
    EXPECT_EQ(DBHelper::GetUserPropertyInt("count", 4), 7);
}

}  // namespace
