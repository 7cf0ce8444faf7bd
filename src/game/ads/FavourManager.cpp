// The favour buffs over the cached progress record and the hero's stat model.
#include "game/ads/FavourManager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/ads/TkAdUtils.h"
#include "game/core/GameEvent.h"
#include "game/core/GameFeature.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/DBHelperFavour.h"
#include "game/database/GameDataStore.h"
#include "game/database/models/ChallengeQuestType.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/BattleRunCalls.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/Challenge7DaysUtils.h"
#include "game/services/GameTracking.h"

namespace {

// Runs timed buffs on the hero's stats from the favours kept in the progress record. ClaimFavour
// raises the ad count, refills the time and calls UpdateFavourStatus, which starts a buff for each
// type that has none running. A buff adds its effect once, DoUpdate ticks the saved time down, and
// DeBuff subtracts the effect at the end. The isUpdatingBuff flags allow one countdown per type,
// while claimsRunning separately blocks a second claim during an ad. The VIP bonus has no timer
// and is set afresh on each status update.
constexpr std::array<FavourType, 3> kBuffTypes{FavourType::midas, FavourType::kratos, FavourType::hestia};

// The enum value serves directly as an array index. The three-slot arrays have no place for vip,
// so their users compare the slot with the size first; logged has a fourth slot because
// UpdateVipEffect reports vip.
size_t slotOf(FavourType type) {
    return static_cast<size_t>(type);
}

std::shared_ptr<FavourData> favourOf(FavourType type) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return nullptr;
    return gameData->data->GetFavourData(type);
}

void saveGameData() {
    if (auto gameData = DBHelper::GetGameData()) DBHelper::SaveGameData(gameData, false);
}

// Once per type and run: a favour level or VIP count without its row adds nothing.
void logMissingRow(FavourType type, int32_t level) {
    static std::array<bool, 4> logged{};
    bool& once = logged[slotOf(type)];
    if (once) return;
    once = true;
    engine::log::warn("No favour row of {} at level {}: its effect is 0", EnumToString(type), level);
}

// Claims that wait for their ad, by type: a second tap meanwhile does nothing.
std::array<bool, 3>& claimsRunning() {
    static std::array<bool, 3> running{};
    return running;
}

}  // namespace

void FavourManager::UpdateFavourStatus() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Favour)) return;
    // Without a world no buff is started, yet the home marks below are still refreshed.
    if (engine::World::current() != nullptr) {
        FavourManager* manager = getInstance();
        for (FavourType type : kBuffTypes)
            manager->UpdateFavour(type);
        manager->UpdateVipEffect();
    }
    HomeChecksFavour.callIfAny();
}

int32_t FavourManager::GetBuffLevel(FavourType type) {
    const auto favour = favourOf(type);
    if (!favour) return 1;
    int32_t level = favour->level;
    // A record at level 3 whose ad count has just hit a goal gives 2; at level 1 the result stays
    // 1 through the max below.
    if (DBHelper::GetFavourByGoal(type, favour->ads_count)) level -= 1;
    return std::max(level, 1);
}

bool FavourManager::IsUpdatingBuff(FavourType type) const {
    return slotOf(type) < isUpdatingBuff.size() && isUpdatingBuff[slotOf(type)];
}

void FavourManager::UpdateFavour(FavourType type) {
    // A second start during a countdown would add the effect twice and run two timers on the same
    // remaining time.
    if (slotOf(type) >= isUpdatingBuff.size() || isUpdatingBuff[slotOf(type)]) return;
    if (!favourOf(type)) return;
    // Set before the first tick, because DoUpdate may end the buff within this call and clear the
    // flag; setting it afterwards would leave it true with no countdown running.
    isUpdatingBuff[slotOf(type)] = true;
    // Read once and carried through all ticks to DeBuff. The record's level can change during the
    // buff, and reading it again at the end could take off a different amount than was added.
    const int32_t level = GetBuffLevel(type);
    Buff(type, level);
    DoUpdate(type, level);
}

void FavourManager::Buff(FavourType type, int32_t level) {
    OnStartBuff(type);
    applyEffect(type, level, 1.0);
}

void FavourManager::DoUpdate(FavourType type, int32_t level) {
    const auto gameData = DBHelper::GetGameData();
    // Looked up again on each tick, so a claim made during the buff simply lengthens the running
    // countdown, and a replaced record is followed.
    const std::shared_ptr<FavourData> favour = favourOf(type);
    // The first tick runs at once, so 1,200 s becomes 1,199 at the start, reaches 0 after 1,199 s,
    // and the tick at 1,200 s ends the buff. A buff started with no time left is added and taken
    // off in the same call.
    if (!favour || favour->timeRemain.TotalSeconds() <= 0) {
        DeBuff(type, level);
        return;
    }
    favour->timeRemain = favour->timeRemain - engine::TimeSpan::FromSeconds(1);
    DBHelper::SaveGameData(gameData, false);
    callDelayed(1.0, engine::TimeKind::Real, [this, type, level] { DoUpdate(type, level); });
}

void FavourManager::DeBuff(FavourType type, int32_t level) {
    applyEffect(type, level, -1.0);
    OnFinishDebuff(type);
}

