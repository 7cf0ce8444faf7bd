// Covers the gold and ruby top-ups on a real SQLite file with scripted remote configuration and a scripted
// rewarded ad: the buttons and texts by status, level, need and ruby held, the ruby price, buying with ruby
// (once for two quick presses, refused when the ruby was spent meanwhile), the ad declined and watched,
// closing, the shortage's formula, and the ruby popup at home and in battle; with screenshots of both.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/notify/NotificationCenter.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Preferences.h"
#include "game/ads/AdStandIn.h"
#include "game/core/GameEvent.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/screens/shop/PopupBuyGold.h"
#include "game/screens/shop/PopupBuyRuby.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/server/MyTimeManager.h"
#include "game/services/MyFirebase.h"
#include "game/services/SentAnalytics.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/RewardUiFixture.h"

namespace {

using GameConstants::GameEvent;

// A fixture that drives the two popups through their own click methods and the UI driver. A test
// sets the status and the ruby, opens the gold popup with offer(), presses, and lets frames run so
// that ads and the reward reveal can finish. Results are then read from the answers collected in
// `outcomes`, the player's row, the posted events and the logged analytics.
class TopUpPopupsTest : public gameui::RewardUiTest {
protected:
    void SetUp() override {
        RewardUiTest::SetUp();
        // The same id as playerUid below, which is also what stored() searches for.
        engine::preferences().SetString("game_player_id", "p1");
        auto gameData = DBGameData::NewGameData();
        gameData->playerUid = "p1";
        // The level feeds the ad formulas: "player_level*100" gives 1000.
        gameData->level = 10;
        gameData->gold = 100;
        gameData->ruby = 0;
        DBHelper::SaveGameData(gameData, true);
        MyTimeManager::getInstance()->m_IsSyncTimeWithServer = true;
        // The accessor returns a reference to state that outlives a test, so it is cleared both
        // here and in TearDown.
        CountFXManager::RevealFlyingRewards() = nullptr;
        adtest::startAds();
        sentanalytics::Clear();
    }
    void TearDown() override {
        CountFXManager::RevealFlyingRewards() = nullptr;
        // A test that stops early can leave the reveal open; it is released before the base class
        // tears down what it runs on.
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ReleaseInstance();
        RewardUiTest::TearDown();
    }

    // Call it before offer(), since the buttons are chosen when the popup is shown.
    static void setStatus(int status) {
        platform::remoteConfigStandIn().activate(
            {{MyFirebase::POPUP_BUY_GOLD_STATUS, std::to_string(status)}});
    }
    // Changes the player's row and saves it. A popup already open keeps the choices it made from
    // the former amount, which one test uses to stage a refused purchase.
    static void setRuby(double ruby) {
        auto gameData = DBHelper::GetGameData();
        gameData->ruby = ruby;
        DBHelper::SaveGameData(gameData, true);
    }
    PopupBuyGold& offer(int32_t goldNeed) {
        // Cleared before Show(), so the Cancel of a popup still open would land at the head of the
        // new list. Close the former popup first when exact outcomes matter.
        outcomes.clear();
        PopupBuyGold* popup = PopupBuyGold::getInstance();
        EXPECT_NE(popup, nullptr);
        popup->Show(goldNeed, [this](BuyGoldResult r) { outcomes.push_back(r); });
        run(0.1);
        return *popup;
    }
    // Inactive parents hide a button too, hence the hierarchy check. A missing button counts as
    // not shown.
    static bool shown(const engine::Handle<engine::ui::Button>& button) {
        return button.get() != nullptr && button->gameObject().activeInHierarchy();
    }
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label.get() != nullptr ? label->text() : std::string("<none>");
    }
    // Goes to the table through DBService and not through GetGameData(), so a test can check the
    // stored row and the game's own row separately. Null when the player has no row.
    static std::shared_ptr<DBGameData> stored() {
        for (const auto& row : DBService::getInstance().GetList<DBGameData>())
            if (row->playerUid == "p1") return row;
        return nullptr;
    }
    // The first run gives the reveal time to open, the second lets its closing reach the popup.
    // Finding no reveal is not an error here, so tests check the grant themselves.
    void closeTheReveal() {
        run(0.3);
        if (PopupChestOpen2* reveal = PopupChestOpen2::Instance()) reveal->ClickOk();
        run(0.3);
    }
    // Keeps the order of logging, which tests rely on when they pick events by index.
    static std::vector<sentanalytics::Event> logged(const std::string& name) {
        std::vector<sentanalytics::Event> found;
        for (const auto& event : sentanalytics::Events())
            if (event.name == name) found.push_back(event);
        return found;
    }
    // Counts the posts of a name while the test runs.
    struct Counter {
        // The observer captures this object's address, so a counter must stay where it was built.
        explicit Counter(std::string_view name)
            : subscription(engine::notifications().AddObserver(
                  std::string(name), [this](const engine::Notification&) { ++posts; })) {}
        // Declared before the subscription, so it is zero before the observer is registered and
        // outlives the subscription on destruction.
        int posts = 0;
        engine::Subscription subscription;
    };
    // Reads the picture back from the file it wrote, so the pixels checked are those saved.
    // Failures here are not fatal; the caller must assert that the result holds an image.
    std::optional<engine::Image> shot(const char* name) {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        EXPECT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
        std::optional<engine::Image> image = engine::readImage(path, error);
        EXPECT_TRUE(image) << error;
        return image;
    }
    // Takes canvas units from the centre with y upwards and turns them into pixels of the 640 by
    // 1280 picture: (-95, -200) is pixel (225, 840). The shift drops the lowest byte, leaving a
    // value to compare with 0xRRGGBB.
    static uint32_t at(const engine::Image& image, float x, float y) {
        return image.at(static_cast<int>(320.0f + x), static_cast<int>(640.0f - y)) >> 8;
    }

