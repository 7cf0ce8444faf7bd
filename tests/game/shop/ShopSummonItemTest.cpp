// Covers the summon levels and their accessors, the summon cards' pulls with their level progress, the ad
// pulls through the scripted mediation with their daily and lifetime counts, the automatic loop, and the
// rarity-chance, trait-rate and summon-animation popups.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopCardsFixture.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "game/ads/AdStandIn.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/screens/shop/PopupAutoSummon.h"
#include "game/screens/shop/PopupRarityChance.h"
#include "game/screens/shop/ShopSummonItem.h"
#include "game/screens/widgets/TraitSummonRateDetailItem.h"
#include "game/screens/shop/UIShopSummon.h"
#include "game/ui/PopupReward.h"
#include "platform/ads/AdMediation.h"
#include "platform/reachability/Reachability.h"

namespace {

using UI::Shop::ShopSummonItem;

// Drives the summon cards through their click handlers and checks rubies, level progress, granted
// shards and the texts drawn. A pull goes from the card to the shared game record and on to the
// PopupReward instance, whose repeat buttons call back into the card that opened it. The fixture
// saves a ten-row level table and unlocks the three summon features; the ads fixture further down
// adds a reachable network and scripted ads. Cards are refreshed with UpdateData before use, and
// run() moves time on for ads, loops and animations.
class ShopSummonItemTest : public shopcards::ShopCardsTest {
protected:
    void SetUp() override {
        ShopCardsTest::SetUp();
        // A fixed seed makes the drawn shards the same on every run.
        engine::random().reseed(122);
        // Levels 1 to 10: 100 points a level, but only 20 to reach level 5; the helmet needs 7 per level.
        RecordList<DBSummon> levels;
        for (int32_t level = 1; level <= 10; ++level) {
            auto row = std::make_shared<DBSummon>();
            row->id = level;
            row->level = level;
            // Common falls by 0.01 a level and exotic rises by the same, so the four rates add up
            // to 1 at every level. Level 9 gives 51% common and 9% exotic, which the rarity popup
            // case reads back.
            row->common = 0.6f - 0.01f * static_cast<float>(level);
            row->uncommon = 0.3f;
            row->rare = 0.1f;
            row->exotic = 0.01f * static_cast<float>(level);
            // The points needed to reach a level are stored on that level's own row, so a level 4
            // card takes its goal of 20 from row 5.
            row->upgrade_require = level == 5 ? 20 : 100;
            row->helmet_upgrade_require = 7 * level;
            levels.push_back(row);
        }
        DBHelper::SaveConfigs(levels);
        for (GameFeature feature :
             {GameFeature::SummonGear, GameFeature::SummonSkill, GameFeature::SummonPet})
            GameFeaturesUtils::SetUnlockFeature(feature);
    }

