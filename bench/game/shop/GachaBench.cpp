// Gacha openings over a shipped-size box table of 5,000 cached rows: a 10-row weight box (target median under
// 50 us in the release build) and a box nested six levels deep, each level an all-rows box of ten rows
// (target median under 300 us).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSaveFolder.h"
#include "engine/random/Random.h"
#include "game/database/DBHelper.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/GearTables.h"
#include "game/shop/GachaManager.h"

namespace {

// Reward items a row may name, with the tag each takes.
struct Item {
    const char* name;
    const char* tag;
};
constexpr Item kItems[] = {{"Gold", ""},
                           {"Ruby", ""},
                           {"KeyGold", ""},
                           {"Material", ""},
                           {"Material", "armor"},
                           {"HeroMaterial", ""},
                           {"ShardSkill", "magic_coin"},
                           {"Equipment", "random"},
                           {"Hero", ""}};

class GachaTable {
public:
    // 490 boxes "box_<n>" of ten weighted rows, and the chain "nest_0" to "nest_6" of ten all-rows rows
    // each, whose first row names the next box with count 1.
    GachaTable() {
        engine::random().reseed(109);
        RecordList<DBEquipment> gear;
        for (int32_t i = 0; i < 60; ++i) {
            auto row = std::make_shared<DBEquipment>();
            row->id = i + 1;
            row->name_code = "gear_" + std::to_string(i);
            row->type = i % 2 == 0 ? "weapon" : "armor";
            row->rarity = i % 4;
            gear.push_back(row);
        }
        DBHelper::SaveConfigs(gear);
        RecordList<DBGachaBox> rows;
        const auto add = [&rows](const std::string& box, const Item& item, int32_t weight, int32_t max = 5) {
            auto row = std::make_shared<DBGachaBox>();
            row->id = static_cast<int32_t>(rows.size()) + 1;
            row->boxId = box;
            row->item = item.name;
            row->tag = item.tag;
            row->rarity = 2;
            row->min = 1;
            row->max = max;
            row->weight = weight;
            rows.push_back(row);
        };
        for (int32_t box = 0; box < 490; ++box)
            for (int32_t i = 0; i < 10; ++i)
                add("box_" + std::to_string(box), kItems[static_cast<size_t>(i) % std::size(kItems)], 5 + i);
        for (int32_t level = 0; level <= 6; ++level) {
            const std::string box = "nest_" + std::to_string(level);
            const std::string next = "nest_" + std::to_string(level + 1);
            add(box, Item{level < 6 ? next.c_str() : "Gold", ""}, 0, 1);  // one opening of the next box
            for (int32_t i = 1; i < 10; ++i)
                add(box, kItems[static_cast<size_t>(i) % std::size(kItems)], 0);
        }
        DBHelper::SaveConfigs(rows);
    }

private:
    BenchSaveFolder folder_{"gacha-bench"};
};

void BM_OpenWeightBoxAmongFiveThousandRows(benchmark::State& state) {
    GachaTable table;
    for (auto _ : state) {
        auto offer = GachaManager::OpenGachaBox("box_245", 1, 0);
        benchmark::DoNotOptimize(offer);
    }
}
BENCHMARK(BM_OpenWeightBoxAmongFiveThousandRows)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_OpenBoxNestedSixLevels(benchmark::State& state) {
    GachaTable table;
    for (auto _ : state) {
        auto offer = GachaManager::OpenGachaBox("nest_0", 1, 0);
        benchmark::DoNotOptimize(offer);
    }
}
BENCHMARK(BM_OpenBoxNestedSixLevels)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
