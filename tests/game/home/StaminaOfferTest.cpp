// Covers the stamina offers on the headless engine over a real database file: the time-frame keys of the
// configured length on the injected clock, the uses left per offer and frame, the player's stamina record,
// the ad wait and its refresh each second, the price texts and that taps run only the actions set.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/OfflineMgr.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsText.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperStamina.h"
#include "game/database/DBService.h"
#include "game/database/GameRulesFixture.h"
#include "game/home/ItemStamina.h"
#include "game/home/StaminaUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/GameUiFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Checks stamina offers at two levels: first the rules in StaminaUtils and the stored purchase
// records, then the ItemStamina card that shows them. Data goes from configuration rows, records
// and preferences into SetConfig, which fills the card, so each test writes these before it
// configures a card. Two clocks are at work: the injected UTC clock decides the frame and the ad
// wait, while run() moves engine time, which decides when a card refreshes. A test of a refresh
// therefore has to move both.
DateTime staminaUtc(int day, int hour, int minute, int second = 0) {
    return DateTime(2024, 3, day, hour, minute, second, 0, DateTimeKind::Utc);
}

// The fixed value 10 and price 50 are what the card tests later read as "x10" and "x50". A null
// unit leaves price_unit unset, which is not the same as an unknown unit.
std::shared_ptr<DBStaminaConfig> staminaOffer(int32_t staminaId, const char* unit, int32_t count = 0) {
    auto offer = std::make_shared<DBStaminaConfig>();
    offer->id = staminaId;
    offer->staminaId = staminaId;
    offer->value = 10;
    if (unit != nullptr) offer->price_unit = unit;
    offer->price = 50;
    offer->count = count;
    return offer;
}

class StaminaOfferTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        // The player id given here is the one expected in playerUid of new stamina records.
        gameData = OfflineMgr::InitData("p1");
        clock->setUtcNow(staminaUtc(5, 13, 30));
    }

    // No value writes an empty configuration, which also drops the row of an earlier call: in the
    // frame test a case without a row follows several with "6" and must get the whole-day key
    // again.
    static void setHours(std::optional<std::string> hours) {
        if (hours)
            gamerules::writeConfig({{StaminaUtils::kTimeFrameConfig, *hours}});
        else
            gamerules::writeConfig({});
    }
    // A stored record of `uses` purchases of the offer in the frame.
    static void storeUses(int32_t staminaId, const std::string& frame, int32_t uses) {
        // The lookup gives the stored record or a new unsaved one, so a second call for the same
        // offer and frame replaces the number instead of adding to it: after 3, 5 and then 1, the
        // ad offer has 2 uses left, not 0.
        auto record = DBHelper::GetPlayerStamina(staminaId, frame);
        record->count = uses;
        DBHelper::AddNewItem(record);
    }
    static size_t storedRecords() { return DBService::getInstance().GetList<DBPlayerStamina>().size(); }

    ItemStamina* card() {
        engine::ui::Canvas* canvas = engine::ui::createCanvas("StaminaCanvas", {.sortingOrder = 10});
        return ItemStamina::Build(&canvas->gameObject());
    }
    static bool shown(const engine::Handle<engine::ui::Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    // The "<absent>" mark keeps a missing label apart from an empty one; the store price is
    // expected to be "" while it is unknown.
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label ? label->text() : "<absent>";
    }
    static std::string sprite(const engine::Handle<engine::ui::Button>& button) {
        auto* face = button ? button->gameObject().getComponent<engine::ui::Image>() : nullptr;
        return face ? face->sprite() : "<absent>";
    }
    // Looks at hidden buttons too, so false means that no button in the card's list takes taps,
    // not merely that the visible one is off.
    static bool anyInteractable(const ItemStamina& item) {
        for (const NamedButton& entry : item.listButtons)
            if (entry.button && entry.button->interactable()) return true;
        return false;
    }

    // The live player data: a test sets ruby here without saving, and the next SetConfig is
    // expected to colour the price by it.
    std::shared_ptr<DBGameData> gameData;
};

