// Covers the perk selection popups over the home scene's fight: the guards, the pause with the hero's body
// static and the resume, the reroll buttons by story plays, talent and paid rerolls, the ruby reroll and
// its refusal, the ad placements, the offer events, the pick path, claiming every offer, a headless
// screenshot of the level-up popup over the paused fight, and the shipped general texts of the perks in
// the cards' info boxes and the applied-perk banner.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPools.h"
#include "engine/render/Screenshot.h"
#include "game/ads/AdStandIn.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/HomeBattleFixture.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/session/RunStateFixture.h"
#include "game/battle/skills/DBHelperPerks.h"
#include "game/battle/skills/PopupBlackMarket.h"
#include "game/battle/skills/PopupPerkKinds.h"
#include "game/battle/skills/UIApplyPerkInGame.h"
#include "game/database/DBService.h"
#include "game/database/records/DBUpdateTask.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ShopTables.h"
#include "game/screens/shop/PopupBuyRuby.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/server/ErrorCode.h"
#include "game/server/ErrorMgr.h"
#include "game/services/MyFirebase.h"
#include "game/services/SentAnalytics.h"
#include "platform/ads/AdMediation.h"
#include "platform/reachability/Reachability.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

using runstate::PerkRow;

// Opens the perk popups over a loaded home fight and checks what a showing, a reroll, a pick and a
// hide do to the fight, the run and the event log. SetUp loads the home scene, swaps in five known
// perks, resets the run's counters and marks the battle as running, without which no popup opens.
// A test then shows a popup, calls its click handlers and runs time forward, since the buttons,
// the pick and the resume all follow with a delay. The pause and popup flags, the run state, the
// remote values and the events are shared by the whole process, so they are reset around each
// test.
class PopupPerkTest : public homebattletest::HomeBattleTest {
protected:
    // The steps run in a fixed order: the scene first, then the tables, then the run's lists
    // rebuilt from those tables, and the event log emptied last.
    void SetUp() override {
        HomeBattleTest::SetUp();
        ASSERT_NE(loadHome(), nullptr);
        RecordList<DBPerk> rows;
        RecordList<DBPerkChance> chances;
        const std::vector<PerkRow> specs{{"MagicBall"}, {"MysticalArrow"}, {"Boomerang"}, {"Axe"}, {"Cross"}};
        for (const PerkRow& spec : specs) {
            // The id is taken from the list's size before the row is added, so the five perks get
            // ids 1 to 5.
            rows.push_back(runstate::perkRow(spec, static_cast<int32_t>(rows.size()) + 1));
            auto chance = std::make_shared<DBPerkChance>();
            chance->id = static_cast<int32_t>(chances.size()) + 1;
            chance->perk = spec.nameCode;
            // Every perk gets the same weight of 10, so none is favoured in the offer. Tests
            // therefore read the offered names from the popup and do not expect fixed ones.
            chance->data = OrderedMap<std::string, int32_t>();
            (*chance->data)["0"] = 10;
            chances.push_back(chance);
        }
        DBHelper::SaveConfigs(rows);
        DBHelper::SaveConfigs(chances);
        runState = GameDataManager::getInstance();
        // The cached perk data and the held perks must go before RefreshListPerks, or models made
        // from the earlier table could stay in the run.
        runState->m_CachePerkData.clear();
        runState->m_ListPerks.clear();
        runState->m_ListPassivePerks.clear();
        runState->m_PerkSelectTimes = 0;
        runState->m_CountFreeReroll = 0;
        runState->RefreshListPerks();
        InGameManager::IS_ON_GAME = true;
        // Three story plays are enough for the reroll buttons to show; after a single one they
        // stay hidden.
        storyPlays(3);
        // An empty set drops any value that an earlier test activated, so reroll limits fall back
        // to their defaults.
        platform::remoteConfigStandIn().activate({});
        // Comes last so that loading the scene and filling the tables leave no events behind, and
        // a test can count exactly what it caused.
        sentanalytics::Clear();
    }
    // Several tests end with a popup still open, so the static flags are cleared here and do not
    // reach the next test.
    void TearDown() override {
        InGameManager::IS_ON_GAME = false;
        InGameManager::IS_SHOWING_POPUP_PERK = false;
        platform::remoteConfigStandIn().activate({});
        HomeBattleTest::TearDown();
    }

    static void storyPlays(int32_t count) {
        auto gameData = DBHelper::GetGameData();
        gameData->data->play_story_mode_count = count;
    }
    // Gives the player level 1 of the talent that grants a free reroll. Call it before the popup
    // is shown, since the buttons are chosen for a showing.
    static void ownRerollTalent() {
        auto row = std::make_shared<DBPlayerUpgrade>();
        row->uid = std::string("uid-reroll");
        row->upgrade_name = "RerollPerk";
        row->level = 1;
        DBHelper::AddNewItems(RecordList<DBPlayerUpgrade>{row});
    }
    HeroController* hero() const { return root->m_Hero.get(); }
    engine::BodyType heroBody() const { return hero()->m_RigidBody->bodyType(); }

