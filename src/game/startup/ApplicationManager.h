// The application-level manager, one for the whole run: it writes the game data to the database whenever
// the app is paused, resumed, loses focus or gains it, and keeps a server-dated "today" for the season
// events, apart from MyTimeManager's offset clock.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "game/core/SingletonObject.h"

class ApplicationManager : public SingletonObject<ApplicationManager> {
public:
    // (success, m_ServerTime after the reply).
    using ServerTimeCallback = std::function<void(bool, engine::DateTime)>;

    // The live instance, else a new persistent object "ApplicationManager" carrying one. Needs an engine
    // world.
    static ApplicationManager* getInstance() {
        return SingletonObject<ApplicationManager>::getInstance("ApplicationManager");
    }
    // The live instance, or null; never makes one.
    static ApplicationManager* Instance() { return instance().get(); }

    // Asks the server for its time. A reply whose timestamp reads sets m_ServerTime and answers true; no
    // reply, or a timestamp that does not read, is logged, keeps m_ServerTime and answers false. Answers on
    // the main thread; a null `onComplete` is allowed.
    static void LoadServerTime(ServerTimeCallback onComplete);
    // LoadServerTime; on failure m_ServerTime becomes the device's local time.
    void SetToday();

    // The server time of a reply's timestamp text: whole milliseconds since 1970-01-01 UTC, as local time.
    // None for a text that is not a whole number, or that lies outside the date-time range.
    static std::optional<engine::DateTime> ParseServerTime(const std::optional<std::string>& timestamp);

    // The last known "today" (local time): the server's at the last good reply, else the device's after
    // SetToday; the minimum date-time until either.
    engine::DateTime m_ServerTime = engine::DateTime::MinValue();

protected:
    void awake() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override;
    // The write at quit is GameBoot::Stop's.
};
