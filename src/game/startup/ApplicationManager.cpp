// The forced saves of the life cycle and the server-dated "today".
#include "game/startup/ApplicationManager.h"

#include <charconv>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/database/GameDataStore.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/server/APIHelper.h"
#include "game/server/ServerResponses.h"
#include "game/startup/GameBoot.h"

namespace {

// Saves the game data on focus and pause changes and keeps the last server time for the season
// events. LoadServerTime sends the request, ParseServerTime checks the reply, and the result lands
// in m_ServerTime, which seasonEventTime reads. SetToday builds on the same request and adds the
// device clock as its fallback.
void forceSave() {
    // Nothing to write before the stored save is open, nor while it cannot be read (the start stopped).
    if (GameBoot::IsStarted() && !DBHelper::IsGameDataUnreadable()) DBHelper::ForceSaveGameData();
}

// The season event reads the last fetched server time; before any fetch (no manager, or none made yet) it
// reads the device's.
engine::DateTime seasonEventTime() {
    const ApplicationManager* manager = ApplicationManager::Instance();
    // The minimum date-time marks a time that was never set. Passing it on would place the season
    // events at the very start of the calendar.
    if (manager == nullptr || manager->m_ServerTime == engine::DateTime::MinValue())
        return engine::Clock::Now();
    return manager->m_ServerTime;
}

// This object exists for its constructor, which hands seasonEventTime to the season event's
// ServerTime hook during static initialisation.
const UpCallInstall seasonEventClock(SeasonEventCalls::ServerTime, seasonEventTime);

}  // namespace

void ApplicationManager::awake() {
    SingletonObject::awake();
}

void ApplicationManager::onApplicationFocus(bool /*hasFocus*/) {
    forceSave();
}

void ApplicationManager::onApplicationPause(bool /*paused*/) {
    forceSave();
}

std::optional<engine::DateTime> ApplicationManager::ParseServerTime(
    const std::optional<std::string>& timestamp) {
    if (!timestamp || timestamp->empty()) return std::nullopt;
    int64_t millis = 0;
    const char* end = timestamp->data() + timestamp->size();
    const auto [stop, error] = std::from_chars(timestamp->data(), end, millis);
    // The number must use up the whole text: "12ab" parses as 12 but stops before the end, so it
    // is refused.
    if (error != std::errc() || stop != end) return std::nullopt;
    constexpr int64_t perMs = engine::TimeSpan::TicksPerMillisecond;
    // The limits are worked out in milliseconds and checked before the conversion, so an extreme
    // value cannot overflow when it is turned into ticks.
    constexpr int64_t earliest = -(engine::DateTime::UnixEpochTicks / perMs);
    constexpr int64_t latest = (engine::DateTime::MaxTicks - engine::DateTime::UnixEpochTicks) / perMs;
    if (millis < earliest || millis > latest) return std::nullopt;
    return engine::DateTime::FromUnixMilliseconds(millis).ToLocalTime();
}

void ApplicationManager::LoadServerTime(ServerTimeCallback onComplete) {
    // The reply may come after the manager is destroyed, so the callback keeps a handle and looks
    // the manager up again. If it is gone, onComplete is not called.
    const engine::Handle<ApplicationManager> self(getInstance());
    using Reply = DataServices::API::Response::RequestServerTimeResponse;
    APIHelper::RequestDate(
        [self, onComplete = std::move(onComplete)](bool ok, int32_t, const std::shared_ptr<Reply>& reply) {
            ApplicationManager* manager = self.get();
            if (manager == nullptr) {
                engine::log::warn("Server time: the application manager is gone; the reply is dropped");
                return;
            }
            std::optional<engine::DateTime> server;
            if (ok && reply && reply->data) server = ParseServerTime(reply->data->timestamp);
            if (server) {
                manager->m_ServerTime = *server;
            } else if (!ok || !reply) {
                engine::log::warn("Server time: no reply; today stays {}", manager->m_ServerTime.ToIsoText());
            } else {
                engine::log::warn("Server time: the reply's timestamp is not a time; today stays {}",
                                  manager->m_ServerTime.ToIsoText());
            }
            // Runs on failure too, passing false with the time that was kept.
            if (onComplete) onComplete(server.has_value(), manager->m_ServerTime);
        });
}

void ApplicationManager::SetToday() {
    const engine::Handle<ApplicationManager> self(this);
    LoadServerTime([self](bool success, engine::DateTime) {
        if (success) return;
        // Replaces even a server time from an earlier good reply, so after a failed SetToday the
        // value follows the device clock.
        if (ApplicationManager* manager = self.get()) manager->m_ServerTime = engine::Clock::Now();
    });
}