    // Returns the popup even when Show refused to open it, so a caller that needs it open must
    // check activeSelf. The callbacks count into this fixture's fields, which is how tests see
    // whether a hide or a pick was reported.
    PopupPerkLevelUp* showLevelUp() {
        PopupPerkLevelUp* popup = PopupPerkLevelUp::getInstance();
        EXPECT_NE(popup, nullptr);
        popup->Show([this] { ++shown; }, [this] { ++hidden; },
                    [this](std::shared_ptr<PerkModel> perk) { selected.push_back(perk->m_NameCode); });
        return popup;
    }
    // Which reroll buttons show: free, ad, ruby.
    static std::vector<bool> buttons(const PopupPerk& popup) {
        // The order of this list is what the expected values rely on: {false, true, true} means
        // that the ad and ruby rerolls show without the free one.
        return {popup.btnFreeReroll->gameObject().activeSelf(),
                popup.btnClaimAdRight->gameObject().activeSelf(),
                popup.btnClaimRubyRight->gameObject().activeSelf()};
    }
    // Copies the names, so the result stays valid for comparison after a reroll has changed the
    // offer or the popup has closed.
    static std::vector<std::string> offer(const PopupPerk& popup) {
        std::vector<std::string> names;
        for (const auto& perk : popup.m_ListPerks)
            names.push_back(perk->m_NameCode);
        return names;
    }
    // Keeps the order of the log, so back() on the result is the newest event of that name.
    static std::vector<sentanalytics::Event> events(const std::string& name) {
        std::vector<sentanalytics::Event> found;
        for (const auto& event : sentanalytics::Events())
            if (event.name == name) found.push_back(event);
        return found;
    }

    // Points to the shared run state and does not own it. SetUp fills it in before a test body
    // runs.
    GameDataManager* runState = nullptr;
    // The merchant tests count their hides in the same field, since their fixture derives from
    // this one.
    int shown = 0, hidden = 0;
    std::vector<std::string> selected;
};

TEST_F(PopupPerkTest, APopupOpensOnlyInARunningFight) {
    InGameManager::IS_ON_GAME = false;
    PopupPerkLevelUp* popup = showLevelUp();
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "the battle is not running";
    InGameManager::IS_ON_GAME = true;
    // The battle flag is on again here, so the ended fight is the one reason left to refuse.
    root->IS_ENDED_GAME = true;
    popup->Show(nullptr, nullptr, nullptr);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "the fight has ended";
    PopupPerkStart::getInstance()->Show(nullptr, nullptr, nullptr);
    EXPECT_FALSE(PopupPerkStart::Instance()->gameObject().activeSelf());
    root->IS_ENDED_GAME = false;
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    // A refused Show leaves no trace: neither the pause nor the count of selections in the run has
    // moved.
    EXPECT_EQ(runState->m_PerkSelectTimes, 0);
}

TEST_F(PopupPerkTest, AShowingPausesTheFightAndAPickResumesIt) {
    PopupPerkLevelUp* popup = showLevelUp();
    ASSERT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_TRUE(InGameManager::IS_SHOWING_POPUP_PERK);
    EXPECT_EQ(heroBody(), engine::BodyType::Static);
    EXPECT_EQ(runState->m_PerkSelectTimes, 1);
    EXPECT_EQ(shown, 0) << "onShow is kept, not run";
    ASSERT_EQ(popup->m_ListPerks.size(), 3u);
    EXPECT_EQ(popup->m_LbMsg->text(), "CHOOSE SKILL");
    // Counts the active cards and not the length of the list, since a card may be in the list and
    // still be hidden.
    int cards = 0;
    for (const auto& card : popup->m_ListItemPerks)
        cards += card->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(cards, 3);

    const auto shows = events("show_perk");
    ASSERT_EQ(shows.size(), 1u);
    const std::vector<std::string> names = offer(*popup);
    // Event parameters count cards from 1 while the offer counts from 0, so perk_1 is names[0] and
    // perk_3 is names[2].
    EXPECT_EQ(sentanalytics::Param(shows[0], "perk_1"), names[0]);
    EXPECT_EQ(sentanalytics::Param(shows[0], "perk_3"), names[2]);
    EXPECT_EQ(sentanalytics::Param(shows[0], "reroll_count"), "0");
    EXPECT_EQ(sentanalytics::Param(shows[0], "game_mode"), "StoryMode");
    EXPECT_EQ(sentanalytics::Param(shows[0], "chapter_id"), std::to_string(runState->m_CurWorld));
    EXPECT_NE(sentanalytics::Param(shows[0], "hero_level"), "<unset>");

    // The card's own pick path: the click locks every card, the perk applies after the animation.
    ItemPerk* second = popup->m_ListItemPerks[1].get();
    second->OnClickPerk();
    EXPECT_TRUE(popup->m_ListItemPerks[0]->m_DisablePanel->activeSelf());
    EXPECT_FALSE(second->m_DisablePanel->activeSelf());
    EXPECT_FALSE(popup->m_ListItemPerks[0]->m_CanClick);
    // The click alone changes nothing in the run. One second covers the card's animation, after
    // which the perk is added, onHide runs and the popup closes.
    run(1.0);
    EXPECT_EQ(selected, std::vector<std::string>{names[1]});
    ASSERT_EQ(runState->m_ListPerks.size(), 1u);
    EXPECT_EQ(runState->m_ListPerks[0]->m_NameCode, names[1]);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(heroBody(), engine::BodyType::Dynamic);
    // The hero's body is dynamic again as soon as the popup has closed, but the pause is lifted a
    // little later, so it is checked after another half second.
    run(0.5);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
}