    ShopSummonItem* card(SummonType type) {
        // All cards made here use the pet feature as their lock, whatever their type. That feature
        // is unlocked above, so a card is covered only when a case creates it with another
        // feature.
        return ShopSummonItem::Create(&canvas->gameObject(), type, GameFeature::SummonPet);
    }
    // This refers to the live record, so values set through it are what the card reads on its next
    // refresh or pull.
    DBUserProperty& record() { return *gameData->data; }
    // Adds up the amounts of all shard entries; a missing grant counts as 0, so a pull that gave
    // nothing shows up as a wrong number and not as a crash.
    static int32_t shardCount(const std::shared_ptr<const BaseRewardData>& grant) {
        int32_t total = 0;
        if (grant)
            for (const auto& [code, entry] : grant->shards)
                total += entry.Item2;
        return total;
    }
    // A button that is gone also counts as not clickable, so an expected false does not prove that
    // the button exists.
    static bool interactable(const engine::Handle<engine::ui::Button>& button) {
        return button.get() != nullptr && button->interactable();
    }
};

TEST_F(ShopSummonItemTest, SummonLevelsClampAndRequirementsDefaultWithoutARow) {
    EXPECT_EQ(DBHelper::GetListDBSummon().size(), 10u);
    const struct {
        int32_t asked;
        // Levels outside the table are moved to its nearest end: -3 and 0 read row 1, 11 and 500
        // read row 10.
        int32_t read;
    } clamps[] = {{-3, 1}, {0, 1}, {1, 1}, {7, 7}, {10, 10}, {11, 10}, {500, 10}};
    for (const auto& c : clamps) {
        const auto row = DBHelper::GetDBSummonByLevel(c.asked);
        ASSERT_TRUE(row) << c.asked;
        EXPECT_EQ(row->level, c.read) << c.asked;
    }
    const OrderedMap<ItemRarity, float> rates = DBHelper::GetSummonRate(12);
    std::vector<ItemRarity> order;
    for (const auto& [rarity, rate] : rates)
        order.push_back(rarity);
    // The map keeps the order in which rates were added, from common to exotic. All seven rarities
    // are present although the fixture fills only four of them.
    EXPECT_EQ(order, (std::vector<ItemRarity>{ItemRarity::Common, ItemRarity::UnCommon, ItemRarity::Rare,
                                              ItemRarity::Epic, ItemRarity::Legendary, ItemRarity::Mythic,
                                              ItemRarity::Exotic}));
    EXPECT_FLOAT_EQ(*rates.get(ItemRarity::Exotic), 0.1f) << "a level above the rows reads the last row";
    EXPECT_EQ(DBHelper::GetSummonUpgradeRequire(5), 20);
    EXPECT_EQ(DBHelper::GetHelmetSummonUpgradeRequire(5), 35);

    // With an empty table there is no row to clamp to. The lookup returns null, which callers must
    // check, and the rate map is empty.
    DBHelper::SaveConfigs(RecordList<DBSummon>{});
    EXPECT_EQ(DBHelper::GetDBSummonByLevel(3), nullptr);
    EXPECT_TRUE(DBHelper::GetSummonRate(3).empty());
    EXPECT_EQ(DBHelper::GetSummonUpgradeRequire(3), 100000);
    EXPECT_EQ(DBHelper::GetHelmetSummonUpgradeRequire(3), 100000);
}

// The count is 11 plus the lifetime ad pulls, held between 11 and 35: 23 gives 34, 24 gives 35 and
// -4 still gives 11. For the largest int32 value, adding 11 first would overflow, so the limit has
// to be applied before the sum.
TEST_F(ShopSummonItemTest, AnAdPullGivesElevenPlusTheLifetimeAdPullsUpToThirtyFive) {
    const struct {
        int32_t lifetime;
        int32_t shards;
    } cases[] = {{0, 11}, {1, 12}, {23, 34}, {24, 35}, {30, 35}, {-4, 11}, {2147483647, 35}};
    for (const auto& c : cases) {
        record().SetSummonTotalAdsTime("Skill", c.lifetime);
        EXPECT_EQ(DBHelper::GetSummonAdsItemCount(SummonType::Skill), c.shards) << c.lifetime;
    }
    EXPECT_EQ(DBHelper::GetSummonAdsItemCount(SummonType::Pet), 11) << "counted per type";
    // The daily count is a separate value from the lifetime count that sets the pull size.
    DBHelper::SetSummonAdsTime("Pet", 2);
    EXPECT_EQ(DBHelper::GetSummonAdsTime("Pet"), 2);
}

TEST_F(ShopSummonItemTest, APullGainsAtMostOneLevelAndCarriesTheSurplus) {
    struct Case {
        const char* name;
        int32_t level, points, count;
        int32_t levelAfter, pointsAfter;
        const char* pointsText;
        bool max;
    };
    // Worked through: at level 3, 90 + 35 = 125, less the goal of 100 leaves 25 at level 4. That
    // already exceeds the next goal of 20, but a pull raises one level at most, so the card shows
    // "25/20". The next pull makes 25 + 11 = 36, less 20 leaves 16 at level 5, where the goal is
    // 100 again.
    const Case cases[] = {
        {"95 of 100 at level 9 and 11 more", 9, 95, 11, 10, 6, "MAX", true},
        {"90 of 100 and 35 more, though the next goal is 20", 3, 90, 35, 4, 25, "25/20", false},
        {"the carried points then make the next level", 4, 25, 11, 5, 16, "16/100", false},
        {"short of the goal", 2, 10, 35, 2, 45, "45/100", false},
        {"the top level only adds points", 10, 6, 35, 10, 41, "MAX", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record().SetSummonLevel("Pet", c.level);
        record().SetSummonPoint("Pet", c.points);
        // The balance is refilled for each case, since one pull costs 500 or 1500 and the check
        // below counts from 5000.
        gameData->ruby = 5000;
        ShopSummonItem* pet = card(SummonType::Pet);
        pet->UpdateData();
        if (c.count == 11)
            pet->OnClickSummon11();
        else
            pet->OnClickSummon35();
        EXPECT_EQ(gameData->ruby, 5000 - (c.count == 11 ? 500 : 1500));
        EXPECT_EQ(record().GetSummonLevel("Pet"), c.levelAfter);
        EXPECT_EQ(record().GetSummonPoint("Pet"), c.pointsAfter);
        EXPECT_EQ(pet->m_Level, c.levelAfter);
        EXPECT_EQ(textOf(pet->txtLevel), fmt::format("LV {}", c.levelAfter));
        EXPECT_EQ(textOf(pet->txtPoint), c.pointsText);
        EXPECT_EQ(shown(pet->maxMarker), c.max);
        // A goal of 0 marks the top level, where points still add up but no further level follows.
        EXPECT_EQ(pet->m_SummonPointGoal == 0, c.max);
        PopupReward* popup = PopupReward::Instance();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->gameObject().activeSelf());
        EXPECT_EQ(shardCount(popup->_data), c.count);
        EXPECT_TRUE(popup->onClickSummon11 && popup->onClickSummon35 && popup->onClickAutoSummon)
            << "the popup's repeat buttons come back to the card";
        // The popup is a single instance shared by all cases. Hiding it makes the active check in
        // the next case prove that the next pull opened it again.
        popup->Hide();
        // Destroyed objects go away at the end of the frame, so a short run follows before the
        // next card is made.
        engine::destroy(&pet->gameObject());
        run(0.1);
    }
}

TEST_F(ShopSummonItemTest, ThePopupRepeatButtonsPullAgainOnTheSameCard) {
    gameData->ruby = 5000;
    ShopSummonItem* skill = card(SummonType::Skill);
    skill->UpdateData();
    skill->OnClickSummon11();
    run(0.1);
    // The popup has no pull of its own: its button calls back to the card, which pays and grants
    // as if it had been clicked directly.
    PopupReward::Instance()->OnClickSummon35();
    EXPECT_EQ(gameData->ruby, 5000 - 500 - 1500);
    // 11 + 35 = 46 points stay below the goal of 100, so no level is gained and the points toward
    // the level equal the running total.
    EXPECT_EQ(record().GetSummonTotalPoint("Skill"), 46);
    EXPECT_EQ(record().GetSummonPoint("Skill"), 46);
    EXPECT_EQ(shardCount(PopupReward::Instance()->_data), 35);
}

TEST_F(ShopSummonItemTest, ThePullButtonsFollowTheRubiesAndShortRubiesArmTheFlyingBox) {
    const struct {
        double ruby;
        bool eleven, thirtyFive, armed;
    } cases[] = {{1500, true, true, false}, {1499, true, false, true}, {499, false, false, true}};
    for (const auto& c : cases) {
        gameData->ruby = c.ruby;
        // The flag stays set once a refresh has armed it, so it is cleared for each case.
        record().flying_box_show_ruby_next = 0;
        ShopSummonItem* gear = card(SummonType::Gear);
        gear->UpdateData();
        EXPECT_EQ(interactable(gear->btnSummon11), c.eleven) << c.ruby;
        EXPECT_EQ(interactable(gear->btnSummon35), c.thirtyFive) << c.ruby;
        // The box is armed as soon as the larger pull cannot be paid: 1499 rubies still allow 11
        // shards but already arm it.
        EXPECT_EQ(record().flying_box_show_ruby_next, c.armed ? 1 : 0) << c.ruby;
    }
    gameData->ruby = 400;
    ShopSummonItem* gear = card(SummonType::Gear);
    gear->UpdateData();
    // Calling DoSummon directly goes past the disabled button, which shows that the price is
    // checked again when the pull is made.
    EXPECT_FALSE(gear->DoSummon("11", 11, 500)) << "the rules refuse a pull that cannot be paid";
    EXPECT_EQ(gameData->ruby, 400);
    EXPECT_EQ(PopupReward::Instance(), nullptr) << "and the card shows nothing";
}

// Helmet progress has its own goal column: at level 4 the goal comes from row 5, 7 * 5 = 35. The
// pulls are refused for this type in every form, paid, free or by ad, and leave rubies, points and
// counts as they were.
TEST_F(ShopSummonItemTest, AHelmetCardShowsItsOwnGoalButGrantsNothing) {
    record().SetSummonLevel("Helmet", 4);
    record().SetSummonPoint("Helmet", 3);
    gameData->ruby = 5000;
    ShopSummonItem* helmet = card(SummonType::Helmet);
    helmet->UpdateData();
    EXPECT_EQ(textOf(helmet->txtLevel), "LV 4");
    EXPECT_EQ(textOf(helmet->txtPoint), "3/35") << "helmet_upgrade_require of level 5";
    helmet->OnClickSummon11();
    helmet->OnClickSummon35();
    EXPECT_FALSE(helmet->DoSummon("ads", 11, 0));
    EXPECT_FALSE(helmet->DoSummonByAd());
    EXPECT_EQ(record().GetSummonAdsTime("Helmet"), 0) << "a Helmet ad counts nothing";
    EXPECT_EQ(gameData->ruby, 5000);
    EXPECT_EQ(record().GetSummonPoint("Helmet"), 3);
    EXPECT_EQ(PopupReward::Instance(), nullptr);
}

TEST_F(ShopSummonItemTest, ALockedFeatureCoversTheCard) {
    ShopSummonItem* locked =
        ShopSummonItem::Create(&canvas->gameObject(), SummonType::Gear, GameFeature::Relic);
    locked->UpdateData();
    EXPECT_TRUE(shown(locked->lockPanel));
    ShopSummonItem* open = card(SummonType::Gear);
    open->UpdateData();
    EXPECT_FALSE(shown(open->lockPanel));
}

TEST_F(ShopSummonItemTest, TheTabRefreshesEveryCardOfItsThreeTypes) {
    // The level is set before the tab exists, so reading it below shows that creating the tab
    // already refreshed its cards.
    record().SetSummonLevel("Skill", 6);
    UI::Shop::UIShopSummon* tab = UI::Shop::UIShopSummon::Create(&canvas->gameObject());
    // The entries are read by index further down, so the case has to stop here if one is lacking.
    ASSERT_EQ(tab->m_ListSummonItem.size(), 3u);
    std::vector<SummonType> types;
    for (const auto& item : tab->m_ListSummonItem)
        types.push_back(item->m_SummonType);
    EXPECT_EQ(types, (std::vector<SummonType>{SummonType::Gear, SummonType::Skill, SummonType::Pet}));
    EXPECT_EQ(textOf(tab->m_ListSummonItem[1]->txtLevel), "LV 6") << "refreshed when first shown";
    EXPECT_EQ(textOf(tab->m_ListSummonItem[0]->txtAdsTitle), "Summon x 11");

    // 600 rubies pay for one pull of 500. The remaining 100 are too few for another, so the gear
    // card must disable its button although the pull was made on the pet card.
    gameData->ruby = 600;
    tab->m_ListSummonItem[2]->OnClickSummon11();
    EXPECT_FALSE(interactable(tab->m_ListSummonItem[0]->btnSummon11)) << "a pull refreshes the whole tab";
}

class ShopSummonAdsTest : public ShopSummonItemTest {
protected:
    void SetUp() override {
        ShopSummonItemTest::SetUp();
        // Ads need a reachable network. The state is global and outlives the case, so TearDown
        // sets it back to unreachable.
        platform::reachabilityStandIn().set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        sdk = &adtest::startAds();
        sdk->setReady(adtest::AdFormat::Rewarded);
    }
    void TearDown() override {
        platform::reachabilityStandIn().set(platform::NetworkReachability::NotReachable);
        ShopSummonItemTest::TearDown();
    }
    // One watched ad pull on the card, run to its end.
    void adPull(ShopSummonItem* item) {
        // The outcome has to be queued before the click, because the show started by the click
        // takes it from there.
        sdk->queueShow(adtest::AdFormat::Rewarded, adtest::AdShowOutcome::Watched);
        item->OnClickSummonAds();
        // The reward is granted when the ad closes, so time runs a little past the closing moment.
        run(adtest::kRewardedCloseSeconds + 0.2);
    }

