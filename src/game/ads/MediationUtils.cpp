// Rewarded-ad offer pacing and the end-of-room interstitial decision.
#include "game/ads/MediationUtils.h"

#include "engine/core/ResetRegistry.h"
#include "game/core/EconomyRandom.h"
#include "game/core/GameTime.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DataUtils.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/UserSegmentFilter.h"
#include "game/services/UserSegmentUtils.h"

// Decides whether an offer or an interstitial may show, from the placement's configuration row and
// preferences stamped with a time frame. A stored count belongs to the frame text saved beside it,
// and reading it in another frame sets it back to 0, so the count is read before it is raised. A
// done mark is itself a frame text and lapses once the frame changes. The end-of-room check adds a
// counter held only in memory.
int32_t MediationUtils::endRoomCount = 0;

namespace {

const engine::ResetEntry resetEndRoomCount("mediation end room count", engine::ResetStage::Settings,
                                           [] { MediationUtils::endRoomCount = 0; });

// For example, "RewardMenuChest" with "_COUNT" gives "MEDIATION_RewardMenuChest_COUNT". Changing
// the pattern would orphan the values players have already stored.
std::string key(const std::string& placement, const char* part) {
    return MediationUtils::KEY_MEDIATION + placement + part;
}

}  // namespace

std::shared_ptr<DBMediation> MediationUtils::GetMediation(const std::string& placement) {
    return DBHelper::firstOf<DBMediation>([&](const DBMediation& row) { return row.placement == placement; });
}

int32_t MediationUtils::GetMediationCount(const std::string& placement) {
    const auto row = GetMediation(placement);
    if (!row) return 0;
    const std::string frame = GameTime::GetTimeFrameNowString(row->pace);
    // Reading has a side effect: if the stored frame is not the current one, the new frame is
    // saved and a count of, say, 3 becomes 0.
    if (GamePlayerPrefs::GetString(key(placement, KEY_MEDIATION_FRAME)) == frame)
        return GamePlayerPrefs::GetInt(key(placement, KEY_MEDIATION_COUNT), 0);
    GamePlayerPrefs::SetString(key(placement, KEY_MEDIATION_FRAME), frame);
    GamePlayerPrefs::SetInt(key(placement, KEY_MEDIATION_COUNT), 0);
    return 0;
}

bool MediationUtils::GetMediationDone(const DBMediation& row) {
    const std::string placement = row.placement.value_or("");
    return GamePlayerPrefs::GetString(key(placement, KEY_MEDIATION_DONE)) ==
           GameTime::GetTimeFrameNowString(row.pace);
}

void MediationUtils::SetMediationDone(const DBMediation& row) {
    GamePlayerPrefs::SetString(key(row.placement.value_or(""), KEY_MEDIATION_DONE),
                               GameTime::GetTimeFrameNowString(row.pace));
}

void MediationUtils::SetMediationDone(const std::string& placement) {
    if (const auto row = GetMediation(placement)) SetMediationDone(*row);
}

void MediationUtils::IncreaseCount(const std::string& placement) {
    if (!GetMediation(placement)) return;
    const std::string countKey = key(placement, KEY_MEDIATION_COUNT);
    GamePlayerPrefs::SetInt(countKey, GamePlayerPrefs::GetInt(countKey, 0) + 1);
}

bool MediationUtils::CheckShowAdBox(const std::string& placement) {
    const auto row = GetMediation(placement);
    if (!row) return false;
    // The draw is made before the done and cap checks, so every call for a configured placement
    // advances the economy stream, even when the offer is refused anyway. With a chance of 3000, a
    // draw of 2500 goes on and 3001 is refused.
    if (EconomyRandom::Stream().Range(0, 10000) > row->chance) return false;
    if (GetMediationDone(*row)) return false;
    const int32_t count = GetMediationCount(placement);
    SimpleLog::Log("Check show ad end room current count", count);
    return count < row->cap;
}

bool MediationUtils::CheckShowAdEndRoom(int32_t roomIndex) {
    const std::optional<SegmentConfig> segment = UserSegmentUtils::GetUserSegmentCongfig();
    if (!segment) return false;
    const int32_t every = segment->GetValue(UserSegmentInterType::end_room);
    if (every <= 0) return false;
    // Counted before the purchase, room and cap checks, so refused ends still move the rhythm;
    // without a segment or a positive interval nothing is counted.
    ++endRoomCount;
    // With an interval of 3, the 3rd and 6th ends pass. With an interval of 1, the first end is
    // still refused and each later one passes.
    if (endRoomCount <= 1 || endRoomCount % every != 0) return false;
    const auto gameData = DBHelper::GetGameData();
    // Missing game data does not count as a purchase, so the check goes on.
    if (gameData && gameData->data && gameData->data->purchase_count >= 1) return false;
    const auto row = GetMediation(InterstitialRoomEnd);
    const int32_t value = UserSegmentUtils::GetAdSegmentInterValue(UserSegmentInterType::end_room);
    SimpleLog::Log("Check show ad end room", value, roomIndex);
    if (!row) return false;
    // A second, separate condition on the room itself: with a value of 3, room 6 passes and room 7
    // does not, whatever the counter says.
    if (roomIndex <= 1 || value <= 0 || roomIndex % value != 0) return false;
    return GetMediationCount(InterstitialRoomEnd) < row->cap;
}
