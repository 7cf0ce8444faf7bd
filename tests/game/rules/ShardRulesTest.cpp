// Covers the rarity roll over the summon rates, random codes with their fallbacks, the shop summons with
// their ruby check, counters and progress, the summon boxes and the grants of shards by kind.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/JsonForm.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/QuestQueueType.h"
#include "game/modes/dungeons/DungeonRuleCalls.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RollsTestSupport.h"
#include "game/server/RewardResponses.h"
#include "game/services/SentAssetChanges.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace {

// Adds the tester switch and a shard counter to the rolls fixture. Many tests compare the whole
// player record as text before and after a call, so that a refused summon is shown to change
// nothing at all, and call setSummonRows to fix which rarities can be drawn.
class ShardRulesTest : public rulestest::RollsTest {
protected:
    // The remote tester list names the player: a tester in every build type.
    static void makeTester() {
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on without a tester.
        const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
        ASSERT_TRUE(player && player->uid);
        platform::remoteConfigStandIn().activate({{"list_tester", *player->uid}});
    }
    // Sums the units, not the codes: repeated draws of one code share an entry, so the size of the
    // dictionary can be smaller than the number of draws.
    static int32_t unitsOf(const OfflineLogic::ShardDict& shards) {
        int32_t total = 0;
        for (const auto& [code, entry] : shards)
            total += entry.Item2;
        return total;
    }
};

using Pull = std::shared_ptr<DataServices::API::Response::BaseRewardResponse> (*)(int32_t, int32_t, int32_t);

// Every public shop summon, by name.
const std::pair<const char*, Pull> kPublicPulls[] = {
    {"skill", &OfflineLogic::GetSummonSkillShard},
    {"pet", &OfflineLogic::GetSummonPetShard},
    {"gear", &OfflineLogic::GetSummonAllTypeEquipemntShard},
    {"belt",
     [](int32_t level, int32_t count, int32_t price) {
         // Fixes the type to belt so that the call fits the common signature. The lambda captures
         // nothing, which is what lets it convert to the plain function pointer Pull.
         return OfflineLogic::GetSummonEquipmentShardByType(EquipmentType::belt, level, count, price);
     }},
};

TEST_F(ShardRulesTest, TheRollTakesTheFirstRarityWhoseRunningSumHoldsTheDraw) {
    // The rates 60, 30 and 10 become running sums of 60, 90 and 100, and the rarities with a rate
    // of 0 stay at 100. A draw equal to a sum still belongs to that slot, so 60 is Common and 60.5
    // is UnCommon.
    const OfflineLogic::RarityTable table = OfflineLogic::GetCumulativeRates(1);
    ASSERT_EQ(table.size(), 7u);
    const struct {
        float r;
        ItemRarity rarity;
    } cases[] = {{0, ItemRarity::Common},    {60, ItemRarity::Common},   {60.5f, ItemRarity::UnCommon},
                 {90, ItemRarity::UnCommon}, {90.01f, ItemRarity::Rare}, {100, ItemRarity::Rare}};
    for (const auto& c : cases)
        EXPECT_EQ(OfflineLogic::RarityAt(table, c.r), c.rarity) << c.r;

    std::map<ItemRarity, int> drawn;
    for (int i = 0; i < 10000; ++i)
        ++drawn[*OfflineLogic::RollRarity(table)];
    // Epic's running sum equals Rare's, so Rare, which comes first, holds any draw that Epic
    // could. count() is used because operator[] would add an Epic entry and upset the size check
    // below.
    EXPECT_EQ(drawn.count(ItemRarity::Epic), 0u) << "a rate of 0 is never drawn";
    EXPECT_EQ(drawn.size(), 3u);
    // For 10000 draws at 60 percent the standard deviation is about 49, so a margin of 300 is
    // roughly six of them.
    EXPECT_NEAR(drawn[ItemRarity::Common], 6000, 300);

    EXPECT_EQ(OfflineLogic::GetCumulativeRates(9), table) << "a level above the rows reads the last row";
    // An empty table yields no rarity, whereas the table of zeros below yields Common, so callers
    // must handle the empty result.
    EXPECT_EQ(OfflineLogic::RollRarity({}), std::nullopt);
    setSummonRows({{1, {0, 0, 0, 0, 0, 0, 0}}});
    EXPECT_EQ(OfflineLogic::RollRarity(OfflineLogic::GetCumulativeRates(1)), ItemRarity::Common)
        << "an all-zero table draws Common";

    // Past the last slot the last rarity with a rate goes; a table where none has one gives nothing.
    const OfflineLogic::RarityTable topless{{ItemRarity::Common, 10}, {ItemRarity::Rare, 10}};
    // 10.5 lies past both sums. Rare adds nothing to the sum of 10, so its rate is 0 and the draw
    // falls back to Common, although Rare is the last slot.
    EXPECT_EQ(OfflineLogic::RarityAt(topless, 10.5f), ItemRarity::Common);
    const OfflineLogic::RarityTable negative{{ItemRarity::Common, -5}, {ItemRarity::Mythic, -8}};
    // The sums only fall, from -5 to -8, so no slot holds a draw of 0 and none has a positive rate
    // to fall back on.
    EXPECT_EQ(OfflineLogic::RarityAt(negative, 0), std::nullopt);
    EXPECT_EQ(OfflineLogic::RollRarity(negative), std::nullopt);
}