void FavourManager::applyEffect(FavourType type, int32_t level, double sign) {
    const auto [stat, value] = DBHelper::GetEffectByTypeAndLevel(type, std::max(level, 1));
    if (!stat) {
        logMissingRow(type, level);
        return;
    }
    // Outside a run there may be no hero stats, and then nothing is changed.
    HeroMainStatModel* stats = BattleRunCalls::HeroStats.callOr(nullptr);
    if (stats == nullptr) return;
    switch (type) {
        case FavourType::midas:
            stats->SumBonusGoldObtain += sign * value;
            break;
        case FavourType::kratos:
            stats->atk_favour->value += sign * value;
            break;
        case FavourType::hestia:
            stats->skillCooldown += sign * value;
            break;
        default:
            return;
    }
    // Copied into a plain value because the delayed call runs after this method's locals are gone.
    const HeroMainStat changed = *stat;
    callDelayed(0.1, engine::TimeKind::Game, [changed] {
        // The stats are asked for again, since the hero may have gone during the delay.
        if (HeroMainStatModel* live = BattleRunCalls::HeroStats.callOr(nullptr)) live->UpdateStat({changed});
    });
}

void FavourManager::UpdateVipEffect() {
    const auto gameData = DBHelper::GetGameData();
    const int32_t watched = gameData && gameData->data ? gameData->data->ad_watched : 0;
    const auto row = DBHelper::GetVipFavourByAdsCount(watched);
    if (!row || !row->value) logMissingRow(FavourType::vip, 0);
    HeroMainStatModel* stats = BattleRunCalls::HeroStats.callOr(nullptr);
    if (stats == nullptr) return;
    // Assigned rather than added, so repeated status updates do not pile up; without a row both
    // bonuses fall back to 0.
    stats->vipBonusATK = row && row->value ? row->value->ATK : 0.0;
    stats->vipBonusHP = row && row->value ? row->value->HP : 0.0;
    callDelayed(0.1, engine::TimeKind::Game, [] {
        if (HeroMainStatModel* live = BattleRunCalls::HeroStats.callOr(nullptr))
            live->UpdateStat({HeroMainStat::ATK, HeroMainStat::HP});
    });
}

void FavourManager::OnStartBuff(FavourType /*type*/) {
    HomeChecksFavour.callIfAny();
}

void FavourManager::OnFinishDebuff(FavourType type) {
    const auto gameData = DBHelper::GetGameData();
    if (type == FavourType::hestia && gameData && gameData->data)
        gameData->data->flying_box_show_cooldown_next = 1;
    if (gameData) DBHelper::SaveGameData(gameData, false);
    // Cleared before the home marks and the notification, so a listener that calls UpdateFavour
    // can start the next buff.
    if (slotOf(type) < isUpdatingBuff.size()) isUpdatingBuff[slotOf(type)] = false;
    HomeChecksFavour.callIfAny();
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_ON_FINISH_DEBUFF_FAVOUR);
}

engine::Task<bool> FavourManager::ClaimFavour(FavourType type) {
    if (slotOf(type) >= claimsRunning().size() || claimsRunning()[slotOf(type)]) co_return false;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) co_return false;
    // From here on each way out has to clear this flag, or the type could not be claimed again
    // until the game restarts.
    claimsRunning()[slotOf(type)] = true;
    std::shared_ptr<FavourData> favour = gameData->data->GetFavourData(type);
    if (type == FavourType::hestia) {
        gameData->data->flying_box_show_cooldown_next = 1;
        DBHelper::SaveGameData(gameData, false);
    }
    bool paidByAd = false;
    if (favour->first_time) {
        favour->first_time = false;
    } else {
        // The coroutine waits here while the game goes on, so buff ticks and saves can happen
        // before it resumes.
        const bool watched = co_await TkAdUtils::ShowAdsAsync(kClaimAdPlacement);
        if (!watched) {
            claimsRunning()[slotOf(type)] = false;
            saveGameData();
            co_return false;
        }
        paidByAd = true;
    }
    // The record may have been replaced while the ad ran.
    const auto current = DBHelper::GetGameData();
    if (!current || !current->data) {
        claimsRunning()[slotOf(type)] = false;
        co_return false;
    }
    DBUserProperty& progress = *current->data;
    // The count goes up before the status update because GetBuffLevel compares it with the goals.
    progress.SetFavourAdsCount(type, progress.GetFavourAdsCount(type) + 1);
    // Reset first so that time does not stack: a claim with 500 s left ends at 1,200 s, not 1,700.
    progress.ResetFavourTime(type);
    progress.AddFavourTimeRemain(type, kClaimSeconds);
    // Needs the refilled time, otherwise the first tick would end the new buff at once. A buff
    // already running keeps the level it started with.
    UpdateFavourStatus();
    // Free first claims are not reported as rewarded ads.
    if (paidByAd) GameTracking::TrackRewardAds(current.get(), kClaimAdPlacement);
    Challenge7DaysUtils::RecordAddChallengeQuest(ChallengeQuestType::RECEIVE_FAVOUR, 1);
    DBHelper::SaveGameData(current, false);
    claimsRunning()[slotOf(type)] = false;
    co_return true;
}