TEST_F(StaminaOfferTest, TheFrameKeyFollowsTheConfiguredLengthOnTheUtcClock) {
    // The key is year, month, day and frame index, without leading zeros. With 6 hours, 13:30 is
    // 2.25 frames into the day and has index 2; 12:00:00 is exactly 2 frames in and still has
    // index 1, one second later it is 2. Midnight stays at 0 and does not fall back to the day
    // before. A missing, zero, negative or unreadable length gives index 0 for the whole day.
    const struct Case {
        std::optional<std::string> hours;  // none: no configuration row
        DateTime now;
        const char* key;
    } cases[] = {
        {std::nullopt, staminaUtc(5, 0, 0), "2024_3_5_0"},
        {std::nullopt, staminaUtc(5, 13, 30), "2024_3_5_0"},
        {std::nullopt, staminaUtc(5, 23, 59, 59), "2024_3_5_0"},
        {"-1", staminaUtc(5, 18, 0), "2024_3_5_0"},
        {"0", staminaUtc(5, 18, 0), "2024_3_5_0"},
        {"6", staminaUtc(5, 13, 30), "2024_3_5_2"},
        {"6", staminaUtc(5, 12, 0), "2024_3_5_1"},  // a boundary belongs to the earlier frame
        {"6", staminaUtc(5, 12, 0, 1), "2024_3_5_2"},
        {"6", staminaUtc(5, 0, 0), "2024_3_5_0"},
        {"6", staminaUtc(5, 23, 30), "2024_3_5_3"},
        {"6", staminaUtc(6, 0, 30), "2024_3_6_0"},
        // 01:00 of the 6th in the local zone (UTC+2) is still the 5th in UTC.
        {std::nullopt, staminaUtc(5, 23, 0), "2024_3_5_0"},
        {std::nullopt, staminaUtc(6, 0, 0), "2024_3_6_0"},
        {"not a number", staminaUtc(5, 13, 30), "2024_3_5_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        setHours(c.hours);
        clock->setUtcNow(c.now);
        EXPECT_EQ(StaminaUtils::GetTimeFrameNow(), c.key);
    }
}

TEST_F(StaminaOfferTest, TheUsesOfOneFrameStartOverInTheNext) {
    auto ad = staminaOffer(2, "ad");
    // Three uses reach the limit of an ad offer, so none is left. Nothing resets the record later;
    // the new day simply has a key with no record.
    storeUses(2, StaminaUtils::GetTimeFrameNow(), 3);
    EXPECT_EQ(StaminaUtils::GetCount(*ad), 0);
    clock->setUtcNow(staminaUtc(6, 0, 0));
    EXPECT_EQ(StaminaUtils::GetCount(*ad), 3) << "the next UTC day has a new key";

    setHours("6");
    clock->setUtcNow(staminaUtc(6, 7, 0));
    storeUses(2, "2024_3_6_1", 2);
    EXPECT_EQ(StaminaUtils::GetCount(*ad), 1);
    // The extra second matters: at 12:00:00 the key would still be 2024_3_6_1, with its 2 uses.
    clock->setUtcNow(staminaUtc(6, 12, 0, 1));
    EXPECT_EQ(StaminaUtils::GetCount(*ad), 3) << "the next six hours";
}

TEST_F(StaminaOfferTest, UsesLeftAreTheUnitsLimitLessThePurchasesOfThisFrame) {
    const std::string frame = StaminaUtils::GetTimeFrameNow();
    // The limit depends on the unit: 3 for "ad" whatever the offer's count (9 here), 1000 for
    // "ruby", and the offer's own count for other units or none. The result does not go below 0,
    // so 5 ad uses leave 0. A negative record counts as no use: -7 leaves 3, not 10.
    const struct Case {
        const char* what;
        const char* unit;
        int32_t count;
        std::optional<int32_t> used;  // none: no stored record
        std::string usedFrame;
        int32_t left;
    } cases[] = {
        {"ad, none used", "ad", 9, std::nullopt, frame, 3},
        {"ad, one used", "ad", 9, 1, frame, 2},
        {"ad, all used", "ad", 9, 3, frame, 0},
        {"ad, more used than allowed", "ad", 9, 5, frame, 0},
        {"ad, used yesterday", "ad", 9, 3, "2024_3_4_0", 3},
        {"ruby", "ruby", 2, 999, frame, 1},
        {"ruby, none used", "ruby", 2, std::nullopt, frame, 1000},
        {"store product", "usd", 2, 1, frame, 1},
        {"another unit", "gold", 4, std::nullopt, frame, 4},
        {"no unit", nullptr, 4, 3, frame, 1},
        {"a negative count", "ad", 9, -7, frame, 3},
    };
    int32_t staminaId = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new id for each case, 11 to 21, keeps the record of one case from counting in the
        // next.
        ++staminaId;
        if (c.used) storeUses(staminaId, c.usedFrame, *c.used);
        EXPECT_EQ(StaminaUtils::GetCount(*staminaOffer(staminaId, c.unit, c.count)), c.left);
    }
}

