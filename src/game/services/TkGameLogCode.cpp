// The attribution tokens and allow-list of the analytics events.
#include "game/services/TkGameLogCode.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/ResetRegistry.h"
#include "game/core/BuildConfigs.h"

namespace {

// Decides which attribution token, if any, belongs to an event name. A lookup first checks a fixed
// list of permitted names, then a token map built from the build configuration on first use. That
// map lives in a function-local optional, which a reset entry registered on the first call empties
// at the Settings stage, so the next lookup rebuilds it.
std::optional<OrderedMap<std::string, std::string>>& tokens() {
    static std::optional<OrderedMap<std::string, std::string>> map;
    static const engine::ResetEntry reset("attribution event tokens", engine::ResetStage::Settings,
                                          [] { map.reset(); });
    return map;
}

}  // namespace

// The returned reference points into the cached map, so it must not be held across a settings
// reset.
const OrderedMap<std::string, std::string>& TkGameLogCode::AdjustEventToken() {
    auto& map = tokens();
    if (!map) {
        const std::shared_ptr<const BuildConfigs> loaded = BuildConfigs::NullableInstance();
        // With no configuration loaded, a default-constructed one supplies the tokens, and the map
        // keeps those values until the next reset.
        const BuildConfigs build = loaded ? *loaded : BuildConfigs();
        map = OrderedMap<std::string, std::string>{
            {in_app_purchase, build.AdjustIAPToken},
            {in_app_purchase_validated, build.AdjustIAPValidatedToken},
            {active_deeplink, build.AdjustDeeplinkToken},
            {active_deeplink_seasonevent, build.AdjustDeeplinkSeasonEventToken},
            {adjust_level_complete, build.AdjustLevelCompleteToken},
        };
    }
    return *map;
}

const std::vector<std::string>& TkGameLogCode::enableAdjustEvent() {
    static const std::vector<std::string> events = {
        shop_purchase_item,
        stamina_buy,
        event_shop_purchase,
        purchase_offer,
        room_start,
        run_complete,
        arena_purchase_item,
        in_app_purchase,
        in_app_purchase_validated,
        active_deeplink,
        active_deeplink_seasonevent,
        adjust_level_complete,
    };
    return events;
}

std::string TkGameLogCode::GetAdjustToken(const std::string& eventName) {
    const auto& allowed = enableAdjustEvent();
    // Being listed is necessary but not sufficient: room_start passes this check, has no entry in
    // the token map, and so still yields an empty string, which means no token.
    if (std::find(allowed.begin(), allowed.end(), eventName) == allowed.end()) return {};
    const std::string* token = AdjustEventToken().get(eventName);
    return token != nullptr ? *token : std::string();
}
