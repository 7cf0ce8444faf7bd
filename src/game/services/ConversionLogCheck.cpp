// The conversion list, its stored counters and the derived events.
#include "game/services/ConversionLogCheck.h"

#include <algorithm>
#include <limits>

#include "game/core/SimpleLog.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/TkGameLogCode.h"

// A logged event name goes through CheckEvent, which has CheckCount raise its stored counter and
// then looks for a pair with exactly that name and count. A match logs a second, derived event
// with the same data. An event with several milestones has one pair for each.
const std::vector<EventCheck>& ConversionLogCheck::list_conversion_event() {
    static const std::vector<EventCheck> list = {
        {TkGameLogCode::reroll_ad, 2},   {TkGameLogCode::reroll_ad, 3},   {TkGameLogCode::merchant_buy, 2},
        {TkGameLogCode::stamina_ads, 2}, {TkGameLogCode::stamina_ads, 3}, {TkGameLogCode::revive_gem, 2},
        {TkGameLogCode::revive_gem, 3},  {TkGameLogCode::revive_gem, 4},  {"Chest1_shop_ruby", 3},
        {"Chest1_shop_ruby", 4},         {"Chest2_shop_ruby", 3},         {"Chest2_shop_ruby", 4},
        {"Shard1_shop_ruby", 2},
    };
    return list;
}

int32_t ConversionLogCheck::CheckCount(const std::string& eventName) {
    const auto& list = list_conversion_event();
    const bool listed = std::any_of(list.begin(), list.end(), [&eventName](const EventCheck& check) {
        return check.event_name == eventName;
    });
    if (!listed) return 0;
    const std::string key = "log_" + eventName;
    const int32_t stored = GamePlayerPrefs::GetInt(key, 0);
    // The counter stops at the largest int32, since adding one there would overflow.
    const int32_t count = stored < std::numeric_limits<int32_t>::max() ? stored + 1 : stored;
    GamePlayerPrefs::SetInt(key, count);
    return count;
}

void ConversionLogCheck::CheckEvent(const std::string& eventName, const AnalyticsValues& data) {
    const int32_t count = CheckCount(eventName);
    if (count < 1) return;
    const auto& list = list_conversion_event();
    // The count must match exactly: the third "Chest1_shop_ruby" logs "Chest1_shop_ruby_x3", the
    // fourth "Chest1_shop_ruby_x4", and the fifth nothing.
    const bool milestone = std::any_of(list.begin(), list.end(), [&](const EventCheck& check) {
        return check.event_name == eventName && check.event_count == count;
    });
    if (!milestone) return;
    const std::string derived = eventName + "_x" + std::to_string(count);
    SimpleLog::Log("Check conversion event", derived);
    TkGameLog::BaseLog2(derived, &data, true, true);
}
