// The flying box decision and bookkeeping over the cached progress record.
#include "game/ads/FlyingBoxUtils.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>

#include "engine/log/Log.h"
#include "engine/time/DateTime.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/UserData.h"
#include "game/server/GameConfigManager.h"
#include "game/server/MyTimeManager.h"

namespace {

// Decides when a flying box may appear and keeps its flags, leave times and daily counts in the
// progress record. TryTriggerFlyingBox joins the tests: the kind's own condition, no box in the
// air, the pause since the last one, the daily limit and story mode. It then shows the box and
// uses up its flag. KillFlyingBox closes the cycle by storing the leave time from which the next
// pause is measured. Dates and pauses use MyTimeManager's clock, and the screen is reached only
// through callbacks that may be unset.
engine::DateTime now() {
    return MyTimeManager::GetTimeNow().second;
}

void cache() {
    if (auto gameData = DBHelper::GetGameData()) DBHelper::SaveGameData(gameData, false);
}

GameFeature featureOf(FlyingBoxType type) {
    switch (type) {
        case FlyingBoxType::Ruby:
            return GameFeature::FlyingBoxRuby;
        case FlyingBoxType::Gold:
            return GameFeature::FlyingBoxGold;
        default:
            return GameFeature::FlyingBoxCooldown;
    }
}

// The kind's own condition: its unlock, then its flag unless it is in its first-time phase.
bool kindAllows(FlyingBoxType type, const DBUserProperty& data) {
    // The unlock is checked first, so even a first-time box waits for its feature.
    if (!GameFeaturesUtils::IsUnlockedFeature(featureOf(type))) return false;
    switch (type) {
        case FlyingBoxType::Cooldown:
            return data.flying_box_show_cooldown_next == 1 || FlyingBoxUtils::IsFlyingBoxTimeAvailable(type);
        case FlyingBoxType::Gold: {
            // The first-time phase skips both the flag and the ruby test below.
            if (data.flying_box_gold_first_time == 1) return true;
            const auto gameData = DBHelper::GetGameData();
            const double ruby = gameData ? gameData->ruby : 0;
            // Past the first phase, gold is offered only to a player whose rubies fall short of
            // the summon price.
            return data.flying_box_show_gold_next == 1 &&
                   ruby < GameConfigManager::getInstance()->CF_PRICE_SUMMON_35;
        }
        case FlyingBoxType::Ruby:
            return data.flying_box_ruby_first_time == 1 || data.flying_box_show_ruby_next == 1;
    }
    return false;
}

}  // namespace

bool FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType type) {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr || !kindAllows(type, *data)) return false;
    // Receives the kind of the box in the air; only the yes or no answer matters here.
    FlyingBoxType flying = type;
    // With nobody to show the box, the method stops before the flag is used up.
    if (!ShowBox || BoxFlying.callOr(false, &flying)) return false;
    // These checks can also write: the first may correct a leave time, the second may start a new
    // day's counts.
    if (!IsFlyingBoxTimeAvailable(type) || !IsFlyingBoxDailyAvailable(type)) return false;
    // An unset callback counts as not being in story mode.
    if (!InStoryMode.callOr(false)) return false;
    ShowBox.callIfAny(type);
    OnTriggerFlyingBoxSuccess(type);
    return true;
}

bool FlyingBoxUtils::IsFlyingBoxBeingPrioritized(FlyingBoxType type) {
    // Cooldown boxes take no part in the balance between gold and ruby.
    if (type == FlyingBoxType::Cooldown) return false;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    auto& counts = gameData->data->flying_box_daily_count;
    if (!counts) counts.emplace();
    bool added = false;
    for (const FlyingBoxType kind : {FlyingBoxType::Gold, FlyingBoxType::Ruby}) {
        // Only absent kinds are added, so existing counts survive, and the record is saved only
        // when something was added.
        if (counts->get(EnumToString(kind)) != nullptr) continue;
        counts->set(EnumToString(kind), 0);
        added = true;
    }
    if (added) DBHelper::SaveGameData(gameData, false);
    const FlyingBoxType other = type == FlyingBoxType::Gold ? FlyingBoxType::Ruby : FlyingBoxType::Gold;
    // Counted in 64 bits so that the sum with the gap below cannot overflow.
    auto countOf = [&counts](FlyingBoxType kind) -> int64_t {
        const int32_t* count = counts->get(EnumToString(kind));
        return count != nullptr ? *count : 0;
    };
    const int64_t gap = DBHelper::GetConfigInt("flying_box_gap", 3);
    // With a gap of 3 and 2 ruby boxes, gold is preferred at a count of 4 but not at 5. Both kinds
    // can be preferred at the same time when their counts are close.
    return countOf(type) < gap + countOf(other);
}

