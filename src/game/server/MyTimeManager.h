// The server-corrected clock: one fetch of the game server's time gives the offset from the device clock,
// which then answers every question until the app leaves the foreground. Also the seconds since the app
// was opened, for start-up timing. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/core/SingletonObject.h"

namespace DataServices::API::Response {
struct RequestServerTimeResponse;
}

class MyTimeManager : public SingletonObject<MyTimeManager> {
public:
    // (ok, time): the server time, or the last one known (the zero date-time if none) when ok is false.
    using ServerTimeCallback = std::function<void(bool ok, engine::DateTime time)>;

    // The live instance, else a new persistent object "MyTimeManager" carrying one. Needs an engine world.
    static MyTimeManager* getInstance() {
        return SingletonObject<MyTimeManager>::getInstance("MyTimeManager");
    }

    // Seconds since 1970 UTC, with fraction, now.
    void LogTimeOpenGame();
    // Seconds since LogTimeOpenGame, cut toward zero to hundredths.
    double GetTimeFromOpenGame() const;

    // With a valid offset, answers at once with the current server time. Otherwise fetches it, unless a fetch
    // is already on its way, and answers when it lands: every caller waiting then gets the same outcome.
    void LoadServerTime(ServerTimeCallback onComplete);
    // (synced, now): the device's local time plus the offset while it is valid; otherwise the device's local
    // time, unsynced, and a fetch is started. Without an engine world, the device time and no fetch.
    static std::pair<bool, engine::DateTime> GetTimeNow();
    void ReloadServerTime() { LoadServerTime(nullptr); }
    // Fetches when needed and keeps the answer, or the device's local time after a failure, in m_ServerTime.
    void SetToday();

    engine::DateTime m_ServerTime;  // local time; the server time of the last successful fetch
    engine::TimeSpan m_DeltaTime;   // server time minus device time, when it arrived
    bool m_IsSyncTimeWithServer = false;
    double m_TimeOpenGame = 0.0;

protected:
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;

private:
    using RequestServerTimeResponse = DataServices::API::Response::RequestServerTimeResponse;

    std::pair<bool, engine::DateTime> timeNow();
    void sendFetch();
    void onFetched(uint64_t fetch, bool ok, const std::shared_ptr<RequestServerTimeResponse>& reply);
    bool applyServerTime(const RequestServerTimeResponse& reply);
    // The offset is no longer trusted, and an answer to a fetch sent before now would be stale.
    void markAway();

    // The fetch whose answer counts; answers to earlier ones are dropped.
    uint64_t m_CurrentFetch = 0;
    bool m_FetchInFlight = false;
    std::vector<ServerTimeCallback> m_Waiting;
};
