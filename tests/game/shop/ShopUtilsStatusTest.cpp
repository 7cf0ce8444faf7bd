// Covers the price state of shop cards on a real database with a manual clock: timed chests with keys and
// their first wait, the gold and ruby packs through their claims (paid by the purchase rule), the daily
// reset of the pack counters and the deals, and the notification of a ready chest.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/time/Clock.h"
#include "game/account/MyLocalNotificationManager.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/ShopTables.h"
#include "game/player/UserData.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RulesTestSupport.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopUtils.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

using engine::TimeSpan;

// Drives ShopUtils::GetChestStatus and the daily checks by moving a manual clock and by changing
// keys, chest times and claim counters in the database. Reading a status is not passive: it can
// store the start of a chest's wait or schedule a notification, so the number and order of calls
// matter. Purchases go through OfflineLogic::BuyShopItem with the status just read, which moves a
// pack on to its next state. The derived notification fixture adds an engine and counts the calls
// that reach the platform's notifications.
class ShopUtilsStatusTest : public rulestest::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Rows that are bought below name box "B", so it has to be stored before a purchase. Equal
        // min and max leave a single possible amount, 5.
        auto box = std::make_shared<DBGachaBox>();
        box->id = 1;
        box->boxId = "B";
        box->item = "Gold";
        box->min = box->max = 5;
        DBHelper::SaveConfigs(RecordList<DBGachaBox>{box});
    }

    // Builds a row from JSON without storing it; fields absent from the text stay as the record's
    // defaults.
    static std::shared_ptr<DBShopItem> row(const char* json) {
        auto item = std::make_shared<DBShopItem>();
        JsonForm::ReadTextInto(json, *item);
        return item;
    }

    // Stores the rows as the shop table, ids in order.
    static void saveRows(std::initializer_list<std::shared_ptr<DBShopItem>> items) {
        RecordList<DBShopItem> list;
        for (const auto& item : items) {
            // Writes the id into the caller's own row, since the pointers are shared: three rows
            // get the ids 1, 2 and 3.
            item->id = static_cast<int32_t>(list.size()) + 1;
            list.push_back(item);
        }
        DBHelper::SaveConfigs(list);
    }

    void holdKeys(const char* kind, int32_t count) {
        // The key record is optional and a new player may have none, so it is created before the
        // count is set. The count replaces the old one, which lets a loop go from 3 keys back to
        // 0.
        if (!gameData->data->keys) gameData->data->keys.emplace();
        gameData->data->keys->set(kind, count);
    }

    // Moves the manual clock to that local time of the test's day (local is UTC + 2).
    void setLocalTime(int hour, int minute) {
        clock->setUtcNow(
            engine::DateTime(2024, 3, 5, hour, minute, 0, 0, engine::DateTimeKind::Utc).AddHours(-2));
    }
};

// ---- timed chests ----------------------------------------------------------------------------------------

constexpr const char* kTimedChest =
    R"({"name_code":"chest_a","category":"Chest","box":"B","data":{"price_unit":"ruby","price":60,)"
    R"("alt_price_unit":"ruby","alt_price":540,"sale_time":30,"key_type":"gold","key_need":2}})";

TEST_F(ShopUtilsStatusTest, ATimedChestWaitsItsSaleTimeAndPrefersKeys) {
    // The fraction in minutesAgo is needed for the rounding case. The ready field is compared with
    // ads_available, while wait is in whole minutes.
    struct Case {
        const char* name;
        double minutesAgo;
        int32_t goldKeys;
        bool ready;
        const char* unit;
        float price;
        int32_t wait;
    };
    // Keys decide the price and time decides readiness, independently. With 2 of 2 gold keys the
    // price is 2 in key_gold even during the wait; with fewer it is the alt_price of 540, not the
    // price of 60. The wait is the remainder without its fraction: 30 - 10.5 = 19.5 gives 19. At
    // exactly 30 minutes the wait is 0 but the chest is not ready, so a wait of 0 must not be read
    // as ready.
    const Case cases[] = {
        {"used 10 minutes ago, keys short", 10, 1, false, "ruby", 540, 20},
        {"used 10 minutes ago, keys enough", 10, 2, false, "key_gold", 2, 20},
        {"used 10.5 minutes ago: the wait is cut to whole minutes", 10.5, 0, false, "ruby", 540, 19},
        {"exactly the sale time ago: not ready yet", 30, 0, false, "ruby", 540, 0},
        {"ready, 3 gold keys of 2 needed", 31, 3, true, "key_gold", 2, 0},
        {"ready, no keys", 31, 0, true, "ruby", 540, 0},
    };
    const auto chest = row(kTimedChest);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdKeys("gold", c.goldKeys);
        // Overwrites the chest time on each pass, so no case inherits the wait of the one before.
        DBHelper::SetChestTime("chest_a", engine::Clock::Now().AddMinutes(-c.minutesAgo));
        const ShopSaleStatus status = ShopUtils::GetChestStatus(*chest);
        EXPECT_EQ(status.ads_available, c.ready);
        EXPECT_EQ(status.price_unit, c.unit);
        EXPECT_FLOAT_EQ(status.price, c.price);
        EXPECT_EQ(status.sale_wait, c.wait);
    }
}