TEST_F(ShardRulesTest, RandomCodesComeFromTheRowsOfTheRarityOrTheFallback) {
    // Exact codes can be expected from a random pick because each lookup here has a single
    // possible answer: the one matching row or the fixed fallback of that kind.
    EXPECT_EQ(OfflineLogic::GetRandomEquipmentShard(EquipmentType::weapon, ItemRarity::Rare), "gold_sword");
    EXPECT_EQ(OfflineLogic::GetRandomEquipmentShard(EquipmentType::weapon, ItemRarity::Epic), "old_sword_1");
    EXPECT_EQ(OfflineLogic::GetRandomEquipmentShard(EquipmentType::armor, ItemRarity::Epic),
              "assassin_armor_1");
    EXPECT_EQ(OfflineLogic::GetRandomEquipmentShard(EquipmentType::belt, ItemRarity::Epic),
              "assassin_belt_1");
    EXPECT_EQ(OfflineLogic::GetRandomEquipmentShard(EquipmentType::helmet, ItemRarity::Common), std::nullopt)
        << "no helmet row and no fallback: nothing rather than an empty code";
    EXPECT_EQ(OfflineLogic::GetRandomSkillShard(ItemRarity::UnCommon), "ice_wall");
    // No skill row has this rarity, so the fallback code is returned; the Mythic pet below works
    // the same way.
    EXPECT_EQ(OfflineLogic::GetRandomSkillShard(ItemRarity::Exotic), "magic_coin");
    EXPECT_EQ(OfflineLogic::GetRandomPetShard(ItemRarity::Rare), "blue_owl");
    EXPECT_EQ(OfflineLogic::GetRandomPetShard(ItemRarity::Mythic), "white_chicken");
}

TEST_F(ShardRulesTest, ASkillSummonPaysCountsAndArmsTheFlyingBox) {
    // A season task, the daily mission and a queued quest are all set up first, so that one summon
    // can be seen moving each of them.
    auto bpTask = runSeason();
    GameFeaturesUtils::SetUnlockFeature(GameFeature::DailyMission);
    gameData->data->quest_queue->type = QuestQueueType::SummonSkill;
    // Starts from 4 so that the total and the count differ: after 11 draws the total is 15, while
    // the daily quest and the season task show only the 11.
    gameData->data->SetSummonTotalPoint("Skill", 4);
    // Exactly the price, which shows that a summon may spend the last ruby.
    gameData->ruby = 500;
    auto reply = OfflineLogic::GetSummonSkillShard(1, 11, 500);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->success, 1);
    EXPECT_EQ(reply->error_code, 0);
    EXPECT_EQ(gameData->ruby, 0);
    EXPECT_EQ(gameData->data->flying_box_show_ruby_next, 1) << "0 left is at most summon_35_price";
    EXPECT_EQ(gameData->data->GetSummonTotalPoint("Skill"), 15);
    EXPECT_EQ(gameData->data->GetDailyQuestPoint("OpenChest"), 11);
    EXPECT_EQ(bpTask->Point, 11);
    EXPECT_EQ(gameData->data->quest_queue->current_progress, 15) << "the queue quest is set to the total";

    ASSERT_TRUE(reply->data);
    int32_t units = 0;
    for (const auto& [code, entry] : reply->data->shards) {
        EXPECT_EQ(entry.Item1, "skill");
        // The player held none of these shards before, so the stored amount must equal the amount
        // in the reply.
        EXPECT_EQ(gameData->data->GetSkillShard(code), entry.Item2);
        EXPECT_TRUE(gameData->data->list_owned_skill->contains(code)) << code;
        units += entry.Item2;
    }
    EXPECT_EQ(units, 11);
    EXPECT_LT(reply->data->shards.size(), 11u) << "repeated codes share one entry";
    EXPECT_EQ(queuedGameDataUploads(), 0u) << "a summon queues no upload";
}

