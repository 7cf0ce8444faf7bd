// The game-event logger: the send path on the caller's thread, the send step on the analytics worker, the
// last-event history and the user properties.
#include "game/services/TkGameLog.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/ResetRegistry.h"
#include "engine/text/NumberFormat.h"
#include "game/core/Constants.h"
#include "game/core/SimpleLog.h"
#include "game/database/AnalyticsCalls.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/services/AnalyticsSender.h"
#include "game/services/ConversionLogCheck.h"
#include "game/services/MyFirebase.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TrackingCalls.h"
#include "game/services/UserProperty.h"
#include "game/services/UserSegmentUtils.h"
#include "platform/analytics/Analytics.h"
#include "platform/facebook/Facebook.h"

namespace {

// The names of the events sent, newest last; appended by the worker.
struct History {
    // Guards names: the worker appends while the reset or a GetLastEventText call may come from
    // another thread.
    std::mutex mutex;
    std::deque<std::string> names;
};

History& history() {
    static History state;
    return state;
}

// Main thread only; each event takes its own reference, so the worker never reads this.
std::shared_ptr<const TkGameLog::AttributionForwarder>& forwarder() {
    // Replacing the forwarder swaps this pointer only. Events already queued hold the old one and
    // finish with it.
    static std::shared_ptr<const TkGameLog::AttributionForwarder> installed;
    return installed;
}

// The worker, made after the statics its steps use, so it is stopped before they go at process exit.
AnalyticsSender& sender() {
    (void)history();
    (void)UserProperty::ENABLE_PROPERTIES();
    return AnalyticsSender::instance();
}

// Clears what outlives a single game run in this logger. Events already queued are not withdrawn:
// a name the worker records afterwards lands in the emptied history.
const engine::ResetEntry resetLogger("game-event logger", engine::ResetStage::Settings, [] {
    TkGameLog::MAX_LAST_EVENT = 5;
    forwarder().reset();
    std::lock_guard lock(history().mutex);
    history().names.clear();
});

// These events are still sent; they are only left out of the names that make up the last-event
// property.
bool keptOutOfHistory(const std::string& eventName) {
    return eventName == TkGameLogCode::log_time || eventName == TkGameLogCode::show_ad_network ||
           eventName == TkGameLogCode::asset_change;
}

void recordName(const std::string& eventName) {
    // A negative MAX_LAST_EVENT counts as 0, and at least kMinKeptEventNames stay. Raising the
    // bound later can therefore show older names at once, as far as that minimum reaches.
    const size_t keep = std::max<size_t>(TkGameLog::kMinKeptEventNames,
                                         static_cast<size_t>(std::max(0, TkGameLog::MAX_LAST_EVENT.load())));
    History& h = history();
    std::lock_guard lock(h.mutex);
    h.names.push_back(eventName);
    // A loop, not a single pop, because the bound may have been lowered by more than one since the
    // last event.
    while (h.names.size() > keep)
        h.names.pop_front();
}

platform::AnalyticsParameterValue parameterValue(const std::string& key, const AnalyticsValue& value) {
    return std::visit(
        [&key](const auto& v) -> platform::AnalyticsParameterValue {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                // Leaves through sendValues to the catch in sendStep, so an event with one missing
                // value is neither sent nor forwarded.
                throw std::invalid_argument("the parameter " + key + " has no value");
            } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) {
                // Both integer widths go out as 64-bit and both floating types as double, so the
                // service sees one integer and one floating type.
                return static_cast<int64_t>(v);
            } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                return static_cast<double>(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                return v.text;
            }
        },
        value.storage());
}

// A missing value throws, before anything is sent; a refusal of the service is logged.
void sendValues(const std::string& eventName, const AnalyticsValues& data) {
    // The whole list is built outside the try on purpose: a missing value must reach sendStep and
    // stop the forwarding too, while a failure of logEvent is caught here and lets the forwarding
    // go on.
    platform::AnalyticsParameters parameters;
    parameters.reserve(data.size());
    for (const auto& [key, value] : data)
        parameters.push_back({key, parameterValue(key, value)});
    try {
        platform::analytics().logEvent(eventName, parameters);
    } catch (const std::exception& e) {
        SimpleLog::LogError("TkGameLog: log event failed", eventName, e.what());
    }
}