TEST_F(ShopUtilsStatusTest, ANeverOpenedChestWaitsInFullUnlessTheFirstOpeningIsFree) {
    const auto chest = row(kTimedChest);
    // No chest time is stored yet, so this first call both reports the full 30 minutes and starts
    // them. Without that stored start the wait would begin anew at each call and never end.
    ShopSaleStatus status = ShopUtils::GetChestStatus(*chest);
    EXPECT_FALSE(status.ads_available);
    EXPECT_EQ(status.sale_wait, 30);
    // The first sight stored the start of the wait.
    clock->advance(TimeSpan::FromMinutes(31));
    EXPECT_TRUE(ShopUtils::GetChestStatus(*chest).ads_available);

    // A second chest name is needed, because chest_a already has a stored time and no longer
    // counts as never opened.
    platform::remoteConfigStandIn().activate({{"chest_free_first", "1"}});
    const auto other = row(R"({"name_code":"chest_b","category":"Chest","data":{"sale_time":30}})");
    status = ShopUtils::GetChestStatus(*other);
    EXPECT_TRUE(status.ads_available);
    EXPECT_EQ(status.sale_wait, 0);
    // The free first opening works through a stored time far in the past, more than nine days
    // back, so the ordinary wait rule finds the chest ready.
    EXPECT_LT(DBHelper::GetChestTime("chest_b"), engine::Clock::Now().AddDays(-9));
}

// ---- untimed cards
// -----------------------------------------------------------------------------------------

struct Seen {
    bool ads;
    std::string unit;
    float price;
};

bool operator==(const Seen& a, const Seen& b) {
    // Exact float comparison is fine here, because the prices are small whole numbers that a float
    // holds exactly.
    return a.ads == b.ads && a.unit == b.unit && a.price == b.price;
}

// Lets GoogleTest print readable values when a comparison fails, for example "ad-claim gold 900".
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << (s.ads ? "ad-claim " : "") << s.unit << " " << s.price;
}

Seen seen(const ShopSaleStatus& status) {
    return {status.ads_available, status.price_unit, status.price};
}

TEST_F(ShopUtilsStatusTest, ADailyFreeRubyPackGoesFreeThenTwoAdsThenItsPrice) {
    const auto pack = row(R"({"name_code":"ruby_daily","category":"Ruby","box":"B",)"
                          R"("data":{"price_unit":"gold","price":900,"alt_price_unit":"daily_free"}})");
    // With no gold at the start, the successful claims below show that neither the free one nor
    // the ad ones are charged the 900.
    gameData->gold = 0;
    // One free claim comes first, then two ad claims, then the plain price. During the ad claims
    // the unit and price already show 900 gold, so only the ads flag tells steps two and three
    // from step four.
    const Seen expected[] = {
        {false, "free", 0}, {true, "gold", 900}, {true, "gold", 900}, {false, "gold", 900}};
    for (const Seen& step : expected) {
        const ShopSaleStatus status = ShopUtils::GetChestStatus(*pack);
        ASSERT_EQ(seen(status), step);
        // The last state offers no claim, only a price of 900 gold, so the loop ends before trying
        // to buy.
        if (!status.ads_available && status.price_unit != "free") break;
        if (status.ads_available) {
            EXPECT_EQ(status.alt_price_unit, "daily_free");
        }
        // The last argument says whether the claim is paid by an ad. The purchase itself advances
        // the free or watch counter, which is what makes the next status differ.
        ASSERT_EQ(OfflineLogic::BuyShopItem(*pack, status, status.ads_available)->success, 1);
    }
    EXPECT_EQ(DBHelper::GetShopItemFree("ruby_daily"), 1);
    EXPECT_EQ(DBHelper::GetShopItemWatch("ruby_daily"), 2);
}