TEST_F(ShardRulesTest, ASummonThatCannotBePaidOnlyArmsTheFlyingBox) {
    // One ruby short of the price, the nearest case that must be refused.
    gameData->ruby = 499;
    gameData->data->SetSummonTotalPoint("Skill", 4);
    // Taken before the call. The flag is set back to 0 further down, so the comparison covers the
    // rest of the record.
    auto expected = JsonForm::ToText(*gameData->data);
    auto reply = OfflineLogic::GetSummonSkillShard(1, 11, 500);
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, 26);
    EXPECT_EQ(gameData->ruby, 499);
    EXPECT_EQ(gameData->data->flying_box_show_ruby_next, 1);
    gameData->data->flying_box_show_ruby_next = 0;
    EXPECT_EQ(JsonForm::ToText(*gameData->data), expected) << "the flag is the only change";

    gameData->ruby = 5000;
    // The stored level equals the level asked for below, so the summon is not refused for a stale
    // level and gets as far as looking for a row.
    gameData->data->SetSummonLevel("Pet", 9);
    // Covers the whole of gameData rather than only its data, so that the ruby balance is compared
    // too.
    expected = JsonForm::ToText(*gameData);
    setSummonRows({{2, {60, 30, 10, 0, 0, 0, 0}}});  // one row, but not of the clamped level 1
    // 5000 ruby would cover the price, so this refusal reports 0 and not the 26 of a player who
    // cannot pay. The row has to be found before any ruby is taken.
    reply = OfflineLogic::GetSummonPetShard(9, 11, 500);
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, 0) << "a level without a summon row";
    EXPECT_EQ(JsonForm::ToText(*gameData), expected) << "nothing spent, nothing counted";
}

TEST_F(ShardRulesTest, ATestersFreeSummonSpendsNothingAndStillCounts) {
    makeTester();
    gameData->ruby = 3000;
    // A price of 0 with a count of 5 is accepted for a tester only; the same call for an ordinary
    // player is refused, as a later test shows.
    auto gear = OfflineLogic::GetSummonAllTypeEquipemntShard(1, 5, 0);
    EXPECT_EQ(gear->success, 1);
    EXPECT_EQ(gameData->ruby, 3000);
    EXPECT_EQ(gameData->data->flying_box_show_ruby_next, 0) << "3000 left is above summon_35_price";
    EXPECT_EQ(gameData->data->GetSummonTotalPoint("Gear"), 5);
    for (const auto& [code, entry] : gear->data->shards) {
        EXPECT_TRUE(entry.Item1 == "weapon" || entry.Item1 == "armor") << code;
        EXPECT_EQ(gameData->data->GetEquipmentShard(code), entry.Item2);
    }
    // A tester who names a price does pay it: 3000 - 500 leaves 2500. Belts count towards the same
    // Gear total, 5 + 11 = 16.
    auto belts = OfflineLogic::GetSummonEquipmentShardByType(EquipmentType::belt, 1, 11, 500);
    EXPECT_EQ(gameData->ruby, 2500);
    EXPECT_EQ(gameData->data->GetSummonTotalPoint("Gear"), 16);
    ASSERT_EQ(belts->data->shards.size(), 1u) << "the belt line has one row and a fallback";
    EXPECT_EQ(belts->data->shards.begin()->second.Item1, "belt");
    // The belt row's code and the fallback are the same, so all 11 draws land on this code
    // whatever rarity is rolled.
    EXPECT_EQ(gameData->data->GetEquipmentShard("assassin_belt_1"), 11);
}