// The send step, on the worker. Reads only what the event carries.
void sendStep(const std::string& eventName, const AnalyticsValues& data, bool sendAdjust,
              const TkGameLog::AttributionEvent& attribution,
              const std::shared_ptr<const TkGameLog::AttributionForwarder>& forward) {
    // Recorded before the text is built, so the last-event property set below can already end with
    // this event. The name stays in the history even if sending then fails.
    if (!keptOutOfHistory(eventName)) recordName(eventName);
    try {
        const std::string lastEvent = TkGameLog::GetLastEventText();
        // Set before the event is logged, so the property is up to date when the event goes out.
        TkGameLog::SetFirebaseUserProperty(UserProperty::LAST_EVENT, lastEvent);
        sendValues(eventName, data);
        SimpleLog::Log("last event: " + lastEvent);
        // Comes last, so an exception from the forwarder cannot stop the analytics event. The
        // pointer is null when the event has no token or no forwarder was installed.
        if (sendAdjust && forward && *forward) (*forward)(eventName, data, attribution);
    } catch (const std::exception& e) {
        SimpleLog::LogError("TkGameLog: remove failed", e.what());
    }
}

// Hands the event to the worker with what its attribution needs, taken here on the caller's thread.
void handOver(const std::string& eventName, std::shared_ptr<const AnalyticsValues> data, bool sendAdjust) {
    TkGameLog::AttributionEvent attribution;
    std::shared_ptr<const TkGameLog::AttributionForwarder> forward;
    // The forwarder and the tester flag are read here because the worker must not touch either;
    // with sendAdjust false neither is looked at.
    if (sendAdjust && forwarder()) {
        attribution.token = TkGameLogCode::GetAdjustToken(eventName);
        // Without a token forward stays null, and sendStep then skips the forwarding although
        // sendAdjust is still true.
        if (!attribution.token.empty()) {
            attribution.isTester = TrackingCalls::PlayerIsTester.callOr(false);
            forward = forwarder();
        }
    }
    // Everything is captured by value or shared ownership, since the caller's arguments may be
    // gone when the worker gets to the event.
    sender().post(
        [eventName, data = std::move(data), sendAdjust, attribution = std::move(attribution),
         forward = std::move(forward)] { sendStep(eventName, *data, sendAdjust, attribution, forward); });
}

std::string doubleText(double value) {
    return engine::formatGeneral(value);
}

// What the store reports.
const UpCallInstall storeEvents(AnalyticsCalls::LogEvent, &TkGameLog::LogEvent);
// The slot's signature picks the overload: SetFirebaseUserProperty also exists for a player with
// game data. Being namespace-scope objects, these installs run during static initialisation.
const UpCallInstall storeUserProperties(AnalyticsCalls::SetUserProperty, &TkGameLog::SetFirebaseUserProperty);
const UpCallInstall storeUserSegment(AnalyticsCalls::CheckUserSegment, &TkGameLog::CheckUserSegment);

}  // namespace

std::string AnalyticsValue::Text() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                // Unlike parameterValue, a missing value does not throw here, so LogFacebook sends
                // the word "null" where the analytics path would drop the event.
                return "null";
            } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                return engine::formatGeneral(v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                return v.text;
            }
        },
        storage_);
}

// ---- events ----

void TkGameLog::LogEvent(const std::string& eventName, const AnalyticsValues& customData) {
    // The first true goes to a parameter BaseLog leaves unnamed and ignores; the second is
    // sendAdjust.
    BaseLog(eventName, &customData, true, true);
}

void TkGameLog::LogEvent(const std::string& eventName, const AnalyticsParams& customData) {
    AnalyticsValues values;
    for (const auto& [key, value] : customData)
        values.set(key, value);
    BaseLog(eventName, &values, true, true);
}

void TkGameLog::LogEvent(const std::string& eventName) {
    BaseLog(eventName, nullptr, true, true);
}

