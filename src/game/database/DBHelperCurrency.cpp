// Currency, token and user-property operations on the cached game data.
#include "game/database/DBHelperCurrency.h"

#include <algorithm>
#include <limits>

#include "engine/text/NumberFormat.h"
#include "game/core/SimpleLog.h"
#include "game/database/AnalyticsCalls.h"
#include "game/database/CurrencyCalls.h"
#include "game/database/GameDataStore.h"

namespace DBHelper {

namespace {

// A 32-bit counter after a change: held at the end of its range rather than wrapped.
int32_t heldInt32(int64_t current, int64_t change, bool add) {
    // The change may be a full 64-bit amount, so even the 64-bit result can overflow before it is
    // narrowed.
    int64_t result = 0;
    const bool overflow = add ? __builtin_add_overflow(current, change, &result)
                              : __builtin_sub_overflow(current, change, &result);
    // On overflow the builtin leaves a wrapped number in result, which is replaced by the end that
    // was passed. Adding a positive or subtracting a negative change passes the top, the other
    // cases the bottom: -5 minus the largest int64 has add false and change > 0 true, which
    // differ, so the minimum is taken.
    if (overflow)
        result =
            (add == (change > 0)) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    // The clamp must come before the cast, which would otherwise cut off high bits: 2147483000 +
    // 1000 gives 2147484000 and is held at 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(result, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Rounding affects the reported text only; the stored gold keeps its fraction.
std::string goldText(double value) {
    return engine::formatFixed(value, 0);
}

// Amounts arrive as finished text because gold, ruby and tokens are formatted differently. Callers
// fill this by position, so reordering the members would silently swap texts of the same type.
struct Change {
    std::string asset_type;
    std::string location;
    bool earn;
    std::string value, before, after;
};

// The returned reference is to the caller's map or to `own`, so `own` must live in the calling
// function for as long as the details are used.
CurrencyDetails& fillDetails(CurrencyDetails* customData, CurrencyDetails& own, const Change& change) {
    CurrencyDetails& details = customData ? *customData : own;
    details.set("asset_type", change.asset_type);
    details.set("location", change.location);
    details.set("change_type", change.earn ? "earn" : "spent");
    details.set("change_value", change.value);
    details.set("change_before", change.before);
    details.set("change_after", change.after);
    if (SimpleLog::Enabled()) {
        std::string line = "Currency change:";
        // The line lists the whole map, so entries the caller put in beforehand are logged as
        // well.
        for (const auto& [key, value] : details)
            line += " " + key + "=" + value;
        SimpleLog::Log(line);
    }
    return details;
}

// Both token operations end here. `earn` picks the direction, and a negative valueChange reverses
// it: spending -5 adds 5.
void changeToken(const std::shared_ptr<DBGameData>& gameData, MiniEventType type, int64_t valueChange,
                 const std::string& location, CurrencyDetails* customData, bool earn) {
    if (!gameData || !gameData->data || !gameData->data->mini_event_data) return;
    const std::string nameCode = MiniEventNameCode(type);
    auto* entry = gameData->data->mini_event_data->get(nameCode);
    // The event can be missing from the map or be stored as null; both count as having no state.
    if (entry == nullptr || !*entry) return;
    MiniEventData& event = **entry;
    const int32_t before = event.mini_event_token;
    // The balance is held at the 32-bit ends, not at zero: spending 50 from 20 leaves -30, which
    // is why funds are checked by the caller.
    event.mini_event_token = heldInt32(before, valueChange, earn);
    CurrencyDetails own;
    // change_value is the amount asked for, even when the balance was held: 2147483000 plus 1000
    // reports "1000" with "2147483647" after it.
    const CurrencyDetails& details =
        fillDetails(customData, own,
                    {nameCode + "_token", location, earn, std::to_string(valueChange), std::to_string(before),
                     std::to_string(event.mini_event_token)});
    AnalyticsCalls::LogEvent.callIfAny("asset_change", details);
}

}  // namespace

void IncreaseGold(const std::shared_ptr<DBGameData>& gameData, double value_change,
                  const std::string& location, CurrencyDetails* customData, bool) {
    if (!gameData) return;
    // The old balance is kept because both the details and the tracking call below report it after
    // the field has changed.
    const double before = gameData->gold;
    gameData->gold = before + value_change;
    CurrencyDetails own;
    fillDetails(customData, own,
                {"gold", location, true, goldText(value_change), goldText(before), goldText(gameData->gold)});
    AnalyticsCalls::AssetIncreased.callIfAny("gold", location, before, value_change);
}

void DecreaseGold(const std::shared_ptr<DBGameData>& gameData, double value_change,
                  const std::string& location, CurrencyDetails* customData) {
    if (!gameData) return;
    const double before = gameData->gold;
    gameData->gold = before - value_change;
    // Stands in for the running total when there is no progress data; otherwise the updated
    // gold_spent replaces it below.
    double spent = value_change;
    if (gameData->data) {
        gameData->data->gold_spent += value_change;
        spent = gameData->data->gold_spent;
    }
    // Needs both the new balance and the new spent total. With 500 gold and 200 spent, paying 120
    // gives 380 + 320 = 700, the same sum as before the purchase. Without progress data it is 380
    // + 120 = 500.
    gameData->total_gold = gameData->gold + spent;
    AnalyticsCalls::SetUserProperty.callIfAny("gold_spent", engine::formatGeneral(spent));
    AnalyticsCalls::SetUserProperty.callIfAny("gold", engine::formatGeneral(gameData->gold));
    CurrencyDetails own;
    fillDetails(
        customData, own,
        {"gold", location, false, goldText(value_change), goldText(before), goldText(gameData->gold)});
    AnalyticsCalls::AssetDecreased.callIfAny("gold", location, before, value_change);
}

void IncreaseRuby(const std::shared_ptr<DBGameData>& gameData, int64_t value_change,
                  const std::string& location, CurrencyDetails* customData) {
    if (!gameData) return;
    const double before = gameData->ruby;
    // The conversion to double is exact up to 2^53; the change_value text below is made from the
    // integer and so stays exact beyond that.
    gameData->ruby = before + static_cast<double>(value_change);
    AnalyticsCalls::SetUserProperty.callIfAny("ruby", engine::formatGeneral(gameData->ruby));
    CurrencyDetails own;
    fillDetails(customData, own,
                {"ruby", location, true, std::to_string(value_change), engine::formatGeneral(before),
                 engine::formatGeneral(gameData->ruby)});
    AnalyticsCalls::AssetIncreased.callIfAny("ruby", location, before, static_cast<double>(value_change));
}

void DecreaseRuby(const std::shared_ptr<DBGameData>& gameData, int32_t value_change,
                  const std::string& location, CurrencyDetails* customData) {
    if (!gameData) return;
    const double before = gameData->ruby;
    gameData->ruby = before - value_change;
    if (gameData->data) {
        // The spent counter always grows by the amount and stops at the 32-bit limit, while the
        // balance above is not held.
        gameData->data->ruby_spent = heldInt32(gameData->data->ruby_spent, value_change, true);
        AnalyticsCalls::SetUserProperty.callIfAny("ruby_spent", std::to_string(gameData->data->ruby_spent));
    }
    AnalyticsCalls::SetUserProperty.callIfAny("ruby", engine::formatGeneral(gameData->ruby));
    // Told only after the balance and the spent counter are updated, so a receiver that reads the
    // game data finds the new values.
    CurrencyCalls::RubySpent.callIfAny(value_change);
    CurrencyDetails own;
    fillDetails(customData, own,
                {"ruby", location, false, std::to_string(value_change), engine::formatGeneral(before),
                 engine::formatGeneral(gameData->ruby)});
    AnalyticsCalls::AssetDecreased.callIfAny("ruby", location, before, value_change);
}

void IncreaseMiniEventToken(const std::shared_ptr<DBGameData>& gameData, MiniEventType type,
                            int64_t valueChange, const std::string& location, CurrencyDetails* customData) {
    // The last argument is the only difference between the two token operations: it selects adding
    // or subtracting and the "earn" or "spent" text.
    changeToken(gameData, type, valueChange, location, customData, true);
}

void DecreaseMiniEventToken(const std::shared_ptr<DBGameData>& gameData, MiniEventType type,
                            int64_t valueChange, const std::string& location, CurrencyDetails* customData) {
    changeToken(gameData, type, valueChange, location, customData, false);
}

void ClearUserProperty(const std::string& key) {
    const auto gameData = GetGameData();
    // With no property map there is nothing to remove, and none is created.
    if (gameData && gameData->data && gameData->data->user_property)
        gameData->data->user_property->erase(key);
}

void SetUserProperty(const std::string& key, const std::string& value, bool) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    setMapValue(gameData->data->user_property, key, std::optional<std::string>(value));
    SaveGameData(gameData, false);
}

std::string GetUserProperty(const std::string& key, const std::string& defaultValue) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return defaultValue;
    // Asking with a null default makes a missing key and a stored null look alike, and the next
    // line treats the empty text the same way. Storing "" therefore reads back as the default.
    const std::optional<std::string> value = mapValue(gameData->data->user_property, key, std::nullopt);
    return value && !value->empty() ? *value : defaultValue;
}