TEST_F(ShardRulesTest, ASummonAtAStaleLevelOrAnUnconfiguredPriceGrantsAndChargesNothing) {
    // Prices other than the defaults prove that the rule reads the configuration: the default 500
    // must now be refused.
    setConfig({{"summon_11_price", "700"}, {"summon_35_price", "2000"}});
    setSummonRows({{1, {60, 30, 10, 0, 0, 0, 0}}, {2, {0, 0, 100, 0, 0, 0, 0}}});
    gameData->ruby = 5000;
    // All three types get level 2, so that level 1 is out of date and level 3 too high for each of
    // the public summons.
    gameData->data->SetSummonLevel("Skill", 2);
    gameData->data->SetSummonLevel("Pet", 2);
    gameData->data->SetSummonLevel("Gear", 2);
    // One snapshot serves all the cases, because none of them may change anything; a single leak
    // would fail the ones after it too.
    const std::string expected = JsonForm::ToText(*gameData);
    const struct {
        const char* what;
        int32_t level;
        int32_t count;
        int32_t price;
    } cases[] = {
        {"a stale level", 1, 11, 700},
        {"a forged level", 3, 11, 700},
        {"the default price where another is configured", 2, 11, 500},
        {"the price of the other count", 2, 11, 2000},
        {"a price below the configured one", 2, 35, 1999},
        {"a count the shop does not sell", 2, 5, 700},
        {"a negative price", 2, 11, -700},
    };
    for (const auto& [kind, pull] : kPublicPulls) {
        for (const auto& c : cases) {
            // 5000 ruby covers the prices tried here, so no refusal can be put down to the
            // balance.
            const auto reply = pull(c.level, c.count, c.price);
            ASSERT_TRUE(reply) << kind << ", " << c.what;
            EXPECT_EQ(reply->success, 0) << kind << ", " << c.what;
            EXPECT_EQ(JsonForm::ToText(*gameData), expected) << kind << ", " << c.what;
        }
        // The patrol draw returns a plain dictionary without codes, so an empty one is its only
        // sign of refusal. It is held to the same levels and prices.
        for (const auto& c : cases)
            EXPECT_TRUE(OfflineLogic::GetAllTypeEquipmentShard(c.level, c.count, c.price).empty()) << c.what;
        EXPECT_EQ(JsonForm::ToText(*gameData), expected) << "patrol draws, " << kind;
    }

    // The stored level and the configured price: the level's table is drawn and the price paid.
    const auto reply = OfflineLogic::GetSummonPetShard(2, 11, 700);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->success, 1);
    // The accepted calls are paid one after another from 5000: 700 leaves 4300, the two at 2000
    // leave 2300 and then 300, and the last one at 700 can no longer be paid.
    EXPECT_EQ(gameData->ruby, 4300);
    ASSERT_EQ(reply->data->shards.size(), 1u);
    EXPECT_EQ(reply->data->shards.get("blue_owl")->Item2, 11) << "level 2 draws Rare only";
    EXPECT_EQ(OfflineLogic::GetSummonSkillShard(2, 35, 2000)->success, 1);
    EXPECT_EQ(gameData->ruby, 2300);
    EXPECT_FALSE(OfflineLogic::GetAllTypeEquipmentShard(2, 35, 2000).empty());
    EXPECT_EQ(gameData->ruby, 300);
    EXPECT_TRUE(OfflineLogic::GetAllTypeEquipmentShard(2, 11, 700).empty()) << "more than is held";
    EXPECT_EQ(gameData->ruby, 300);
}

