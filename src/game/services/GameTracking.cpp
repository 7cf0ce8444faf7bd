// The play counters of the progress record and their user properties, the playthrough events and the crash
// report.
#include "game/services/GameTracking.h"

#include <exception>
#include <string_view>

#include "engine/core/World.h"
#include "engine/text/NumberFormat.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/SimpleLog.h"
#include "game/database/AnalyticsCalls.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/RuleRecords.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TrackingCalls.h"
#include "game/services/UserProperty.h"

using namespace std::literals;

namespace {

// The store's currency changes.
const UpCallInstall assetIncreases(AnalyticsCalls::AssetIncreased,
                                   &GameTracking::TrackAssetChangeElementIncrease);
// Both bindings lead to methods that only gather. A balance change reported through these slots is
// added to an aggregate in asset_change_comp and leaves the device only when TrackAssetChange
// runs.
const UpCallInstall assetDecreases(AnalyticsCalls::AssetDecreased,
                                   &GameTracking::TrackAssetChangeElementDecrease);

// Folds two cases into one null result, no game record and a record without progress, so each
// counter needs a single check before it touches anything. The pointer is borrowed: the record
// keeps ownership.
DBUserProperty* progressOf(DBGameData* gameData) {
    return gameData != nullptr && gameData->data ? gameData->data.get() : nullptr;
}

// User properties are sent as text, so integer counters pass through here to become plain decimal
// digits.
void setProperty(const char* key, int32_t value) {
    TkGameLog::SetFirebaseUserProperty(key, std::to_string(value));
}

}  // namespace

// The pattern the counters follow: raise the number in the progress record first, then send the
// new total. A stored count of 4 becomes 5, and "5" is what goes out. No save is requested here,
// so keeping the changed record is up to the caller.
void GameTracking::TrackSession(DBGameData* gameData) {
    DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    progress->session_count += 1;
    setProperty(UserProperty::SESSION_COUNT, progress->session_count);
}

// Raises the third number of the text that TrackGameplayCount builds, so call this before it when
// a run ends in defeat.
void GameTracking::TrackGameOver(DBGameData* gameData) {
    DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    progress->game_over_count += 1;
    SimpleLog::Log("Track game over count"sv, progress->game_over_count);
    setProperty(UserProperty::GAME_OVER_COUNT, progress->game_over_count);
}

// Raises the second number of the TrackGameplayCount text. The total in the record is what that
// method reads, whatever becomes of the property offered here.
void GameTracking::TrackWinCount(DBGameData* gameData) {
    DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    progress->win_count += 1;
    SimpleLog::Log("Track win count"sv, progress->win_count);
    setProperty(UserProperty::GAME_WIN_COUNT, progress->win_count);
}

// Reads the record and changes nothing, so the counters must already be up to date when it is
// called. With 12 story plays, 3 wins and 8 game overs the value is "12 | 3 | 8".
void GameTracking::TrackGameplayCount(DBGameData* gameData) {
    const DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    const std::string value = fmt::format("{0} | {1} | {2}", progress->play_story_mode_count,
                                          progress->win_count, progress->game_over_count);
    TkGameLog::SetFirebaseUserProperty(UserProperty::GAME_PLAY_COUNT, value);
    SimpleLog::Log("Track game play count"sv, value);
}

void GameTracking::TrackRewardAds(DBGameData* gameData, const std::string& action,
                                  const OrderedMap<std::string, std::string>*) {
    DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    // Raised before the notification goes out, so an observer that reads the record in response
    // finds the new total.
    progress->ad_watched += 1;
    // The notification is posted only while a world exists. Without one the ad is still counted
    // and reported, and just this step is left out.
    if (engine::World::current() != nullptr)
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_UPDATE_ADS_WATCHED);
    SimpleLog::Log("Track reward"sv, action, progress->ad_watched);
    setProperty(UserProperty::AD_WATCHED, progress->ad_watched);
    // Comes last, when the record and the property already hold the new total. An empty slot is
    // simply passed over.
    TrackingCalls::RewardAdWatched.callIfAny();
}

// Unlike a reward ad, this one posts no notification and calls no slot; only the record, the log
// and the property follow it.
void GameTracking::TrackInterAds(DBGameData* gameData, const std::string& action,
                                 const OrderedMap<std::string, std::string>*) {
    DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    progress->inter_watched += 1;
    SimpleLog::Log("Track inter"sv, action, progress->inter_watched);
    setProperty(UserProperty::INTER_WATCHED, progress->inter_watched);
}

void GameTracking::TrackItemCollected(DBGameData* gameData, int32_t count) {
    SimpleLog::Log("Track item collect"sv, count);
    DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    // The count is added as given, with no range check, so a negative one would lower the total.
    progress->item_collected += count;
    setProperty(UserProperty::ITEM_COLLECTED, progress->item_collected);
}

// The order matters: ReportPurchase recognises the first purchase by the total that CountPurchase
// has just raised. Reversed, a first purchase would still read 0 and send no "first_iap".
void GameTracking::TrackPurchase(DBGameData* gameData, int32_t count, const std::string& location,
                                 const PurchaseItemData& purchase, float priceUsd) {
    CountPurchase(gameData, count, priceUsd);
    ReportPurchase(gameData, location, purchase, priceUsd);
}

// The price is added once and is not multiplied by the count: a call with count 3 and 4.99 adds 3
// purchases and 4.99 dollars.
void GameTracking::CountPurchase(DBGameData* gameData, int32_t count, float priceUsd) {
    DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    progress->purchase_count += count;
    progress->usd_spent += priceUsd;
}