// Completes and logs the data on the caller's thread, queues it for the worker, then runs the
// conversion check. Exceptions are logged, so a tracking failure does not reach the game code that
// reported the event.
void TkGameLog::BaseLog(const std::string& eventName, const AnalyticsValues* customData, bool,
                        bool sendAdjust) {
    try {
        // A copy, because the chapter is added to it and the worker reads it after the caller has
        // returned.
        auto data =
            std::make_shared<AnalyticsValues>(customData != nullptr ? *customData : AnalyticsValues());
        // Asked here, not on the worker, so the event carries the chapter of the moment it was
        // reported.
        data->set(WORLD_LEVEL_CHAPTER, TrackingCalls::ChapterTracking.callOr(std::string()));
        SimpleLog::LogEvent("Tracking: " + eventName, *data);
        // From the hand-over on, the worker may be reading the values at the same time, so they
        // are shared as const and must not be changed any more.
        std::shared_ptr<const AnalyticsValues> shared = data;
        handOver(eventName, shared, sendAdjust);
        // Runs after the event is queued, so an exception from the check is logged but does not
        // hold the event back.
        ConversionLogCheck::CheckEvent(eventName, *shared);
    } catch (const std::exception& e) {
        SimpleLog::LogError(e.what());
    }
}

// The plain variant of BaseLog: it adds no chapter and runs no conversion check, but takes the
// same path through the worker, with history and forwarding.
void TkGameLog::BaseLog2(const std::string& eventName, const AnalyticsValues* customData, bool,
                         bool sendAdjust) {
    try {
        auto data =
            std::make_shared<const AnalyticsValues>(customData != nullptr ? *customData : AnalyticsValues());
        SimpleLog::LogEvent("Tracking: " + eventName, *data);
        handOver(eventName, std::move(data), sendAdjust);
    } catch (const std::exception& e) {
        SimpleLog::Log(e.what());
    }
}

// Sends directly on the calling thread and bypasses sendStep, so the event enters no history,
// updates no last-event property and is not forwarded. DoLogFirebase runs it on the worker.
void TkGameLog::FirebaseLogEvent(const std::string& eventName, const AnalyticsParams* data) {
    try {
        AnalyticsParams sent = data != nullptr ? *data : AnalyticsParams();
        // DoLogFirebase has already set the chapter on its caller's thread, so on the worker this
        // test keeps that value and avoids calling up into the game.
        if (!sent.contains(WORLD_LEVEL_CHAPTER))
            sent.set(WORLD_LEVEL_CHAPTER, TrackingCalls::ChapterTracking.callOr(std::string()));
        platform::AnalyticsParameters parameters;
        parameters.reserve(sent.size());
        for (const auto& [key, value] : sent)
            parameters.push_back({key, value});
        SimpleLog::LogEvent(eventName, sent);
        platform::analytics().logEvent(eventName, parameters);
    } catch (const std::exception& e) {
        SimpleLog::LogError("TkGameLog: log event failed", eventName, e.what());
    }
}

void TkGameLog::FirebaseLogError(const std::string& eventName, const std::string& parameterName,
                                 const std::string& parameterText) {
    try {
        // Sends the one parameter as given, without the chapter that the other send paths add.
        platform::analytics().logEvent(eventName, {{parameterName, parameterText}});
    } catch (const std::exception& e) {
        SimpleLog::LogError("TkGameLog: log error failed", eventName, e.what());
    }
}

void TkGameLog::LogScreen(const std::string& screenName, const std::string& fromScreen) {
    SimpleLog::Log("Log screen", screenName, fromScreen);
    const AnalyticsValues data{{platform::AnalyticsNames::ParameterScreenName, screenName},
                               {"from_screen", fromScreen}};
    // Goes through BaseLog, so a screen view gets the chapter, the history entry and the
    // conversion check like other events.
    BaseLog(platform::AnalyticsNames::EventScreenView, &data, true, true);
}

void TkGameLog::DoLogFirebase(const std::string& eventName, const AnalyticsParams* data) {
    try {
        auto sent = std::make_shared<AnalyticsParams>(data != nullptr ? *data : AnalyticsParams());
        // Set before posting, so the chapter is the one at the time of the call and
        // FirebaseLogEvent finds it present.
        sent->set(WORLD_LEVEL_CHAPTER, TrackingCalls::ChapterTracking.callOr(std::string()));
        // The closure owns the parameters, which keeps the raw pointer valid while
        // FirebaseLogEvent copies from it.
        sender().post([eventName, sent] { FirebaseLogEvent(eventName, sent.get()); });
    } catch (const std::exception& e) {
        SimpleLog::LogError(e.what());
    }
}

