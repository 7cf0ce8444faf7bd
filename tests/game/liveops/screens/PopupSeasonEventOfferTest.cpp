// Covers the season event's offer popup headless over a real save file: the rows built once from the
// offers not bought out, their buttons by price unit with the "$" fallback price, rows hidden once bought
// out, the buy click's report, the popup closing without a running event or at the end's last second.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Screenshot.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/LiveEventTables.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/liveops/PopupSeasonEventOffer.h"
#include "game/screens/shop/PopupConfirmRuby.h"
#include "game/services/SentAnalytics.h"
#include "game/shop/ShopCounters.h"
#include "game/ui/RewardUiFixture.h"

namespace {

// A button counts as shown only if its parents are active too, so one switched on inside a hidden
// row reads as not shown. Null also reads as not shown.
bool seOfferShown(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

// SetUp saves an event running from 1 to 20 March and five shop items, three of which are left to
// offer. Tests open the popup through open() and then read its public fields directly.
class PopupSeasonEventOfferTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        OfflineMgr::InitData("season-offer");
        // Cleared after the account is set up, so the buy test's loop over the log meets only what
        // its own steps report.
        sentanalytics::Clear();
        seOfferEvent("2024-03-20 23:59:59");
        RecordList<DBShopItem> items;
        const auto add = [&](const char* code, const char* unit, int32_t maxBuy, const char* category) {
            auto item = std::make_shared<DBShopItem>();
            // The size is read before the push, so the ids run from 1 to 5 in the order of the
            // calls below.
            item->id = static_cast<int32_t>(items.size()) + 1;
            item->name_code = code;
            item->box = "pearl_box";
            item->category = category;
            // The nested data has to be created before its fields can be written through the
            // arrow.
            item->data.emplace();
            item->data->price_unit = unit;
            item->data->price = 4.99f;
            item->data->iap_id = std::string("vexbolt.season.") + code;
            item->data->max_buy = maxBuy;
            items.push_back(item);
        };
        // The order matters: the tests expect listOffer[0] to be the usd item, [1] the ad item and
        // [2] the ruby item. The last two must stay out: pearl_sold has reached its limit of 1,
        // and gold_pack has another category.
        add("pearl_usd", "usd", 1, PopupSeasonEventOffer::kCategory);
        add("pearl_ad", "ad", 2, PopupSeasonEventOffer::kCategory);
        add("pearl_ruby", "ruby", 3, PopupSeasonEventOffer::kCategory);
        add("pearl_sold", "usd", 1, PopupSeasonEventOffer::kCategory);
        add("gold_pack", "usd", 5, "Gold");
        DBHelper::SaveConfigs(items);
        auto box = std::make_shared<DBGachaBox>();
        box->id = 1;
        box->boxId = "pearl_box";
        box->item = "Gold";
        // Equal bounds leave nothing to chance: the box holds 500 gold at each opening.
        box->min = box->max = 500;
        DBHelper::SaveConfigs(RecordList<DBGachaBox>{box});
        // One purchase against max_buy 1 makes this item bought out before the popup is first
        // shown.
        DBHelper::SetShopBuy("pearl_sold", 1);
    }
    void TearDown() override {
        // The rows are built once per popup, so a popup left alive would carry its old rows into
        // the next test. Instance() can be null when a test never opened the popup, hence the
        // checks.
        if (PopupSeasonEventOffer* popup = PopupSeasonEventOffer::Instance()) popup->ReleaseInstance();
        if (PopupConfirmRuby* confirm = PopupConfirmRuby::Instance()) confirm->ReleaseInstance();
        RewardUiTest::TearDown();
    }