TEST_F(ShopUtilsStatusTest, PackAndOtherCardsShowTheirClaimsOrTheirPrice) {
    const auto adPack = row(R"({"name_code":"gold_ad","category":"Gold","box":"B",)"
                            R"("data":{"price_unit":"ruby","price":50,"alt_price_unit":"ad"}})");
    EXPECT_EQ(seen(ShopUtils::GetChestStatus(*adPack)), (Seen{true, "ruby", 50}));
    // An "ad" pack has a single ad claim: after this purchase the flag drops and only the 50 ruby
    // price remains.
    ASSERT_EQ(OfflineLogic::BuyShopItem(*adPack, ShopUtils::GetChestStatus(*adPack), true)->success, 1);
    EXPECT_EQ(seen(ShopUtils::GetChestStatus(*adPack)), (Seen{false, "ruby", 50}));

    const auto freePack =
        row(R"({"name_code":"gold_free","category":"Gold","box":"B",)"
            R"("data":{"price_unit":"ruby","price":50,"alt_price_unit":"free","alt_price":0}})");
    EXPECT_EQ(seen(ShopUtils::GetChestStatus(*freePack)), (Seen{false, "free", 0}));
    // A free claim is not an ad claim, so false is passed, and the free price in the status is
    // what makes it cost nothing.
    ASSERT_EQ(OfflineLogic::BuyShopItem(*freePack, ShopUtils::GetChestStatus(*freePack), false)->success, 1);
    EXPECT_EQ(seen(ShopUtils::GetChestStatus(*freePack)), (Seen{false, "ruby", 50}));

    const auto special = row(R"({"name_code":"sc","category":"SpecialChest","data":{"price_unit":"ruby",)"
                             R"("price":300,"alt_price_unit":"ruby","alt_price":2700}})");
    // A special chest has no claims or wait: both of its prices are reported side by side, 300 and
    // 2700 ruby.
    const ShopSaleStatus both = ShopUtils::GetChestStatus(*special);
    EXPECT_EQ(seen(both), (Seen{false, "ruby", 300}));
    EXPECT_EQ(both.alt_price_unit, "ruby");
    EXPECT_FLOAT_EQ(both.alt_price, 2700);

    // Here "ad" is the main price unit rather than the alternative one, and that alone sets the
    // ads flag.
    const auto adCard = row(R"({"name_code":"o","category":"Package","data":{"price_unit":"ad","price":1}})");
    EXPECT_EQ(seen(ShopUtils::GetChestStatus(*adCard)), (Seen{true, "ad", 1}));
    const auto rubyCard =
        row(R"({"name_code":"p","category":"Package","data":{"price_unit":"ruby","price":9}})");
    EXPECT_EQ(seen(ShopUtils::GetChestStatus(*rubyCard)), (Seen{false, "ruby", 9}));
    // A row without any data must still give a usable status: no ad, an empty unit and a price of
    // 0.
    EXPECT_EQ(seen(ShopUtils::GetChestStatus(*row(R"({"name_code":"bare"})"))), (Seen{false, "", 0}));
}

// ---- the daily reset -------------------------------------------------------------------------------------

