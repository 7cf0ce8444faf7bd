// Story positions, testers, the local day and rarity tables.
#include "game/player/GameUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/time/Clock.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsText.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/resources/LanguageUtils.h"
#include "game/server/MyTimeManager.h"
#include "game/services/MyFirebase.h"
#include "game/services/TrackingCalls.h"

namespace {

// Answers shared questions about story progress, testers, the local day and rarities. Story checks
// turn a position into one number with orderKey and compare it with the record that progress()
// fetches, answering false when there is none. The day functions share the marker stored under
// this key: CheckNewDay compares it with today and moves it on before it resets the ad counts. The
// rarity getters all read one table through rarityRow.
constexpr const char* kDailyTimeKey = "daily_time";

// World, level and chapter (2, 3, 4) give 234. The number sorts by world, then level, then chapter
// while level and chapter each stay within 0 to 9. The sum is taken in 64 bits so that large
// inputs cannot overflow.
int64_t orderKey(int32_t world, int32_t level, int32_t chapter) {
    return int64_t{world} * 100 + int64_t{level} * 10 + chapter;
}

// Holds at the nearest end instead of wrapping, so a very large difference keeps its sign.
int32_t heldInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Null both without game data and when the game data has no progress record, so callers need a
// single check.
std::shared_ptr<DBUserProperty> progress() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->data : nullptr;
}

// "MM/dd/yyyy HH:mm:ss", the invariant culture's general date and time.
std::string formatDailyTime(const engine::DateTime& time) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(),
                       time.Hour(), time.Minute(), time.Second());
}

// Reads one number and the separator behind it, then moves the view past both: "03/09/2026" with
// '/' gives 3 and leaves "09/2026". The separator '\0' marks the last field, after which nothing
// may follow. On failure the view may already have moved, so the caller must give up on the whole
// text.
bool readSettingNumber(std::string_view& text, char separator, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    if (separator == '\0') return text.empty();
    if (text.empty() || text.front() != separator) return false;
    text.remove_prefix(1);
    return true;
}

std::optional<engine::DateTime> parseDailyTime(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The conditions run left to right, each reading where the last one stopped, so their order is
    // the order of the fields in the text.
    if (!readSettingNumber(text, '/', month) || !readSettingNumber(text, '/', day) ||
        !readSettingNumber(text, ' ', year) || !readSettingNumber(text, ':', hour) ||
        !readSettingNumber(text, ':', minute) || !readSettingNumber(text, '\0', second))
        return std::nullopt;
    // The text has the month first, while this call takes the year first.
    return engine::DateTime::TryCreate(year, month, day, hour, minute, second, 0,
                                       engine::DateTimeKind::Local);
}

struct RarityRow {
    const char* colour;
    // Differs from `colour` in the Epic row only.
    engine::Color heroColour;
    const char* shortText;
    const char* letter;
};

// Adds full opacity as the lowest byte: 0x42FF00 becomes 0x42FF00FF.
constexpr engine::Color hex(uint32_t rgb) {
    return engine::Color::fromHex((rgb << 8) | 0xFF);
}

const RarityRow& rarityRow(ItemRarity rarity) {
    static const RarityRow rows[] = {
        {"FFFFFF", hex(0xFFFFFF), "Com", "F"},
        {"42FF00", hex(0x42FF00), "Unc", "D"},
        {"00CFFD", hex(0x00CFFD), "Rare", "C"},
        {"FF00DC", engine::Color::fromRgba8(205, 154, 244), "Epic", "B"},
        {"FFF853", hex(0xFFF853), "Legen", "A"},
        {"42E4AA", hex(0x42E4AA), "Myth", "S"},
        {"FF0003", hex(0xFF0003), "Exo", "SS"},
    };
    static const RarityRow other = {"556a75", hex(0x556A75), "", ""};
    const auto index = static_cast<int32_t>(rarity);
    // The rows are found by the number of the rarity, so their order must follow the enum, and a
    // new row needs the bound raised with it. Both tables are static, so the reference stays
    // valid.
    return index >= 0 && index < 7 ? rows[index] : other;
}

}  // namespace

int32_t GameUtils::CompareStoryModeChapter(int32_t world1, int32_t level1, int32_t chapter1, int32_t world2,
                                           int32_t level2, int32_t chapter2) {
    // Second minus first: (1, 2, 3) against (1, 3, 1) gives 131 - 123 = 8.
    return heldInt32(orderKey(world2, level2, chapter2) - orderKey(world1, level1, chapter1));
}

bool GameUtils::IsClearStoryModeChapter(int32_t world, int32_t level, int32_t chapter) {
    const auto data = progress();
    if (!data || !data->current_story_mode_chapter) return false;
    const auto& current = *data->current_story_mode_chapter;
    return orderKey(world, level, chapter) < orderKey(current.world_id, current.level, current.chapter);
}