    // Points to the scripted ads started in SetUp and does not own them; it is null before that.
    platform::ScriptedAdMediation* sdk = nullptr;
};

TEST_F(ShopSummonAdsTest, AdPullsCountDownToNoneAndComeBackAfterTheDailyReset) {
    ShopSummonItem* pet = card(SummonType::Pet);
    pet->UpdateData();
    const char* remaining[] = {"(3/3)", "(2/3)", "(1/3)", "(0/3)"};
    EXPECT_EQ(textOf(pet->txtAdsRemain), remaining[0]);
    for (int i = 1; i <= 3; ++i) {
        adPull(pet);
        EXPECT_EQ(textOf(pet->txtAdsRemain), remaining[i]);
        EXPECT_EQ(interactable(pet->btnSummonAds), i < 3);
        // The pull being made is counted before its size is worked out, so the three pulls give
        // 12, 13 and 14 shards and not 11, 12 and 13.
        EXPECT_EQ(shardCount(PopupReward::Instance()->_data), 11 + i) << "the first ad pull ever gives 12";
        EXPECT_EQ(textOf(pet->txtAdsTitle), fmt::format("Summon x {}", 11 + i));
    }
    EXPECT_EQ(record().GetSummonTotalAdsTime("Pet"), 3);
    // With the daily count used up, a click on the handler itself must not start an ad either; the
    // list of shown ads stays at three.
    pet->OnClickSummonAds();
    run(1.0);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 3u)
        << "no ad once the day's are used";
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).front(), "shop_summon_ads_pet");

    clock->advance(engine::TimeSpan::FromDays(1));
    // The day check resets the daily counts. It has to come before the refresh, which only shows
    // what the record holds.
    EXPECT_TRUE(GameUtils::CheckNewDay());
    pet->UpdateData();
    EXPECT_EQ(textOf(pet->txtAdsRemain), "(3/3)");
    EXPECT_TRUE(interactable(pet->btnSummonAds));
    EXPECT_EQ(record().GetSummonTotalAdsTime("Pet"), 3) << "the lifetime count stays";
}