TEST_F(StaminaOfferTest, AMissingRecordIsANewUnsavedOneOfThePlayer) {
    const std::string frame = StaminaUtils::GetTimeFrameNow();
    // A miss gives a filled-in record with count 0 that is not in the database; the caller has to
    // add it, or the next lookup makes another with a different uid.
    auto fresh = DBHelper::GetPlayerStamina(2, frame);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->uid.value_or("").size(), 36u);
    EXPECT_EQ(fresh->playerUid, "p1");
    EXPECT_EQ(fresh->staminaId, 2);
    EXPECT_EQ(fresh->time_frame, frame);
    EXPECT_EQ(fresh->count, 0);
    EXPECT_NE(DBHelper::GetPlayerStamina(2, frame)->uid, fresh->uid) << "each miss is a new record";
    EXPECT_EQ(StaminaUtils::GetCount(*staminaOffer(2, "ad")), 3);
    EXPECT_EQ(storedRecords(), 0u) << "reading stores nothing";

    // Three records that differ in offer or frame: the lookup must match both, or the counts 1, 2
    // and 2 would get mixed up.
    storeUses(2, frame, 1);
    storeUses(2, "2024_3_4_0", 2);
    storeUses(3, frame, 2);
    openDatabase();  // as after a restart: from the file, not the cache
    auto stored = DBHelper::GetPlayerStamina(2, frame);
    EXPECT_EQ(stored->count, 1);
    EXPECT_EQ(stored->time_frame, frame);
    EXPECT_EQ(DBHelper::GetPlayerStamina(3, frame)->count, 2);
    EXPECT_EQ(DBHelper::GetPlayerStamina(2, "2024_3_4_0")->count, 2);
    EXPECT_EQ(storedRecords(), 3u);
}

TEST_F(StaminaOfferTest, AnAdOfferWithNoUseLeftShowsZeroAndTurnsEveryButtonOff) {
    for (int32_t used : {3, 5}) {
        SCOPED_TRACE(used);
        storeUses(2, StaminaUtils::GetTimeFrameNow(), used);
        ItemStamina* item = card();
        item->SetConfig(*staminaOffer(2, "ad"));
        EXPECT_EQ(text(item->txtAdsRemain), "REMAIN ATTEMPTS: 0");
        // A spent ad offer keeps its button in view and only turns it off.
        EXPECT_TRUE(shown(item->btnAd));
        EXPECT_FALSE(anyInteractable(*item));
        EXPECT_EQ(item->listButtons.size(), 3u);
        engine::destroy(&item->gameObject());
    }
    storeUses(2, StaminaUtils::GetTimeFrameNow(), 1);
    ItemStamina* item = card();
    item->SetConfig(*staminaOffer(2, "ad"));
    EXPECT_EQ(text(item->txtAdsRemain), "REMAIN ATTEMPTS: 2");
    EXPECT_TRUE(item->btnAd->interactable());
}

TEST_F(StaminaOfferTest, WithNoUseLeftTheRefreshWaitsAnHourAndANewFrameGivesTheUsesBack) {
    storeUses(2, StaminaUtils::GetTimeFrameNow(), 3);
    ItemStamina* item = card();
    item->SetConfig(*staminaOffer(2, "ad"));
    run(1.2);
    // The refresh at about one second of engine time sets nextUpdate an hour ahead. Both times are
    // cut to whole seconds and now is read a little later, hence the one second of slack: a
    // refresh at second 1 gives 3601.
    const int32_t now = static_cast<int32_t>(engine::Time::time());
    EXPECT_GE(item->nextUpdate, now + 3600 - 1);
    EXPECT_LE(item->nextUpdate, now + 3600);

    clock->setUtcNow(staminaUtc(6, 0, 0, 1));
    run(2.0);
    EXPECT_FALSE(item->btnAd->interactable()) << "no refresh before the hour";
    // Called directly, it recomputes the card at once without looking at nextUpdate, so the test
    // need not run an hour of engine time.
    item->UpdateTime();
    EXPECT_TRUE(item->btnAd->interactable());
    EXPECT_EQ(text(item->txtAdsRemain), "REMAIN ATTEMPTS: 3");
}

