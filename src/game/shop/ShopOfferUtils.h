// The conditions and time windows of the shop's offers. A row's condition kind (cond_type) names how its
// appear condition (a_cond) and end condition (e_cond) read:
//   "Spent"        text, operator, number: the player's total store spending against the number;
//   "Achievement"  achievement ids: the first achieved and the second not;
//   "Level"        "<text>_<hero name code>", operator, whole number: the owned hero's level against it;
//   "Fuse"         the row is the current fuse offer;
//   "Suggest"      home menu only, from the player level "shop_shard_level_show".
// The operator is the first of ">=", "<=", ">", "<", "=" found anywhere in the text; numbers read in the
// invariant format, 0 when unreadable. A window starts at the row's start_time, else the first time its
// condition held (stored under the row's name code, or under the fuse item's uid for a fuse offer); it is
// open for its duration, again every repeat. Local time is engine::Clock::Now(). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/time/DateTime.h"
#include "game/database/RecordList.h"
#include "game/database/records/ShopTables.h"

// A hero-level comparison taken apart; all empty (and 0) for a text without an operator or whose prefix
// has no "_".
struct OfferLevelCondition {
    std::string prefix;
    std::string heroNameCode;
    int32_t level = 0;
    std::string op;

    bool operator==(const OfferLevelCondition&) const = default;
};

// An offer's time window as it stands now. `hasStart` and `open` are both true while the window is open
// and will end; without a start, or open for good, start and end are both now.
struct OfferTimeWindow {
    bool hasStart = false;
    bool open = false;
    engine::DateTime start;
    engine::DateTime end;

    bool operator==(const OfferTimeWindow&) const = default;
};

class ShopOfferUtils {
public:
    // a op b for ">", ">=", "<", "<=", "="; false for any other operator.
    static bool Compare(double a, double b, const std::string& op);
    // The "Spent" rule: a_cond empty or holding, and e_cond empty or not holding.
    static bool CheckSpend(const std::string& a_cond, const std::string& e_cond);
    // One spending comparison; false without an operator.
    static bool CheckSpend(const std::string& condition);
    // The achievement of a_cond is achieved and that of e_cond is not; an empty or unknown id is not
    // achieved.
    static bool CheckAchievement(const std::string& a_cond, const std::string& e_cond);
    // Both conditions name an owned hero; a_cond holds and e_cond does not.
    static bool CheckLevel(const std::string& a_cond, const std::string& e_cond);
    static OfferLevelCondition ParseLevel(const std::string& condition);

    // Whether the row is inside its time window now. A row without a start gets now as its stored start
    // when `passCondition` holds (in the cached record; the caller saves), else it is outside. A repeat of
    // 0 minutes counts as none; a start still to come counts as inside.
    static bool CheckTimeAvail(bool passCondition, const DBShopItem& item, const std::string& fuseItemKey);
    // The row's window now, storing nothing.
    static OfferTimeWindow GetTimeOffer(const DBShopItem& item, const std::string& fuseItemKey);

    // The rows the home menu offers: per shown category in table order its rows with smm 1 that the home
    // menu may show, then the "Fuse" rows it may show that are not listed yet.
    static RecordList<DBShopItem> GetHomeMenuOffer();

    // Whether the row's gacha box has a row of item "Shard" / "Skin".
    static bool IsHeroOffer(const DBShopItem& item);
    static bool IsSkinOffer(const DBShopItem& item);
};
