// The alchemy's configuration reads.
#include "game/castle/DBHelperAlchemy.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "game/castle/CastleCalls.h"
#include "game/database/DBHelperConfig.h"

namespace DBHelper {

namespace {

// Answers the alchemy's balance questions from configuration, with built-in values behind them.
// The luminous amounts come from one list that is parsed on first need and kept until the Caches
// reset, so a changed text shows only after that. The Exotic and Mythic fragment costs and the
// exchange ratio are asked for anew on each call.
constexpr const char* kDailyLuminousDefault = "100|122|141|160|177|194|210|225|240|255";

// Gives the full list or nothing: one unreadable entry discards the amounts already parsed. A
// returned list holds at least one amount, because a text without a bar is parsed as a single
// entry.
std::optional<std::vector<int32_t>> parseAmounts(std::string_view text) {
    std::vector<int32_t> amounts;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        const std::string_view part =
            text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
        const std::optional<int32_t> amount = ParseConfigInt(part);
        if (!amount) return std::nullopt;
        amounts.push_back(*amount);
        if (bar == std::string_view::npos) return amounts;
        start = bar + 1;
    }
}

std::optional<std::vector<int32_t>> dailyLuminous;
const engine::ResetEntry dailyLuminousReset("alchemy daily luminous list", engine::ResetStage::Caches,
                                            [] { dailyLuminous.reset(); });

const std::vector<int32_t>& dailyLuminousList() {
    if (dailyLuminous) return *dailyLuminous;
    const std::string text = GetConfigString("daily_luminus_by_hero", kDailyLuminousDefault).value_or("");
    dailyLuminous = parseAmounts(text);
    if (!dailyLuminous) {
        engine::log::error("daily_luminus_by_hero \"{}\" does not read as amounts; the built-in list is used",
                           text);
        dailyLuminous = parseAmounts(kDailyLuminousDefault);
    }
    return *dailyLuminous;
}

}  // namespace

int32_t GetAlchemyDailyLuminous() {
    const size_t owned = CastleCalls::OwnedHeroes.callOr(0);
    if (owned == 0) return 100;
    const std::vector<int32_t>& amounts = dailyLuminousList();
    // The early return keeps owned at 1 or more, so the unsigned subtraction cannot wrap. With the
    // built-in list, 3 heroes read index 2 (141) and 12 heroes read index 9 (255).
    return amounts[std::min(owned, amounts.size()) - 1];
}

int32_t GetHeroFragmentRequire(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Exotic:
            return GetConfigInt("craft_hero_fragment_cost_6", 125);
        case ItemRarity::Mythic:
            return GetConfigInt("craft_hero_fragment_cost_5", 50);
        default:
            return 125;
    }
}

int32_t GetAlchemyFragmentExchangeRatio() {
    return GetConfigInt("alchemy_fragment_exchange_ratio", 5);
}

}  // namespace DBHelper
