// The start-up bookkeeping: day change first, then the one-time tasks in their fixed order.
#include "game/player/StartupCheck.h"

#include <array>
#include <charconv>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsTime.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBService.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/AdTables.h"
#include "game/database/records/PlayerTables.h"
#include "game/player/UserData.h"
#include "game/server/APIHelper.h"
#include "game/server/TaskCreator.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/services/UserSegmentUtils.h"
#include "platform/ads/AdvertisingId.h"

namespace {

void setLoginDayProperty(const DBUserProperty& progress) {
    TkGameLog::SetFirebaseUserProperty("login_day_count", std::to_string(progress.login_day_count));
}

// Stamina of the refilled kind is topped up to the maximum; a higher value is never lowered.
void refillStamina(DBGameData& gameData, const engine::DateTime& nowUtc) {
    const int32_t max = DBHelper::GetConfigInt("stamina_max", 20);
    if (!gameData.stamina) {
        gameData.stamina = std::make_shared<DBStamina>();
        gameData.stamina->type = 1;
        gameData.stamina->value = max;
        gameData.stamina->start_time = nowUtc;
        return;
    }
    if (gameData.stamina->type == 1 && gameData.stamina->value < max) {
        gameData.stamina->value = max;
        gameData.stamina->start_time = nowUtc;
    }
}

// The UTC day whose day change is in the game data: the latest day applied, kept in the save.
constexpr const char* kDayChangeDone = "day_change_done";

// Year, month and day of a day key ("2026_3_9_0"); none for a text of another form.
std::optional<std::array<int, 3>> dayOfKey(std::string_view key) {
    std::array<int, 3> day{};
    for (size_t i = 0; i < day.size(); ++i) {
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), day[i]);
        if (error != std::errc() || end == key.data() + key.size() || *end != '_') return std::nullopt;
        key.remove_prefix(static_cast<size_t>(end - key.data()) + 1);
    }
    return day;
}

// Whether the day key `today` is later than `stored`; an empty or unreadable stored key is earlier than any
// day, so a save of another form still gets its day change.
bool isLaterDay(const std::string& today, const std::string& stored) {
    const auto storedDay = dayOfKey(stored);
    const auto todayDay = dayOfKey(today);
    return !storedDay || !todayDay || *todayDay > *storedDay;
}

// Refill, login day and reset time with the day's name, written with the game-data upload in one
// transaction; on failure the cached game data is put back and false answered.
bool commitDayChange(const std::shared_ptr<DBGameData>& gameData, bool countLoginDay,
                     const std::string& today) {
    DBHelper::KeepGameDataCopy();
    const engine::DateTime nowUtc = engine::Clock::UtcNow();
    refillStamina(*gameData, nowUtc);
    if (countLoginDay) gameData->data->login_day_count += 1;
    gameData->daily_reset_time = nowUtc;
    UserData::SetDataString(kDayChangeDone, today);
    DBHelper::SaveGameData(gameData, false);
    DBService& db = DBService::getInstance();
    try {
        db.RunInTransaction([&] {
            db.AddNewItem(gameData);
            TaskCreator::AddTaskUpdateGameData();
        });
    } catch (const std::exception& e) {
        SimpleLog::LogError("Day change not stored:", e.what());
        DBHelper::RestoreGameDataCopy(gameData);
        return false;
    }
    DBHelper::DropGameDataCopy();
    return true;
}

}  // namespace

void StartupCheck::CheckOnOpenGame() {
    checkDayChange();
    try {
        CheckIDFA();
        CheckPlayerLastConfig();
        UserSegmentUtils::CheckEnterSegmentOffline();
        MigratePlayerUpgrade();
        migrateFirstDrop();
    } catch (const std::exception& e) {
        SimpleLog::LogError("Startup check stopped:", e.what());
    }
}

