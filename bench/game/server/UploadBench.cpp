// 1,000 uploads to the loopback game server through the game's client (one at a time, as the upload queue
// sends them, each answered on the main thread), against the same 1,000 posts made with plain libcurl in a
// loop on one handle. Target: the client under 1.5 times the plain loop.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/loop/Engine.h"
#include "game-server/GameServer.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsText.h"
#include "game/server/APIService.h"
#include "game/server/AccountResponses.h"
#include "game/server/RequestRecords.h"
#include "platform/http/FormEncoding.h"

namespace {

// Compares uploads through APIService with the same posts made by plain libcurl, both sending
// kBody to one loopback server. Peer starts that server, creates the player through the client and
// keeps the returned token, which both benchmarks then use. The client path needs an engine to be
// stepped until each callback arrives, while the curl path blocks in curl_easy_perform.
constexpr int kUploads = 1000;
const std::string kBody =
    R"({"uid":"hero-1","level":7,"promotion":2,"exp":340,"current_skin":0,"playerUid":"bench-player",)"
    R"("hero_name_code":"Knight","busy_status":0,"power":1520})";

// The loopback server with one player, and that player's token.
struct Peer {
    gameserver::GameServer server{gameserver::GameServerOptions{}};
    std::string token;

    Peer() {
        server.start();
        engine::Engine engine;
        APIService* api = APIService::getInstance();
        ServerSettings::current().SERVER_LIVE = server.baseUrl();
        api->UpdateAPIEndpoint();
        DataServices::APIV2::Request::CreatePlayerData data;
        data.uid = "bench-player";
        bool done = false;
        api->V2_CreatePlayer(data, [&](bool ok, int32_t, auto reply) {
            if (ok && reply && reply->data && reply->data->token) token = *reply->data->token;
            done = true;
        });
        // The reply callback runs while the engine is pumped, so waiting without stepping would
        // never finish. The wait lasts at most 20 ms per round, and the loop ends when the
        // callback sets done.
        while (!done) {
            engine.scheduler().waitForMainThreadWork(std::chrono::milliseconds(20));
            engine.step(1.0 / 60.0);
        }
        // The token stays empty if the call failed or any part of the reply was null.
        if (token.empty()) throw std::runtime_error("the bench player was not created");
    }
};

Peer& peer() {
    // Built on the first call and shared by both benchmarks and their repetitions. If the
    // constructor throws, the next call tries again.
    static Peer instance;
    return instance;
}

void BM_UploadsThroughClient(benchmark::State& state) {
    // Fetched before the local engine is made, because the first call runs an engine of its own
    // inside Peer; this order keeps the two from overlapping.
    Peer& p = peer();
    engine::Engine engine;
    ServerSettings::current().SERVER_LIVE = p.server.baseUrl();
    APIService* api = APIService::getInstance();
    int failures = 0;
    for (auto _ : state) {
        for (int i = 0; i < kUploads; ++i) {
            bool done = false;
            api->V2_UpdateHero(p.token, kBody, [&](bool ok, int32_t, auto) {
                failures += ok ? 0 : 1;
                done = true;
            });
            // Waiting here keeps one upload in flight at a time and keeps done alive until the
            // callback has written to it.
            while (!done) {
                engine.scheduler().waitForMainThreadWork(std::chrono::milliseconds(20));
                engine.step(1.0 / 60.0);
            }
        }
    }
    if (failures > 0) state.SkipWithError("an upload failed");
}

// Reports the whole chunk as consumed, since libcurl treats a different count as a write error.
// Without this callback the replies would go to standard output.
size_t discardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

void BM_UploadsPlainCurl(benchmark::State& state) {
    Peer& p = peer();
    const std::string url =
        p.server.baseUrl() + "/v2/hero/update_hero?" + platform::http::formEncode({{"token", p.token}});
    curl_slist* headers = nullptr;
    // The hash covers the body, so it is computed once for all posts. The bare "Expect:" entry
    // stops libcurl from adding that header and waiting for a 100 reply.
    for (const std::string& line :
         {std::string("Content-Type: application/json; charset=utf-8"), "hash: " + MyUtils::Md5Sum(kBody),
          "token: " + p.token, std::string("_tk_platform: android"),
          "_tk_version: " + std::to_string(Constants::CONFIG_VERSION), std::string("Expect:")})
        headers = curl_slist_append(headers, line.c_str());
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps this pointer without copying the text, so the body must outlive the transfers;
    // kBody is a namespace constant.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, kBody.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(kBody.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discardBody);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    int failures = 0;
    for (auto _ : state) {
        for (int i = 0; i < kUploads; ++i) {
            long status = 0;
            // A post that gets no response counts twice, here and through its status of 0. That
            // does not matter, as the total is just compared with zero.
            if (curl_easy_perform(curl) != CURLE_OK) ++failures;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            if (status != 200) ++failures;
        }
    }
    // The handle refers to the header list, so it is cleaned up before the list is freed.
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    if (failures > 0) state.SkipWithError("a post failed");
}

// One iteration is already 1,000 uploads, so a reading in milliseconds equals microseconds per
// upload: 250 ms means 250 us each.
BENCHMARK(BM_UploadsThroughClient)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_UploadsPlainCurl)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
