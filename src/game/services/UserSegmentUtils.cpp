// Segment rules, the ad-watch formula with its fallback, and the offline variant's clock.
#include "game/services/UserSegmentUtils.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/time/Clock.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsFormula.h"
#include "game/core/SimpleLog.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/services/TrackingCalls.h"

namespace {

// One instance holds both caches, so a reset clears them together. The filter is keyed by its text
// and follows a changed remote text; the compiled formula has no key and stays until the reset.
struct State {
    // The compiled ad-watch formula, kept for the run once it compiled.
    MyUtils::Formula adWatchFunc;
    // The last filter text read and its filter.
    std::optional<std::pair<std::string, UserSegmentFilter>> filter;
};

// A function-local static is built on first use, so static initialisers elsewhere can reach it
// whatever the order of initialisation.
State& state() {
    static State s;
    return s;
}

const engine::ResetEntry resetSegments("user segment formula and filter", engine::ResetStage::Caches,
                                       [] { state() = State(); });

// The formula's expectation at the level, or none when it does not compile or evaluate.
std::optional<int32_t> formulaExpectation(const std::string& text, int32_t level) {
    State& s = state();
    try {
        // A parse that throws leaves the cache unset, so the next call tries to compile again.
        if (!s.adWatchFunc) s.adWatchFunc = MyUtils::ParseFunc(text, "level");
        const float value = static_cast<float>((*s.adWatchFunc)({static_cast<double>(level)}));
        // Floor rounds toward minus infinity, unlike a plain cast: 7.9 gives 7 and -0.5 gives -1.
        const float floored = std::floor(value);
        // Casting NaN, an infinity or an out-of-range float to int is undefined, so these throw
        // into the catch below. INT32_MAX becomes 2147483648 as a float, which is why the upper
        // test is >= and not >.
        if (!std::isfinite(floored) || floored < static_cast<float>(std::numeric_limits<int32_t>::min()) ||
            floored >= static_cast<float>(std::numeric_limits<int32_t>::max()))
            throw MyUtils::FormulaError("the ad-watch formula gives " + std::to_string(value));
        return static_cast<int32_t>(floored);
    } catch (const std::exception& e) {
        SimpleLog::LogError("Segment: ad watch formula failed", e.what());
        return std::nullopt;
    }
}

int32_t fallbackExpectation(int32_t level) {
    // Level 10 gives 4.5 * 1.5 = 6.75, so 6; level 6 gives 0.75, so 0. Levels up to 6 therefore
    // stay below 1, which GetDefaultUserSegment answers with "reward".
    return static_cast<int32_t>(std::floor((static_cast<float>(level) - 5.5f) * 1.5f));
}

}  // namespace

UserSegmentFilter UserSegmentUtils::GetFilter() {
    const std::string text = MyFirebase::GetRemoteConfigString(MyFirebase::USER_SEGMENT_FILTER(), "");
    State& s = state();
    // The optional tells "nothing read yet" from an empty text, so the empty text is parsed once
    // and cached like any other.
    if (!s.filter || s.filter->first != text)
        s.filter.emplace(text, MyFirebase::ParseUserSegmentFilter(text));
    return s.filter->second;
}

std::string UserSegmentUtils::GetDefaultUserSegment(const DBGameData* record) {
    const UserSegmentFilter filter = GetFilter();
    // An unanswered LoggedIn slot counts as logged out. The null test must come first, since
    // record->data is read on the same line.
    if (record == nullptr || !TrackingCalls::LoggedIn.callOr(false) || !record->data) return "reward";
    const DBUserProperty& progress = *record->data;
    // Purchases are tested before ads, so a player who reaches this count is "iap" however many
    // ads were watched.
    if (progress.purchase_count >= filter.purchase_count) return "iap";
    // Without a formula two fixed thresholds decide: "inter" is left for players who have reached
    // the level but watched fewer ads than the filter's count.
    if (!filter.ad_watch_func || filter.ad_watch_func->empty()) {
        if (progress.ad_watched >= filter.ad_watched) return "reward";
        if (record->level < filter.level) return "reward";
        return "inter";
    }
    // The fallback is computed on every call but used only when the formula gives none. With an
    // expectation of 6, 5 watched ads give "inter" and 6 give "reward".
    const int32_t expected =
        formulaExpectation(*filter.ad_watch_func, record->level).value_or(fallbackExpectation(record->level));
    SimpleLog::Log("Segment: ad watch expect", expected);
    if (expected < 1) return "reward";
    return progress.ad_watched < expected ? "inter" : "reward";
}

