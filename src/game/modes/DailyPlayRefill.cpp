// The daily refill of the daily-event modes' plays.
#include "game/modes/DailyPlayRefill.h"

#include <optional>
#include <string>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/player/UserData.h"

namespace DailyPlayRefill {

// The day is stored before the refill runs, so a second call on the same date stops at the
// comparison.
bool Check(const char* dayKey, void (DBUserProperty::*refill)()) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    const engine::DateTime today = engine::Clock::Now().Date();
    const std::optional<engine::DateTime> stored =
        engine::DateTime::Parse(UserData::GetDataString(dayKey, std::string()));
    // Absent or unreadable text falls back to five days ago, which can't equal today, so a first
    // run refills.
    const engine::DateTime last = stored ? stored->Date() : today.AddDays(-5);
    // Tests for difference, not order: a clock set back to an earlier date refills as well.
    if (last == today) return false;
    UserData::SetDataString(dayKey, today.ToSqlText());
    ((*gameData->data).*refill)();
    DBHelper::SaveGameData(gameData, false);
    return true;
}

}  // namespace DailyPlayRefill