TEST_F(PopupPerkTest, TheSelectEventCarriesTheHeldLevelOfEachCardWhicheverIsPicked) {
    PopupPerkLevelUp* popup = showLevelUp();
    const std::vector<std::string> names = offer(*popup);
    auto heldFirst = DBHelper::GetPerkModelByNameCode(names[0]);
    // The stacking is set after the offer was drawn, so holding this perk cannot influence which
    // cards appear.
    heldFirst->currentStacking = 3;
    runState->m_ListPerks.push_back(heldFirst);
    sentanalytics::Clear();
    // Applies the third card directly, without the click and its animation, so the event is there
    // at once. The first card was not picked and still reports its held level of 3, while the
    // picked third one, not held before, reports 0.
    popup->OnApplyItemPerk(popup->m_ListItemPerks[2].get());
    const auto picks = events("select_perk");
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(picks[0], "perk_selected"), names[2]);
    EXPECT_EQ(sentanalytics::Param(picks[0], "perk_1"), names[0]);
    EXPECT_EQ(sentanalytics::Param(picks[0], "perk_1_level"), "3");
    EXPECT_EQ(sentanalytics::Param(picks[0], "perk_1_type"), "ActiveSkill");
    EXPECT_EQ(sentanalytics::Param(picks[0], "perk_3_level"), "0");
    EXPECT_EQ(sentanalytics::Param(picks[0], "reroll_count"), "0");
    EXPECT_NE(sentanalytics::Param(picks[0], "run_id"), "<unset>");
}

TEST_F(PopupPerkTest, ClaimingEveryOfferAddsThemAllAndHidesOnce) {
    PopupPerkLevelUp* popup = showLevelUp();
    // Unlike a click on a card, this takes effect at once: three perks are held, three picks are
    // reported and onHide runs a single time, all before time moves on.
    popup->ClaimAllPerks();
    EXPECT_EQ(runState->m_ListPerks.size(), 3u);
    EXPECT_EQ(selected.size(), 3u);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(heroBody(), engine::BodyType::Dynamic);
    run(0.5);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
}

