// The grant of a mixed offer (gold, ruby, 3 materials, 20 shard codes, 2 equipment items and one summon box)
// to a player's cached record: target median under 200 us in the release build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSaveFolder.h"
#include "engine/random/Random.h"
#include "engine/tasks/Scheduler.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/BaseRewardData.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/database/records/OfferData.h"
#include "game/database/records/ShopTables.h"
#include "game/database/records/SkillTables.h"
#include "game/rules/OfflineLogic.h"

namespace {

// Times OfflineLogic::GetReward for one fixed offer against one player record. Player seeds the
// random generator, saves the summon, gear, skill and pet tables, and then creates and saves the
// record that row() hands out. mixedOffer builds the offer once, and its gear codes must exist in
// the tables that configure() saved. The loop passes the same offer and record each time, so the
// record is not reset between iterations.
class Player {
public:
    Player() {
        // A fixed seed makes random picks repeat from run to run, so that timings stay comparable.
        engine::random().reseed(58);
        configure();
        row_ = OfflineMgr::InitData("bench-player");
        DBHelper::SaveGameData(row_, true);
    }
    const std::shared_ptr<DBGameData>& row() { return row_; }

private:
    static void configure() {
        auto summon = std::make_shared<DBSummon>();
        summon->id = 1;
        summon->level = 1;
        // The three weights add up to 100.
        summon->common = 60;
        summon->uncommon = 30;
        summon->rare = 10;
        DBHelper::SaveConfigs(RecordList<DBSummon>{summon});
        RecordList<DBEquipment> gear;
        RecordList<DBSkill> skills;
        RecordList<DBPet> pets;
        // Type alternates by two and rarity cycles by three, so the 30 gear rows hold five of each
        // pairing; skills and pets have ten rows per rarity.
        for (int32_t i = 0; i < 30; ++i) {
            auto row = std::make_shared<DBEquipment>();
            row->id = i + 1;
            row->name_code = "gear_" + std::to_string(i);
            row->type = i % 2 == 0 ? "weapon" : "armor";
            row->rarity = i % 3;
            gear.push_back(row);
            auto skill = std::make_shared<DBSkill>();
            skill->id = i + 1;
            skill->namecode = "skill_" + std::to_string(i);
            skill->rarity = i % 3;
            skills.push_back(skill);
            auto pet = std::make_shared<DBPet>();
            pet->id = i + 1;
            pet->namecode = "pet_" + std::to_string(i);
            pet->rarity = i % 3;
            pets.push_back(pet);
        }
        DBHelper::SaveConfigs(gear);
        DBHelper::SaveConfigs(skills);
        DBHelper::SaveConfigs(pets);
    }

    // The coalesced game-data write is a delayed call; it never comes due here, as no frame is run.
    engine::Scheduler scheduler_{1};
    // Refers to scheduler_, so it is declared after it and is destroyed before it.
    engine::Scheduler::Scope scope_{scheduler_};
    BenchSaveFolder folder_{"reward-bench"};
    std::shared_ptr<DBGameData> row_;
};

OfferData mixedOffer() {
    OfferData offer;
    offer.gold = 1500;
    offer.ruby = 60;
    offer.material.set("helmet", 5);
    offer.material.set("armor", 3);
    offer.material.set("random", 4);
    // Type and rarity follow the same modulo rules as the gear rows in configure(): gear_7 is
    // armor of rarity 1 in both. Change the two places together, or the shards will disagree with
    // the table.
    for (int32_t i = 0; i < 20; ++i)
        offer.shards.set("gear_" + std::to_string(i),
                         ShardEntry{std::string(i % 2 == 0 ? "weapon" : "armor"), 2, i % 3});
    for (int32_t i = 0; i < 2; ++i) {
        auto item = std::make_shared<EquipmentItem>();
        item->e_name_code = "gear_" + std::to_string(i);
        item->level = 0;
        item->rarity = ItemRarity::Rare;
        offer.equipments.push_back(item);
    }
    offer.summon_box = 1;
    return offer;
}

void BM_GetRewardOfAMixedOffer(benchmark::State& state) {
    Player player;
    // Built outside the loop and const, so the cost of filling the offer is not timed and each
    // grant gets the same input.
    const OfferData offer = mixedOffer();
    for (auto _ : state) {
        auto grant = OfflineLogic::GetReward(offer, player.row(), "shop", nullptr);
        // Keeps the compiler from discarding the grant as an unused result.
        benchmark::DoNotOptimize(grant);
    }
}
BENCHMARK(BM_GetRewardOfAMixedOffer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