void StartupCheck::checkDayChange() {
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    if (gameData && !gameData->data) gameData->data = std::make_shared<DBUserProperty>();
    GameTracking::TrackSession(gameData.get());

    const std::string today = MyUtils::GetTimeFrameNow(24);
    const std::string lastDay = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE, "");
    if (!gameData) return;  // the day change waits for the first start that has a record
    DBUserProperty& progress = *gameData->data;
    if (lastDay == today) {
        setLoginDayProperty(progress);
        return;
    }

    // Only a day later than the last one applied is a new day: a clock set back changes nothing until it
    // passes that day again.
    if (!isLaterDay(today, lastDay)) {
        SimpleLog::LogWarning("Day change: the clock is before the last day applied, " + lastDay);
        setLoginDayProperty(progress);
        return;
    }
    // The day's changes commit with the day's name in the progress record and the upload; the preferences
    // follow in one save. A stop between the two finds the name there at the next start, which then stores
    // only the preferences, so a day is neither lost nor counted twice.
    if (isLaterDay(today, UserData::GetDataString(kDayChangeDone, ""))) {
        if (!commitDayChange(gameData, !lastDay.empty(), today)) return;  // tried again at the next start
    }
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_CURRENT_GAME_DATE, today);
    for (const auto& row : DBHelper::GetList<DBWatchAdReward>())
        if (row)
            GamePlayerPrefs::SetInt(
                std::string(GamePlayerPrefs::PREF_WATCH_ADS_COUNT) + row->location.value_or(""), 0);
    if (!GamePlayerPrefs::Save()) SimpleLog::LogError("Day change: the preferences were not saved");
    setLoginDayProperty(progress);
}

void StartupCheck::CheckIDFA() {
    const bool sent = GamePlayerPrefs::GetInt(PREF_SENT_ADS_ID_TO_SERVER, 0) > 0;
    SimpleLog::Log("check ads_id", sent);
    if (sent) return;
    platform::advertisingId().requestAdvertisingIdentifier(
        [](const std::string& identifier, bool /*trackingEnabled*/, const std::string& /*error*/) {
            try {
                SimpleLog::Log("ads_id", identifier);
                GamePlayerPrefs::SetString(PREF_ADVERTISING_ID, identifier);
                SendIDFAToServer();
            } catch (const std::exception& e) {
                SimpleLog::LogError("Advertising id not sent:", e.what());
            }
        });
}

void StartupCheck::SendIDFAToServer() {
    const std::string identifier = GamePlayerPrefs::GetString(PREF_ADVERTISING_ID, "");
    if (identifier.empty()) return;
    APIHelper::UpdatePlayerData({{"advertisingId", identifier}}, [](bool ok, int32_t, auto) {
        if (ok) GamePlayerPrefs::SetInt(PREF_SENT_ADS_ID_TO_SERVER, 1);
    });
}

void StartupCheck::CheckPlayerLastConfig() {
    const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    if (!player || player->uid.value_or("").empty()) return;
    if (player->last_config == Constants::CONFIG_VERSION) return;
    // Cached only: the stored row changes when the server answers with its own.
    player->last_config = Constants::CONFIG_VERSION;
    APIHelper::UpdatePlayerData({{"last_config", std::to_string(Constants::CONFIG_VERSION)}}, nullptr);
}

void StartupCheck::MigratePlayerUpgrade() {
    if (GamePlayerPrefs::GetInt(PREF_MIGRATED_PLAYER_UPGRADE, 0) > 0) return;
    // Read strictly from the file: a table that does not read whole must not be marked as migrated.
    for (const auto& upgrade : DBService::getInstance().GetList<DBPlayerUpgrade>(RowErrors::Throw))
        if (upgrade) TaskCreator::AddTaskPlayerUpgrade(*upgrade);
    GamePlayerPrefs::SetInt(PREF_MIGRATED_PLAYER_UPGRADE, 1);
}

void StartupCheck::migrateFirstDrop() {
    if (UserData::GetDataInt(UserData::FIRST_DROP_FINISH, -1) >= 0) return;
    const int32_t kept = GamePlayerPrefs::GetInt(PREF_FIRST_DROP_FINISH, 0);
    SimpleLog::Log("First drop migrate", kept);
    UserData::SetDataInt(UserData::FIRST_DROP_FINISH, kept);
}