int32_t GetUserPropertyInt(const std::string& key, int32_t defaultValue) {
    // The default goes through as text, so a missing key parses back to it; value_or covers stored
    // text that is no number. With default 7, "12" gives 12 and "abc" gives 7.
    return engine::parseInt32(GetUserProperty(key, std::to_string(defaultValue))).value_or(defaultValue);
}

void SetUserCustom(const std::string& key, const std::string& value) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    setMapValue(gameData->data->custom, key, std::optional<std::string>(value));
    SaveGameData(gameData, false);
}

std::optional<std::string> GetUserCustom(const std::string& key, std::optional<std::string> defaultValue) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data || !gameData->data->custom) return defaultValue;
    // Unlike GetUserProperty, a stored empty text is returned as it is, and defaultValue plays no
    // part once the map exists.
    return mapValue(gameData->data->custom, key, std::nullopt);
}

void SetKey(const std::string& keyName, int32_t count) {
    const auto gameData = GetGameData();
    if (!gameData || !gameData->data) return;
    // `count` is the new total, not an amount to add: setting 3 twice leaves 3.
    setMapValue(gameData->data->keys, keyName, count);
    SaveGameData(gameData, false);
}

int32_t GetKey(const std::string& keyName) {
    const auto gameData = GetGameData();
    // Absent game data also reads as 0, so a caller cannot tell it from a key that was never
    // counted.
    if (!gameData || !gameData->data) return 0;
    return mapValue(gameData->data->keys, keyName, 0);
}

}  // namespace DBHelper
