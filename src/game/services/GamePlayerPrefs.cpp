// Stored preferences through the engine's preferences store: typed keys, the text encodings and the mail
// flags.
#include "game/services/GamePlayerPrefs.h"

#include <cctype>
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Clock.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/PlayerIdCalls.h"
#include "game/services/GamePlayerPrefsCalls.h"

namespace {

// Typed access to the engine's preferences store, where the setters save at once. Numbers with
// fractions and dates are kept as text, and lists as one comma-separated text. Dates pass through
// a 64-bit form that carries the kind of the date beside its ticks. Mail read flags live in the
// preferences, while the reward and delete flags live in the game data record and are saved with
// it. The two static objects connect the stored player id to the PlayerIdCalls slots during static
// initialization.
const UpCallInstall storedPlayerId(PlayerIdCalls::Stored, []() -> std::string {
    return GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, "");
});
// SetString already saves but drops the outcome; the second Save is there to return success or
// failure to the caller.
const UpCallInstall storePlayerId(PlayerIdCalls::Store, [](const std::string& id) {
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, id);
    return GamePlayerPrefs::Save();
});

// The top two bits hold the kind and the lower 62 the ticks. With neither flag set the kind is
// Unspecified.
constexpr uint64_t kLocalMask = 0x8000'0000'0000'0000ULL;
constexpr uint64_t kUtcFlag = 0x4000'0000'0000'0000ULL;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
// A local date's UTC ticks may be slightly negative near year 1; they wrap below this ceiling.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;

engine::Preferences& store() {
    return engine::preferences();
}

void save() {
    store().Save();
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty item, so
// the result is never an empty vector.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

// Compares whole items, so "12" is not found in "112,120" as a plain text search would find it.
bool listContains(const std::string& text, std::string_view item) {
    for (const auto& part : splitList(text))
        if (part == item) return true;
    return false;
}

// Tries the engine's parser first, then the names of the non-finite values, and last the text
// without its group separators.
std::optional<double> parseAnyNumber(std::string_view text) {
    if (auto value = engine::parseDouble(text)) return value;
    std::string trimmed(text);
    // For a text of blanks alone the search gives npos and everything is erased; in the next line
    // npos + 1 wraps to 0, which is a valid position in the empty text.
    trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
    trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
    if (trimmed == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (trimmed == "Infinity") return std::numeric_limits<double>::infinity();
    if (trimmed == "-Infinity") return -std::numeric_limits<double>::infinity();
    // Group separators: "1,234.5".
    std::string plain;
    for (size_t i = 0; i < trimmed.size(); ++i) {
        // A comma is dropped only with a digit on both sides, so "1,234" becomes "1234", while
        // "1,,2" keeps both commas. The size of the groups is not checked.
        bool betweenDigits = i > 0 && i + 1 < trimmed.size() &&
                             std::isdigit(static_cast<unsigned char>(trimmed[i - 1])) &&
                             std::isdigit(static_cast<unsigned char>(trimmed[i + 1]));
        if (trimmed[i] == ',' && betweenDigits) continue;
        plain += trimmed[i];
    }
    return engine::parseDouble(plain);
}

// The progress-record comma list after adding `id`: the id alone when the list was empty.
std::string withMailId(const std::optional<std::string>& list, const std::string& id) {
    // No value and an empty text are treated alike, so the first id gets no leading comma. Adding
    // an id that is already there returns the list unchanged.
    const std::string current = list.value_or("");
    if (current.empty()) return id;
    if (listContains(current, id)) return current;
    return current + "," + id;
}

bool progressListHas(const std::optional<std::string>& list, int32_t mailId) {
    if (!list || list->empty()) return false;
    return listContains(*list, std::to_string(mailId));
}

}  // namespace

// DateFromBinary is the reverse and must change together with this, or dates already stored would
// be misread.
int64_t DateToBinary(engine::DateTime value) {
    switch (value.Kind()) {
        case engine::DateTimeKind::Utc:
            return static_cast<int64_t>(static_cast<uint64_t>(value.Ticks()) | kUtcFlag);
        case engine::DateTimeKind::Local: {
            // Ticks of the UTC instant, wrapped below the ceiling when the offset takes them under year 1.
            const int64_t offset = engine::TimeZone::UtcOffsetAt(value.ToUniversalTime()).Ticks();
            int64_t utcTicks = value.Ticks() - offset;
            // A result of -5 becomes kTicksCeiling - 5, which fits the lower 62 bits. Left
            // negative, it would also set the bit of kUtcFlag.
            if (utcTicks < 0) utcTicks += kTicksCeiling;
            return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | kLocalMask);
        }
        case engine::DateTimeKind::Unspecified:
            break;
    }
    return value.Ticks();
}