TEST_F(ShopSummonAdsTest, TheCardShowsTheRulesDailyLimitAndCannotPullPastItOrForFree) {
    // The limit is read from the config, so it is set before the card's first refresh.
    setConfig("summon_ad_daily_count", "2");
    gameData->ruby = 5000;
    ShopSummonItem* skill = card(SummonType::Skill);
    skill->UpdateData();
    EXPECT_EQ(textOf(skill->txtAdsRemain), "(2/2)");
    adPull(skill);
    adPull(skill);
    EXPECT_EQ(textOf(skill->txtAdsRemain), "(0/2)");
    EXPECT_FALSE(interactable(skill->btnSummonAds));
    PopupReward::Instance()->Hide();
    run(0.1);

    // Two ad pulls gave 12 + 13 = 25 points. The total is kept here so that the refused pulls
    // below can be shown to add nothing.
    const int32_t points = record().GetSummonTotalPoint("Skill");
    // Both calls go past the disabled button, so it is the check inside the pull that refuses
    // them.
    EXPECT_FALSE(skill->DoSummonByAd()) << "the rules refuse a third ad";
    EXPECT_FALSE(skill->DoSummon("ads", 13, 0)) << "and a free pull for a player";
    EXPECT_EQ(record().GetSummonAdsTime("Skill"), 2);
    EXPECT_EQ(record().GetSummonTotalAdsTime("Skill"), 2);
    EXPECT_EQ(record().GetSummonTotalPoint("Skill"), points);
    EXPECT_EQ(gameData->ruby, 5000);
    EXPECT_EQ(textOf(skill->txtAdsTitle), "Summon x 13") << "the last pull's count stays shown";
}

