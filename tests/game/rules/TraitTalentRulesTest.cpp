// Covers the trait re-roll (prices by slots kept, refusals, the slots written), the trait roll's rank
// table, the trait-row accessors, bad trait configuration texts, the gold stat upgrade paying every level it
// adds, and the talent status and purchase edges: runes by purchase number, the first refusal, forced and
// random lines, lines at their last level, a missing price row, a status used twice and the talent row
// committed with its price.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/GameRulesFixture.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ProgressionTables.h"
#include "game/database/records/SkillTables.h"
#include "game/hero/DBHelperMainUpgrade.h"
#include "game/loadout/TraitUtils.h"
#include "game/player/UserData.h"
#include "game/rules/CommitFaults.h"
#include "game/rules/OfflineLogic.h"
#include "game/server/ErrorCode.h"
#include "game/server/GearResponses.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "game/services/GameTracking.h"

namespace {

// Runs the rules against real configuration rows: SetUp builds a guest save and nine trait rows, a
// test adds talent lines or config texts, sets gold or material on the shared record, calls a rule
// and reads back both the reply and the stored state. The rules see the same record the tests
// write through, so a changed field takes effect on the next call. Talent purchases take two
// steps, a status first and then the purchase made with that status. Base setup has to come first,
// since the guest and the saved rows depend on it.
class TraitTalentRulesTest : public gamerules::GameRulesTest {
protected:
    void SetUp() override {
        GameRulesTest::SetUp();
        // A fixed seed makes the trait rolls and random talent lines repeat from run to run.
        engine::random().reseed(69);
        gameData = makeGuest();
        // One trait of each rank F..SSS.
        RecordList<DBTrait> traits;
        // Ids run one above the rank, and even ranks give ATK while odd ones give HP. Rank 4 is
        // therefore id 5, "trait_4", ATK, 0.05, and rank 7 is id 8, "trait_7", HP, 0.08. Later
        // tests rely on these exact pairings.
        for (int32_t rank = 0; rank <= 8; ++rank) {
            auto row = std::make_shared<DBTrait>();
            row->id = rank + 1;
            std::string code = "trait_";
            code += std::to_string(rank);
            row->namecode = code;
            row->trait_type = rank % 2 == 0 ? "ATK" : "HP";
            row->rank = rank;
            row->value = 0.01f * static_cast<float>(rank + 1);
            traits.push_back(row);
        }
        DBHelper::SaveConfigs(traits);
        // The tracked changes are static and outlive a test, so leftovers would spoil the checks
        // that expect one entry or none.
        GameTracking::asset_change_comp.clear();
    }

    // Lines L0.. with `levels` levels each; one price row per number below `numbers`, 100 gold from level 1.
    static void talents(int32_t lines, int32_t levels, int32_t numbers) {
        // Ids run on across the lines: talents(2, 2, n) gives L0 ids 1 and 2, and L1 ids 3 and 4.
        // That table allows four purchases in all before both lines reach their last level.
        RecordList<DBUpgrade> rows;
        for (int32_t line = 0; line < lines; ++line)
            for (int32_t level = 1; level <= levels; ++level) {
                auto row = std::make_shared<DBUpgrade>();
                row->id = static_cast<int32_t>(rows.size()) + 1;
                std::string name = "L";
                name += std::to_string(line);
                row->upgrade_name = name;
                row->level = level;
                rows.push_back(row);
            }
        DBHelper::SaveConfigs(rows);
        RecordList<DBUpgradePrice> prices;
        for (int32_t n = 0; n < numbers; ++n) {
            auto price = std::make_shared<DBUpgradePrice>();
            price->id = n + 1;
            price->number = n;
            price->price = 100;
            price->unlock_level = 1;
            // An empty force leaves the line to the random draw; a test that wants a forced line
            // writes its name into the row afterwards.
            price->force = "";
            prices.push_back(price);
        }
        DBHelper::SaveConfigs(prices);
    }
    // The property holds the number of the last purchase, counted from 0, so after `count`
    // purchases it is count - 1 and the next status reports `count`. For 5 the stored text is "4"
    // and the next price row is number 5.
    static void purchasesMade(int32_t count) {
        DBHelper::SetUserProperty(UserData::UPGRADE_NUMBER, std::to_string(count - 1));
    }