    // Answers given to the callback of offer(), in order; a popup that answers twice shows up as
    // two entries.
    std::vector<BuyGoldResult> outcomes;
};

TEST_F(TopUpPopupsTest, TheChoicesFollowTheStatusTheAdMaximumAndTheRubyHeld) {
    // With status 1 the ad is offered up to its maximum of 200 gold. Beyond that the ruby button
    // appears if the price is held: 1000 gold costs 40, so 40 ruby gets the button and 39 falls
    // back to the shop. Status 0 offers the shop even to a player with 1000 ruby.
    struct Case {
        const char* why;
        int status;
        double ruby;
        int32_t need;
        bool ads, rubyButton, shop;
        const char* desc;
    } cases[] = {
        {"status 0: the shop only", 0, 1000, 150, false, false, true, "FIND MORE IN THE SHOP"},
        {"status 0, a large need", 0, 1000, 1000, false, false, true, "FIND MORE IN THE SHOP"},
        {"an ad may give 200", 1, 0, 150, true, false, true, "WATCH AN AD TO GET THIS GOLD?"},
        {"an ad may give exactly the need", 1, 0, 200, true, false, true, "WATCH AN AD TO GET THIS GOLD?"},
        {"beyond the ad, ruby enough", 1, 40, 1000, false, true, false, "DO YOU WANT TO BUY MORE?"},
        {"beyond the ad, ruby short", 1, 39, 1000, false, false, true, "FIND MORE IN THE SHOP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setStatus(c.status);
        setRuby(c.ruby);
        PopupBuyGold& popup = offer(c.need);
        ASSERT_TRUE(popup.gameObject().activeSelf());
        EXPECT_EQ(shown(popup.btnAds), c.ads);
        EXPECT_EQ(shown(popup.btnRuby), c.rubyButton);
        EXPECT_EQ(shown(popup.btnShop), c.shop);
        EXPECT_EQ(text(popup.txtDesc), c.desc);
        EXPECT_EQ(text(popup.txtGold), std::to_string(c.need));
        ASSERT_NE(popup.m_ItemReward.get(), nullptr);
        EXPECT_EQ(popup.m_ItemReward->data.type, RewardType::gold);
        EXPECT_EQ(popup.m_ItemReward->data.count, c.need);
        // The price label is checked just where its button is offered.
        if (c.rubyButton) {
            EXPECT_EQ(text(popup.txtRuby), "40");
        }
        popup.ClickCloseButton();
        run(0.1);
    }
    // One "sbg" event for each showing, whatever the status and the buttons.
    EXPECT_EQ(logged("sbg").size(), std::size(cases));
}

TEST_F(TopUpPopupsTest, TheRubyPriceIsFiveBelow125GoldThenOneForEach25) {
    // The price is the number of whole 25s, at least 5: 124 holds 4 and is raised to 5, 149 holds
    // 5, 150 holds 6, and 1024 holds 40 with the rest dropped.
    const std::pair<int32_t, int32_t> prices[] = {{0, 5},   {100, 5}, {124, 5},   {125, 5},
                                                  {149, 5}, {150, 6}, {1000, 40}, {1024, 40}};
    for (const auto& [need, price] : prices)
        EXPECT_EQ(PopupBuyGold::RubyPrice(need), price) << need;
}

TEST_F(TopUpPopupsTest, TheAdMaximumFollowsItsFormulaAndOneThatDoesNotEvaluateOffersNoAd) {
    setStatus(1);
    setRuby(1000);
    // At level 10, "*2.9" gives 29. An unknown name falls back to 200 as if no row existed,
    // whereas a division by zero or the root of a negative number gives 0.
    struct Case {
        const char* formula;  // nullptr: no configured row
        int32_t max;
    } cases[] = {{nullptr, 200},          {"player_level*100", 1000}, {"player_level*2.9", 29},
                 {"no_such_name*3", 200}, {"player_level/0", 0},      {"(0-1)^0.5", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula != nullptr ? c.formula : "<none>");
        // A row set here stays for the later cases, so the case without a row has to come first.
        if (c.formula != nullptr) setConfig("max_gold_ads", c.formula);
        EXPECT_EQ(PopupBuyGold::MaxGoldAds(), c.max);
        // 500 gold lies above each maximum but the 1000 one, so that case alone shows the ad. The
        // rest show the ruby button, as 1000 ruby covers the price of 20.
        PopupBuyGold& popup = offer(500);
        EXPECT_EQ(shown(popup.btnAds), c.max >= 500);
        EXPECT_EQ(shown(popup.btnRuby), c.max < 500);
        popup.ClickCloseButton();
        run(0.1);
    }
}

TEST_F(TopUpPopupsTest, RubyBuysTheGoldOnceForTwoQuickPressesAndReportsRuby) {
    setStatus(1);
    setRuby(40);
    Counter bought(GameEvent::EVENT_BUY_MORE_GOLD);
    PopupBuyGold& popup = offer(1000);
    ASSERT_TRUE(shown(popup.btnRuby));
    popup.ClickRuby();
    EXPECT_FALSE(popup.btnRuby->isInteractable()) << "the choices are disabled at the first press";
    // A direct call does not pass through the disabled button, so the popup itself must ignore it.
    // The driver's click on the next line tests the button's own refusal.
    popup.ClickRuby();
    EXPECT_FALSE(driver.click("BtnRuby"));
    closeTheReveal();
    const auto game = DBHelper::GetGameData();
    // 100 held plus 1000 bought, once; the 40 ruby are spent to zero.
    EXPECT_EQ(game->gold, 1100);
    EXPECT_EQ(game->ruby, 0);
    EXPECT_EQ(outcomes, std::vector<BuyGoldResult>{BuyGoldResult::Ruby});
    EXPECT_EQ(bought.posts, 1);
    EXPECT_EQ(PopupBuyGold::Instance(), nullptr) << "removed";
    // A second press let through would have found no ruby left and opened this popup.
    EXPECT_EQ(PopupBuyRuby::Instance(), nullptr) << "nothing was refused";
    const auto events = logged("rbg");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(events[0], "ruby_need"), "40");
    EXPECT_EQ(sentanalytics::Param(events[0], "gold_need"), "1000");
}

