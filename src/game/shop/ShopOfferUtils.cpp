// Offer conditions, their time windows and the home menu's offer list.
#include "game/shop/ShopOfferUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/text/NumberFormat.h"
#include "engine/time/Clock.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/PlayerHeroHelper.h"
#include "game/quests/AchievementUtils.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/shop/ShopCounters.h"
#include "game/shop/ShopUtils.h"

namespace {

// Searched in this order, so a text holding ">=" reads with ">=" and not ">".
constexpr std::array<std::string_view, 5> kOperators{">=", "<=", ">", "<", "="};

// The default value, with an empty op, is how callers recognise a text without an operator. The
// view points into kOperators, which lives as long as the program, so it stays valid after the
// return.
struct Split {
    std::string_view op;  // empty without an operator
    std::string before;
    std::string after;
};

// The order of kOperators decides, not the position in the text: "a=b>5" splits at ">" into "a=b"
// and "5". With ">" searched first, ">=4.99" would leave "=4.99" as the number.
Split splitAtOperator(const std::string& condition) {
    for (std::string_view op : kOperators) {
        const size_t at = condition.find(op);
        if (at == std::string::npos) continue;
        return {op, condition.substr(0, at), condition.substr(at + op.size())};
    }
    return {};
}

// The player's store spending as the float reads (7 significant digits), so that amounts summed in float
// meet the configured decimal they add up to.
double spending() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return 0;
    // A float holding 9.99 widens to about 9.98999977, which would fail ">=9.99". Going through
    // the text "9.99" gives the same double as the configured number.
    return engine::parseDouble(engine::formatGeneral(gameData->data->usd_spent)).value_or(0);
}

// isFuse and key together name the stored entry. CheckTimeAvail writes with the same pair that
// windowStart read with, so a started window is found again.
struct WindowStart {
    bool isFuse = false;
    std::string key;
    std::optional<engine::DateTime> start;  // local time
};

WindowStart windowStart(const DBShopItem& item, const std::string& fuseItemKey) {
    WindowStart window;
    // Both parts are needed: a fuse row without a fuse key falls back to its name_code among the
    // other offers' times.
    window.isFuse = item.cond_type.value_or("") == OfferFuseMgr::FUSE_OFFER_COND && !fuseItemKey.empty();
    window.key = window.isFuse ? fuseItemKey : item.name_code.value_or("");
    // A start set on the row wins over the one stored for the player, so such a row never gets a
    // stored start from CheckTimeAvail.
    if (item.data && item.data->start_time)
        window.start = item.data->start_time;
    else
        window.start = DBHelper::GetOfferStartTime(window.isFuse, window.key);
    // Now is local time, so a UTC start has to be converted first or the elapsed minutes would be
    // off by the zone's offset.
    if (window.start && window.start->Kind() == engine::DateTimeKind::Utc)
        window.start = window.start->ToLocalTime();
    return window;
}

// Where now falls in a window of `duration` minutes from `start`, repeated every `repeat` minutes (0: no
// repeat): the start of the current cycle and the minutes into it (negative before a start to come).
struct CyclePosition {
    engine::DateTime cycleStart;
    double minutesIn = 0;
};

CyclePosition position(const engine::DateTime& start, const engine::DateTime& now, int repeat) {
    const double elapsed = (now - start).TotalMinutes();
    // Must come before the remainder below, which would divide by zero.
    if (repeat == 0) return {start, elapsed};
    // Whole minutes toward zero; the remainder takes the sign of the elapsed time.
    const auto whole = static_cast<int64_t>(std::trunc(elapsed));
    // With repeat 100 and 250.5 minutes elapsed, whole is 250 and offset 200: the cycle began 200
    // minutes after the start, and 50.5 minutes of it have passed.
    const int64_t offset = whole - whole % repeat;
    return {start.AddMinutes(static_cast<double>(offset)), elapsed - static_cast<double>(offset)};
}

}  // namespace

// An operator outside the five, the empty one included, gives false. "=" compares doubles exactly,
// which works for spending only because spending() reads the amount back from its short text.
bool ShopOfferUtils::Compare(double a, double b, const std::string& op) {
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == "=") return a == b;
    return false;
}

// An empty appear condition passes and an empty end condition never ends the offer. With ">=5" and
// ">=20" the offer holds from a spending of 5 up to just below 20.
bool ShopOfferUtils::CheckSpend(const std::string& a_cond, const std::string& e_cond) {
    return (a_cond.empty() || CheckSpend(a_cond)) && (e_cond.empty() || !CheckSpend(e_cond));
}

// Text before the operator is ignored, and a number that cannot be read counts as 0. A text
// without an operator is false, so it hides the offer as an appear condition but does not end it
// as an end condition.
bool ShopOfferUtils::CheckSpend(const std::string& condition) {
    const Split split = splitAtOperator(condition);
    if (split.op.empty()) return false;
    const double number = engine::parseDouble(split.after).value_or(0);
    return Compare(spending(), number, std::string(split.op));
}

// Unlike CheckSpend, an empty appear id fails here; an empty end id leaves the offer open.
bool ShopOfferUtils::CheckAchievement(const std::string& a_cond, const std::string& e_cond) {
    const auto achieved = [](const std::string& id) {
        return !id.empty() && AchievementUtils::CheckAchievementSuccess(id);
    };
    return achieved(a_cond) && !achieved(e_cond);
}

