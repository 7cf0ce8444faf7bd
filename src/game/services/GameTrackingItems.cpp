// The collected-item counter of the progress record.
#include <string>
#include <string_view>

#include "game/core/SimpleLog.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"

// Adds count to the record's item_collected and sends the new total, not the step, as a user
// property (40 and a count of 3 send "43"); without record data only the log line remains.
void GameTracking::TrackItemCollected(DBGameData* gameData, int32_t count) {
    SimpleLog::Log(std::string_view("Track item collect"), count);
    if (gameData == nullptr || !gameData->data) return;
    gameData->data->item_collected += count;
    TkGameLog::SetFirebaseUserProperty("item_collected", std::to_string(gameData->data->item_collected));
}