// The popups share one pool of cards: a showing takes a row of three, a reroll keeps it, the hide gives it
// back, and a later showing gets pooled cards that carry nothing of the last pick.
TEST_F(PopupPerkTest, AShowingTakesItsCardsFromThePoolAndGivesThemBack) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    ASSERT_NE(pools, nullptr);
    PopupPerkLevelUp* popup = showLevelUp();
    ASSERT_TRUE(popup->m_PrefabItemPerk.has_value());
    // The pool is looked up by the prefab's name, so that name is the key for both counters below.
    const std::string pool = popup->m_PrefabItemPerk->name();
    const auto counts = [&] { return std::make_pair(pools->spawnedCount(pool), pools->idleCount(pool)); };
    const auto cards = [&] {
        std::vector<ItemPerk*> row;
        for (const auto& card : popup->m_ListItemPerks)
            row.push_back(card.get());
        return row;
    };
    // Three cards taken and five idle add up to the eight of the pool, so no extra card was
    // created for this showing.
    EXPECT_EQ(counts(), std::make_pair(3, 5)) << "a pool of 8 made in advance";
    const std::vector<ItemPerk*> first = cards();
    ASSERT_EQ(first.size(), 3u);
    for (ItemPerk* card : first) {
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->transform().parent(), &popup->m_PanelPerks->transform());
        EXPECT_TRUE(card->gameObject().activeSelf());
    }

    popup->ReRoll();
    EXPECT_EQ(cards(), first) << "a reroll refills the same cards";
    EXPECT_EQ(counts(), std::make_pair(3, 5));

    first[1]->OnClickPerk();
    run(1.0);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(popup->m_ListItemPerks.empty());
    EXPECT_EQ(counts(), std::make_pair(0, 8)) << "the hide gives every card back";
    // Were the callback kept, a later click on a reused card could still reach the popup of its
    // earlier showing.
    EXPECT_FALSE(first[1]->m_OnApplyPerk) << "a pooled card keeps no tie to the popup";

    // Gathers every card met over four showings. They draw 4 x 3 = 12 times, so reaching exactly
    // eight different cards means that returned ones go to the back of the queue. Reusing the
    // latest return first would keep drawing the same three.
    std::set<const ItemPerk*> seen(first.begin(), first.end());
    for (int showing = 2; showing <= 4; ++showing) {
        SCOPED_TRACE(showing);
        // The return value is dropped because the same popup instance is shown again; cards()
        // below reads its row through the earlier pointer.
        showLevelUp();
        EXPECT_EQ(counts(), std::make_pair(3, 5));
        for (ItemPerk* card : cards()) {
            ASSERT_NE(card, nullptr);
            seen.insert(card);
            EXPECT_TRUE(card->m_CanClick);
            EXPECT_FALSE(card->m_DisablePanel->activeSelf()) << "the last pick's dimming is gone";
            // m_Number counts from 1, hence the minus one to find the card's perk in the offer.
            EXPECT_EQ(card->m_PerkData->m_NameCode, popup->m_ListPerks[card->m_Number - 1]->m_NameCode);
        }
        popup->OnApplyItemPerk(cards()[0]);
        EXPECT_EQ(counts(), std::make_pair(0, 8));
    }
    EXPECT_EQ(seen.size(), 8u) << "every showing drew from the same eight cards";
    // One pick by click and three in the loop.
    EXPECT_EQ(selected.size(), 4u);

    // Another popup draws from the same pool; ending a showing by force gives its cards back too.
    PopupPerkStart* start = PopupPerkStart::getInstance();
    ASSERT_NE(start, nullptr);
    start->Show(nullptr, nullptr, nullptr);
    EXPECT_EQ(counts(), std::make_pair(3, 5));
    PopupPerkStart::ForceHide();
    EXPECT_EQ(counts(), std::make_pair(0, 8));
    showLevelUp();
    PopupPerkLevelUp::ForceDestroy();
    // Gives the destruction of the popup time to finish before the counters are read.
    run(0.1);
    EXPECT_EQ(counts(), std::make_pair(0, 8)) << "the cards outlive the popup in their pool";
}

TEST_F(PopupPerkTest, TheFirstStoryRunShowsNoRerollButton) {
    storyPlays(1);
    PopupPerkLevelUp* popup = showLevelUp();
    // The buttons appear one second after a showing at the earliest. Waiting longer proves that
    // they are absent and not merely late.
    run(1.5);
    EXPECT_EQ(buttons(*popup), (std::vector<bool>{false, false, false}));
}

