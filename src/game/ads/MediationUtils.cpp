// Rewarded-ad offer pacing.
#include "game/ads/MediationUtils.h"

#include "game/core/EconomyRandom.h"
#include "game/core/GameTime.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DataUtils.h"
#include "game/database/records/AdTables.h"
#include "game/player/GamePlayerPrefs.h"

namespace {

std::string key(const std::string& placement, const char* part) {
    return "MEDIATION_" + placement + part;
}

}  // namespace

std::shared_ptr<DBMediation> MediationUtils::GetMediation(const std::string& placement) {
    return DBHelper::firstOf<DBMediation>([&](const DBMediation& row) { return row.placement == placement; });
}

int32_t MediationUtils::GetMediationCount(const std::string& placement) {
    const auto row = GetMediation(placement);
    if (!row) return 0;
    const std::string frame = GameTime::GetTimeFrameNowString(row->pace);
    if (GamePlayerPrefs::GetString(key(placement, "_FRAME")) == frame)
        return GamePlayerPrefs::GetInt(key(placement, "_COUNT"), 0);
    GamePlayerPrefs::SetString(key(placement, "_FRAME"), frame);
    GamePlayerPrefs::SetInt(key(placement, "_COUNT"), 0);
    GamePlayerPrefs::Save();
    return 0;
}

bool MediationUtils::GetMediationDone(const DBMediation& row) {
    const std::string placement = row.placement.value_or("");
    return GamePlayerPrefs::GetString(key(placement, "_DONE")) == GameTime::GetTimeFrameNowString(row.pace);
}

bool MediationUtils::CheckShowAdBox(const std::string& placement) {
    const auto row = GetMediation(placement);
    if (!row) return false;
    if (EconomyRandom::Stream().Range(0, 10000) > row->chance) return false;
    if (GetMediationDone(*row)) return false;
    const int32_t count = GetMediationCount(placement);
    SimpleLog::Log("Check show ad end room current count", count);
    return count < row->cap;
}