std::string UserSegmentUtils::GetUserSegment(const DBGameData* record) {
    const std::string segment = GetDefaultUserSegment(record);
    if (Constants::TEST_MODE) return "test";
    std::string forced = MyFirebase::GetRemoteConfigString(MyFirebase::OVERRIDE_SEGMENT(), "");
    // A forced segment is returned as it stands, without the offline suffix.
    if (!forced.empty()) return forced;
    if (record == nullptr) return {};
    // The suffixed name is a config key of its own: if "inter_offline" has no entry,
    // GetSegmentConfig falls to "default", not to "inter".
    return GamePlayerPrefs::GetInt(PREF_IN_SEGMENT_OFFLINE, 0) > 0 ? segment + "_offline" : segment;
}

void UserSegmentUtils::CheckEnterSegmentOffline() {
    const engine::DateTime now = engine::Clock::UtcNow();
    const std::string stored = GamePlayerPrefs::GetString(PREF_LAST_OPEN_GAME, "");
    const std::optional<engine::DateTime> last =
        stored.empty() ? std::nullopt : GamePlayerPrefs::GetDate(PREF_LAST_OPEN_GAME);
    if (!last) {
        // An unreadable date restarts the clock as a first open would.
        GamePlayerPrefs::SetDate(PREF_LAST_OPEN_GAME, now);
        GamePlayerPrefs::SetInt(PREF_IN_SEGMENT_OFFLINE, 0);
        SimpleLog::Log("Log offline status first");
        return;
    }
    const engine::TimeSpan gap = now - *last;
    const double away = gap.TotalMinutes();
    const UserSegmentFilter filter = GetFilter();
    int32_t flag = GamePlayerPrefs::GetInt(PREF_IN_SEGMENT_OFFLINE, 0);
    SimpleLog::Log("Log offline status", flag, last->ToIsoText(), now.ToIsoText());
    SimpleLog::Log("Log offline status time check", filter.offline_start, filter.offline_end, gap.Hours());
    // The filter's times are in hours and the gap in minutes. With a start of 48 and an end of 24,
    // the variant is entered from 2880 minutes and left after 4320.
    const double start = static_cast<double>(filter.offline_start) * 60.0;
    const double end = (static_cast<double>(filter.offline_start) + filter.offline_end) * 60.0;
    if (flag == 0) {
        // Entering leaves the stored date alone, because the end of the variant is measured from
        // that same date.
        if (away >= start) {
            flag = 1;
            GamePlayerPrefs::SetInt(PREF_IN_SEGMENT_OFFLINE, flag);
        } else {
            // Each check before the start moves the date forward, so short absences never add up.
            GamePlayerPrefs::SetDate(PREF_LAST_OPEN_GAME, now);
        }
    } else if (away > end) {
        // Leaving restarts the clock, so the next absence is measured from now. One call makes at
        // most one change of the flag.
        flag = 0;
        GamePlayerPrefs::SetInt(PREF_IN_SEGMENT_OFFLINE, flag);
        GamePlayerPrefs::SetDate(PREF_LAST_OPEN_GAME, now);
    }
    SimpleLog::Log("Log offline new status", flag);
}

std::optional<SegmentConfig> UserSegmentUtils::GetSegmentConfig(const std::string& segment) {
    const UserSegmentFilter filter = GetFilter();
    // The pointer leads into the local filter copy, which dies on return, so the config is copied
    // out.
    if (const SegmentConfig* config = filter.configs.get(segment)) return *config;
    if (const SegmentConfig* config = filter.configs.get("default")) return *config;
    return std::nullopt;
}

std::optional<SegmentConfig> UserSegmentUtils::GetUserSegmentCongfig() {
    // The shared pointer keeps the record alive while GetUserSegment works on the raw one.
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    return GetSegmentConfig(GetUserSegment(gameData.get()));
}

int32_t UserSegmentUtils::GetAdSegmentInterValue(UserSegmentInterType type) {
    const std::optional<SegmentConfig> config = GetUserSegmentCongfig();
    return config ? config->GetValue(type) : 0;
}

int32_t UserSegmentUtils::GetReviveType() {
    const std::optional<SegmentConfig> config = GetUserSegmentCongfig();
    return config ? config->revive_type : 1;
}