TEST_F(PopupPerkTest, WithTheTalentOnlyTheFreeRerollShowsOncePerRun) {
    ownRerollTalent();
    PopupPerkLevelUp* popup = showLevelUp();
    run(0.9);
    EXPECT_EQ(buttons(*popup), (std::vector<bool>{false, false, false})) << "hidden for a second";
    // 0.9 and 0.2 seconds together pass the one-second delay, so the two checks stand on either
    // side of it.
    run(0.2);
    EXPECT_EQ(buttons(*popup), (std::vector<bool>{true, false, false}));
    popup->ClickFreeReroll();
    EXPECT_EQ(runState->m_CountFreeReroll, 1);
    EXPECT_EQ(popup->m_CountReRoll, 1);
    EXPECT_EQ(events("reroll_perk").size(), 1u);
    // A reroll hides the buttons for another second, after which the paid ones replace the free
    // one. The ruby price still stands at 50, because a free reroll does not count as a paid one.
    run(1.1);
    EXPECT_EQ(buttons(*popup), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(popup->txtRuby->text(), "50");

    popup->Hide();
    run(0.5);
    // The use of the free reroll is stored in the run state and not in the popup, so a new showing
    // does not bring it back.
    showLevelUp();
    run(1.1);
    EXPECT_EQ(buttons(*popup), (std::vector<bool>{false, true, true})) << "no second free reroll in the run";
}

TEST_F(PopupPerkTest, PaidRerollsRaiseThePriceUntilTheLimit) {
    // Must be active before the popup is shown, so that the showing works with a limit of three
    // paid rerolls.
    platform::remoteConfigStandIn().activate({{MyFirebase::MAX_RE_ROLL, "3"}});
    DBHelper::GetGameData()->ruby = 1000;
    PopupPerkLevelUp* popup = showLevelUp();
    run(1.1);
    EXPECT_EQ(buttons(*popup), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(popup->txtRuby->text(), "50");
    // Each paid reroll adds 50 to the next price. Starting from 1000, the balance goes to 950, 850
    // and then 700.
    const int32_t prices[] = {50, 100, 150};
    double ruby = 1000;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(popup->ruby_require, prices[i]);
        popup->ClickRerollRuby();
        ruby -= prices[i];
        EXPECT_EQ(DBHelper::GetGameData()->ruby, ruby);
        // The buttons come back a second after each reroll, so they are read only after this wait.
        run(1.1);
        EXPECT_FALSE(buttons(*popup)[1]) << "the ad reroll goes with the first paid one";
        // The ruby button survives the first two rerolls and is gone after the third, when the
        // limit is reached.
        EXPECT_EQ(buttons(*popup)[2], i < 2) << "paid rerolls " << i + 1;
    }
    EXPECT_EQ(popup->m_CountReRollNotFree, 3);
    EXPECT_EQ(events("reroll_ruby").size(), 3u);
    EXPECT_EQ(sentanalytics::Param(events("reroll_perk").back(), "reroll_count"), "3");
}

TEST_F(PopupPerkTest, AnEarnedAdRerollsOnceAndRaisesTheRubyPrice) {
    // An ad reroll needs the ad service started and a network that can be reached, so both are set
    // up before the popup is shown.
    adtest::startAds();
    platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto gameData = DBHelper::GetGameData();
    const int32_t watched = gameData->data->ad_watched;
    PopupPerkLevelUp* popup = showLevelUp();
    run(1.1);
    EXPECT_EQ(buttons(*popup), (std::vector<bool>{false, true, true}));

    // A closed-early ad changes nothing.
    adtest::queueRewarded({false});
    popup->ClickRerollAd();
    run(adtest::kRewardedCloseSeconds);
    EXPECT_EQ(popup->m_CountReRoll, 0);
    EXPECT_EQ(popup->m_CountReRollAd, 0);

    adtest::queueRewarded({true});
    popup->ClickRerollAd();
    run(adtest::kRewardedCloseSeconds);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).back(), "reroll_ad_PopupPerkLevelUp");
    EXPECT_EQ(popup->m_CountReRoll, 1);
    EXPECT_EQ(popup->m_CountReRollAd, 1);
    EXPECT_EQ(popup->m_CountReRollNotFree, 1);
    // Two ads were opened but one earned its reward, so the counter of watched ads rises by one.
    // The click event is logged for both.
    EXPECT_EQ(gameData->data->ad_watched, watched + 1);
    EXPECT_EQ(events("reroll_ad").size(), 2u);
    run(1.1);
    EXPECT_EQ(buttons(*popup), (std::vector<bool>{false, false, true})) << "one ad reroll per showing";
    // An ad reroll counts as a paid one, so the next ruby price is the second step, 100, though no
    // ruby was spent.
    EXPECT_EQ(popup->txtRuby->text(), "100");
    // The network state belongs to the whole process, so it is set back for the tests that follow.
    platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
}

TEST_F(PopupPerkTest, TooFewRubiesRefuseTheRerollAndOpenTheRubyOffer) {
    // 30 is below the first price of 50, so the very first paid reroll is refused.
    DBHelper::GetGameData()->ruby = 30;
    PopupPerkLevelUp* popup = showLevelUp();
    run(1.1);
    // Taken before the click, as a copy, to show that a refused reroll keeps the same cards in the
    // same order.
    const std::vector<std::string> before = offer(*popup);
    popup->ClickRerollRuby();
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 30) << "nothing spent";
    EXPECT_EQ(offer(*popup), before);
    EXPECT_EQ(popup->m_CountReRoll, 0);
    EXPECT_EQ(popup->m_CountReRollNotFree, 0);
    PopupBuyRuby* buy = PopupBuyRuby::Instance();
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->gameObject().activeSelf());
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "the offer stays";
    EXPECT_TRUE(InGameManager::IS_PAUSE);
}

TEST_F(PopupPerkTest, EachPopupNamesItsAdPlacement) {
    PopupPerkLevelUp* levelUp = showLevelUp();
    EXPECT_EQ(levelUp->AdPlacement(), "reroll_ad_PopupPerkLevelUp");
    levelUp->Hide();
    PopupPerkStart* start = PopupPerkStart::getInstance();
    start->Show(nullptr, nullptr, nullptr);
    ASSERT_TRUE(start->gameObject().activeSelf());
    EXPECT_EQ(start->AdPlacement(), "reroll_ad_PopupPerkStart");
    EXPECT_EQ(start->lbTitle->text(), "Select a starting Perk!");
    start->Hide();
    // Set before Show, since the guide text is written for the showing.
    runState->m_InstantPerkTimes = 2;
    PopupPerkInstant* instant = PopupPerkInstant::getInstance();
    instant->Show(nullptr, nullptr, nullptr);
    ASSERT_TRUE(instant->gameObject().activeSelf());
    // The instant popup reports the placement of the start popup, not one of its own.
    EXPECT_EQ(instant->AdPlacement(), "reroll_ad_PopupPerkStart");
    EXPECT_EQ(instant->lbGuide->text(), "Pick up a skill Chance(s)");
    instant->Hide();
    // Each of the three showings counted once. The count is kept in the run state, so it goes on
    // across different popups.
    EXPECT_EQ(runState->m_PerkSelectTimes, 3);

    // Ending a showing by force neither resumes the fight nor runs onHide.
    hidden = 0;
    // The level-up popup was hidden above and is shown again here. The counter was reset just
    // before, so a call of onHide by the forced end would be visible.
    showLevelUp();
    PopupPerkLevelUp::ForceHide();
    EXPECT_FALSE(levelUp->gameObject().activeSelf());
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
    EXPECT_EQ(hidden, 0);
    // Destroys the popup as well as hiding it, so Instance() gives null afterwards.
    PopupPerkLevelUp::ForceDestroy();
    EXPECT_EQ(PopupPerkLevelUp::Instance(), nullptr);
}