// Both texts must parse and both heroes must be found, so an empty end condition gives false. With
// "lv_h1>=10" and "lv_h1>=20" the offer holds while hero h1 is at levels 10 to 19. The two
// conditions may name different heroes.
bool ShopOfferUtils::CheckLevel(const std::string& a_cond, const std::string& e_cond) {
    const OfferLevelCondition appear = ParseLevel(a_cond);
    if (appear.prefix.empty()) return false;
    const auto appearHero = DBHelper::GetDBPlayerHeroByNameCode(appear.heroNameCode);
    if (!appearHero || !Compare(appearHero->level, appear.level, appear.op)) return false;
    const OfferLevelCondition end = ParseLevel(e_cond);
    if (end.prefix.empty()) return false;
    const auto endHero = DBHelper::GetDBPlayerHeroByNameCode(end.heroNameCode);
    if (!endHero) return false;
    return !Compare(endHero->level, end.level, end.op);
}

// "lv_h1_x>=10" gives prefix "lv", hero "h1", level 10 and operator ">=". What follows the second
// underscore is dropped, so a hero code holding an underscore would be cut short. CheckLevel takes
// an empty prefix as a failed parse.
OfferLevelCondition ShopOfferUtils::ParseLevel(const std::string& condition) {
    const Split split = splitAtOperator(condition);
    if (split.op.empty()) return {};
    const size_t first = split.before.find('_');
    if (first == std::string::npos) return {};
    const size_t second = split.before.find('_', first + 1);
    OfferLevelCondition parsed;
    parsed.prefix = split.before.substr(0, first);
    parsed.heroNameCode =
        split.before.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    parsed.level = engine::parseInt32(split.after).value_or(0);
    parsed.op = std::string(split.op);
    return parsed;
}

// This check can write: the first call that passes the condition without a known start stores now
// as the start. From then on passCondition is not looked at, and time alone decides, so an offer
// stays open for its window even if its condition stops holding.
bool ShopOfferUtils::CheckTimeAvail(bool passCondition, const DBShopItem& item,
                                    const std::string& fuseItemKey) {
    const engine::DateTime now = engine::Clock::Now();
    const WindowStart window = windowStart(item, fuseItemKey);
    if (!window.start) {
        if (!passCondition) return false;
        DBHelper::SetOfferStartTime(window.key, window.isFuse, now);
        return true;
    }
    const ShopItemData settings = item.data.value_or(ShopItemData{});
    if (settings.duration.value_or("").empty()) return true;
    const int duration = MyUtils::ParseTime(settings.duration);
    const int repeat = settings.repeat.value_or("").empty() ? 0 : MyUtils::ParseTime(settings.repeat);
    // With duration 60 and repeat 1440 the offer is open for the first hour of each day counted
    // from its start. At 1500 minutes elapsed, minutesIn is 60, and the strict comparison closes
    // it.
    return position(*window.start, now, repeat).minutesIn < duration;
}

// Reads the same window as CheckTimeAvail but never starts one. Without a duration the first flag
// is true and the second false, and both times are just now, so they mark no real limits.
// Otherwise the end belongs to the current cycle and lies in the past once that cycle's window has
// closed.
OfferTimeWindow ShopOfferUtils::GetTimeOffer(const DBShopItem& item, const std::string& fuseItemKey) {
    const engine::DateTime now = engine::Clock::Now();
    const WindowStart window = windowStart(item, fuseItemKey);
    if (!window.start) return {false, false, now, now};
    const ShopItemData settings = item.data.value_or(ShopItemData{});
    if (settings.duration.value_or("").empty()) return {true, false, now, now};
    const int duration = MyUtils::ParseTime(settings.duration);
    const int repeat = settings.repeat.value_or("").empty() ? 0 : MyUtils::ParseTime(settings.repeat);
    const CyclePosition at = position(*window.start, now, repeat);
    const bool open = at.minutesIn < duration;
    return {open, open, at.cycleStart, at.cycleStart.AddMinutes(duration)};
}

// Rows found through their category come first, in category order, and need smm 1. Fuse rows are
// then added without the smm or category test, though CanShowMenuOfferItem applies to both.
RecordList<DBShopItem> ShopOfferUtils::GetHomeMenuOffer() {
    RecordList<DBShopItem> offers;
    for (const auto& category : DBHelper::GetListShopCategory()) {
        if (!category || !ShopUtils::CanShowShopCategory(*category)) continue;
        for (const auto& row : DBHelper::GetListShopItemsByCategory(category->name_code.value_or(""))) {
            if (row && row->data && row->data->smm == 1 && ShopUtils::CanShowMenuOfferItem(*row))
                offers.push_back(row);
        }
    }
    // A "Fuse" row listed by its category is not listed again.
    for (const auto& row : DBHelper::GetListShopItemByCond(OfferFuseMgr::FUSE_OFFER_COND)) {
        // Comparing ids through o is possible because only rows that passed a null check enter the
        // list.
        if (!row ||
            std::any_of(offers.begin(), offers.end(), [&](const auto& o) { return o->id == row->id; }))
            continue;
        if (ShopUtils::CanShowMenuOfferItem(*row)) offers.push_back(row);
    }
    return offers;
}

namespace {

// One matching row in the box is enough, so a box holding both a "Shard" and a "Skin" row makes
// its item a hero offer and a skin offer at once.
bool boxHoldsItem(const DBShopItem& item, std::string_view itemName) {
    const auto rows = DBHelper::GetListGachaBox(item.box);
    return std::any_of(rows.begin(), rows.end(),
                       [&](const auto& row) { return row && row->item.value_or("") == itemName; });
}

}  // namespace

bool ShopOfferUtils::IsHeroOffer(const DBShopItem& item) {
    return boxHoldsItem(item, "Shard");
}

bool ShopOfferUtils::IsSkinOffer(const DBShopItem& item) {
    return boxHoldsItem(item, "Skin");
}