TEST_F(TopUpPopupsTest, AShortageShownDuringTheRewardDisplayKeepsItsPopupAndItsCaller) {
    setStatus(1);
    setRuby(100);
    PopupBuyGold& popup = offer(1000);
    popup.ClickRuby();
    std::vector<BuyGoldResult> second;
    // The first purchase is made but its reveal still stands when the same popup is shown for
    // another need. Its first caller must hear Ruby, not the Cancel that a replaced caller hears
    // when nothing was bought.
    popup.Show(2000, [&](BuyGoldResult r) { second.push_back(r); });
    closeTheReveal();
    EXPECT_EQ(outcomes, std::vector<BuyGoldResult>{BuyGoldResult::Ruby});
    // Finishing the first purchase normally removes the popup; here that would take away the
    // second caller's choices and leave it without an answer.
    ASSERT_EQ(PopupBuyGold::Instance(), &popup) << "the second shortage's popup stays";
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup.gold_need, 2000);
    EXPECT_TRUE(second.empty());
    popup.ClickCloseButton();
    EXPECT_EQ(second, std::vector<BuyGoldResult>{BuyGoldResult::Cancel});
}

TEST_F(TopUpPopupsTest, RubySpentSinceThePopupLookedIsRefusedAndOpensTheRubyTopUp) {
    setStatus(1);
    setRuby(40);
    PopupBuyGold& popup = offer(1000);
    ASSERT_TRUE(shown(popup.btnRuby));
    setRuby(10);  // spent elsewhere while the popup stands
    // Taken after the ruby dropped to 10, so any difference later comes from the press.
    const auto before = stored();
    popup.ClickRuby();
    run(0.3);
    const auto after = stored();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->gold, before->gold);
    EXPECT_EQ(after->ruby, 10);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 10);
    // A refusal is not an answer: the caller goes on waiting while the popup stays open.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(PopupChestOpen2::Instance(), nullptr) << "nothing granted, nothing shown";
    PopupBuyRuby* ruby = PopupBuyRuby::Instance();
    ASSERT_NE(ruby, nullptr);
    EXPECT_TRUE(ruby->gameObject().activeSelf());
    // The shortage and not the price: 40 needed less 10 held.
    EXPECT_EQ(ruby->ruby_need, 30);
    // The gold popup now offers the shop, and still answers its caller.
    EXPECT_TRUE(shown(popup.btnShop));
    EXPECT_FALSE(shown(popup.btnRuby));
    ruby->ClickCloseButton();
    popup.ClickCloseButton();
    EXPECT_EQ(outcomes, std::vector<BuyGoldResult>{BuyGoldResult::Cancel});
}