    // The event from 1 March to `end` (the test clock reads 5 March, 14:00 local time).
    static void seOfferEvent(const char* end) {
        // The id is 1 at each call and the list is saved whole, so a test that calls this again
        // replaces the event from SetUp instead of adding a second one.
        auto event = std::make_shared<DBSeasonEventConfig>();
        event->id = 1;
        event->event_code = "summer";
        event->start_date = "2024-03-01";
        event->end_date = end;
        DBHelper::SaveConfigs(RecordList<DBSeasonEventConfig>{event});
    }
    // The returned popup may already be inactive: without a running event it closes itself, yet
    // the instance stays. Callers check for null first and for activeSelf() separately.
    PopupSeasonEventOffer* open() {
        PopupSeasonEventOffer::ShowSeasonEventOffer();
        run(0.5);
        return PopupSeasonEventOffer::Instance();
    }
    static std::string seOfferText(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
};

TEST_F(PopupSeasonEventOfferTest, RowsListTheOffersLeftWithTheirWayToPay) {
    PopupSeasonEventOffer* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The flag drops once the rows are built. It stays true when the popup closes before building
    // them, as the last test checks.
    EXPECT_FALSE(popup->first_load);
    EXPECT_EQ(seOfferText(popup->txtTitle), "Summer Discount");
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves out
    // the time, which depends on the clock.
    EXPECT_EQ(seOfferText(popup->txtTimer).rfind("Time left: ", 0), 0u);
    // This has to be an ASSERT, because the next lines index the list up to 2.
    ASSERT_EQ(popup->listOffer.size(), 3u) << "the bought-out item and other categories are not listed";
    SeasonEventOfferItem* usd = popup->listOffer[0].get();
    SeasonEventOfferItem* ad = popup->listOffer[1].get();
    SeasonEventOfferItem* ruby = popup->listOffer[2].get();
    EXPECT_EQ(usd->dbShopItem.name_code, "pearl_usd");
    EXPECT_TRUE(seOfferShown(&usd->btnBuy->gameObject()));
    EXPECT_FALSE(seOfferShown(&usd->btnAd->gameObject()));
    EXPECT_EQ(seOfferText(usd->txtPrice), "$4.99") << "no store price";
    EXPECT_TRUE(seOfferShown(&ad->btnAd->gameObject()));
    EXPECT_FALSE(seOfferShown(&ad->btnBuy->gameObject()));
    EXPECT_FALSE(seOfferShown(&ruby->btnBuy->gameObject())) << "another unit shows no button";
    EXPECT_FALSE(seOfferShown(&ruby->btnAd->gameObject()));
    std::string error;
    // The image goes to the test's temporary folder. Only the writing is checked, not the pixels;
    // on failure `error` holds the reason.
    const auto shot = std::filesystem::path(::testing::TempDir()) / "season-event-offers.png";
    EXPECT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;

    // Bought out since: the row hides at the next show; the rows are not built again.
    DBHelper::SetShopBuy("pearl_usd", 1);
    popup->Hide();
    PopupSeasonEventOffer::ShowSeasonEventOffer();
    run(0.2);
    // The bought-out row stays in the list and is only deactivated, so the size remains 3 and the
    // indexes of the other rows do not shift.
    ASSERT_EQ(popup->listOffer.size(), 3u);
    // Comparing the pointers proves that the second show reused the row object; equal contents
    // alone would not tell a rebuilt row apart.
    EXPECT_EQ(popup->listOffer[0].get(), usd);
    EXPECT_FALSE(usd->gameObject().activeSelf());
    EXPECT_TRUE(ad->gameObject().activeSelf());
}

TEST_F(PopupSeasonEventOfferTest, ABuyReportsTheItemAndStartsTheShopsFlow) {
    PopupSeasonEventOffer* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->listOffer.size(), 3u);
    // Called directly because the ruby row shows neither button, so there is nothing for the
    // driver to tap.
    popup->listOffer[2]->OnClickBuy();
    bool reported = false;
    for (const auto& event : sentanalytics::Events()) {
        // Other events may be logged as well, so they are passed over. `reported` keeps the test
        // from passing when the loop finds no match at all.
        if (event.name != "season_event_purchase_click") continue;
        reported = true;
        EXPECT_EQ(sentanalytics::Param(event, "event_code"), "summer");
        EXPECT_EQ(sentanalytics::Param(event, "shop_item"), "pearl_ruby");
        // Days count from 0 at the start date: 5 March less 1 March gives 4.
        EXPECT_EQ(sentanalytics::Param(event, "current_day"), "4");
    }
    EXPECT_TRUE(reported);
    run(0.2);
    PopupConfirmRuby* confirm = PopupConfirmRuby::Instance();
    EXPECT_TRUE(confirm != nullptr && confirm->gameObject().activeInHierarchy()) << "the shop asks to pay";
    EXPECT_TRUE(popup->listOffer[2]->gameObject().activeSelf()) << "not bought yet";
}

TEST_F(PopupSeasonEventOfferTest, ThePopupClosesWithoutARunningEventOrAtItsLastSecond) {
    // The clock stands on 5 March, so an end on 4 March is past and the popup closes itself during
    // open().
    seOfferEvent("2024-03-04");
    PopupSeasonEventOffer* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "ended";
    // It closes before any row is built and leaves first_load set, which lets the later Show() on
    // this same popup build the three rows.
    EXPECT_TRUE(popup->listOffer.empty());
    EXPECT_TRUE(popup->first_load);

    // The countdown runs to 00:00 of the end day, already passed at 14:00 while the event still runs.
    seOfferEvent("2024-03-05 23:00:00");
    popup->Show();
    run(0.5);
    EXPECT_EQ(popup->listOffer.size(), 3u);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // Together with the 0.5 seconds above this makes 1.2, just past the one-second tick that
    // closes the popup.
    run(0.7);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "hidden a second later";
}

}  // namespace