void TkGameLog::LogFacebook(const std::string& eventName, const AnalyticsValues& values) {
    try {
        // The default of 0 keeps this path off until the remote configuration gives a positive
        // number: 0 or a missing value returns here, 1 sends.
        if (MyFirebase::GetRemoteConfigInt(MyFirebase::LOG_FACEBOOK, 0) <= 0) return;
        platform::Facebook& facebook = platform::facebook();
        if (!facebook.isInitialized()) {
            SimpleLog::Log("Facebook not initialised: event not sent", eventName);
            return;
        }
        platform::FacebookEventParams parameters;
        // Values of all types go out as text, so a number such as 5 is sent as "5".
        for (const auto& [key, value] : values)
            parameters.emplace_back(key, value.Text());
        facebook.logAppEvent(eventName, std::nullopt, parameters);
    } catch (const std::exception& e) {
        SimpleLog::LogError(e.what());
    }
}

void TkGameLog::LogTime(const std::string& name, float seconds) {
    // Only writes to the log; no event is sent.
    SimpleLog::Log("Log time", name, seconds);
}

// ---- user properties ----

void TkGameLog::SetFirebaseUserProperty(const std::string& key, const std::string& value) {
    // A property that is not enabled is dropped without a log line, before the service is touched.
    if (!UserProperty::IsEnabled(key)) return;
    try {
        if (Constants::SHOW_LOG) SimpleLog::Log("TRACKING: Set user property", key, value);
        platform::analytics().setUserProperty(key, value);
    } catch (const std::exception& e) {
        SimpleLog::LogError("TkGameLog: set user property failed", key, e.what());
    }
}

void TkGameLog::SetFirebaseUserProperty(std::shared_ptr<DBPlayer> player,
                                        std::shared_ptr<DBGameData> gameData) {
    try {
        // The pointers are taken by value so that a null one can be replaced with the store's
        // current record. If either is still missing, no property is set.
        if (!player) player = DBHelper::GetPlayer();
        if (!gameData) gameData = DBHelper::GetGameData();
        if (!player || !gameData) return;
        // Stands in when the game data has no progress part, so the counters get their default
        // values. It must be declared before the reference below and outlive it.
        const DBUserProperty empty;
        const DBUserProperty& progress = gameData->data ? *gameData->data : empty;
        const std::vector<std::pair<std::string, std::string>> pairs = {
            {UserProperty::PLAYER_ID, player->uid.value_or("")},
            {UserProperty::USERNAME, player->username.value_or("")},
            {UserProperty::CONFIG_SET_NAME, MyFirebase::GetConfigSetName()},
            {UserProperty::EXP, std::to_string(gameData->exp)},
            {UserProperty::GOLD, doubleText(gameData->gold)},
            {UserProperty::RUBY, doubleText(gameData->ruby)},
            {UserProperty::RUBY_SPENT, std::to_string(progress.ruby_spent)},
            {UserProperty::GOLD_SPENT, doubleText(progress.gold_spent)},
            {UserProperty::ITEM_COLLECTED, std::to_string(progress.item_collected)},
            {UserProperty::LEVEL, std::to_string(gameData->level)},
            {UserProperty::VERSION_CODE, std::to_string(Constants::CONFIG_VERSION)},
            {UserProperty::PURCHASE_COUNT, std::to_string(progress.purchase_count)},
            {UserProperty::PURCHASE_SUM, engine::formatGeneral(progress.usd_spent)},
        };
        // Takes the data as mutable because it also writes the new segment into it. It catches its
        // own exceptions, so a failed segment does not stop the properties below.
        CheckUserSegment(*gameData);
        for (const auto& [key, value] : pairs)
            SetFirebaseUserProperty(key, value);
        // The user id is not a property and so is not subject to IsEnabled. A player without a uid
        // sets it to the empty string.
        platform::analytics().setUserId(player->uid.value_or(""));
    } catch (const std::exception& e) {
        SimpleLog::LogError("TkGameLog: account properties failed", e.what());
    }
}

void TkGameLog::CheckUserSegment(DBGameData& gameData) {
    try {
        const std::string segment = UserSegmentUtils::GetUserSegment(&gameData);
        SetFirebaseUserProperty(UserProperty::USER_SEGMENT, segment);
        // Without a progress part the segment is still reported, but there is nowhere to keep it.
        if (gameData.data) gameData.data->user_segment = segment;
    } catch (const std::exception& e) {
        SimpleLog::LogError("TkGameLog: user segment failed", e.what());
    }
}