TEST_F(PopupPerkTest, AScreenshotShowsThreeCardsWithStarsOverThePausedFight) {
    auto held = DBHelper::GetPerkModelByNameCode("MagicBall");
    // A held stacking of 2 makes this perk's next card show three stars. An offer with it draws 3
    // + 1 + 1 = 5 stars and one without it draws 3, so the test asks for at least three.
    held->currentStacking = 2;
    runState->m_ListPerks.push_back(held);
    PopupPerkLevelUp* popup = showLevelUp();
    run(1.2);
    ASSERT_TRUE(InGameManager::IS_PAUSE);
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "popup-perk-level-up.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 360, 640, error)) << error;
    int stars = 0, cards = 0;
    const engine::DrawList list = frame();
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.op != engine::DrawOp::Sprite) continue;
        if (list.string(command) == std::string(ItemPerk::kStarActive)) ++stars;
        // Matches any picture whose path starts with the perk folder, so icons outside the cards
        // would count too; the check is therefore a lower bound.
        if (list.string(command).rfind("Images/Perk/", 0) == 0) ++cards;
    }
    EXPECT_GE(cards, 3) << "each card shows its perk's icon";
    EXPECT_GE(stars, 3) << "each new perk shows a star, the held one three";
    EXPECT_EQ(popup->m_ListPerks.size(), 3u);
    std::cout << "screenshot: " << path << "\n";
}

TEST_F(PopupPerkTest, TheInfoBoxesAndTheAppliedBannerReadAShippedPerksGeneralText) {
    // Two of the five seeded perks are listed, and both have the same text. The offer holds three
    // of the five, so it could miss both; the count at the end of the loop keeps the test from
    // passing without a comparison.
    const std::map<std::string, std::string> shipped{
        {"MagicBall", "A skill that strikes on its own every few seconds."},
        {"Boomerang", "A skill that strikes on its own every few seconds."},
    };
    PopupPerkLevelUp* popup = showLevelUp();
    run(1.2);
    popup->ClickShowInfos();
    run(0.2);
    int checked = 0;
    for (const auto& handle : popup->m_ListItemPerks) {
        ItemPerk* card = handle.get();
        if (card == nullptr || !card->gameObject().activeSelf() || !card->m_PerkData) continue;
        const auto text = shipped.find(card->m_PerkData->m_NameCode);
        if (text == shipped.end()) continue;  // a row of this test only, with no shipped text
        ASSERT_TRUE(card->m_PerkInfoHolder->activeSelf());
        EXPECT_EQ(card->m_LbInfoBox->text(), text->second);
        ++checked;
    }
    EXPECT_GT(checked, 0) << "the seeded offer holds a shipped perk";
    const std::filesystem::path dir(::testing::TempDir());
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, dir / "perk-info-boxes-scr.png", 360, 640, error)) << error;

    // After a pick the fight runs again and the banner draws the same text.
    popup->m_ListItemPerks[0]->OnClickPerk();
    run(1.0);
    ASSERT_FALSE(InGameManager::IS_PAUSE);
    UIApplyPerkInGame* banner = UIApplyPerkInGame::getInstance();
    ASSERT_NE(banner, nullptr);
    banner->Show(DBHelper::GetPerkModelByNameCode("Boomerang"), 0);
    run(0.5);
    EXPECT_EQ(banner->lbTitle->text(), "Boomerang");
    EXPECT_EQ(banner->lbMsg->text(), shipped.at("Boomerang"));
    // Exactly one is expected. Since both perks share this sentence, an info box still on screen
    // after the pick would raise the count.
    int drawn = 0;
    const engine::DrawList list = frame();
    for (const engine::DrawCommand& command : list.commands())
        if (command.op == engine::DrawOp::Text && list.string(command) == shipped.at("Boomerang")) ++drawn;
    EXPECT_EQ(drawn, 1);
    std::cout << "screenshot: " << dir / "perk-info-boxes-scr.png"
              << "\n";
}

}  // namespace