TEST_F(ShopSummonAdsTest, ThirtyLifetimeAdPullsMakeTheNextGiveThirtyFive) {
    // This pull becomes the 31st; 11 + 31 = 42 is cut to the limit of 35.
    record().SetSummonTotalAdsTime("Gear", 30);
    ShopSummonItem* gear = card(SummonType::Gear);
    gear->UpdateData();
    adPull(gear);
    EXPECT_EQ(shardCount(PopupReward::Instance()->_data), 35);
    EXPECT_EQ(record().GetSummonTotalAdsTime("Gear"), 31);
    EXPECT_EQ(record().GetSummonPoint("Gear"), 35) << "an ad pull also feeds the level";
}

TEST_F(ShopSummonAdsTest, AnAdClosedEarlyGrantsAndCountsNothing) {
    ShopSummonItem* skill = card(SummonType::Skill);
    skill->UpdateData();
    // An ad closed before its end earns no reward, so neither the daily nor the lifetime count
    // moves and no popup is created.
    sdk->queueShow(adtest::AdFormat::Rewarded, adtest::AdShowOutcome::ClosedEarly);
    skill->OnClickSummonAds();
    run(1.0);
    EXPECT_EQ(record().GetSummonAdsTime("Skill"), 0);
    EXPECT_EQ(record().GetSummonTotalAdsTime("Skill"), 0);
    EXPECT_EQ(PopupReward::Instance(), nullptr);
}

