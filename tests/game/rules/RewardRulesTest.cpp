// Covers the grant of an offer kind by kind: currencies under the source tag, random materials, heroes
// owned and new, skin shards against their requirement, quest tokens and the battle pass, summon boxes,
// random equipment, the pinned quirks of the result, and entries whose configuration is missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log/Log.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/DBService.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/OfferData.h"
#include "game/hero/DBHelperSkins.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RollsTestSupport.h"
#include "game/services/SentAssetChanges.h"

namespace {

// Adds one rarity 2 skin and its shard count to the rolls fixture. The tests fill an OfferData,
// pass it to OfflineLogic::GetReward with a source tag, and compare three things that need not
// agree: the returned grant, the changed game data, and the asset changes reported under that tag.
class RewardRulesTest : public rulestest::RollsTest {
protected:
    void SetUp() override {
        RollsTest::SetUp();
        auto skin = std::make_shared<DBSkin>();
        skin->id = 1;
        skin->name_code = "knight_red";
        skin->rarity = 2;
        DBHelper::SaveConfigs(RecordList<DBSkin>{skin});
        setConfig({{"skin_shard_2", "10"}});
    }

    // Counts the reports of earnings for an asset and source; it does not add up their amounts.
    static int32_t trackedEarn(const std::string& assetType, const std::string& location) {
        return sentassets::CountOf(assetType, location, "earn");
    }
};

TEST_F(RewardRulesTest, GoldAndRubyAreGrantedUnderTheSource) {
    struct Case {
        double gold;
        int32_t ruby;
        double reported;
        size_t reports;  // currency changes reported under the source
    } cases[] = {{200, 0, 200, 1}, {0, 50, 0, 1}, {10.7, 50, 10, 2}, {0, 0, 0, 0}, {-10, -5, 0, 0}};
    // In the third case 10.7 gold raises the balance to 1010.7 while the grant shows 10. Zero and
    // negative amounts neither change the balance nor produce a report, so a negative offer cannot
    // take currency away.
    for (const auto& c : cases) {
        gameData->gold = 1000;
        gameData->ruby = 100;
        // Reports left from the case before would otherwise be counted into this one.
        sentassets::Discard();
        OfferData offer;
        offer.gold = c.gold;
        offer.ruby = c.ruby;
        const OrderedMap<std::string, std::string> custom{{"gift_code", "CODE"}};
        auto grant = OfflineLogic::GetReward(offer, gameData, "gift_code", &custom);
        ASSERT_TRUE(grant) << c.gold << " " << c.ruby;
        EXPECT_EQ(grant->game_data, gameData) << "the cached record itself";
        EXPECT_EQ(grant->gold, c.reported);
        EXPECT_EQ(grant->ruby, c.ruby > 0 ? c.ruby : 0);
        EXPECT_DOUBLE_EQ(gameData->gold, 1000 + (c.gold > 0 ? c.gold : 0)) << "fractions are kept";
        EXPECT_EQ(gameData->ruby, 100 + grant->ruby);
        EXPECT_EQ(trackedEarn("gold", "gift_code") + trackedEarn("ruby", "gift_code"),
                  static_cast<int32_t>(c.reports));
    }
    EXPECT_EQ(OfflineLogic::GetReward(OfferData{}, nullptr, "gift_code", nullptr), nullptr)
        << "no game data, no grant";
}

TEST_F(RewardRulesTest, EachKindIsGrantedAsItsCaseSays) {
    auto owned = std::make_shared<DBPlayerHero>();
    owned->uid = "hero-archer";
    owned->playerUid = "p1";
    owned->level = 3;
    owned->promotion = 1;
    owned->hero_name_code = "Archer";
    // Has to be stored before the rows are counted below, and makes Archer the owned hero of the
    // second case; Mage has no row.
    DBHelper::SavePlayerHero(owned);
    const size_t heroesOwned = DBHelper::GetListPlayerHeroes().size();

    // offer fills the reward, before prepares the state, and check looks at the grant. The cases
    // run in the order listed on the same game data, so what one leaves behind is still there for
    // the next.
    struct Case {
        const char* name;
        std::function<void(OfferData&)> offer;
        std::function<void()> before;
        std::function<void(const BaseRewardData&)> check;
    };
    const Case cases[] = {
        {"random material splits over real keys", [](OfferData& o) { o.material.set("random", 3); }, [] {},
         [this](const BaseRewardData& g) {
             int32_t total = 0;
             for (const auto& [key, n] : g.material) {
                 EXPECT_NE(key, "random");
                 // The stored amount equals the granted one because none of these materials was
                 // held before.
                 EXPECT_EQ(*gameData->data->material->get(key), n) << key;
                 total += n;
             }
             EXPECT_EQ(total, 3);
             EXPECT_FALSE(gameData->data->material->contains("random"));
         }},
        {"an owned hero gives shards and no row", [](OfferData& o) { o.heroes.set("Archer", 1); }, [] {},
         [this, heroesOwned](const BaseRewardData& g) {
             // One offered copy of an owned hero turns into 80 shards instead of a second row.
             EXPECT_EQ(*gameData->data->hero_shards->get("Archer"), 80);
             EXPECT_FALSE(g.heroes.contains("Archer"));
             EXPECT_TRUE(g.unlock_heros->empty());
             EXPECT_EQ(DBHelper::GetListPlayerHeroes().size(), heroesOwned);
             EXPECT_EQ(trackedEarn("hero_shard", "test"), 1);
         }},
        {"a new hero gives one listed row at level 1", [](OfferData& o) { o.heroes.set("Mage", 2); }, [] {},
         [](const BaseRewardData& g) {
             // The offer asks for two, yet a new hero arrives as a single row.
             ASSERT_EQ(g.unlock_heros->size(), 1u);
             const auto& hero = *g.unlock_heros->front();
             EXPECT_EQ(hero.hero_name_code, "Mage");
             EXPECT_EQ(hero.level, 1);
             EXPECT_EQ(hero.promotion, 1);
             EXPECT_EQ(hero.current_skin, 0);
             // 36 characters is the length of a UUID written with hyphens.
             EXPECT_EQ(hero.uid->size(), 36u);
             EXPECT_TRUE(g.heroes.contains("Mage"));
             // The row is handed out in the grant alone: the list and the lookup by code must both
             // still miss it, so a caller cannot count on finding the hero there yet.
             for (const auto& row : DBService::getInstance().GetList<DBPlayerHero>())
                 EXPECT_NE(row->hero_name_code, "Mage") << "stored by the grant's commit, not here";
             EXPECT_FALSE(DBHelper::GetDBPlayerHeroByNameCode("Mage")) << "nor cached ahead of it";
         }},
        {"skin shards reaching the requirement unlock it", [](OfferData& o) { o.skins.set("knight_red", 5); },
         [] { DBHelper::SetSkinShard("knight_red", 7); },
         [](const BaseRewardData&) {
             EXPECT_TRUE(DBHelper::IsSkinUnlocked("knight_red"));
             // 7 held and 5 offered make 12, and the count after the unlock is 0: no remainder is
             // carried over.
             EXPECT_EQ(DBHelper::GetSkinShard("knight_red"), 0);
             EXPECT_EQ(DBHelper::GetUserPropertyInt("got_reward_skin", 0), 1);
         }},
        {"skin shards below the requirement are kept", [](OfferData& o) { o.skins.set("knight_red", 2); },
         [] {
             // The case before unlocked this same skin; without clearing that mark the check for a
             // locked skin would fail.
             DBHelper::ClearUserProperty("skin_knight_red_ul");
             DBHelper::SetSkinShard("knight_red", 7);
         },
         [](const BaseRewardData&) {
             EXPECT_FALSE(DBHelper::IsSkinUnlocked("knight_red"));
             // 7 + 2 = 9 stays short of the requirement, so the sum is stored.
             EXPECT_EQ(DBHelper::GetSkinShard("knight_red"), 9);
         }},
        {"daily quest tokens without a season", [](OfferData& o) { o.daily_quest_token = 6; }, [] {},
         [this](const BaseRewardData& g) {
             EXPECT_EQ(gameData->data->daily_quest_record->daily_quest_token, 6);
             // No season runs here, so the tokens count for the daily quests alone.
             EXPECT_EQ(gameData->data->bp_token, 0);
             EXPECT_EQ(g.daily_quest_token, 6);
         }},
        {"research material is applied and reported 0", [](OfferData& o) { o.research_material = 5; }, [] {},
         [this](const BaseRewardData& g) {
             EXPECT_EQ(gameData->data->research_material, 5);
             // The grant shows 0 although 5 were added, so the amount has to be read from the game
             // data.
             EXPECT_EQ(g.research_material, 0);
         }},
        {"two summon boxes make 15 draws", [](OfferData& o) { o.summon_box = 2; }, [] {},
         [](const BaseRewardData& g) {
             int32_t units = 0;
             // Repeated draws of a code share one entry with its count in Item2, so the counts are
             // summed rather than the entries.
             for (const auto& [code, entry] : g.shards)
                 units += entry.Item2;
             EXPECT_EQ(units, 15);
             EXPECT_EQ(g.summon_box, 2);
         }},
        {"a random equipment without a cache entry",
         [](OfferData& o) {
             auto item = std::make_shared<EquipmentItem>();
             item->rarity = ItemRarity::Rare;
             o.equipments.push_back(item);
         },
         [this] { gameData->level = 1; },
         [this](const BaseRewardData& g) {
             ASSERT_EQ(g.equipments.size(), 1u);
             const auto& row = *g.equipments.front();
             EXPECT_TRUE(DBHelper::GetList<DBEquipment>().size() > 0);
             EXPECT_FALSE(row.e_name_code->empty());
             EXPECT_EQ(row.level, 1) << "a level-1 player gets level 1";
             EXPECT_EQ(row.rarity, 2);
             EXPECT_EQ(row.onNew, 1);
             EXPECT_EQ(row.playerUid, "p1");
             EXPECT_EQ(gameData->data->item_collected, 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        // Comes after before(), so that nothing reported while preparing the case is counted as
        // part of the grant.
        sentassets::Discard();
        OfferData offer;
        c.offer(offer);
        auto grant = OfflineLogic::GetReward(offer, gameData, "test", nullptr);
        ASSERT_TRUE(grant);
        c.check(*grant);
    }
}

TEST_F(RewardRulesTest, QuestTokensAlsoCountForARunningBattlePass) {
    // With a season running, daily and weekly tokens both feed the pass: 6 + 4 = 10, while each
    // quest record keeps its own share.
    runSeason();
    OfferData offer;
    offer.daily_quest_token = 6;
    offer.weekly_quest_token = 4;
    OfflineLogic::GetReward(offer, gameData, "claim_daily_quest_reward", nullptr);
    EXPECT_EQ(gameData->data->daily_quest_record->daily_quest_token, 6);
    EXPECT_EQ(gameData->data->weekly_quest_record->weekly_quest_token, 4);
    EXPECT_EQ(gameData->data->bp_token, 10);
}

TEST_F(RewardRulesTest, ABoxCodeAlreadyInTheOfferShowsTheBoxCountWhileBothAreGiven) {
    // The whole weight lies on the last of the seven columns, so the ordinary codes cannot come up
    // and magic_coin is likely in a box.
    setSummonRows({{1, {0, 0, 0, 0, 0, 0, 100}}});  // every draw is Exotic: fallback codes only
    OfferData offer;
    offer.shards.set("magic_coin", ShardEntry{std::string("skill"), 50, 6});
    offer.summon_box = 1;
    // A box of 15 draws over four kinds: most boxes hold the skill fallback, some do not.
    int boxesWithTheCode = 0;
    for (int grantNumber = 0; grantNumber < 10; ++grantNumber) {
        // The shards add up over the ten grants, so each gain is measured from the count just
        // before it.
        const int32_t before = gameData->data->GetSkillShard("magic_coin");
        auto grant = OfflineLogic::GetReward(offer, gameData, "shop", nullptr);
        ASSERT_TRUE(grant);
        ASSERT_TRUE(grant->shards.contains("magic_coin"));
        const int32_t shown = grant->shards.get("magic_coin")->Item2;
        const int32_t gained = gameData->data->GetSkillShard("magic_coin") - before;
        // A box holds at most 15 of a code, so 50 can only be the offer's own amount and means the
        // box had none.
        if (shown == 50) {
            EXPECT_EQ(gained, 50) << "a box without the code adds none";
        } else {
            ++boxesWithTheCode;
            EXPECT_LE(shown, 15) << "the box's own count replaced the offer's";
            // Both amounts are given although one is shown: with 4 in the box the grant shows 4
            // and the player gains 54.
            EXPECT_EQ(gained, 50 + shown);
        }
        EXPECT_EQ(offer.shards.get("magic_coin")->Item2, 50) << "the caller's offer is not changed";
    }
    // Asks for a majority of the ten boxes, not for all, because a box may lack the code by
    // chance.
    EXPECT_GT(boxesWithTheCode, 5);
}

TEST_F(RewardRulesTest, EntriesWithoutConfigurationAreSkippedAndTheRestArrives) {
    gameData->gold = 0;
    // Must exist before the grant, since it has to be listening when the skipped entries are
    // logged.
    engine::log::Capture capture;
    OfferData offer;
    offer.gold = 300;
    offer.skins.set("no_such_skin", 4);
    auto gloves = std::make_shared<GlovesOfferItem>();
    gloves->rarity = 5;
    // Neither the unknown skin nor these gloves can be resolved. Each is dropped and named in the
    // log, and the gold still rises from 0 to 300.
    offer.gloves.push_back(gloves);
    auto grant = OfflineLogic::GetReward(offer, gameData, "mail", nullptr);
    ASSERT_TRUE(grant);
    EXPECT_EQ(gameData->gold, 300);
    EXPECT_EQ(DBHelper::GetSkinShard("no_such_skin"), 0);
    EXPECT_TRUE(grant->gloves.empty());
    EXPECT_TRUE(capture.contains("no_such_skin"));
    EXPECT_TRUE(capture.contains("gloves"));
}

}  // namespace