TEST_F(ShardRulesTest, AFreeSummonForAPlayerGrantsAndChargesNothingButThePatrolStillDraws) {
    // The player is not made a tester here, and the ruby balance is not zero, so the price of 0
    // alone is what refuses the summon.
    gameData->ruby = 3000;
    const std::string expected = JsonForm::ToText(*gameData);
    for (const auto& [kind, pull] : kPublicPulls) {
        // Includes the shop's own counts 11 and 35, so the refusal is shown not to depend on an
        // odd count.
        for (const int32_t count : {5, 11, 35}) {
            const auto reply = pull(1, count, 0);
            ASSERT_TRUE(reply) << kind << " x" << count;
            EXPECT_EQ(reply->success, 0) << kind << " x" << count;
            EXPECT_EQ(reply->error_code, 0) << kind << " x" << count;
            EXPECT_FALSE(reply->data) << kind << " x" << count;
        }
    }
    EXPECT_EQ(JsonForm::ToText(*gameData), expected) << "no shard, no ruby, no counter";

    // The patrol's draws are its own reward, granted by the patrol: a player's free draw still draws.
    EXPECT_EQ(unitsOf(OfflineLogic::GetAllTypeEquipmentShard(1, 7, 0)), 7);
    EXPECT_EQ(JsonForm::ToText(*gameData), expected) << "a patrol draw grants nothing by itself";
}

TEST_F(ShardRulesTest, AnAdPullDrawsItsCountAtTheStoredLevelAndCountsTheAdInTheSavedRecord) {
    // Level 2 can draw Rare only. This shows which level was used, and it makes the resulting
    // codes predictable.
    setSummonRows({{1, {60, 30, 10, 0, 0, 0, 0}}, {2, {0, 0, 100, 0, 0, 0, 0}}});
    gameData->ruby = 3000;
    // A pull gives 11 plus the lifetime ads with this one included: 0 ads give 12 and 4 give 16.
    // With 30 the sum would be 42, but 35 is expected, so the count is capped there.
    const struct {
        SummonType type;
        const char* name;
        int32_t lifetime;
        int32_t shards;
        const char* kinds;  // the shard kinds the pull may give
    } cases[] = {
        {SummonType::Pet, "Pet", 0, 12, "pet"},
        {SummonType::Skill, "Skill", 4, 16, "skill"},
        {SummonType::Gear, "Gear", 30, 35, "weapon armor"},
    };
    // Sets up every type before the first pull, so that a pull which touched another type's
    // counters would show in that type's own checks.
    for (const auto& c : cases) {
        gameData->data->SetSummonLevel(c.name, 2);
        gameData->data->SetSummonTotalAdsTime(c.name, c.lifetime);
        gameData->data->SetSummonTotalPoint(c.name, 3);
    }
    for (const auto& c : cases) {
        const auto reply = OfflineLogic::SummonByAd(c.type);
        ASSERT_TRUE(reply) << c.name;
        ASSERT_EQ(reply->success, 1) << c.name;
        ASSERT_TRUE(reply->data) << c.name;
        EXPECT_EQ(unitsOf(reply->data->shards), c.shards)
            << c.name << ": 11 plus the lifetime ads, itself in";
        for (const auto& [code, entry] : reply->data->shards) {
            // Looks for the kind inside the list of allowed kinds. A missing kind becomes a
            // question mark, which no list contains, so it fails the check instead of passing
            // unnoticed.
            EXPECT_NE(std::string(c.kinds).find(entry.Item1.value_or("?")), std::string::npos) << code;
            EXPECT_EQ(entry.Item3, static_cast<int32_t>(ItemRarity::Rare)) << code << ": level 2 draws Rare";
        }
        // Two counters move together: the day's ads, which the daily limit reads, and the lifetime
        // ads, which set the size of the pull.
        EXPECT_EQ(gameData->data->GetSummonAdsTime(c.name), 1) << c.name;
        EXPECT_EQ(gameData->data->GetSummonTotalAdsTime(c.name), c.lifetime + 1) << c.name;
        EXPECT_EQ(gameData->data->GetSummonTotalPoint(c.name), 3 + c.shards) << c.name;
        // Asked after the pull, when the lifetime counter already includes it, so the result must
        // match what was just given and not the size of the next one.
        EXPECT_EQ(DBHelper::GetSummonAdsItemCount(c.type), c.shards) << "the count of the pull just made";
    }
    EXPECT_EQ(gameData->ruby, 3000) << "an ad pull costs no ruby";
    // The only Rare pet takes all 12 draws, and the only Rare skill all 16.
    EXPECT_EQ(gameData->data->GetPetShard("blue_owl"), 12);
    EXPECT_EQ(gameData->data->GetSkillShard("thunder"), 16);

    // Reads the record back from storage, since the checks above see only the copy in memory. If
    // shards were saved without their ad, a restart could give the pull again.
    const auto stored = storedGameData();
    ASSERT_TRUE(stored && stored->data);
    for (const auto& c : cases) {
        EXPECT_EQ(stored->data->GetSummonAdsTime(c.name), 1) << c.name;
        EXPECT_EQ(stored->data->GetSummonTotalAdsTime(c.name), c.lifetime + 1) << c.name;
    }
    EXPECT_EQ(stored->data->GetPetShard("blue_owl"), 12) << "the shards and their ad saved together";
}