std::optional<engine::DateTime> DateFromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if ((bits & kLocalMask) != 0) {
        // Undoes the wrap: ticks in the last day below the ceiling stand for a negative number, so
        // kTicksCeiling - 5 is -5 again.
        if (ticks > kTicksCeiling - engine::TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
        // The clamp to 0 serves only the offset lookup. The ticks themselves stay negative, so
        // that adding the offset can bring them back into range.
        const engine::DateTime utc(ticks < 0 ? 0 : ticks, engine::DateTimeKind::Utc);
        ticks += engine::TimeZone::UtcOffsetAt(utc).Ticks();
        // The offset comes from the time zone rules in force now, so a value written under another
        // zone can fall outside the valid dates here.
        if (ticks < 0 || ticks > engine::DateTime::MaxTicks) return std::nullopt;
        return engine::DateTime(ticks, engine::DateTimeKind::Local);
    }
    // The mask has cleared the top bits, so the ticks cannot be negative and only the upper bound
    // needs a test.
    if (ticks > engine::DateTime::MaxTicks) return std::nullopt;
    return engine::DateTime(
        ticks, (bits & kUtcFlag) != 0 ? engine::DateTimeKind::Utc : engine::DateTimeKind::Unspecified);
}

// ---- generic helpers ----

int32_t GamePlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return store().GetInt(key, defaultValue);
}

void GamePlayerPrefs::SetInt(std::string_view key, int32_t value) {
    store().SetInt(key, value);
    // Written out on every set, with the outcome dropped; a caller that must know whether it
    // worked calls Save itself.
    save();
}

std::string GamePlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return store().GetString(key, defaultValue);
}

void GamePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    store().SetString(key, value);
    save();
}

double GamePlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    // The default applies only to a missing key. A key whose text cannot be read as a number gives
    // 0.0 instead.
    if (!store().HasKey(key)) return defaultValue;
    return parseAnyNumber(store().GetString(key, "")).value_or(0.0);
}

void GamePlayerPrefs::SetDouble(std::string_view key, double value) {
    SetString(key, engine::formatGeneral(value));
}

std::optional<engine::DateTime> GamePlayerPrefs::GetDate(std::string_view key) {
    const std::string text = store().GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::optional<engine::DateTime> date;
    // Text that is no integer and an integer outside the valid dates both leave the date empty,
    // and both are reported by the warning below.
    if (auto binary = engine::parseInt64(text)) date = DateFromBinary(*binary);
    if (!date) engine::log::warn("Preference \"{}\" holds no stored date; it is read as unset", key);
    return date;
}

void GamePlayerPrefs::SetDate(std::string_view key, engine::DateTime value) {
    SetString(key, std::to_string(DateToBinary(value)));
}