void GameTracking::ReportPurchase(DBGameData* gameData, const std::string& location,
                                  const PurchaseItemData& purchase, float priceUsd) {
    DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    // Tests the total after counting, not the size of this purchase. Going from 0 to 1 sends the
    // event; going from 0 straight to 2 never does. Reporting twice while the total is still 1
    // would send it twice, so each count needs exactly one report.
    if (progress->purchase_count == 1) {
        const AnalyticsValues data{
            {"iap", purchase.iap_id},
            {"location", location},
            {"priceUsd", priceUsd},
            {"price", AnalyticsValue::FromText(engine::formatGeneral(purchase.price))}};
        TkGameLog::LogEvent(TkGameLogCode::first_iap, data);
    }
    // Both totals go out on every report, not just the first, and they come from the record rather
    // than from this purchase.
    setProperty(UserProperty::PURCHASE_COUNT, progress->purchase_count);
    TkGameLog::SetFirebaseUserProperty(UserProperty::PURCHASE_SUM,
                                       engine::formatGeneral(progress->usd_spent));
}

// The level replaces the stored one instead of being added to it, so repeating a call with the
// same level changes nothing.
void GameTracking::TrackCoreLevel(DBGameData* gameData, int32_t level) {
    DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    progress->current_run_core_level = level;
    setProperty(UserProperty::CURRENT_RUN_CORE_LEVEL, level);
}

// Needs no record, so it works even when none is loaded. The record keeps its last level, and the
// two differ until the next TrackCoreLevel.
void GameTracking::ClearCurrentMission() {
    TkGameLog::SetFirebaseUserProperty(UserProperty::CURRENT_RUN_CORE_LEVEL, "-1");
}

// The time is not stored anywhere, which is why it is sent even when the record is null.
void GameTracking::TrackingRunTime(DBGameData*, float seconds) {
    SimpleLog::Log("track run time"sv, seconds);
    TkGameLog::SetFirebaseUserProperty(UserProperty::CURRENT_RUN_TIME, engine::formatGeneral(seconds));
}

// The caller supplies the full number of resumes; it overwrites the old value, so passing 1 each
// time would leave it at 1.
void GameTracking::TrackCurrentResume(DBGameData* gameData, int32_t count) {
    DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    progress->current_resume = count;
    setProperty(UserProperty::CURRENT_RESUME, count);
}

void GameTracking::TrackWorldStart(DBGameData* gameData, int32_t world) {
    DBUserProperty* progress = progressOf(gameData);
    if (progress == nullptr) return;
    auto& starts = progress->world_start;
    // A record may hold no start map yet. It has to be created before the next line indexes into
    // it.
    if (!starts) starts.emplace();
    (*starts)[std::to_string(world)] += 1;
    // Sends the counts of all story worlds, not only the one just started. A world outside the
    // story table is counted in the record but does not show in this text.
    TkGameLog::SetFirebaseUserProperty(UserProperty::WORLD_START, GetWorldStartText(*progress));
}

// The position in the text identifies the world, so a world that was never started still needs its
// 0. With table rows of index 1, 2 and 3 and stored counts of 4 for "1" and 2 for "3", the result
// is "4,0,2". The lookup key must be the same decimal text that TrackWorldStart writes.
std::string GameTracking::GetWorldStartText(const DBUserProperty& progress) {
    std::string text;
    bool first = true;
    for (const auto& row : DBHelper::GetListWorldStorys()) {
        int32_t count = 0;
        if (progress.world_start)
            if (const int32_t* stored = progress.world_start->get(std::to_string(row->index)))
                count = *stored;
        // The comma goes before every item but the first, so there is none at the end, and an
        // empty table gives an empty text.
        if (!first) text += ',';
        text += std::to_string(count);
        first = false;
    }
    return text;
}

// The record is only checked for presence; its progress is not looked at, so these events go out
// even when the counters above would do nothing.
void GameTracking::SendWorldEvent(DBGameData* gameData, const OrderedMap<std::string, std::string>* data,
                                  const char* line, const char* eventName) {
    if (gameData == nullptr || data == nullptr) return;
    SimpleLog::Log(line, JsonForm::ToText(*data));
    TkGameLog::FirebaseLogEvent(eventName, data);
}

// Sends the event only. The start count of the world is raised separately by TrackWorldStart.
void GameTracking::TrackStartWorld(DBGameData* gameData, const OrderedMap<std::string, std::string>* data) {
    SendWorldEvent(gameData, data, "Track start new world", UserProperty::GAME_PLAY_PVE);
}

// Leaves win_count alone; TrackWinCount raises it.
void GameTracking::TrackWinWorld(DBGameData* gameData, const OrderedMap<std::string, std::string>* data) {
    SendWorldEvent(gameData, data, "Track win world", UserProperty::GAME_WIN_PVE);
}

// Leaves game_over_count alone; TrackGameOver raises it.
void GameTracking::TrackLoseWorld(DBGameData* gameData, const OrderedMap<std::string, std::string>* data) {
    SendWorldEvent(gameData, data, "Track lose world", UserProperty::GAME_LOSE_PVE);
}

// Because of noexcept, an exception escaping from here would end the program through
// std::terminate, so everything is caught, including failures while the texts are being built.
void GameTracking::TrackErrorCrash(const std::string& location, const std::string& error) noexcept {
    try {
        TkGameLog::FirebaseLogError("Error Crash", location, error);
    } catch (...) {
        // A crash report must never become a crash of its own.
    }
}