TEST_F(ShopUtilsStatusTest, CountersAndDealsResetWhenTheLocalDateChangesAndNotBefore) {
    saveRows(
        {row(R"({"name_code":"gold_ad","category":"Gold","data":{"alt_price_unit":"ad"}})"),
         row(R"({"name_code":"ruby_free","category":"Ruby","data":{"alt_price_unit":"free"}})"),
         row(R"({"name_code":"deal","category":"Daily","box":"B","data":{"price_unit":"gold","price":1}})")});
    // This first call also stores the current day, so the claims made next belong to a day already
    // begun and are not wiped by the check at 23:59.
    EXPECT_TRUE(ShopUtils::CheckShopDaily()) << "nothing stored yet: a new day";
    // Fills all three kinds of daily state: an ad counter, a free counter and a deal. The ASSERT
    // inside returns only from the lambda, not from the test.
    const auto claimAll = [&] {
        DBHelper::SetShopItemWatch("gold_ad", 1);
        DBHelper::SetShopItemFree("ruby_free", 1);
        ASSERT_TRUE(gameData->data->GetShopDailyItem("deal"));
    };
    claimAll();

    setLocalTime(23, 59);
    EXPECT_FALSE(ShopUtils::CheckShopDaily());
    EXPECT_EQ(DBHelper::GetShopItemWatch("gold_ad"), 1);
    EXPECT_EQ(DBHelper::GetShopItemFree("ruby_free"), 1);
    EXPECT_EQ(gameData->data->shop_daily_item->size(), 1u);

    // Local midnight is 22:00 UTC, still 5 March in UTC, so a reset here proves that the local
    // date decides.
    clock->advance(TimeSpan::FromMinutes(1));  // local midnight
    EXPECT_TRUE(ShopUtils::CheckShopDaily());
    EXPECT_EQ(DBHelper::GetShopItemWatch("gold_ad"), 0);
    EXPECT_EQ(DBHelper::GetShopItemFree("ruby_free"), 0);
    EXPECT_TRUE(gameData->data->shop_daily_item->empty());
    for (const char* key :
         {ShopUtils::SHOP_DAILY_TIME, ShopUtils::SHOP_ITEM_WATCH_TIME, ShopUtils::SHOP_ITEM_FREE_TIME})
        EXPECT_EQ(UserData::GetDataString(key, ""), "2024-03-06") << key;
    EXPECT_EQ(ShopUtils::GetShopDailyTime(), engine::DateTime(2024, 3, 6));
    // The new day was stored by the call above, so a second check on the same date resets nothing.
    EXPECT_FALSE(ShopUtils::CheckShopDaily());
}

TEST_F(ShopUtilsStatusTest, AStoredDayOfAnotherFormCountsAsANewDay) {
    saveRows({row(R"({"name_code":"gold_ad","category":"Gold","data":{"alt_price_unit":"ad"}})")});
    for (const char* key :
         {ShopUtils::SHOP_DAILY_TIME, ShopUtils::SHOP_ITEM_WATCH_TIME, ShopUtils::SHOP_ITEM_FREE_TIME})
        UserData::SetDataString(key, "31/12/2023");
    DBHelper::SetShopItemWatch("gold_ad", 2);
    // An unreadable day is read as five days before today, and 5 March 2024 less five days is 29
    // February in a leap year. Any such value therefore differs from today and forces a reset.
    const engine::DateTime fiveDaysAgo = engine::DateTime(2024, 2, 29);
    EXPECT_EQ(ShopUtils::GetShopDailyTime(), fiveDaysAgo);
    EXPECT_EQ(ShopUtils::GetShopItemWatch(), fiveDaysAgo);
    EXPECT_EQ(ShopUtils::GetShopItemFree(), fiveDaysAgo);

    // The watch counter has its own stored day, so checking it alone clears the ad claims but
    // leaves the shop day unreadable. That is why CheckShopDaily below still reports a new day.
    EXPECT_TRUE(ShopUtils::CheckShopItemDailyWatch());
    EXPECT_EQ(DBHelper::GetShopItemWatch("gold_ad"), 0);
    EXPECT_TRUE(ShopUtils::CheckShopDaily());
    EXPECT_EQ(UserData::GetDataString(ShopUtils::SHOP_DAILY_TIME, ""), "2024-03-05");
    EXPECT_EQ(UserData::GetDataString(ShopUtils::SHOP_ITEM_FREE_TIME, ""), "2024-03-05");
}

// ---- chest notifications --------------------------------------------------------------------------------

class ChestNotificationTest : public ShopUtilsStatusTest {
protected:
    void SetUp() override {
        ShopUtilsStatusTest::SetUp();
        // The engine is created before the notification manager is initialised, and TearDown
        // removes it before the base fixture.
        engineLoop = std::make_unique<engine::Engine>();
        MyLocalNotificationManager::getInstance()->InitNotifications();
    }
    void TearDown() override {
        engineLoop.reset();
        ShopUtilsStatusTest::TearDown();
    }

