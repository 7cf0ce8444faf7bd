// Shovel refill by elapsed time and the graveyard's daily reset.
#include "game/castle/graveyard/CastleGraveyardUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/models/RunState.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/StoredDay.h"

namespace {

// A research total of the given model, else of the running game's computed stats; 0 for a value that is
// not a number.
double researchTotal(const HeroMainStatModel* stats, HeroMainStatModel::Node HeroMainStatModel::*node,
                     HeroMainStat stat) {
    double value = 0;
    if (stats != nullptr) {
        if (const auto& total = stats->*node) value = total->value;
    } else if (const RunState* running = RunState::Running()) {
        if (const double* computed = running->RunHeroMainStats().get(stat)) value = *computed;
    }
    return std::isfinite(value) ? value : 0;
}

// Seconds from `since` to now; negative when the clock stands before it.
double secondsSince(engine::DateTime since) {
    return (engine::Clock::Now() - since).TotalSeconds();
}

}  // namespace

int32_t CastleGraveyardUtils::GetMaxShovelCount(const HeroMainStatModel* stats) {
    const double extra = std::trunc(researchTotal(stats, &HeroMainStatModel::graveyard_shovel_limit_total,
                                                  HeroMainStat::AdditionMaxShovel));
    // A limit past the int range is the int range: no sensible table comes near it.
    return static_cast<int32_t>(std::clamp<double>(extra + kBaseMaxShovel, INT32_MIN, INT32_MAX));
}

int32_t CastleGraveyardUtils::GetShovelRechargeSeconds(const HeroMainStatModel* stats) {
    const int32_t baseSeconds = DBHelper::GetConfigInt(GRAVEYARD_SHOVEL_TIME, kDefaultShovelTime);
    // Any speed from 1 up gives 0 and any speed up to 0 the whole time, so bounding it first changes
    // nothing but keeps the single-precision value finite.
    const float chargeSpeed = static_cast<float>(
        std::clamp(researchTotal(stats, &HeroMainStatModel::graveyard_shovel_charge_spd_total,
                                 HeroMainStat::ShovelRecharge),
                   -2.0, 2.0));
    const float seconds = static_cast<float>(baseSeconds) * std::clamp(1.0f - chargeSpeed, 0.0f, 1.0f);
    return static_cast<int32_t>(seconds);
}

engine::DateTime CastleGraveyardUtils::GetLastGraveyardShovelTime() {
    const std::string text = DBHelper::GetUserProperty(LAST_GRAVEYARD_SHOVEL_TIME, std::string());
    if (text.empty()) {
        const engine::DateTime start = engine::Clock::Now().AddDays(-kNewRecordDaysAgo);
        SaveLastGraveyardShovelTime(start);
        return start;
    }
    if (const std::optional<engine::DateTime> stored = engine::DateTime::Parse(text))
        // A UTC text ("Z") names the same instant; the refill counts on the local clock.
        return stored->Kind() == engine::DateTimeKind::Utc ? stored->ToLocalTime() : *stored;
    engine::log::warn(
        "CastleGraveyardUtils: \"{}\" under {} is not a date-time; the shovel refill starts now", text,
        LAST_GRAVEYARD_SHOVEL_TIME);
    const engine::DateTime now = engine::Clock::Now();
    SaveLastGraveyardShovelTime(now);
    return now;
}

void CastleGraveyardUtils::SaveLastGraveyardShovelTime(engine::DateTime time) {
    DBHelper::SetUserProperty(LAST_GRAVEYARD_SHOVEL_TIME, time.ToIsoText());
}

bool CastleGraveyardUtils::CheckLoadGraveyardShovel(const HeroMainStatModel* stats) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    const int32_t interval = GetShovelRechargeSeconds(stats);
    if (interval <= 0) return false;
    const engine::DateTime last = GetLastGraveyardShovelTime();
    const double intervals = std::trunc(secondsSince(last) / interval);
    if (!(intervals >= 1)) return false;

    DBUserProperty& progress = *gameData->data;
    const int32_t maximum = GetMaxShovelCount(stats);
    // Shovels granted or bought past the maximum stay: a refill only raises the count towards it.
    if (progress.graveyard_shovel < maximum)
        progress.graveyard_shovel = static_cast<int32_t>(
            std::min<double>(static_cast<double>(progress.graveyard_shovel) + intervals, maximum));
    DBHelper::SaveGameData(gameData, false);
    SaveLastGraveyardShovelTime(last.AddSeconds(intervals * interval));
    return true;
}

int32_t CastleGraveyardUtils::GetShovelFullTimeInMinutes(const HeroMainStatModel* stats) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return 0;
    const int32_t maximum = GetMaxShovelCount(stats);
    const int32_t interval = GetShovelRechargeSeconds(stats);
    if (gameData->data->graveyard_shovel >= maximum || interval <= 0) return 0;
    const double missing = static_cast<double>(maximum) - gameData->data->graveyard_shovel;
    const double secondsLeft = missing * interval - std::trunc(secondsSince(GetLastGraveyardShovelTime()));
    // Past due (the refill has not run yet): full at once.
    if (!(secondsLeft > 0)) return 0;
    return static_cast<int32_t>(std::min(static_cast<float>(secondsLeft) / 60.0f, 2.0e9f));
}

double CastleGraveyardUtils::GetSoulObtainBonus(const HeroMainStatModel* stats) {
    return researchTotal(stats, &HeroMainStatModel::graveyard_soul_obtain_total,
                         HeroMainStat::ResearchMaterialGain);
}

// ---- the daily reset ----

void DBHelper::SetGraveyardActiveDay() {
    StoredDay::StoreToday(GRAVEYARD_ACTIVE_DAY);
}

engine::DateTime DBHelper::GetGraveyardActiveDay() {
    return StoredDay::Get(GRAVEYARD_ACTIVE_DAY);
}

bool DBHelper::CheckNewDayGraveyard() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    if (!StoredDay::IsNewDay(GRAVEYARD_ACTIVE_DAY)) return false;
    StoredDay::StoreToday(GRAVEYARD_ACTIVE_DAY);
    gameData->data->ResetGraveyardAdsTime();
    DBHelper::SaveGameData(gameData, false);
    return true;
}