// The merchant over the same fight: two gold goods of one gear row and a ruby component good.
class PopupBlackMarketTest : public PopupPerkTest {
protected:
    // The base SetUp runs first because it loads the scene and starts the battle, which the
    // merchant needs as well. The tables for the goods follow before any merchant is shown.
    void SetUp() override {
        PopupPerkTest::SetUp();
        auto sword = std::make_shared<DBEquipment>();
        sword->id = 1;
        sword->name_code = "sword";
        sword->type = "weapon";
        DBHelper::SaveConfigs(RecordList<DBEquipment>{sword});
        RecordList<DBMerchantShop> lines;
        // Adds one line of goods for the merchant that showMerchant opens. The captured list grows
        // with each call, which also numbers the rows from 1.
        const auto line = [&](const char* type, int32_t min, int32_t max, const char* unit) {
            auto row = std::make_shared<DBMerchantShop>();
            row->id = static_cast<int32_t>(lines.size()) + 1;
            row->merchant_id = "MerchantA";
            row->type = type;
            row->rarity = 1;
            row->min = min;
            row->max = max;
            row->price_unit = unit;
            lines.push_back(row);
        };
        // Equal minimum and maximum fix the count of each good, so the totals can be foretold: 2 x
        // 150 = 300 gold and 3 x 20 = 60 ruby.
        line("Equipment", 2, 2, "gold");
        line("ComponentAny", 3, 3, "ruby");
        DBHelper::SaveConfigs(lines);
        RecordList<DBMerchantPrice> prices;
        // Gear is priced under its own type, "weapon", and a component under "Component" followed
        // by that type. The shop line's type, such as "Equipment", is not the key.
        for (const auto& [type, price, unit] :
             {std::tuple{"weapon", 150, "gold"}, std::tuple{"Componentweapon", 20, "ruby"}}) {
            auto row = std::make_shared<DBMerchantPrice>();
            row->id = static_cast<int32_t>(prices.size()) + 1;
            row->type = type;
            row->rarity = 1;
            row->price = price;
            row->price_unit = unit;
            prices.push_back(row);
        }
        DBHelper::SaveConfigs(prices);
    }

    // The name must match the merchant_id of the seeded lines, or the popup has no goods. Of the
    // callbacks, the hide alone is passed, since the tests count that.
    PopupBlackMarket* showMerchant() {
        PopupBlackMarket* popup = PopupBlackMarket::getInstance();
        EXPECT_NE(popup, nullptr);
        popup->Show(
            "MerchantA", nullptr, [this] { ++hidden; }, nullptr);
        return popup;
    }
    // Clicks the good as a player would and gives the purchase a moment to finish. at() throws on
    // an index without a good, so a missing one fails the test at this point.
    void buy(PopupBlackMarket* popup, size_t index) {
        popup->m_ListMerchantItems.at(index)->Click();
        run(0.1);
    }
};

TEST_F(PopupBlackMarketTest, TheGoodsShowTheirCountPriceAndUnit) {
    // Chosen so that one price is out of reach and the other is not: 100 gold against 300, and 500
    // ruby against 60. The green channel of the price text tells red from white.
    DBHelper::GetGameData()->gold = 100;
    DBHelper::GetGameData()->ruby = 500;
    PopupBlackMarket* popup = showMerchant();
    ASSERT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_EQ(popup->AdPlacement(), "reroll_ad_PopupBlackMarket");
    ASSERT_EQ(popup->m_ListMerchantItems.size(), 2u);
    MerchantItem* gear = popup->m_ListMerchantItems[0].get();
    EXPECT_EQ(gear->txtCount->text(), "x2");
    EXPECT_EQ(gear->txtPrice->text(), "300");
    EXPECT_TRUE(gear->slotItem->gameObject().activeSelf());
    EXPECT_EQ(gear->txtPrice->color().g, 0.0f) << "red: 100 gold cannot pay 300";
    MerchantItem* part = popup->m_ListMerchantItems[1].get();
    EXPECT_EQ(part->txtCount->text(), "x3");
    EXPECT_EQ(part->txtPrice->text(), "60");
    EXPECT_TRUE(part->equipmentMaterial->gameObject().activeSelf());
    EXPECT_EQ(part->txtPrice->color().g, 1.0f);
    EXPECT_TRUE(popup->rectBtnHolderRight->activeSelf());

    // A reroll redraws the goods without a perk reroll event.
    sentanalytics::Clear();
    // The merchant counts its reroll like the perk popups do, and still offers two goods
    // afterwards.
    popup->ReRoll();
    EXPECT_EQ(popup->m_CountReRoll, 1);
    EXPECT_EQ(popup->m_ListMerchantItems.size(), 2u);
    EXPECT_TRUE(events("reroll_perk").empty());
}

TEST_F(PopupBlackMarketTest, TooLittleGoldLeavesTheGoodUnbought) {
    // One gold below the price of 300, so this checks the edge of the refusal. The balance, the
    // mark and the button's picture must all stay as they were.
    DBHelper::GetGameData()->gold = 299;
    PopupBlackMarket* popup = showMerchant();
    buy(popup, 0);
    EXPECT_FALSE(popup->isBought["sword"]);
    EXPECT_EQ(DBHelper::GetGameData()->gold, 299);
    EXPECT_EQ(ErrorMgr::saved_error_code, ErrorCode::MERCHANT_NOT_ENOUGH_GOLD);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->m_ListMerchantItems[0]->btnBuyImage->sprite(), "Images/UI/btn_green");
}

