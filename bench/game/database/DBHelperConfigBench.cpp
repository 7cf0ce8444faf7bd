// Configuration lookups as battle and interface code make them: a key near the end of the shipped-size table
// (about a hundred rows) read as an integer and as a float, through the record cache. Each lookup scans the
// list, so it should stay within a few microseconds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/records/DBGameConfig.h"

namespace {

namespace fs = std::filesystem;

class ConfigDatabase {
public:
    explicit ConfigDatabase(int rows) {
        std::string pattern = (fs::temp_directory_path() / "vexbolt-bench-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        DBService::OpenAt(root_ / "config.db");
        RecordList<DBGameConfig> list;
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<DBGameConfig>();
            row->id = i + 1;
            row->name = "config_key_" + std::to_string(i);
            row->value = std::to_string(i) + (i % 2 ? ".5" : "");
            list.push_back(row);
        }
        DBHelper::SaveConfigs(list);
    }
    ~ConfigDatabase() {
        DBHelper::ClearCache();
        DBService::Shutdown();
        fs::remove_all(root_);
    }

private:
    fs::path root_;
};

void BM_GetConfigIntLastOfHundred(benchmark::State& state) {
    ConfigDatabase db(100);
    for (auto _ : state)
        benchmark::DoNotOptimize(DBHelper::GetConfigInt("config_key_98", 0));
}
BENCHMARK(BM_GetConfigIntLastOfHundred);

void BM_GetConfigFloatLastOfHundred(benchmark::State& state) {
    ConfigDatabase db(100);
    for (auto _ : state)
        benchmark::DoNotOptimize(DBHelper::GetConfigFloat("config_key_99", 0.0f));
}
BENCHMARK(BM_GetConfigFloatLastOfHundred);

void BM_ParseConfigFloatGrouped(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DBHelper::ParseConfigFloat(" 1,234,567.25 "));
}
BENCHMARK(BM_ParseConfigFloatGrouped);

}  // namespace