TEST_F(ShardRulesTest, AnAdPullPastTheDaysLimitOrOfAHelmetIsRefusedAndCountsNothing) {
    gameData->ruby = 3000;
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(OfflineLogic::SummonByAd(SummonType::Skill)->success, 1) << "ad " << i;
    // Taken after the three allowed pulls, so it already contains their shards and counters.
    std::string expected = JsonForm::ToText(*gameData);
    auto reply = OfflineLogic::SummonByAd(SummonType::Skill);
    EXPECT_EQ(reply->success, 0) << "the 4th ad of a day, 3 allowed";
    EXPECT_EQ(reply->error_code, 0);
    EXPECT_FALSE(reply->data);
    EXPECT_EQ(JsonForm::ToText(*gameData), expected) << "no shard, no counter";
    EXPECT_EQ(OfflineLogic::SummonByAd(SummonType::Pet)->success, 1) << "the limit is per type";

    expected = JsonForm::ToText(*gameData);
    // Refused because of the type itself: no Helmet ad has been used, so the daily limit is not
    // reached.
    reply = OfflineLogic::SummonByAd(SummonType::Helmet);
    EXPECT_EQ(reply->success, 0);
    EXPECT_EQ(reply->error_code, 0);
    EXPECT_EQ(JsonForm::ToText(*gameData), expected) << "a Helmet ad counts nothing";
    EXPECT_EQ(gameData->data->GetSummonAdsTime("Helmet"), 0);

    // The configured limit holds for the rule and the card alike; a corrupt count above it is used up.
    setConfig({{"summon_ad_daily_count", "5"}});
    EXPECT_EQ(DBHelper::GetSummonAdsDailyCount(), 5);
    // Three ads were used under the old limit. Raising it to 5 takes effect at once, without a
    // reset of the day's count.
    EXPECT_EQ(OfflineLogic::SummonByAd(SummonType::Skill)->success, 1) << "the 4th of 5";
    // 9 is past the limit of 5 without ever being equal to it, so the rule must compare by order;
    // a test for equality would let this pull through.
    gameData->data->SetSummonAdsTime("Gear", 9);
    expected = JsonForm::ToText(*gameData);
    EXPECT_EQ(OfflineLogic::SummonByAd(SummonType::Gear)->success, 0);
    EXPECT_EQ(JsonForm::ToText(*gameData), expected);

    // A level without a summon row draws nothing, so the ad is not counted either.
    setSummonRows({{2, {0, 0, 100, 0, 0, 0, 0}}});
    expected = JsonForm::ToText(*gameData);
    // Pet has used only one of its 5 ads, so the missing row is what refuses the pull. The ad must
    // therefore be counted after the draw, not before it.
    EXPECT_EQ(OfflineLogic::SummonByAd(SummonType::Pet)->success, 0);
    EXPECT_EQ(JsonForm::ToText(*gameData), expected);
}

