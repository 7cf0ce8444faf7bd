// Stamina offer counts.
#include "game/home/StaminaUtils.h"

#include <algorithm>

#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperStamina.h"

namespace {

// MyUtils counts an interval below 1 as one hour; a day-long interval gives the single frame 0.
constexpr int32_t kWholeDayHours = 24;

}  // namespace

std::string StaminaUtils::GetTimeFrameNow() {
    const int32_t hours = DBHelper::GetGameConfigInt(kTimeFrameConfig, kDefaultTimeFrameHours).second;
    return MyUtils::GetTimeFrameNow(hours < 1 ? kWholeDayHours : hours);
}

int32_t StaminaUtils::GetCount(const DBStaminaConfig& config) {
    const auto record = DBHelper::GetPlayerStamina(config.staminaId, GetTimeFrameNow());
    // A negative stored count is no purchase; the sum is taken wide so no stored value can overflow it.
    const int64_t used = std::max<int64_t>(0, record->count);
    const int64_t left = int64_t{config.GetPurchaseLimit()} - used;
    return static_cast<int32_t>(std::max<int64_t>(0, left));
}