TEST_F(ShopSummonAdsTest, ASecondTapWhileTheAdIsPendingStartsNoSecondAdAndTheSavedRowHoldsAll) {
    ShopSummonItem* pet = card(SummonType::Pet);
    pet->UpdateData();
    // The ad stays open until it is released below, which leaves time for a second click while the
    // first is still waiting.
    sdk->queueShow(adtest::AdFormat::Rewarded, adtest::AdShowOutcome::NeverCloses);
    pet->OnClickSummonAds();
    run(0.5);
    pet->OnClickSummonAds();
    run(0.5);
    EXPECT_EQ(adtest::shownPlacements(adtest::AdFormat::Rewarded).size(), 1u);
    EXPECT_EQ(record().GetSummonAdsTime("Pet"), 0) << "nothing counts before the ad closes";

    // Closes the waiting ad as watched, which sets off the single grant.
    ASSERT_TRUE(sdk->releaseShown(adtest::AdFormat::Rewarded, true));
    run(1.0);
    EXPECT_EQ(record().GetSummonAdsTime("Pet"), 1) << "granted once";
    EXPECT_EQ(record().GetSummonTotalAdsTime("Pet"), 1);
    const std::shared_ptr<const BaseRewardData> grant = PopupReward::Instance()->_data;
    // The first lifetime pull gives 12. Stopping here on any other number also keeps the loop at
    // the end from passing on an empty grant.
    ASSERT_EQ(shardCount(grant), 12);

    // Changes to the record are written after a delay, so time has to run past it before the
    // database is opened again.
    run(DBHelper::GetGameDataWriteDelay() + 0.5);
    // Opening the database again makes the next read come from storage and not from the record in
    // memory.
    openDatabase();
    const auto stored = DBHelper::GetGameData();
    ASSERT_TRUE(stored && stored->data);
    EXPECT_EQ(stored->data->GetSummonAdsTime("Pet"), 1);
    EXPECT_EQ(stored->data->GetSummonTotalAdsTime("Pet"), 1);
    for (const auto& [code, entry] : grant->shards)
        EXPECT_EQ(stored->data->GetPetShard(code), entry.Item2) << code;
}

TEST_F(ShopSummonAdsTest, AnAdPullForACardThatWentAwayStillGrantsIt) {
    ShopSummonItem* skill = card(SummonType::Skill);
    skill->UpdateData();
    sdk->queueShow(adtest::AdFormat::Rewarded, adtest::AdShowOutcome::NeverCloses);
    skill->OnClickSummonAds();
    run(0.5);
    // The card is gone before the ad closes, so the grant must go through the record and the popup
    // without touching the card.
    engine::destroy(&skill->gameObject());
    run(0.1);
    ASSERT_TRUE(sdk->releaseShown(adtest::AdFormat::Rewarded, true));
    run(1.0);
    EXPECT_EQ(record().GetSummonAdsTime("Skill"), 1);
    EXPECT_EQ(record().GetSummonPoint("Skill"), 12);
    EXPECT_EQ(shardCount(PopupReward::Instance()->_data), 12);
}