TEST_F(StaminaOfferTest, TheAdButtonWaitsTheConfiguredMinutesAfterTheLastAd) {
    const std::string free = LanguageUtils::GetLocalizeShort("free", LanguageCategory::Default);
    EXPECT_EQ(free, "Free");
    // Without a configuration row the wait is 5 minutes: 300 - 100 = 200 s, shown as 3m20s. At
    // exactly 300 s the button is ready. With 90 minutes, 5400 - 100 = 5300 s is shown as
    // 1h28m20s; hours appear only when there are some, while minutes stay even at 0.
    const struct Case {
        const char* what;
        std::optional<int> watchedSecondsAgo;  // none: never watched
        std::optional<std::string> waitMinutes;
        bool ready;
        std::string label;
    } cases[] = {
        {"never watched", std::nullopt, std::nullopt, true, free},
        {"100 s ago", 100, std::nullopt, false, "3m20s"},
        {"299 s ago", 299, std::nullopt, false, "0m1s"},
        {"300 s ago", 300, std::nullopt, true, free},
        {"a day ago", 86400, std::nullopt, true, free},
        {"100 s ago, a 1 minute wait", 100, "1", true, free},
        {"100 s ago, a 90 minute wait", 100, "90", false, "1h28m20s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gamerules::writeConfig(c.waitMinutes
                                   ? gamerules::ConfigRows{{ItemStamina::kAdsWaitConfig, c.waitMinutes}}
                                   : gamerules::ConfigRows{});
        // The preference outlives a case, so it is deleted first; otherwise a "never watched" case
        // could see an earlier ad time.
        GamePlayerPrefs::DeleteKey(ItemStamina::PREF_LAST_TIME_STAMINA_ADS);
        if (c.watchedSecondsAgo) {
            // The time is stored first and the clock moved after it, which makes the ad exactly
            // that many seconds old.
            GamePlayerPrefs::SetLastTimeNow(ItemStamina::PREF_LAST_TIME_STAMINA_ADS);
            clock->advanceSeconds(*c.watchedSecondsAgo);
        }
        ItemStamina* item = card();
        item->SetConfig(*staminaOffer(2, "ad"));
        EXPECT_EQ(item->btnAd->interactable(), c.ready);
        EXPECT_EQ(sprite(item->btnAd), c.ready ? "Images/UI/btn_yellow" : "Images/UI/btn_gray");
        EXPECT_EQ(text(item->txtAd), c.label);
        EXPECT_EQ(text(item->txtAdsRemain), "REMAIN ATTEMPTS: 3");
        engine::destroy(&item->gameObject());
    }
}

TEST_F(StaminaOfferTest, TheAdWaitCountsDownOnceASecondAndTheButtonTurnsReady) {
    GamePlayerPrefs::SetLastTimeNow(ItemStamina::PREF_LAST_TIME_STAMINA_ADS);
    clock->advanceSeconds(100);
    ItemStamina* item = card();
    item->SetConfig(*staminaOffer(2, "ad"));
    EXPECT_EQ(text(item->txtAd), "3m20s");
    // The first refresh comes at one second of game time, then one each whole second.
    clock->advanceSeconds(1);
    // The injected clock is already one second on, but the label changes only at a refresh, and
    // that waits for engine time.
    run(0.5);
    EXPECT_EQ(text(item->txtAd), "3m20s") << "no refresh within the second";
    run(0.6);
    EXPECT_EQ(text(item->txtAd), "3m19s");
    EXPECT_EQ(item->nextUpdate, 2);
    clock->advanceSeconds(1);
    run(1.0);
    EXPECT_EQ(text(item->txtAd), "3m18s");

    // 100 + 1 + 1 + 198 = 300 s since the ad, exactly the default wait, so the next refresh must
    // turn the button ready.
    clock->advanceSeconds(198);
    run(1.1);
    EXPECT_TRUE(item->btnAd->interactable());
    EXPECT_EQ(sprite(item->btnAd), "Images/UI/btn_yellow");
    EXPECT_EQ(text(item->txtAd), "Free");
    ASSERT_TRUE(driver.click("btnAd"));

    // The ready look, to see.
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "stamina-ad-ready.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shot, 640, 1280, error)) << error;
}