TEST_F(TopUpPopupsTest, ADeclinedAdKeepsThePopupAndAWatchedOneGrantsOnceAndReportsAds) {
    setStatus(1);
    Counter bought(GameEvent::EVENT_BUY_MORE_GOLD);
    PopupBuyGold& popup = offer(150);
    ASSERT_TRUE(shown(popup.btnAds));
    // The ad's result is queued before the press that shows it; false stands for an ad not watched
    // to its reward.
    adtest::queueRewarded({false});
    popup.ClickAd();
    // Runs past the ad's closing time, so the result has reached the popup before the checks.
    run(adtest::kRewardedCloseSeconds + 0.2);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(DBHelper::GetGameData()->gold, 100);

    adtest::queueRewarded({true});
    // This second press works only if the declined ad gave the choices back.
    popup.ClickAd();
    run(adtest::kRewardedCloseSeconds + 0.2);
    closeTheReveal();
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded),
              (std::vector<std::string>{"more_gold", "more_gold"}));
    EXPECT_EQ(DBHelper::GetGameData()->gold, 250);
    EXPECT_EQ(outcomes, std::vector<BuyGoldResult>{BuyGoldResult::Ads});
    EXPECT_EQ(bought.posts, 1);
    EXPECT_EQ(PopupBuyGold::Instance(), nullptr);
    const auto events = logged("abg");
    // Each press logs one event without the amount, and the grant logs a third with it, which is
    // why the first has gold_need unset and the last has 150.
    ASSERT_EQ(events.size(), 3u) << "two presses and the gold";
    EXPECT_EQ(sentanalytics::Param(events[0], "gold_need"), "<unset>");
    EXPECT_EQ(sentanalytics::Param(events[2], "gold_need"), "150");
}

