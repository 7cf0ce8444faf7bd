// The server-corrected clock over the engine clock.
#include "game/server/MyTimeManager.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/ServerClock.h"
#include "game/core/SimpleLog.h"
#include "game/server/APIHelper.h"
#include "game/server/ServerResponses.h"
#include "game/services/RemoteConfigCalls.h"

namespace {

// Milliseconds since 1970 UTC, the whole text a decimal 64-bit integer.
std::optional<int64_t> parseMillis(const std::optional<std::string>& text) {
    // A missing timestamp gives no value rather than 0, which would pass for a valid time in 1970.
    if (!text || text->empty()) return std::nullopt;
    int64_t value = 0;
    const char* end = text->data() + text->size();
    auto [stop, error] = std::from_chars(text->data(), end, value);
    // from_chars stops at the first character it can't use without reporting an error, so the end
    // check is what rejects trailing text: "1700x" yields 1700 with `stop` at the x. A number too
    // large for 64 bits comes back as an error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

const UpCallInstall serverClock(ServerClock::Answer, [] { return MyTimeManager::GetTimeNow().second; });

double secondsSinceOpen() {
    return MyTimeManager::getInstance()->GetTimeFromOpenGame();
}

const UpCallInstall sinceOpen(RemoteConfigCalls::SecondsSinceOpen, secondsSinceOpen);

}  // namespace

// Until this runs the start is 0, and GetTimeFromOpenGame counts from 1970.
void MyTimeManager::LogTimeOpenGame() {
    m_TimeOpenGame = MyUtils::GetCurrentTimeInSeconds();
}

double MyTimeManager::GetTimeFromOpenGame() const {
    // Seconds since 1970 as doubles differ by noise below a microsecond, which must not cut off a hundredth.
    const double elapsed = std::round((MyUtils::GetCurrentTimeInSeconds() - m_TimeOpenGame) * 1e6) / 1e6;
    // Narrowing to float absorbs the error of the multiplication: 0.29 * 100.0 is
    // 28.999999999999996 as a double, which would be cut to 28, but as a float it is 29.
    const float hundredths = static_cast<float>(elapsed * 100.0);
    return std::trunc(hundredths) / 100.0;
}

std::pair<bool, engine::DateTime> MyTimeManager::GetTimeNow() {
    // The world is checked first because getInstance may have to create an object in it.
    if (engine::World::current() != nullptr) return getInstance()->timeNow();
    const engine::DateTime now = engine::Clock::Now();
    SimpleLog::Log("Time: server time " + SimpleLog::Text(false) + " - " + now.ToIsoText());
    return {false, now};
}

std::pair<bool, engine::DateTime> MyTimeManager::timeNow() {
    // Read once, so the returned flag matches the branch that computed `now` even if
    // LoadServerTime changes the member.
    const bool synced = m_IsSyncTimeWithServer;
    engine::DateTime now = engine::Clock::Now();
    if (synced) {
        // With an offset of +5 s, a device time of 12:10:00 gives 12:10:05.
        now = now + m_DeltaTime;
    } else {
        LoadServerTime(nullptr);
    }
    SimpleLog::Log("Time: server time " + SimpleLog::Text(synced) + " - " + now.ToIsoText());
    return {synced, now};
}

void MyTimeManager::LoadServerTime(ServerTimeCallback onComplete) {
    if (m_IsSyncTimeWithServer) {
        // No endless recursion: timeNow calls back into LoadServerTime only while unsynced.
        if (onComplete) onComplete(true, timeNow().second);
        return;
    }
    // Queued before sending, so an answer that arrives during sendFetch still finds this caller.
    if (onComplete) m_Waiting.push_back(std::move(onComplete));
    if (!m_FetchInFlight) sendFetch();
}

void MyTimeManager::SetToday() {
    engine::Handle<MyTimeManager> self(this);
    LoadServerTime([self](bool ok, engine::DateTime time) {
        // The callback can outlive the manager, hence the handle instead of `this`.
        if (MyTimeManager* manager = self.get()) manager->m_ServerTime = ok ? time : engine::Clock::Now();
    });
}

void MyTimeManager::sendFetch() {
    m_FetchInFlight = true;
    // The number ties an answer to its request. If fetch 3 is under way when markAway runs, the
    // counter goes to 4 and the next fetch is 5, so answer 3 no longer matches.
    const uint64_t fetch = ++m_CurrentFetch;
    engine::Handle<MyTimeManager> self(this);
    APIHelper::RequestDate([self, fetch](bool ok, int32_t, std::shared_ptr<RequestServerTimeResponse> reply) {
        if (MyTimeManager* manager = self.get()) manager->onFetched(fetch, ok, reply);
    });
}

void MyTimeManager::onFetched(uint64_t fetch, bool ok,
                              const std::shared_ptr<RequestServerTimeResponse>& reply) {
    if (fetch != m_CurrentFetch) {
        // Sent before the app went away: the offset it gives may no longer hold; the later fetch decides.
        engine::log::info("Time: dropped the answer to a fetch sent before the app went away");
        // m_Waiting keeps its callers for the next fetch, and m_FetchInFlight is left alone
        // because it may now describe a newer one.
        return;
    }
    m_FetchInFlight = false;
    bool synced = false;
    if (ok && reply) {
        synced = applyServerTime(*reply);
    }
    m_IsSyncTimeWithServer = synced;
    // The queue is emptied before any callback runs, since a callback may call LoadServerTime and
    // append to m_Waiting during the loop.
    std::vector<ServerTimeCallback> waiting = std::move(m_Waiting);
    m_Waiting.clear();
    for (auto& callback : waiting)
        callback(synced, m_ServerTime);
}

bool MyTimeManager::applyServerTime(const RequestServerTimeResponse& reply) {
    const std::optional<int64_t> millis = reply.data ? parseMillis(reply.data->timestamp) : std::nullopt;
    if (!millis) {
        engine::log::warn("Server time not a millisecond count; the clock stays unsynced");
        return false;
    }
    // Local time on both sides keeps the time zone out of the offset.
    const engine::DateTime server = engine::DateTime::FromUnixMilliseconds(*millis).ToLocalTime();
    m_ServerTime = server;
    m_DeltaTime = server - engine::Clock::Now();
    return true;
}

void MyTimeManager::markAway() {
    m_IsSyncTimeWithServer = false;
    // Losing focus and pausing may both report one departure; the second call finds no fetch and
    // leaves the counter alone.
    if (m_FetchInFlight) {
        ++m_CurrentFetch;
        m_FetchInFlight = false;
    }
}

void MyTimeManager::onApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        LoadServerTime(nullptr);
    } else {
        markAway();
    }
}

void MyTimeManager::onApplicationPause(bool paused) {
    if (paused) {
        markAway();
    } else {
        LoadServerTime(nullptr);
    }
}