TEST_F(ShopSummonItemTest, TheAutomaticLoopPullsWhileRubiesLastThenCancelsItself) {
    // 3000 rubies pay for exactly two pulls of 35 at 1500 each, so the third pass finds nothing
    // left.
    gameData->ruby = 3000;
    ShopSummonItem* pet = card(SummonType::Pet);
    pet->UpdateData();
    pet->OnClickAutoSummon();
    EXPECT_TRUE(pet->IS_AUTO_SUMMON);
    EXPECT_EQ(record().GetSummonTotalPoint("Pet"), 35) << "the first pass pulls at once";
    run(0.1);
    PopupReward* popup = PopupReward::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(popup->btnCancelAutoSummon));
    EXPECT_FALSE(shown(popup->btnSummon11)) << "only the cancel button while it runs";
    // Together with the 0.1 s above this makes 2.8 s, just short of the 3 s between passes; the
    // next 0.3 s cross it.
    run(2.7);
    EXPECT_EQ(record().GetSummonTotalPoint("Pet"), 35);
    run(0.3);
    EXPECT_EQ(record().GetSummonTotalPoint("Pet"), 70) << "3 s of real time later";
    EXPECT_EQ(gameData->ruby, 0);
    // The third pass comes about 6 s after the start. It cannot pay, so it ends the loop and the
    // popup returns to its normal buttons.
    run(3.1);
    EXPECT_FALSE(pet->IS_AUTO_SUMMON);
    EXPECT_EQ(record().GetSummonTotalPoint("Pet"), 70);
    EXPECT_TRUE(shown(popup->btnSummon11)) << "the popup has its normal buttons again";
    EXPECT_FALSE(shown(popup->btnCancelAutoSummon));
}

TEST_F(ShopSummonItemTest, CancellingTheLoopStopsItAndARestartRunsOnlyOneLoop) {
    gameData->ruby = 100000;
    ShopSummonItem* gear = card(SummonType::Gear);
    gear->UpdateData();
    gear->OnClickAutoSummon();
    run(0.1);
    PopupReward::Instance()->OnClickCancelAutoSummon();
    EXPECT_FALSE(gear->IS_AUTO_SUMMON);
    gear->OnClickAutoSummon();
    // The restart pulls at once as well, so two starts of 35 make 70.
    EXPECT_EQ(record().GetSummonTotalPoint("Gear"), 70);
    // Long enough for one more pass. Had the cancelled loop survived, it would have pulled about
    // 0.1 s before the new one and the total would be 140.
    run(3.05);
    EXPECT_EQ(record().GetSummonTotalPoint("Gear"), 105) << "one loop, not two";
    // Destroying the card during the loop must also give the popup its normal buttons back, as no
    // card is left to do so later.
    engine::destroy(&gear->gameObject());
    run(3.5);
    EXPECT_EQ(record().GetSummonTotalPoint("Gear"), 105) << "the loop ends with its card";
    EXPECT_TRUE(shown(PopupReward::Instance()->btnSummon11));
}

TEST_F(ShopSummonItemTest, TheLevelUpBannerSlidesInHoldsAndLeaves) {
    ShopSummonItem* pet = card(SummonType::Pet);
    // The argument is the level just reached; the banner works out the old one as one less.
    pet->ShowLevelUpPanel(4);
    EXPECT_TRUE(shown(pet->levelUpPanel));
    EXPECT_EQ(textOf(pet->txtLevelUpMove), "LEVEL UP 3 -> 4");
    auto x = [&] { return engine::ui::ensureRect(pet->txtLevelUpMove->gameObject()).anchoredPosition().x; };
    // The text starts 700 units to the right, rests in the middle, then leaves to the left. By 3.2
    // s it is past -100, and by 3.7 s the panel is hidden.
    EXPECT_FLOAT_EQ(x(), 700.0f);
    run(1.0);
    EXPECT_FLOAT_EQ(x(), 0.0f);
    run(2.2);
    EXPECT_LT(x(), -100.0f);
    run(0.5);
    EXPECT_FALSE(shown(pet->levelUpPanel));
}