// ---- helpers ----

AnalyticsValues TkGameLog::GetUserData(const DBPlayer* player, const DBGameData* gameData) {
    AnalyticsValues data;
    // Each missing part ends the map early: no player gives an empty map, no game data only the
    // player's fields, and no progress part leaves out the counters.
    if (player == nullptr) return data;
    // An absent or empty player id is left out, as is the OS type below, while a missing username
    // is still sent as "".
    if (player->uid && !player->uid->empty()) data.set("player_id", *player->uid);
    data.set("config_set_name", DBHelper::GetConfigSetName().value_or(""));
    if (player->os_type && !player->os_type->empty()) data.set("os_type", *player->os_type);
    data.set("username", player->username.value_or(""));
    data.set("version_code", Constants::CONFIG_VERSION);
    if (gameData == nullptr) return data;
    // Exp, gold and ruby go as text, while level and version_code stay numbers. Changing one
    // changes the parameter type the service receives.
    data.set("exp", std::to_string(gameData->exp));
    data.set("gold", doubleText(gameData->gold));
    data.set("ruby", doubleText(gameData->ruby));
    data.set("level", gameData->level);
    if (!gameData->data) return data;
    const DBUserProperty& progress = *gameData->data;
    data.set("ad_watched", std::to_string(progress.ad_watched));
    data.set("ruby_spent", std::to_string(progress.ruby_spent));
    data.set("gold_spent", doubleText(progress.gold_spent));
    data.set("login_day_count", std::to_string(progress.login_day_count));
    return data;
}

AnalyticsValues TkGameLog::CloneData(const AnalyticsValues* data) {
    return data != nullptr ? *data : AnalyticsValues();
}

std::string TkGameLog::LastEventText(const std::vector<std::string>& names, int32_t bound) {
    // A negative bound counts as 0 and gives an empty text.
    const size_t taken = std::min(names.size(), static_cast<size_t>(std::max(0, bound)));
    std::string text;
    for (size_t i = 0; i < taken; ++i) {
        // Walks back from the newest name, which is last: of three names, i = 0 reads index 2 and
        // i = 1 reads index 1.
        const std::string& name = names[names.size() - 1 - i];
        // The 1 is for the "|" and is counted for the first name too, so the text stays below the
        // limit. With a limit of 10, "defg" grows to "abc|defg" (3 + 4 + 1 = 8), but a further "x"
        // makes 10 and stops. Stopping instead of skipping keeps an unbroken run of the newest
        // names; a newest name that is too long gives "".
        if (name.size() + text.size() + 1 >= static_cast<size_t>(MAX_PROPERTY_LENGTH)) break;
        // Older names are put in front, so the text reads from oldest to newest.
        text = text.empty() ? name : name + "|" + text;
    }
    return text;
}

std::string TkGameLog::GetLastEventText() {
    // Read once, so the copy and the join use the same bound even if another thread changes it in
    // between.
    const int32_t bound = MAX_LAST_EVENT.load();
    std::vector<std::string> newest;
    {
        History& h = history();
        std::lock_guard lock(h.mutex);
        const size_t taken = std::min(h.names.size(), static_cast<size_t>(std::max(0, bound)));
        // Only the newest names are copied under the lock and joined after it is released. With 7
        // names and a bound of 5, the third to the seventh are taken.
        newest.assign(h.names.end() - static_cast<std::ptrdiff_t>(taken), h.names.end());
    }
    return LastEventText(newest, bound);
}

// ---- the worker ----

void TkGameLog::SetAttributionForwarder(AttributionForwarder forward) {
    // An empty function removes the forwarder, so later events are not forwarded. A new one
    // applies to events handed over from now on.
    if (forward)
        forwarder() = std::make_shared<const AttributionForwarder>(std::move(forward));
    else
        forwarder().reset();
}

bool TkGameLog::WaitUntilSent(double timeoutSeconds) {
    return sender().waitUntilSent(timeoutSeconds);
}

void TkGameLog::Shutdown() {
    // Going through sender() builds the history and the property switches first, even if no event
    // was logged before, which keeps the order of destruction right.
    sender().shutdown(kExitDrainSeconds);
}