TEST_F(PopupBlackMarketTest, ABoughtGoodIsUploadedAndTheLastOneClosesThePopup) {
    DBHelper::GetGameData()->gold = 1000;
    DBHelper::GetGameData()->ruby = 500;
    // Empties the queue of pending uploads, so the tasks counted after the purchase come from the
    // purchase itself.
    DBService::getInstance().ReplaceItems(RecordList<DBUpdateTask>{});
    PopupBlackMarket* popup = showMerchant();
    buy(popup, 0);
    EXPECT_EQ(DBHelper::GetGameData()->gold, 700);
    EXPECT_TRUE(popup->isBought["sword"]);
    EXPECT_GE(DBService::getInstance().GetPendingUpdateTask(0).size(), 2u)
        << "the game data and the gear row";
    // Both goods share the gear's id, so the one mark covers them: the row is all bought and closes.
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(hidden, 1);
    run(0.5);
    EXPECT_FALSE(InGameManager::IS_PAUSE) << "the fight goes on";
    // For gear the event waits for the reward display, although the gold is already spent and the
    // merchant has closed.
    EXPECT_TRUE(events("merchant_buy").empty()) << "logged once the reward display closes";
    PopupChestOpen2* reward = PopupChestOpen2::Instance();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->gameObject().activeSelf());
    // Closes the reward display by switching it off, and the short run that follows lets the
    // waiting event be logged.
    reward->gameObject().setActive(false);
    run(0.2);
    const auto bought = events("merchant_buy");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(sentanalytics::Param(bought[0], "merchant_type"), "Equipment");
    EXPECT_EQ(sentanalytics::Param(bought[0], "price"), "300");
}

TEST_F(PopupBlackMarketTest, ABoughtPerkIsAppliedThroughThePickPath) {
    // Replaces the lines from SetUp. The first one carries a perk chance of 10000, with which this
    // test counts on a perk in place of the gear; the second has none.
    RecordList<DBMerchantShop> lines;
    for (const char* type : {"Equipment", "ComponentAny"}) {
        auto row = std::make_shared<DBMerchantShop>();
        row->id = static_cast<int32_t>(lines.size()) + 1;
        row->merchant_id = "MerchantA";
        row->type = type;
        row->rarity = 1;
        row->min = 1;
        row->max = 1;
        // The list is still empty while the first row is filled in, so that row gets ruby and the
        // perk chance, and the second gets gold and zero.
        row->price_unit = lines.empty() ? "ruby" : "gold";
        row->perk_chance = lines.empty() ? 10000 : 0;
        lines.push_back(row);
    }
    DBHelper::SaveConfigs(lines);
    // This one row takes the place of the earlier price list, so the component line finds no price
    // and is left out of the goods.
    auto perkPrice = std::make_shared<DBMerchantPrice>();
    perkPrice->id = 9;
    perkPrice->type = "Perk";
    perkPrice->price = 70;
    perkPrice->price_unit = "ruby";
    DBHelper::SaveConfigs(RecordList<DBMerchantPrice>{perkPrice});
    // Marks Axe and clears the mark on every other perk, so the perk on offer is known in advance.
    for (const auto& perk : runState->m_ListAllPerks)
        perk->m_LevelUp = perk->m_NameCode == "Axe";
    DBHelper::GetGameData()->ruby = 100;
    // Zero rerolls must be active before the merchant opens, which then hides the holder of the
    // reroll buttons.
    platform::remoteConfigStandIn().activate({{MyFirebase::MERCHANT_REROLL, "0"}});

    PopupBlackMarket* popup = showMerchant();
    EXPECT_FALSE(popup->rectBtnHolderRight->activeSelf()) << "no merchant rerolls configured";
    ASSERT_EQ(popup->currentMerchantItems.size(), 1u) << "the component line has no price row";
    EXPECT_EQ(popup->currentMerchantItems[0].item_type, "Perk");
    EXPECT_EQ(popup->currentMerchantItems[0].item_id, "Axe");
    EXPECT_TRUE(popup->m_ListMerchantItems[0]->itemPerk->gameObject().activeSelf());
    sentanalytics::Clear();
    buy(popup, 0);
    // 100 ruby less the perk's price of 70.
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 30);
    ASSERT_EQ(runState->m_ListPerks.size(), 1u);
    EXPECT_EQ(runState->m_ListPerks[0]->m_NameCode, "Axe");
    EXPECT_EQ(events("select_perk").size(), 1u);
    // A perk has no reward display to wait for, so its purchase is logged at once, along with the
    // select_perk event of the normal pick.
    EXPECT_EQ(sentanalytics::Param(events("merchant_buy").at(0), "merchant_type"), "Perk");
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "the only good was bought";
    EXPECT_EQ(hidden, 1);
}