TEST_F(ShopSummonItemTest, TheRarityPopupStepsBetweenOneAndTen) {
    UI::Shop::PopupRarityChance* popup = UI::Shop::PopupRarityChance::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show(9);
    EXPECT_EQ(textOf(popup->txtLevel), "LEVEL 9");
    // The table holds fractions, shown as whole percents: at level 9, 0.6 - 0.09 = 0.51 gives
    // "51%".
    EXPECT_EQ(textOf(popup->txtCommonPercent), "51%");
    EXPECT_EQ(textOf(popup->txtExoticPercent), "9%");
    const struct {
        bool next;
        int32_t level;
    } steps[] = {{true, 10}, {true, 10}, {false, 9}};
    for (const auto& step : steps) {
        // Pressing next at level 10 is still accepted and simply stays at 10, so the ends are held
        // by the step itself and not by disabling the button.
        EXPECT_TRUE((step.next ? popup->btnNext : popup->btnPrev)->press());
        EXPECT_EQ(popup->m_CurrentLevel, step.level);
    }
    EXPECT_EQ(textOf(popup->txtLevel), "LEVEL 9");
    popup->Show(2);
    for (int i = 0; i < 3; ++i)
        popup->OnClickPrevLevel();
    EXPECT_EQ(popup->m_CurrentLevel, 1);
    EXPECT_EQ(textOf(popup->txtRarePercent), "10%");
}

TEST_F(ShopSummonItemTest, ATraitRateRowShowsItsRankAndFourDecimals) {
    auto* row = TraitSummonRateDetailItem::Create("TraitRate", &canvas->gameObject(), 300.0f);
    row->SetUI(2, 12.5f);
    EXPECT_EQ(row->imgRank->sprite(), "Images/UI/Trait/rank_D");
    EXPECT_EQ(textOf(row->txtRank), "D");
    // The rate is already a percentage here, unlike the fractions of the rarity popup, so 12.5 is
    // printed without multiplying by 100.
    EXPECT_EQ(textOf(row->txtRate), "12.5000%");
    // The same row is filled a second time, so the picture of the earlier rank has to be cleared
    // when the new rank has none.
    row->SetUI(9, 0.25f);
    EXPECT_EQ(row->imgRank->sprite(), "") << "a rank without a picture";
    EXPECT_EQ(textOf(row->txtRate), "0.2500%");
}

TEST_F(ShopSummonItemTest, TheSummonAnimationShowsThirtyFiveThenFiveThenNothing) {
    UI::Shop::PopupAutoSummon* popup = UI::Shop::PopupAutoSummon::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    auto items = [&] {
        run(0.05);  // the cleared items go at the end of the frame
        return popup->summonContent->transform().childCount();
    };
    // The popup starts with 40 to show and takes at most 35 per call: 35 leaves 5, the next call
    // shows those 5, and a further one clears the content and shows nothing.
    const struct {
        int32_t shown;
        int32_t left;
    } batches[] = {{35, 5}, {5, 0}, {0, 0}};
    for (const auto& batch : batches) {
        popup->SummonBtn(35);
        EXPECT_EQ(items(), batch.shown);
        EXPECT_EQ(popup->summonLeft, batch.left);
    }
    // The count is used up by now, so it is filled again before another batch can be shown.
    popup->summonLeft = 40;
    popup->SummonBtn(35);
    // One second lets the entry animation finish, which leaves the item at its full scale with the
    // mask switched off.
    run(1.0);
    engine::Transform* first = popup->summonContent->transform().child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->localScale().x, 1.0f);
    EXPECT_FALSE(first->find("WhiteMask")->gameObject().activeSelf()) << "the white flash is over";

    popup->summonLeft = 40;
    // The automatic version shows the first 35 at once and the remaining 5 by itself about 2 s
    // later, without another click.
    popup->AutoSummonBtn();
    EXPECT_EQ(popup->summonLeft, 5);
    run(2.1);
    EXPECT_EQ(popup->summonLeft, 0);
}

}  // namespace