int32_t GamePlayerPrefs::CheckLastTime(std::string_view key) {
    // A missing key reads as "0" here, so it and a stored "0" both mean never set, without the
    // warning GetDate would log for the latter.
    if (store().GetString(key, "0") == "0") return -1;
    const std::optional<engine::DateTime> last = GetDate(key);
    if (!last) return -1;
    // The division drops the fraction, so half a second ago counts as 0. A stored time ahead of
    // the clock gives a negative number.
    const int64_t seconds = (engine::Clock::Now() - *last).Ticks() / engine::TimeSpan::TicksPerSecond;
    // Clamped before the cast, since a span of more than about 68 years does not fit an int32.
    if (seconds > INT32_MAX) return INT32_MAX;
    if (seconds < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(seconds);
}

void GamePlayerPrefs::SetLastTimeNow(std::string_view key) {
    SetDate(key, engine::Clock::Now());
}

void GamePlayerPrefs::SetList(std::string_view listKey, std::string_view item) {
    const std::string current = store().GetString(listKey, "");
    if (listContains(current, item)) return;
    // The comma is added even to an empty list: the first item "5" is stored as ",5", which splits
    // into "" and "5" and is still found. An item must hold no comma itself, or it would be split
    // and never match.
    SetString(listKey, current + "," + std::string(item));
}

bool GamePlayerPrefs::IsInList(std::string_view listKey, std::string_view item) {
    return listContains(store().GetString(listKey, ""), item);
}

void GamePlayerPrefs::DeleteKey(std::string_view key) {
    store().DeleteKey(key);
    save();
}

void GamePlayerPrefs::ClearAll() {
    store().DeleteAll();
    save();
}

bool GamePlayerPrefs::Save() {
    return store().Save();
}

// ---- typed operations ----

std::string GamePlayerPrefs::GetCurHeroID() {
    return GetString(PREF_CUR_HERO, "");
}
void GamePlayerPrefs::SaveCurHeroID(std::string_view heroUid) {
    SetString(PREF_CUR_HERO, heroUid);
}
std::string GamePlayerPrefs::GetCurMissionStats() {
    return GetString(PREF_CUR_MISSION_STATS, "");
}
void GamePlayerPrefs::SaveCurMissionStats(std::string_view stats) {
    SetString(PREF_CUR_MISSION_STATS, stats);
}
int32_t GamePlayerPrefs::GetCurMissionID() {
    // Without a stored mission the answer is 1, not 0.
    return GetInt(PREF_CUR_MISSION, 1);
}
void GamePlayerPrefs::SaveCurMissionID(int32_t missionId) {
    SetInt(PREF_CUR_MISSION, missionId);
}
int32_t GamePlayerPrefs::GetConfigFPS() {
    return GetInt(PREF_CONFIG_FPS, 60);
}
void GamePlayerPrefs::SetConfigFPS(int32_t fps) {
    SetInt(PREF_CONFIG_FPS, fps);
}
std::string GamePlayerPrefs::GetOneSignalUserID() {
    return GetString(PREF_ONE_SIGNAL_ID, "");
}
void GamePlayerPrefs::SaveOneSignalUserID(std::string_view userId) {
    SetString(PREF_ONE_SIGNAL_ID, userId);
}
bool GamePlayerPrefs::IsSaveOneSignalID() {
    return GetInt(PREF_IS_SAVE_ONE_SIGNAL_ID, 0) > 0;
}
void GamePlayerPrefs::SetIsSaveOneSignalID(bool saved) {
    SetInt(PREF_IS_SAVE_ONE_SIGNAL_ID, saved ? 1 : 0);
}
std::string GamePlayerPrefs::GetAdsConfig() {
    return GetString(PREF_ADS_CONFIG, "");
}
void GamePlayerPrefs::SaveAdsConfig(std::string_view config) {
    SetString(PREF_ADS_CONFIG, config);
}
std::string GamePlayerPrefs::GetLocalize() {
    return GetString(PREF_MY_LOCALIZE, "en");
}
void GamePlayerPrefs::SaveLocalize(std::string_view languageCode) {
    SetString(PREF_MY_LOCALIZE, languageCode);
}
bool GamePlayerPrefs::IsWatchedIntro() {
    return GetInt(PREF_WATCHED_INTRO, 0) > 0;
}
void GamePlayerPrefs::SetWatchedIntro() {
    SetInt(PREF_WATCHED_INTRO, 1);
}
void GamePlayerPrefs::IncreaseOpenGameCount() {
    SetInt(PREF_OPEN_GAME_COUNT, GetOpenGameCount() + 1);
}
int32_t GamePlayerPrefs::GetOpenGameCount() {
    return GetInt(PREF_OPEN_GAME_COUNT, 0);
}
bool GamePlayerPrefs::IsShouldReloadPlayerData() {
    // Until a value has been stored the answer is yes; afterwards only a number above 0 means
    // reload.
    if (!store().HasKey(PREF_SHOULD_RELOAD_PLAYER_DATA)) return true;
    return GetInt(PREF_SHOULD_RELOAD_PLAYER_DATA, 0) > 0;
}
void GamePlayerPrefs::SetReloadPlayerData(int32_t value) {
    SetInt(PREF_SHOULD_RELOAD_PLAYER_DATA, value);
}
void GamePlayerPrefs::IncreasePlayCountLevel(int32_t level) {
    // Each level has its own key, the prefix followed by the level number, so the counts do not
    // affect each other.
    SetInt(PREF_CLICK_PLAY_COUNT + std::to_string(level), GetPlayCountLevel(level) + 1);
}
int32_t GamePlayerPrefs::GetPlayCountLevel(int32_t level) {
    return GetInt(PREF_CLICK_PLAY_COUNT + std::to_string(level), 0);
}
bool GamePlayerPrefs::IsGearImageCache(int32_t gearId) {
    return IsInList(PREF_LOAD_CACHE_GEAR, std::to_string(gearId));
}
void GamePlayerPrefs::SetGearImageCacheOk(int32_t gearId) {
    SetList(PREF_LOAD_CACHE_GEAR, std::to_string(gearId));
}

// ---- mail flags ----

bool GamePlayerPrefs::IsMailRead(int32_t mailId) {
    return IsInList(PREF_MAIL_READ, std::to_string(mailId));
}

void GamePlayerPrefs::SetMailRead(int32_t mailId) {
    SetList(PREF_MAIL_READ, std::to_string(mailId));
    // Called after the flag is stored, so a listener that asks IsMailRead gets true. It is also
    // called when the mail was already marked.
    GamePlayerPrefsCalls::MailsRead.callIfAny({mailId});
}

bool GamePlayerPrefs::IsMailRewardReceive(int32_t mailId) {
    auto gameData = DBHelper::GetGameData();
    // Missing game data, a missing data part and an empty list all count as not received.
    return gameData && gameData->data && progressListHas(gameData->data->mail_rewards, mailId);
}

void GamePlayerPrefs::SetMailRewardReceive(int32_t mailId) {
    auto gameData = DBHelper::GetGameData();
    // Without game data there is nowhere to keep the flag, so the call ends with nothing stored.
    if (!gameData) return;
    // Created only when absent, so that the other values of an existing data part are kept.
    if (!gameData->data) gameData->data = std::make_shared<DBUserProperty>();
    gameData->data->mail_rewards = withMailId(gameData->data->mail_rewards, std::to_string(mailId));
    DBHelper::SaveGameData(gameData, false);
    SimpleLog::Log(std::string("Mail reward ") + gameData->data->mail_rewards.value_or(""));
}

bool GamePlayerPrefs::IsMailDelete(int32_t mailId) {
    auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data && progressListHas(gameData->data->mail_delete, mailId);
}

void GamePlayerPrefs::SetMailDelete(int32_t mailId) {
    auto gameData = DBHelper::GetGameData();
    if (!gameData) return;
    if (!gameData->data) gameData->data = std::make_shared<DBUserProperty>();
    gameData->data->mail_delete = withMailId(gameData->data->mail_delete, std::to_string(mailId));
    // The listeners run after the record in memory has changed but before it is handed over for
    // saving, unlike SetMailRead, where the flag is stored first.
    GamePlayerPrefsCalls::MailsDeleted.callIfAny({mailId});
    DBHelper::SaveGameData(gameData, false);
    SimpleLog::Log(std::string("Mail delete ") + gameData->data->mail_delete.value_or(""));
}