TEST_F(StaminaOfferTest, ThePriceButtonFollowsTheUnit) {
    // 20 rubies against a price of 50: the price takes the "cannot pay" colour but the button
    // still takes taps. With 50 rubies, exactly the price, the colour is the "can pay" one.
    gameData->ruby = 20;
    ItemStamina* item = card();
    item->SetConfig(*staminaOffer(1, "ruby"));
    EXPECT_TRUE(shown(item->btnRuby));
    EXPECT_FALSE(shown(item->btnAd));
    EXPECT_FALSE(shown(item->btnUsd));
    EXPECT_TRUE(item->iconStaminaRuby->activeSelf());
    EXPECT_FALSE(item->txtAdsRemain->gameObject().activeSelf());
    EXPECT_EQ(text(item->txtRuby), "x50");
    EXPECT_EQ(item->txtRuby->color(), MyUtils::GetPriceColor(false)) << "above the player's rubies: red";
    EXPECT_TRUE(item->btnRuby->interactable()) << "the button stays";
    EXPECT_EQ(text(item->txtReward), "x10");
    gameData->ruby = 50;
    item->SetConfig(*staminaOffer(1, "ruby"));
    EXPECT_EQ(item->txtRuby->color(), MyUtils::GetPriceColor(true));

    auto store = staminaOffer(3, "usd", 2);
    store->iap_id = "com.vexbolt.stamina60";
    item->SetConfig(*store);
    EXPECT_TRUE(shown(item->btnUsd));
    EXPECT_FALSE(shown(item->btnRuby));
    EXPECT_FALSE(item->iconStaminaRuby->activeInHierarchy());
    EXPECT_EQ(text(item->txtUsd), "") << "no price known yet";
    // The store price comes from a preference whose key is "iap_price_" and the offer's iap_id.
    // The card reads it in SetConfig, so the offer is set again to show it.
    GamePlayerPrefs::SetString("iap_price_com.vexbolt.stamina60", "$1.99");
    item->SetConfig(*store);
    EXPECT_EQ(text(item->txtUsd), "$1.99");

    // The cast gives both list entries the type const char*; with a bare nullptr the list's type
    // could not be deduced.
    for (const char* unit : {"gold", static_cast<const char*>(nullptr)}) {
        item->SetConfig(*staminaOffer(4, unit));
        EXPECT_FALSE(shown(item->btnRuby) || shown(item->btnAd) || shown(item->btnUsd));
        EXPECT_EQ(text(item->txtReward), "x10");
    }

    // A card given another offer after a spent ad offer has its buttons back.
    storeUses(2, StaminaUtils::GetTimeFrameNow(), 3);
    // One card is used for several offers, so SetConfig has to undo what the last one left: here
    // the buttons turned off and the line of remaining attempts.
    item->SetConfig(*staminaOffer(2, "ad"));
    EXPECT_FALSE(anyInteractable(*item));
    item->SetConfig(*staminaOffer(1, "ruby"));
    EXPECT_TRUE(item->btnRuby->interactable());
    EXPECT_FALSE(item->txtAdsRemain->gameObject().activeSelf());
}

TEST_F(StaminaOfferTest, TapsRunOnlyTheActionsTheOwnerSet) {
    ItemStamina* item = card();
    EXPECT_EQ(item->getButton(ItemStamina::kButtonAd), item->btnAd.get());
    EXPECT_EQ(item->getButton(ItemStamina::kButtonRuby), item->btnRuby.get());
    EXPECT_EQ(item->getButton(ItemStamina::kButtonUsd), item->btnUsd.get());
    EXPECT_EQ(item->getButton("btnGold"), nullptr);

    gameData->ruby = 500;
    auto store = staminaOffer(3, "usd", 2);
    // With no action set yet, each offer is put on the card and whichever button it shows is
    // tapped. find() may give null, so that is checked before asking whether the object is active.
    for (const auto& offer : {staminaOffer(1, "ruby"), staminaOffer(2, "ad"), store}) {
        item->SetConfig(*offer);
        for (const char* name : {"btnRuby", "btnAd", "btnUsd"})
            if (driver.find(name) != nullptr && driver.find(name)->activeInHierarchy()) driver.click(name);
    }
    item->ClickAds();
    item->ClickRuby();
    item->ClickPurchase();  // nothing set: nothing runs, nothing fails

    std::vector<std::string> calls;
    engine::GameObject* rubyIcon = nullptr;
    // Each action gets the offer the card was last given, so the recorded ids 1, 2 and 3 show that
    // no earlier offer is passed on. The ruby action also receives the card's ruby icon object.
    item->WatchAdAction = [&](const DBStaminaConfig& offer) {
        calls.push_back("ad " + std::to_string(offer.staminaId));
    };
    item->BuyRubyAction = [&](const DBStaminaConfig& offer, engine::GameObject* icon) {
        calls.push_back("ruby " + std::to_string(offer.staminaId));
        rubyIcon = icon;
    };
    item->PurchaseAction = [&](const DBStaminaConfig& offer) {
        calls.push_back("usd " + std::to_string(offer.staminaId));
    };
    item->SetConfig(*staminaOffer(1, "ruby"));
    ASSERT_TRUE(driver.click("btnRuby"));
    item->SetConfig(*staminaOffer(2, "ad"));
    ASSERT_TRUE(driver.click("btnAd"));
    item->SetConfig(*store);
    ASSERT_TRUE(driver.click("btnUsd"));
    EXPECT_EQ(calls, (std::vector<std::string>{"ruby 1", "ad 2", "usd 3"}));
    EXPECT_EQ(rubyIcon, item->iconStaminaRuby.get());

    // A button turned off takes no tap.
    item->SetInteract(false);
    driver.click("btnUsd");
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
