// Saving the game data: one field changed and the whole game-data row written (the JSON of the full progress
// record plus the write), target median under 1 ms in the release build; and the progress record's JSON
// written and read, per second.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSaveFolder.h"
#include "engine/tasks/Scheduler.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"

namespace {

// A progress record as a player has it some weeks in: owned gear, skills and pets, unlocked features, play
// counts, quest states and timers in most maps.
void fillRecord(DBUserProperty& data) {
    const engine::DateTime now(2024, 3, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    for (int i = 0; i < 60; ++i) {
        const std::string n = std::to_string(i);
        data.SetEquipmentLevel("gear_" + n, i + 1);
        data.SetEquipmentShard("gear_" + n, i * 3);
        data.SetSkillLevel("skill_" + n, i % 20 + 1);
        data.SetPetLevel("pet_" + n, i % 15 + 1);
        data.shop_buy->set("shop_item_" + n, i);
        data.chest_time->set("chest_" + n, now.AddMinutes(i));
        data.GetGamePlayCount(GameMode::StoryMode, i)->m_PlayCount = i * 2;
        auto quest = std::make_shared<PlayerDailyQuestModel>();
        quest->questId = "daily_" + n;
        quest->m_IsComplete = i % 2;
        data.UpdatePlayerDailyQuest(quest);
        data.research_level->set("research_" + n, i % 5);
    }
    for (int f = 0; f <= 74; ++f)
        data.SetUnlockedFeature(static_cast<GameFeature>(f));
    for (int s = 0; s < 33; ++s)
        data.SetMainUpgradeLevel(static_cast<HeroMainStat>(s), 40 + s);
    data.GetCurrentRelicLoadout();
    data.gold_spent = 123456789.5;
    data.hero_power = 98765.4321;
}

class SavedGame {
public:
    SavedGame() {
        row_ = OfflineMgr::InitData("bench-player");
        fillRecord(*row_->data);
        DBHelper::SaveGameData(row_, true);
    }
    DBGameData& row() { return *row_; }

private:
    // The coalesced game-data write is a delayed call; it never comes due here, as no frame is run.
    engine::Scheduler scheduler_{1};
    engine::Scheduler::Scope scope_{scheduler_};
    BenchSaveFolder folder_{"save-bench"};
    std::shared_ptr<DBGameData> row_;
};

void BM_ChangeOneFieldAndSaveGameData(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        game.row().gold += 1;
        if (!DBHelper::PersitGameData()) state.SkipWithError("the write failed");
    }
    state.counters["row_bytes"] = static_cast<double>(JsonForm::ToText(game.row()).size());
}
BENCHMARK(BM_ChangeOneFieldAndSaveGameData)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ProgressRecordToJson(benchmark::State& state) {
    DBUserProperty data;
    fillRecord(data);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = JsonForm::ToText(data);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ProgressRecordToJson)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ProgressRecordFromJson(benchmark::State& state) {
    DBUserProperty data;
    fillRecord(data);
    const std::string text = JsonForm::ToText(data);
    for (auto _ : state) {
        auto read = JsonForm::FromText<DBUserProperty>(text);
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * static_cast<int64_t>(text.size())));
}
BENCHMARK(BM_ProgressRecordFromJson)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