TEST_F(TopUpPopupsTest, ClosingTheShopOrAnotherShowAnswerTheCallerOnce) {
    setStatus(1);
    Counter toShop(GameEvent::EVENT_CLICK_SHOP_MORE_GOLD);
    // The click removes the popup, so the reference from offer() is not kept.
    offer(150).ClickShop();
    EXPECT_EQ(outcomes, std::vector<BuyGoldResult>{BuyGoldResult::Shop});
    EXPECT_EQ(toShop.posts, 1);
    EXPECT_EQ(PopupBuyGold::Instance(), nullptr);
    run(0.1);

    // The back key closes it as its close button does.
    offer(150);
    driver.pressKey(engine::Key::Escape);
    run(0.2);
    EXPECT_EQ(outcomes, std::vector<BuyGoldResult>{BuyGoldResult::Cancel});
    EXPECT_EQ(PopupBuyGold::Instance(), nullptr);

    // A second shortage while one is open: the first caller hears Cancel, the second waits for its own.
    std::vector<BuyGoldResult> first;
    PopupBuyGold* popup = PopupBuyGold::getInstance();
    popup->Show(150, [&](BuyGoldResult r) { first.push_back(r); });
    popup->Show(300, [&](BuyGoldResult r) { outcomes.push_back(r); });
    EXPECT_EQ(first, std::vector<BuyGoldResult>{BuyGoldResult::Cancel});
    // Drops the Cancel left from the back key step, so the next check sees the second caller's
    // answer alone.
    outcomes.clear();
    popup->ClickCloseButton();
    EXPECT_EQ(outcomes, std::vector<BuyGoldResult>{BuyGoldResult::Cancel});
    // Closing the popup must not answer the replaced caller a second time.
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(TopUpPopupsTest, TheRubyPopupShowsOneShopButtonAndOnlyItsHomeShopRunsTheCallback) {
    Counter boughtRuby(GameEvent::EVENT_BUY_RUBY);
    Counter closed(GameEvent::EVENT_CLOSE_RUBY_POPUP);
    int callbacks = 0;
    // The expected numbers are running totals, as the counters live across the cases, so the order
    // of the rows matters. Both shop buttons post EVENT_BUY_RUBY, the home one also runs the
    // callback, and closing posts its own event and nothing else.
    struct Case {
        bool ingame;
        int action;  // 0 shop, 1 in-battle shop, 2 close
        int callbacks, buyPosts, closePosts;
    } cases[] = {{true, 2, 0, 0, 1}, {true, 1, 0, 1, 1}, {false, 0, 1, 2, 1}, {false, 2, 1, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        PopupBuyRuby* popup = PopupBuyRuby::getInstance();
        ASSERT_NE(popup, nullptr);
        popup->Show(30, c.ingame, [&] { ++callbacks; });
        run(0.1);
        EXPECT_EQ(shown(popup->btnShop), !c.ingame);
        EXPECT_EQ(shown(popup->btnShopIngame), c.ingame);
        EXPECT_EQ(text(popup->txtDesc), "DO YOU WANT TO BUY MORE?");
        EXPECT_EQ(text(popup->txtRuby), "30");
        ASSERT_NE(popup->m_ItemReward.get(), nullptr);
        EXPECT_EQ(popup->m_ItemReward->data.type, RewardType::ruby);
        if (c.action == 0) popup->ClickShop();
        if (c.action == 1) popup->ClickShopIngame();
        if (c.action == 2) popup->ClickCloseButton();
        // Whichever button is pressed removes the popup, so the next case starts with a new one.
        EXPECT_EQ(PopupBuyRuby::Instance(), nullptr);
        run(0.1);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(boughtRuby.posts, c.buyPosts);
        EXPECT_EQ(closed.posts, c.closePosts);
    }
}

TEST_F(TopUpPopupsTest, TheGoldAndRubyTopUpsDrawTheirButtons) {
    setStatus(1);
    offer(150);
    run(0.5);
    std::optional<engine::Image> image = shot("buy-gold-ad.png");
    ASSERT_TRUE(image);
    // Canvas point (-205, -200) is pixel (115, 840). A need of 150 is within the ad's 200, so this
    // picture shows the ad and the shop.
    EXPECT_EQ(at(*image, -125.0f - 80.0f, -200.0f), 0xE6B428u) << "watch the ad";
    EXPECT_EQ(at(*image, 125.0f + 80.0f, -200.0f), 0x3A84E2u) << "shop";
    PopupBuyGold::getInstance()->ClickCloseButton();
    run(0.1);

    // 50 ruby cover the price of 40, and 1000 gold is beyond the ad, so the ruby button is drawn.
    setRuby(50);
    offer(1000);
    run(0.5);
    image = shot("buy-gold-ruby.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(at(*image, -95.0f, -200.0f), 0x4AA854u) << "ruby";
    PopupBuyGold::getInstance()->ClickCloseButton();
    run(0.1);

    // Shown as in battle, so the in-battle shop button is the one drawn. No callback is given, and
    // nothing is pressed.
    PopupBuyRuby::getInstance()->Show(30, true, nullptr);
    run(0.5);
    image = shot("buy-ruby.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(at(*image, -100.0f, -180.0f), 0x3A84E2u) << "in-battle shop";
}

}  // namespace