    // Tests change this record directly to set the scene, and read it again to see what a rule
    // charged or stored.
    std::shared_ptr<DBGameData> gameData;
};

// The price index is the number of slots kept out of five. Rolling two slots keeps three and takes
// entry 3 (20 by default); rolling all five keeps none and takes entry 0 (5); rolling one takes
// entry 4, which is 50 in the own list. Six slots or a two-entry list leave no matching entry, and
// the roll is refused with code 0.
TEST_F(TraitTalentRulesTest, TraitReRollPricesAndRefusals) {
    struct Case {
        const char* name;
        std::vector<int32_t> slots;
        std::vector<int32_t> prices;  // empty: the configured ones
        int32_t material;
        // Code 0 is a refusal too, told apart from success only by the reply's success flag, which
        // is why success needs -1 here.
        int32_t error;  // -1: success
        int32_t price;
    } cases[] = {
        {"two slots, default prices", {1, 3}, {}, 100, -1, 20},
        {"all five slots", {0, 1, 2, 3, 4}, {}, 100, -1, 5},
        {"one slot, own prices", {2}, {1, 2, 3, 4, 50}, 100, -1, 50},
        {"six slots", {0, 1, 2, 3, 4, 5}, {}, 100, 0, 0},
        {"a price list without the entry", {1}, {5, 10}, 100, 0, 0},
        {"no slot", {}, {}, 100, ErrorCode::TRAIT_CHANGE_NULL, 0},
        {"material short", {1, 3}, {}, 19, ErrorCode::TRAIT_NOT_ENOUGH_MATERIAL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameData->data->trait_material = c.material;
        // The cases share one save, so the slots are emptied again; otherwise traits from an
        // earlier success would fail the empty check of a refused case.
        gameData->data->equipped_trait.emplace();
        GameTracking::asset_change_comp.clear();
        // The two empty middle arguments stand for the trait rows and the rank totals, and leave
        // both to the configuration.
        const auto reply = OfflineLogic::DoSummonTrait(c.slots, {}, {}, c.prices);
        if (c.error >= 0) {
            EXPECT_EQ(reply->success, 0);
            EXPECT_EQ(reply->error_code, c.error);
            // A refusal must leave no trace: material, slots, rolled list and tracked changes all
            // stay as they were before the call.
            EXPECT_EQ(gameData->data->trait_material, c.material);
            EXPECT_TRUE(gameData->data->equipped_trait->empty());
            EXPECT_TRUE(reply->list_summon.empty());
            EXPECT_TRUE(GameTracking::asset_change_comp.empty());
            continue;
        }
        ASSERT_EQ(reply->success, 1);
        EXPECT_DOUBLE_EQ(reply->material_require, c.price);
        EXPECT_EQ(gameData->data->trait_material, c.material - c.price);
        ASSERT_EQ(reply->list_summon.size(), c.slots.size());
        EXPECT_EQ(gameData->data->equipped_trait->size(), c.slots.size());
        for (int32_t slot : c.slots) {
            const OrderedJson* rolled = reply->list_summon.get(slot);
            ASSERT_TRUE(rolled) << slot;
            const auto* stored = gameData->data->equipped_trait->get(slot);
            // Two things can be missing here, the slot's entry and the name inside it, so both are
            // checked before the double dereference below.
            ASSERT_TRUE(stored && *stored) << slot;
            EXPECT_EQ((*rolled)["namecode"].get<std::string>(), **stored);
        }
        // The whole roll is tracked as a single spend, however many slots it covers.
        ASSERT_EQ(GameTracking::asset_change_comp.size(), 1u);
        const AssetChangeElement& spent = GameTracking::asset_change_comp.begin()->second;
        EXPECT_EQ(spent.asset_type, "trait_material");
        EXPECT_EQ(spent.location, "summon_trait");
        EXPECT_DOUBLE_EQ(spent.change_value, c.price);
    }
}

TEST_F(TraitTalentRulesTest, TraitRollRanksFollowTheRunningTotals) {
    const std::vector<float> defaults = TraitUtils::GetTraitSummonRate();
    ASSERT_EQ(defaults.size(), 9u);
    EXPECT_FLOAT_EQ(defaults.front(), 188982);
    EXPECT_FLOAT_EQ(defaults.back(), 1000001);
    setConfig({{"trait_summon_rarity_rate", "2|x|3|1|1"}});
    // Entries are summed into running totals: 2, then "x" adds nothing and stays at 2, then 5, 6
    // and 7. The four ranks the text leaves out still rise by 1 each, up to 11, so the table keeps
    // nine entries.
    EXPECT_EQ(TraitUtils::GetTraitSummonRate(), (std::vector<float>{2, 2, 5, 6, 7, 8, 9, 10, 11}));

    // Only rank E (1) and rank SS (7) have weight: every trait comes from those two rows.
    std::set<std::string> seen;
    // A rank's weight is its total minus the one before it. Here only 0 to 5 (rank 1) and 5 to 10
    // (rank 7) have any width, and they share it equally, so 60 rolls are ample to see both.
    for (const TraitModel& trait : TraitUtils::GetSummonTrait(60, {}, {0, 5, 5, 5, 5, 5, 5, 10, 10}))
        seen.insert(trait.namecode.value_or(""));
    EXPECT_EQ(seen, (std::set<std::string>{"trait_1", "trait_7"}));
    // A count of zero gives an empty list even though the empty arguments fall back to the
    // configured rows and totals.
    EXPECT_TRUE(TraitUtils::GetSummonTrait(0, {}, {}).empty());

    // Weight only on a rank the given rows lack: the re-roll finds no trait and changes nothing.
    gameData->data->trait_material = 100;
    gameData->data->equipped_trait.emplace();
    // The table keeps its saved order, so the front row is rank 0, while the totals below put all
    // the weight on rank 1.
    const auto onlyF = DBHelper::GetList<DBTrait>().front();
    const auto empty = OfflineLogic::DoSummonTrait({0, 1}, {onlyF}, {0, 10, 10, 10, 10, 10, 10, 10, 10}, {});
    EXPECT_EQ(empty->success, 0);
    // Material is 100 and two slots cost 20, so the refusal comes from the empty roll and not from
    // the price.
    EXPECT_EQ(empty->error_code, 0);
    EXPECT_EQ(gameData->data->trait_material, 100);
    EXPECT_TRUE(gameData->data->equipped_trait->empty());
    const auto model = TraitUtils::GetTraitModelByNamecode(std::string("trait_7"));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->type, HeroMainStat::HP);
    EXPECT_EQ(model->rank, ItemRank::SS);
}

TEST_F(TraitTalentRulesTest, TraitRowAccessorsMatchExactlyAndKeepTableOrder) {
    // Beside the fixture's rows: a stat spelled in other cases, one with a blank, and a name code twice.
    RecordList<DBTrait> rows = DBHelper::GetListDBTrait();
    // Adds to `rows` by reference; nothing reaches the table until the list is saved as a whole.
    // Ids from 20 up keep clear of the fixture's 1 to 9.
    auto extra = [&](int32_t id, const std::string& code, const std::string& stat) {
        auto row = std::make_shared<DBTrait>();
        row->id = id;
        row->namecode = code;
        row->trait_type = stat;
        row->rank = 2;
        row->value = 0.5f;
        rows.push_back(row);
    };
    extra(20, "lower", "atk");
    extra(21, "blank", "ATK ");
    // The repeated name carries the other stat on purpose: "trait_4" is ATK in the fixture's row
    // and HP here, so a lookup that took the later row would show up in the type as well as the
    // id.
    extra(22, "trait_4", "HP");
    extra(23, "late_atk", "ATK");
    DBHelper::SaveConfigs(rows);

    std::vector<std::string> all;
    for (const auto& row : DBHelper::GetListDBTrait())
        all.push_back(row->namecode.value_or(""));
    EXPECT_EQ(all, (std::vector<std::string>{"trait_0", "trait_1", "trait_2", "trait_3", "trait_4", "trait_5",
                                             "trait_6", "trait_7", "trait_8", "lower", "blank", "trait_4",
                                             "late_atk"}));
    std::vector<std::string> attack;
    for (const auto& row : DBHelper::GetListDBTraitByType("ATK"))
        attack.push_back(row->namecode.value_or(""));
    // Neither "atk" nor "ATK " with its trailing blank counts as ATK, and "late_atk" comes last
    // because it was saved last.
    EXPECT_EQ(attack,
              (std::vector<std::string>{"trait_0", "trait_2", "trait_4", "trait_6", "trait_8", "late_atk"}));
    EXPECT_TRUE(DBHelper::GetListDBTraitByType("Atk").empty());
    EXPECT_TRUE(DBHelper::GetListDBTraitByType("").empty());

    // The first row of a name code wins, here and in the model built from it.
    const auto first = DBHelper::GetDBTraitByNamecode(std::string("trait_4"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 5);
    EXPECT_EQ(TraitUtils::GetTraitModelByNamecode(std::string("trait_4"))->type, HeroMainStat::ATK);
    // Name codes are case-sensitive too, and an absent name gives no row instead of matching one.
    EXPECT_FALSE(DBHelper::GetDBTraitByNamecode(std::string("TRAIT_4")));
    EXPECT_FALSE(DBHelper::GetDBTraitByNamecode(std::nullopt));
    EXPECT_FALSE(TraitUtils::GetTraitModelByNamecode(std::string("missing")));
}

TEST_F(TraitTalentRulesTest, BadTraitConfigurationTextsGiveTheirDocumentedAnswers) {
    // Two prices for three locks: the roll of two slots has no price and charges nothing.
    setConfig({{"trait_change_price", "5|10"}, {"trait_synergy_bonus", "{"}});
    gameData->data->trait_material = 100;
    gameData->data->equipped_trait.emplace();
    EXPECT_EQ(TraitUtils::GetListTraitChangePrice(), (std::vector<int32_t>{5, 10}));
    const auto refused = OfflineLogic::DoSummonTrait({3, 4}, {}, {}, {});
    EXPECT_EQ(refused->success, 0);
    EXPECT_EQ(refused->error_code, 0);
    EXPECT_EQ(gameData->data->trait_material, 100);
    EXPECT_TRUE(gameData->data->equipped_trait->empty());
    // The same short list still serves a full roll: five slots keep none, entry 0 is 5, and 100
    // falls to 95.
    EXPECT_EQ(OfflineLogic::DoSummonTrait({0, 1, 2, 3, 4}, {}, {}, {})->success, 1);
    EXPECT_EQ(gameData->data->trait_material, 95);

    // An unreadable synergy text: no bonus, however many SSS traits.
    EXPECT_TRUE(TraitUtils::GetTraitSynergyData().empty());
    for (int32_t slot = 0; slot < 5; ++slot)
        gameData->data->SetTrait(slot, "trait_8");
    HeroMainStatModel model;
    model.InitMainStatModel();
    TraitUtils::ApplyTraitStat(model, false);
    // The plain trait bonus survives the bad synergy text: "trait_8" is an ATK row worth 0.09, so
    // five of them add up to 0.45.
    EXPECT_NEAR(model.atk_trait->value, 5 * 0.09, 1e-6);
    EXPECT_DOUBLE_EQ(model.atk_trait_synergy->value, 0.0);
    EXPECT_DOUBLE_EQ(model.hp_trait_synergy->value, 0.0);
}

TEST_F(TraitTalentRulesTest, GoldStatPaysEveryLevelItAdds) {
    struct Case {
        int32_t level, add, cap, target;
    } cases[] = {{10, 5, 12, 12}, {10, 5, 0, 15}, {10, 1, 20, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cap);
        double price = 0;
        // The price of a level is paid on reaching it, so the sum starts one above the current
        // level and includes the target. For 10 to 12 that is the prices of levels 11 and 12.
        for (int32_t level = c.level + 1; level <= c.target; ++level)
            price += DBHelper::GetMainUpgradePriceByLevel(HeroMainStat::ATK, level);
        // The 7 left over shows that exactly the summed price was taken, no more and no less.
        gameData->gold = price + 7;
        gameData->data->SetMainUpgradeLevel(HeroMainStat::ATK, c.level);
        const auto reply = OfflineLogic::UpgradeMainStat(HeroMainStat::ATK, c.level, c.add, c.cap);
        ASSERT_EQ(reply->success, 1);
        EXPECT_EQ(reply->current_level, c.target);
        EXPECT_DOUBLE_EQ(reply->stat_value,
                         DBHelper::GetMainUpgradeValueByLevel(HeroMainStat::ATK, c.target));
        EXPECT_NEAR(gameData->gold, 7, 1e-6);
        EXPECT_EQ(gameData->data->GetMainUpgradeLevel(HeroMainStat::ATK), c.target);
    }
}

TEST_F(TraitTalentRulesTest, AHoldStepOf256LevelsBuysTheLevelsTheGoldCovers) {
    const double three = DBHelper::GetMainUpgradePriceByLevel(HeroMainStat::ATK, 21) +
                         DBHelper::GetMainUpgradePriceByLevel(HeroMainStat::ATK, 22) +
                         DBHelper::GetMainUpgradePriceByLevel(HeroMainStat::ATK, 23);
    const double fourth = DBHelper::GetMainUpgradePriceByLevel(HeroMainStat::ATK, 24);
    // With a fourth price of 1 or less, the sum below would not exceed the cost of three levels
    // and the test would lose its point.
    ASSERT_GT(fourth, 1);
    // One gold short of level 24, so the purchase has to stop at 23 and leave fourth - 1 behind.
    gameData->gold = three + fourth - 1;
    gameData->data->SetMainUpgradeLevel(HeroMainStat::ATK, 20);
    const auto reply = OfflineLogic::UpgradeMainStat(HeroMainStat::ATK, 20, 256, 0);
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(reply->current_level, 23);
    EXPECT_EQ(gameData->data->GetMainUpgradeLevel(HeroMainStat::ATK), 23);
    EXPECT_NEAR(gameData->gold, fourth - 1, 1e-6);

    // Gold for no level, or nothing above the level to buy: refused, nothing paid.
    const auto none = OfflineLogic::UpgradeMainStat(HeroMainStat::ATK, 23, 256, 0);
    EXPECT_EQ(none->success, 0);
    EXPECT_EQ(none->error_code, ErrorCode::MAIN_UPGRADE_NOT_ENOUGH_GOLD);
    const auto capped = OfflineLogic::UpgradeMainStat(HeroMainStat::ATK, 23, 5, 23);
    EXPECT_EQ(capped->success, 0);
    EXPECT_EQ(capped->error_code, 0);
    EXPECT_NEAR(gameData->gold, fourth - 1, 1e-6);
    EXPECT_EQ(gameData->data->GetMainUpgradeLevel(HeroMainStat::ATK), 23);
}

TEST_F(TraitTalentRulesTest, AStaleGoldStatCardNeitherSkipsNorRepeatsALevel) {
    gameData->data->SetMainUpgradeLevel(HeroMainStat::ATK, 10);
    // Far more gold than any price here, so the refusals below can only come from the level shown.
    gameData->gold = 1e12;
    // The caller passes the level its card displays, and the rule refuses when it differs from the
    // stored 10, whether one behind, one ahead or 0.
    for (const int32_t shown : {9, 11, 0}) {
        SCOPED_TRACE(shown);
        const auto reply = OfflineLogic::UpgradeMainStat(HeroMainStat::ATK, shown, 1, 0);
        EXPECT_EQ(reply->success, 0);
        EXPECT_EQ(reply->error_code, 0);
    }
    EXPECT_EQ(gameData->gold, 1e12);
    EXPECT_EQ(gameData->data->GetMainUpgradeLevel(HeroMainStat::ATK), 10);
    const auto reply = OfflineLogic::UpgradeMainStat(HeroMainStat::ATK, 10, 1, 0);
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(reply->current_level, 11);
    // The tolerance is wider than elsewhere because doubles near 1e12 are about 0.0001 apart, so
    // 1e-6 could not be met reliably.
    EXPECT_NEAR(gameData->gold, 1e12 - DBHelper::GetMainUpgradePriceByLevel(HeroMainStat::ATK, 11), 1e-3);
}

// The first failing condition decides the code. At level 5 with an unlock level of 6 and only 50
// gold, the level error wins over the gold error. A number that needs a rune reports so even when
// the player owns one.
TEST_F(TraitTalentRulesTest, TalentStatusTable) {
    talents(3, 2, 30);
    gameData->gold = 1000;
    gameData->level = 5;
    struct Case {
        const char* name;
        int32_t made;
        int32_t rune;
        int32_t unlockLevel;
        double gold;
        int32_t error;
        bool requireRune;
    } cases[] = {
        {"number 5 needs no rune", 5, 0, 1, 1000, 0, false},
        {"number 10 needs a rune", 10, 0, 1, 1000, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_MATERIAL, true},
        {"number 10 with a rune", 10, 1, 1, 1000, 0, true},
        {"number 15 gold short", 15, 1, 1, 50, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD, true},
        {"below the unlock level, gold short", 7, 0, 6, 50, ErrorCode::HERO_LEVEL_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        purchasesMade(c.made);
        gameData->data->rune = c.rune;
        gameData->gold = c.gold;
        // The lookup returns the stored row itself, so this change is seen by the status check
        // that follows. It touches only the row of the number under test.
        DBHelper::GetUpgradePrice(c.made)->unlock_level = c.unlockLevel;
        const UpgradeStatus status = OfflineLogic::CheckUpgradeStatus();
        EXPECT_EQ(status.number, c.made);
        EXPECT_EQ(status.require_rune, c.requireRune);
        EXPECT_EQ(status.error_code, c.error);
        EXPECT_EQ(status.can_upgrade, c.error == 0);
        // Price and next line are filled in for refused statuses as well, so a caller can still
        // show what the purchase would be.
        EXPECT_EQ(status.price_gold, 100);
        EXPECT_TRUE(status.nextUpgrade);
    }

    // No price row for the next number: nothing to buy.
    purchasesMade(30);
    const UpgradeStatus beyond = OfflineLogic::CheckUpgradeStatus();
    EXPECT_FALSE(beyond.can_upgrade);
    EXPECT_EQ(beyond.error_code, 0);
    EXPECT_FALSE(beyond.nextUpgrade);
}

TEST_F(TraitTalentRulesTest, ForcedAndRandomLinesAndTheLastLevel) {
    talents(2, 2, 10);
    gameData->gold = 1e6;
    // A forced line not owned yet comes at level 1.
    DBHelper::GetUpgradePrice(0)->force = "L1";
    // Asking for the forced line only looks it up: the purchase below still comes at level 1, and
    // only after it does the same call answer level 2.
    const auto forced = OfflineLogic::GetForceUpgrade("L1");
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->level, 1);
    auto reply = OfflineLogic::DoUpgrade(OfflineLogic::CheckUpgradeStatus());
    ASSERT_EQ(reply->success, 1);
    EXPECT_EQ(reply->data->player_upgrade->upgrade_name, "L1");
    EXPECT_EQ(reply->data->player_upgrade->level, 1);
    EXPECT_EQ(OfflineLogic::GetForceUpgrade("L1")->level, 2);
    // A forced line without rows falls back to a random line.
    EXPECT_TRUE(OfflineLogic::GetForceUpgrade("nothing"));

    // Buy every line to its last level: the random pool empties.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(OfflineLogic::DoUpgrade(OfflineLogic::CheckUpgradeStatus())->success, 1) << i;
    EXPECT_EQ(DBHelper::GetPlayerUpgrade("L0")->level, 2);
    EXPECT_EQ(DBHelper::GetPlayerUpgrade("L1")->level, 2);
    EXPECT_FALSE(OfflineLogic::GetNextRandomUpgrade());
    EXPECT_FALSE(OfflineLogic::ForceRandomUpgrade());
    // With L1 at its last level the fallback draw has nothing left either, so even a forced line
    // gives no answer.
    EXPECT_FALSE(OfflineLogic::GetForceUpgrade("L1"));

    const double gold = gameData->gold;
    // Number 4 does have a price row and gold is plentiful; the status is refused purely because
    // no line can rise.
    const UpgradeStatus none = OfflineLogic::CheckUpgradeStatus();
    EXPECT_FALSE(none.nextUpgrade);
    EXPECT_FALSE(none.can_upgrade);
    const auto refusedReply = OfflineLogic::DoUpgrade(none);
    EXPECT_EQ(refusedReply->success, 0);
    EXPECT_EQ(refusedReply->error_code, 0);
    EXPECT_DOUBLE_EQ(gameData->gold, gold);
    // Four purchases were numbered 0 to 3, and the refused one did not advance the number.
    EXPECT_EQ(UserData::GetUpgradeNumber(), 3);
}

TEST_F(TraitTalentRulesTest, ATalentStatusUsedTwiceDrawsAndChargesOnce) {
    talents(1, 1, 10);  // one line of one level: the second draw would pass its last level
    gameData->gold = 150;
    const UpgradeStatus status = OfflineLogic::CheckUpgradeStatus();
    ASSERT_TRUE(status.can_upgrade);
    ASSERT_EQ(OfflineLogic::DoUpgrade(status)->success, 1);
    const auto second = OfflineLogic::DoUpgrade(status);
    EXPECT_EQ(second->success, 0);
    // The 50 gold left would not pay for a second draw either, yet the code is 0 and not the gold
    // error, so the used status is turned down before gold is considered.
    EXPECT_EQ(second->error_code, 0);
    EXPECT_DOUBLE_EQ(gameData->gold, 50);
    EXPECT_EQ(DBHelper::GetPlayerUpgrade("L0")->level, 1);
    EXPECT_EQ(UserData::GetUpgradeNumber(), status.number);

    // A status whose gold was spent since: refused with the shortfall, price minus gold cut toward zero.
    talents(2, 3, 10);
    gameData->gold = 1000;
    const UpgradeStatus next = OfflineLogic::CheckUpgradeStatus();
    ASSERT_TRUE(next.can_upgrade);
    gameData->gold = 10.5;
    const auto shortReply = OfflineLogic::DoUpgrade(next);
    EXPECT_EQ(shortReply->success, 0);
    EXPECT_EQ(shortReply->error_code, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD);
    // 100 - 10.5 is 89.5, reported as 89.
    EXPECT_EQ(shortReply->gold_need, 89);
    EXPECT_DOUBLE_EQ(gameData->gold, 10.5);
}

TEST_F(TraitTalentRulesTest, TheTalentRowAndItsPriceReachTheFileTogetherWithoutTheGameDataWrite) {
    talents(2, 2, 10);
    gameData->gold = 150;
    // Held back before the purchase, so the changed gold can reach the file only through the
    // purchase's own commit.
    rulestest::holdGameDataWrites();
    const UpgradeStatus status = OfflineLogic::CheckUpgradeStatus();
    const auto reply = OfflineLogic::DoUpgrade(status);
    ASSERT_EQ(reply->success, 1);
    // The line is drawn at random, so its name is copied from the reply to find the row after
    // reopening.
    const std::string name = reply->data->player_upgrade->upgrade_name.value_or("");
    openDatabase();  // as a process killed before the coalesced write
    ASSERT_TRUE(DBHelper::GetPlayerUpgrade(name));
    EXPECT_EQ(DBHelper::GetPlayerUpgrade(name)->level, 1);
    // Gold is read through DBHelper and not through the fixture's pointer, which was obtained
    // before the reopening and would show the value in memory. 150 less the price of 100 leaves
    // 50.
    EXPECT_DOUBLE_EQ(DBHelper::GetGameData()->gold, 50);
    EXPECT_EQ(UserData::GetUpgradeNumber(), status.number);
}

}  // namespace
