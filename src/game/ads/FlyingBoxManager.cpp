// The cooldown buff's countdown over the cached progress record.
#include "game/ads/FlyingBoxManager.h"

#include "engine/time/DateTime.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/BattleRunCalls.h"
#include "game/player/GameFeaturesUtils.h"

namespace {

// Holds a fixed skill cooldown bonus on the hero while the progress record has buff time left.
// UpdateCooldownBuff sets it and starts a self-repeating one-second tick, which saves the
// shrinking time and clears the bonus at the end. The value is assigned, not added, so setting it
// twice has no further effect.
void setBuff(double value) {
    HeroMainStatModel* stats = BattleRunCalls::HeroStats.callOr(nullptr);
    if (stats == nullptr) return;
    stats->skillCooldownFlyingBox = value;
    stats->UpdateStat({HeroMainStat::SkillCooldown});
}

}  // namespace

void FlyingBoxManager::UpdateCooldownBuff() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::FlyingBoxCooldown) || isUpdatingBuff) return;
    // Must precede the first tick, which may already find no time left and clear the flag.
    isUpdatingBuff = true;
    AddCooldownBuff();
    DoUpdateCoolBuff();
}

void FlyingBoxManager::AddCooldownBuff() {
    setBuff(kCooldownBuff);
}

void FlyingBoxManager::DoUpdateCoolBuff() {
    auto gameData = DBHelper::GetGameData();
    DBUserProperty* data = gameData ? gameData->data.get() : nullptr;
    if (data == nullptr || data->flying_box_buff_time_remain.TotalSeconds() <= 0) {
        ResetCooldownBuff();
        isUpdatingBuff = false;
        return;
    }
    data->flying_box_buff_time_remain = data->flying_box_buff_time_remain - engine::TimeSpan::FromSeconds(1);
    DBHelper::SaveGameData(gameData, false);
    // The next tick fetches the record anew, so time added meanwhile extends the buff.
    callDelayed(1.0, engine::TimeKind::Real, [this] { DoUpdateCoolBuff(); });
}

void FlyingBoxManager::ResetCooldownBuff() {
    setBuff(0);
}