bool FlyingBoxUtils::IsFlyingBoxTimeAvailable(FlyingBoxType type) {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return false;
    const std::string kind = EnumToString(type);
    const engine::DateTime* left = data->flying_box_time ? data->flying_box_time->get(kind) : nullptr;
    // A kind that has no leave time yet has no pause to wait for.
    if (left == nullptr) return true;
    const engine::DateTime current = now();
    // A copy, so that the correction below can change the stored entry without touching the value
    // compared at the end.
    engine::DateTime from = *left;
    // A leave time ahead of the clock (moved back) is taken as now, so the pause never outlasts its minutes.
    if (from > current) {
        from = current;
        data->flying_box_time->set(kind, current);
        cache();
    }
    const int32_t minutes = DBHelper::GetConfigInt(fmt::format("flying_box_{}_repeat_minutes", kind), 5);
    // A box that left at 10:00 with a pause of 5 minutes is available again from 10:05 on.
    return from.AddMinutes(minutes) <= current;
}

bool FlyingBoxUtils::IsFlyingBoxDailyAvailable(FlyingBoxType type) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    DBUserProperty& data = *gameData->data;
    const engine::DateTime today = now().Date();
    const std::optional<engine::DateTime> stored =
        engine::DateTime::Parse(UserData::GetDataString(kDailyTimeKey, std::string()));
    // Without a readable date the last day counts as yesterday, so the first check starts a fresh
    // day and stores it.
    const engine::DateTime last = stored ? stored->Date() : today.AddDays(-1);
    if (!data.flying_box_daily_count) data.flying_box_daily_count.emplace();
    if (last < today) {  // a clock set back keeps the day's counts
        // Replaces the whole map, so the counts of all kinds start again, not only the one asked
        // about.
        data.flying_box_daily_count.emplace();
        DBHelper::SaveGameData(gameData, false);
        UserData::SetDataString(kDailyTimeKey, today.ToSqlText());
    }
    const std::string kind = EnumToString(type);
    // Guarantees an entry for the dereference below. It is not saved on its own account, as a lost
    // zero is simply made again.
    if (data.flying_box_daily_count->get(kind) == nullptr) data.flying_box_daily_count->set(kind, 0);
    const int32_t count = *data.flying_box_daily_count->get(kind);
    // With a limit of 5, a count of 4 still allows a box and 5 does not.
    return count < DBHelper::GetConfigInt(fmt::format("max_daily_flying_box_{}", kind), 5);
}

// Clears only the flag for the next showing. The first-time flags are left alone here, since
// OnFinishKillFlyingBox still has to read and end that phase.
void FlyingBoxUtils::OnTriggerFlyingBoxSuccess(FlyingBoxType type) {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return;
    switch (type) {
        case FlyingBoxType::Cooldown:
            data->flying_box_show_cooldown_next = 0;
            break;
        case FlyingBoxType::Gold:
            data->flying_box_show_gold_next = 0;
            break;
        case FlyingBoxType::Ruby:
            data->flying_box_show_ruby_next = 0;
            break;
    }
    cache();
}

void FlyingBoxUtils::KillFlyingBox() {
    // Only a starting value: BoxFlying overwrites it with the kind in the air.
    FlyingBoxType type = FlyingBoxType::Ruby;
    if (!BoxFlying.callOr(false, &type)) return;
    if (DBUserProperty* data = DBHelper::GetProgress()) {
        if (!data->flying_box_time) data->flying_box_time.emplace();
        // Starts the pause for this kind. It is set before OnFinishKillFlyingBox, whose save also
        // stores this time.
        data->flying_box_time->set(EnumToString(type), now());
    }
    OnFinishKillFlyingBox(type);
    // Comes last and runs even without a progress record, so the box still leaves the screen.
    SendBoxAway.callIfAny();
}

void FlyingBoxUtils::OnFinishKillFlyingBox(FlyingBoxType type) {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return;
    // From now on a ruby box needs its show flag.
    if (type == FlyingBoxType::Ruby) data->flying_box_ruby_first_time = 0;
    // A gold box in its first-time phase keeps it until its popup closes, so the popup still pays it.
    if (type == FlyingBoxType::Gold && !PopupShown.callOr(false)) data->flying_box_gold_first_time = 0;
    cache();
}

std::string FlyingBoxUtils::GetRubyRewardAmountString() {
    return std::to_string(DBHelper::GetConfigInt("flying_box_Ruby_reward", 500));
}

double FlyingBoxUtils::GetGoldRewardAmount() {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return 0;
    // Past the first phase the amount stored in the record is paid; during it the amount is worked
    // out from the current chapter.
    if (data->flying_box_gold_first_time != 1) return data->flying_box_gold_reward;
    const auto& chapter = data->current_story_mode_chapter;
    // Without a current chapter there is no scale to multiply, so the first gold box is worth 0.
    return chapter ? DBHelper::GetChapterGoldScale(chapter->world_id, chapter->level, chapter->chapter) *
                         kFirstGoldBoxFactor
                   : 0;
}

std::string FlyingBoxUtils::GetGoldRewardAmountString() {
    return AbbrevationUtils::AbbreviateNumber(GetGoldRewardAmount(), 2, 4, 3);
}
