// Game-time frames counted from the player's first start.
#include "game/core/GameTime.h"

#include <fmt/format.h>

#include "engine/time/Clock.h"
#include "game/core/SimpleLog.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Turns the time since a player's first start into whole frame numbers, and those numbers into
// counter keys. The short overloads fetch the clock and the first start, then hand both to the
// overloads that compute and log. When the store gives no first start, the shared app start time
// stands in for it.
int64_t wholeSeconds(TimeSpan span) {
    return span.Ticks() / TimeSpan::TicksPerSecond;
}

void logFrame(const DateTime& now, const DateTime& initTime, TimeSpan span, int64_t frame) {
    // Checked before formatting, so the texts are built only when logging is on.
    if (!SimpleLog::Enabled()) return;
    SimpleLog::Log(fmt::format("game time {} {} {} {}", now.ToIsoText(), initTime.ToIsoText(),
                               span.TotalMinutes(), frame));
}

}  // namespace

DateTime& GameTime::start_game_time() {
    // Set once, on the first call; the returned reference lets a caller overwrite it, which moves
    // the fallback in GetInitTime.
    static DateTime started = engine::Clock::UtcNow();
    return started;
}

int64_t GameTime::GetTimeFrameNowMin(int minuteInterval, const DateTime& now, const DateTime& initTime) {
    const TimeSpan span = now - initTime;
    // The test also keeps 0 from being a divisor. With an interval of 60, 150 minutes give 2.5, so
    // frame 2; -30 minutes give -0.5, so frame 0.
    const int64_t frame =
        minuteInterval < 1 ? wholeSeconds(span) : static_cast<int64_t>(span.TotalMinutes() / minuteInterval);
    logFrame(now, initTime, span, frame);
    return frame;
}

int64_t GameTime::GetTimeFrameNowSec(int secondInterval, const DateTime& now, const DateTime& initTime) {
    const TimeSpan span = now - initTime;
    const int64_t frame =
        secondInterval < 1 ? wholeSeconds(span) : static_cast<int64_t>(span.TotalSeconds() / secondInterval);
    logFrame(now, initTime, span, frame);
    return frame;
}

std::string GameTime::GetTimeFrameNowString(int minuteInterval, const DateTime& now,
                                            const DateTime& initTime) {
    return fmt::format("game_time_{}", GetTimeFrameNowMin(minuteInterval, now, initTime));
}

DateTime GameTime::GetInitTime() {
    if (const std::optional<DateTime> stored = StoredInitTime.callOr(std::nullopt)) return *stored;
    return start_game_time();
}

int64_t GameTime::GetTimeFrameNowMin(int minuteInterval) {
    // The arguments may be evaluated in either order: a fallback start first read after the clock
    // makes the span slightly negative, which still cuts to frame 0.
    return GetTimeFrameNowMin(minuteInterval, engine::Clock::UtcNow(), GetInitTime());
}

int64_t GameTime::GetTimeFrameNowSec(int secondInterval) {
    return GetTimeFrameNowSec(secondInterval, engine::Clock::UtcNow(), GetInitTime());
}

std::string GameTime::GetTimeFrameNowString(int minuteInterval) {
    return GetTimeFrameNowString(minuteInterval, engine::Clock::UtcNow(), GetInitTime());
}
