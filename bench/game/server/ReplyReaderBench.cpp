// Reading a player-data reply (player, game data and a few hundred hero and gear rows) leniently, as the
// client reads every reply body, against the strict reading of the same text: the lenient mode copies each
// member before it keeps it, and this shows what that costs.
#include <benchmark/benchmark.h>

#include <string>

#include "game/database/JsonForm.h"
#include "game/server/AccountResponses.h"
#include "game/server/ReplyReader.h"

namespace {

using DataServices::API::Response::LoadAllGearsResponse;

std::string playerDataBody(int rows) {
    std::string body =
        R"({"success":1,"error_code":0,"data":{"player":{"uid":"p1","username":"Guest"},)"
        R"("game_data":{"playerUid":"p1","gold":1200.5,"ruby":150,"level":7,)"
        R"("stamina":{"type":1,"value":20,"start_time":"2024-03-05T12:00:00Z"}},"player_heros":[)";
    for (int i = 0; i < rows; ++i) {
        if (i > 0) body.append(",");
        body.append(R"({"uid":"h)").append(std::to_string(i));
        body.append(R"(","level":12,"promotion":2,"exp":340,"playerUid":"p1","hero_name_code":"Knight"})");
    }
    body.append(R"(],"equipment_items":[)");
    for (int i = 0; i < rows; ++i) {
        if (i > 0) body.append(",");
        body.append(R"({"uid":"e)").append(std::to_string(i));
        body.append(R"(","playerUid":"p1","level":30,"rarity":3,"onNew":0,"e_name_code":"sword_1"})");
    }
    body.append("]}}");
    return body;
}

void BM_LenientPlayerDataReply(benchmark::State& state) {
    const std::string body = playerDataBody(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadReply<LoadAllGearsResponse>(body));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_LenientPlayerDataReply)->Arg(300);

void BM_StrictPlayerDataReply(benchmark::State& state) {
    const std::string body = playerDataBody(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonForm::FromText<LoadAllGearsResponse>(body));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_StrictPlayerDataReply)->Arg(300);

}  // namespace