    // The schedules of that notification id (a first send or an update of the pending one).
    static int32_t schedules(int32_t id) {
        int32_t count = 0;
        for (const std::string& call : platform::localNotificationsStandIn().calls())
            if (call == "send " + std::to_string(id) || call == "update " + std::to_string(id)) ++count;
        return count;
    }

    // A chest of that name whose wait of 240 minutes ended a minute ago.
    std::shared_ptr<DBShopItem> readyChest(const char* name) {
        auto chest = row(R"({"category":"Chest","data":{"price_unit":"ruby","price":1,"sale_time":240}})");
        chest->name_code = name;
        // The time is taken from the manual clock, so set the clock before calling this. At 241
        // minutes the chest is just past its wait of 240.
        DBHelper::SetChestTime(name, engine::Clock::Now().AddMinutes(-241));
        return chest;
    }

    std::unique_ptr<engine::Engine> engineLoop;
};

TEST_F(ChestNotificationTest, AReadyChestSchedulesItsNoticeOnceUntilTheStoredDayBegins) {
    // The late hour makes the next notice fall on another date: 22:00 plus 240 minutes is 02:00 on
    // 6 March. The stored value keeps only that date, at midnight.
    setLocalTime(22, 0);
    const auto chest = readyChest("Chest1");
    ASSERT_TRUE(ShopUtils::GetChestStatus(*chest).ads_available);
    EXPECT_EQ(schedules(1010), 1);
    const auto pending = platform::localNotificationsStandIn().pendingOf(1010);
    ASSERT_TRUE(pending);
    EXPECT_DOUBLE_EQ((pending->notification.fireTime - engine::Clock::Now()).TotalMinutes(), 240);
    // 22:00 plus 240 minutes falls on the next day: nothing more until it begins.
    EXPECT_EQ(GamePlayerPrefs::GetString("ShopItemResetDate" + std::string("Chest1")), "2024-03-06T00:00:00");

    clock->advance(TimeSpan::FromMinutes(119));  // 23:59
    // The chest is still ready, but 23:59 is before the stored midnight, so the count stays at 1.
    ShopUtils::GetChestStatus(*chest);
    EXPECT_EQ(schedules(1010), 1);
    clock->advance(TimeSpan::FromMinutes(1));  // the stored day has begun
    // At exactly midnight the stored day counts as begun, so the same ready chest schedules again.
    // The chest time was never changed, which leaves the stored date as the only thing that held
    // the notice back.
    ShopUtils::GetChestStatus(*chest);
    EXPECT_EQ(schedules(1010), 2);
    EXPECT_EQ(schedules(1011), 0);
}

TEST_F(ChestNotificationTest, EachChestHasItsOwnNoticeAndOthersNone) {
    // "Chest2" maps to id 1011. The other name is just as ready but has no id of its own, so a
    // single notice is pending afterwards.
    ShopUtils::GetChestStatus(*readyChest("Chest2"));
    ShopUtils::GetChestStatus(*readyChest("chest_gear"));
    EXPECT_EQ(schedules(1011), 1);
    EXPECT_EQ(schedules(1010), 0);
    EXPECT_EQ(platform::localNotificationsStandIn().pending().size(), 1u);
    // A chest still waiting schedules nothing.
    auto waiting = readyChest("Chest1");
    // Replaces the time set by readyChest with the present, so the whole wait of 240 minutes lies
    // ahead.
    DBHelper::SetChestTime("Chest1", engine::Clock::Now());
    ShopUtils::GetChestStatus(*waiting);
    EXPECT_EQ(schedules(1010), 0);
}

TEST_F(ChestNotificationTest, AnUnreadableStoredTimeSchedulesTheNotice) {
    // Text that does not parse as a date must not block notices for good: it counts as due, and
    // scheduling then overwrites it with a date that can be read back.
    GamePlayerPrefs::SetString("ShopItemResetDateChest1", "13/45/2024 99:00:00");
    ShopUtils::GetChestStatus(*readyChest("Chest1"));
    EXPECT_EQ(schedules(1010), 1);
    EXPECT_TRUE(engine::DateTime::Parse(GamePlayerPrefs::GetString("ShopItemResetDateChest1")));
}

}  // namespace
