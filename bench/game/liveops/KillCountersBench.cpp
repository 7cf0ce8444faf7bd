// One story-mode enemy kill recorded into every counter that counts it (the quest queue, the daily quests
// and the battle pass; the beginner challenge counts no kills) with a running season of 30 task rows: target
// median under 50 us in the release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSaveFolder.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "game/account/OfflineMgr.h"
#include "game/database/DBHelper.h"
#include "game/database/records/LiveEventTables.h"
#include "game/liveops/BattlePassUtils.h"
#include "game/quests/DailyQuestUtils.h"
#include "game/quests/QuestQueueUtils.h"

namespace {

class KillCounters {
public:
    KillCounters() {
        gameData_ = OfflineMgr::InitData("bench-kills");
        gameData_->data->SetUnlockedFeature(GameFeature::BattlePass);
        const engine::DateTime now = engine::Clock::UtcNow();
        auto season = std::make_shared<DBBattlePassSeason>();
        season->id = season->season = 1;
        season->show = 1;
        season->start_date = now.AddDays(-1);
        season->end_date = now.AddDays(30);
        DBHelper::SaveConfigs(RecordList<DBBattlePassSeason>{season});
        const char* actions[] = {"Login",         "ClearStage", "DefeatEnemy", "ClearBossRaid",
                                 "ClearGoldRush", "OpenChest",  "WatchAds"};
        RecordList<DBBattlePassTask> tasks;
        for (int32_t i = 1; i <= 30; ++i) {
            auto row = std::make_shared<DBBattlePassTask>();
            row->id = row->quest_id = i;
            row->season = 1;
            row->type = i % 3 == 0 ? "weekly" : "daily";
            row->action = actions[i % 7];
            row->goal = 1000;
            tasks.push_back(row);
        }
        DBHelper::SaveConfigs(tasks);
        RecordList<DBBattlePassReward> levels;
        for (int32_t i = 1; i <= 30; ++i) {
            auto row = std::make_shared<DBBattlePassReward>();
            row->id = row->rewardId = i;
            row->season = 1;
            row->token = (i - 1) * 100;
            levels.push_back(row);
        }
        DBHelper::SaveConfigs(levels);
        BattlePassUtils::CheckAndResetBattlePass();
    }

    void kill() {
        QuestQueueUtils::RecordAddQuestQueue(gameData_, QuestQueueType::DefeatEnemy, 1);
        DailyQuestUtils::RecordAddDailyQuest(gameData_, DailyQuestVariable::DefeatEnemy, 1);
        BattlePassUtils::RecordAddBattlePassQuest(BattlePassQuestVariable::DefeatEnemy, 1);
    }

private:
    // The coalesced game-data write is a delayed call; it never comes due here, as no frame is run.
    engine::Scheduler scheduler_{1};
    engine::Scheduler::Scope scope_{scheduler_};
    BenchSaveFolder folder_{"kill-bench"};
    std::shared_ptr<DBGameData> gameData_;
};

void BM_OneEnemyKillIntoEveryCounter(benchmark::State& state) {
    KillCounters counters;
    for (auto _ : state)
        counters.kill();
}
BENCHMARK(BM_OneEnemyKillIntoEveryCounter)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