TEST_F(ShardRulesTest, MixedGrantsGoByKindAndAreTracked) {
    // Each entry holds the kind, the number of units and the rarity. The kind, not the code,
    // decides which shard map is credited.
    OfflineLogic::ShardDict shards;
    shards.set("iron_sword", ShardEntry{std::string("weapon"), 4, 0});
    shards.set("fire_ball", ShardEntry{std::string("skill"), 2, 0});
    shards.set("grey_cat", ShardEntry{std::string("pet"), 1, 0});
    shards.set("old_helm", ShardEntry{std::string("helmet"), 5, 0});
    shards.set("red_fox", ShardEntry{std::string("pet"), 0, 1});
    // Starts at 3 so that adding can be told from overwriting: 3 + 4 = 7. Only shards are set
    // here, so the code is still unowned when the grant comes.
    gameData->data->SetEquipmentShard("iron_sword", 3);
    OfflineLogic::GetRewardShard(shards, "shop", nullptr);
    EXPECT_EQ(gameData->data->GetEquipmentShard("iron_sword"), 7);
    EXPECT_EQ(gameData->data->list_owned_equipment->get("iron_sword") != nullptr, true);
    EXPECT_EQ(*gameData->data->list_owned_equipment->get("iron_sword"), 1)
        << "a new code is owned at level 1";
    EXPECT_EQ(gameData->data->GetSkillShard("fire_ball"), 2);
    EXPECT_EQ(gameData->data->GetPetShard("grey_cat"), 1);
    EXPECT_EQ(gameData->data->GetEquipmentShard("old_helm"), 0) << "a helmet shard is not granted";
    EXPECT_FALSE(gameData->data->list_owned_pet->contains("red_fox")) << "a count of 0 is skipped";
    // Of the five entries the one with a count of 0 is not tracked, which leaves 4. Tracking and
    // granting are separate: the helmet entry counts here although it credits nothing.
    EXPECT_EQ(sentassets::CountOf("shard", "shop", "earn"), 4) << "the helmet entry is tracked too";
}

TEST_F(ShardRulesTest, BoxesDrawTheFlaggedKindsAtThePlayersLevels) {
    setSummonRows({{1, {60, 30, 10, 0, 0, 0, 0}}, {2, {0, 0, 100, 0, 0, 0, 0}}});
    // Only the pet level is raised, so drawing nothing but Rare pets proves that a box uses the
    // stored level of the kind it draws.
    gameData->data->SetSummonLevel("Pet", 2);
    // The last flag selects pets. With it alone set, all 6 units must be pet shards.
    auto pets = OfflineLogic::GetSummonBoxReward(6, false, false, false, true);
    ASSERT_EQ(pets->shards.size(), 1u);
    EXPECT_EQ(pets->shards.get("blue_owl")->Item2, 6) << "the pet level draws Rare only";
    EXPECT_EQ(gameData->data->GetPetShard("blue_owl"), 6);
    EXPECT_EQ(gameData->data->GetSummonTotalPoint("Pet"), 0) << "a box counts no summon";

    // The 15 units are shared among the flagged kinds; they are not given once per kind.
    auto all = OfflineLogic::GetSummonBoxReward(15, true, true, true, true);
    int32_t units = 0;
    for (const auto& [code, entry] : all->shards)
        units += entry.Item2;
    EXPECT_EQ(units, 15);
    // With no kind flagged the reply is still present and merely holds no shards, so callers can
    // read it without a null check.
    EXPECT_TRUE(OfflineLogic::GetSummonBoxReward(5, false, false, false, false)->shards.empty());

    // Asks for an exact number of units per rarity instead of rolling for it. The Common entry of
    // 0 must add nothing, so only Rare units appear.
    const OrderedMap<ItemRarity, int32_t> byRarity{{ItemRarity::Rare, 4}, {ItemRarity::Common, 0}};
    const auto rolled = OfflineLogic::GetRandomShardAllType(byRarity);
    units = 0;
    for (const auto& [code, entry] : rolled) {
        EXPECT_EQ(entry.Item3, static_cast<int32_t>(ItemRarity::Rare)) << code;
        units += entry.Item2;
    }
    EXPECT_EQ(units, 4);
    // The side modes draw through their slot: the same rarity, the same count.
    units = 0;
    // The empty dictionary is what the call yields if nothing fills the slot, so a total of 4 also
    // proves that the slot is connected to the rule.
    for (const auto& [code, entry] :
         DungeonRuleCalls::RandomShards.callOr(OfflineLogic::ShardDict(), byRarity)) {
        EXPECT_EQ(entry.Item3, static_cast<int32_t>(ItemRarity::Rare)) << code;
        units += entry.Item2;
    }
    EXPECT_EQ(units, 4);
}

}  // namespace