bool GameUtils::IsTryStoryModeChapter(int32_t world, int32_t level, int32_t chapter) {
    const auto data = progress();
    if (!data || !data->try_story_mode_chapter) return false;
    const auto& tried = *data->try_story_mode_chapter;
    return orderKey(world, level, chapter) <= orderKey(tried.world_id, tried.level, tried.chapter);
}

bool GameUtils::IsClearDungeonModeChapter(GameMode gameMode, int32_t chapter) {
    const auto data = progress();
    return data && chapter < data->GetDungeonBestLevel(gameMode);
}

std::string GameUtils::GetStoryModeChapterName(int32_t world, int32_t level, int32_t chapter) {
    const std::string title = LanguageUtils::GetLocalizeShort(EnumToString(static_cast<WorldName>(world)),
                                                              LanguageCategory::Default);
    return fmt::format("{} {} - {}", title, level, chapter);
}

int32_t GameUtils::GetMaxWorldAvail() {
    // Configuration can lower the number of worlds but cannot raise it above the built-in maximum.
    return std::min(DBHelper::GetConfigInt("max_world", Constants::MAX_WORLD), Constants::MAX_WORLD);
}

int32_t GameUtils::GetMaxChallengeAvail() {
    // The built-in maximum is only the default here, not a cap: a configured 30 gives 90. The
    // product is formed in 64 bits before it is held to the int range.
    return heldInt32(int64_t{DBHelper::GetConfigInt("max_world", Constants::MAX_WORLD)} * 3);
}

bool GameUtils::IsTester() {
    if (!Constants::IS_RELEASE_BUILD) {
        if (Constants::CHEAT_MODE || Constants::TEST_MODE) return true;
        if (const auto data = progress(); data && data->is_tester >= 1) return true;
    }
    const auto player = DBHelper::GetPlayer();
    // An empty id has to stop here: an empty list still yields one empty entry below, which would
    // match it.
    if (!player || !player->uid || player->uid->empty()) return false;
    const std::string list = MyFirebase::GetRemoteConfigString("list_tester", "");
    SimpleLog::Log("Tester: player " + *player->uid + " - list " + list);
    std::string_view rest = list;
    for (;;) {
        const size_t comma = rest.find(',');
        // Without a further comma the count is npos and takes the whole rest, so the last entry is
        // compared before the loop ends. Entries are not trimmed; a space after a comma belongs to
        // the entry.
        if (rest.substr(0, comma) == *player->uid) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

namespace {

// Built during static initialisation for the effect of its constructor, which ties the tracking
// call to IsTester.
const UpCallInstall tester(TrackingCalls::PlayerIsTester, GameUtils::IsTester);

}  // namespace

engine::DateTime GameUtils::GetDailyTime() {
    const std::string stored = DBHelper::GetUserProperty(kDailyTimeKey, "");
    if (!stored.empty())
        if (const auto time = parseDailyTime(stored)) return *time;
    // A day that cannot be today, so a missing or unreadable marker makes CheckNewDay see a new
    // day.
    return engine::Clock::Now().Date().AddDays(-5);
}

void GameUtils::SetDailyTime() {
    // The written form must stay readable by parseDailyTime, or each check would find a new day.
    DBHelper::SetUserProperty(kDailyTimeKey, formatDailyTime(engine::Clock::Now().Date()));
}

bool GameUtils::CheckNewDay() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    // Only equality is tested, so a marker later than today also counts as a new day.
    if (GetDailyTime().Date() == engine::Clock::Now().Date()) return false;
    // Moving the marker first makes a further call on the same day stop at the comparison above.
    SetDailyTime();
    gameData->data->ResetDungeonAdsTime();
    gameData->data->ResetSummonAds();
    DBHelper::SaveGameData(gameData, false);
    return true;
}

double GameUtils::GetTimeRemainToNextDay() {
    // The clock is read once so that both terms use the same instant. At 23:59:30 the result is
    // 30; at midnight exactly it is a full 86400, never 0.
    const engine::DateTime now = engine::Clock::Now();
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

double GameUtils::GetTimeRemainIndayInSeconds() {
    const engine::DateTime now = MyTimeManager::GetTimeNow().second;
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

engine::Color GameUtils::GetColorOfRarity(ItemRarity rarity) {
    return MyUtils::ParseColor(rarityRow(rarity).colour);
}

engine::Color GameUtils::GetColorOfHeroRarity(ItemRarity rarity) {
    return rarityRow(rarity).heroColour;
}

std::string GameUtils::GetHexColorQuality(ItemRarity rarity) {
    return rarityRow(rarity).colour;
}

std::string GameUtils::GetShortTextQuality(ItemRarity rarity) {
    return rarityRow(rarity).shortText;
}

std::string GameUtils::GetCharTextQuality(ItemRarity rarity) {
    return rarityRow(rarity).letter;
}

engine::Color GameUtils::GetColorFromHex(const std::string& HexCode) {
    return MyUtils::ParseColor(HexCode);
}
